#pragma once
// The crowd placement file: a heading line, then one crowd picture per line in
// fixed six-character columns (x, y, picture letter a..e, level), appended to
// crowd_list in file order. Empty lines and lines whose picture is not one of
// the letters a..e are skipped; a field without a number reads as 0. A file
// that cannot be opened stops the program with "Cannot load:" and its path.
#include <string>

int load_crowd(const std::u16string& path);
// A stand holds a few hundred pictures; a placement file larger than this is
// not read.
inline constexpr int most_crowd_file_bytes = 1 << 20;
