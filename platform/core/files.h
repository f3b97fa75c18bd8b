#pragma once
// Files, folders and their listings. Paths are given either as 16-bit game
// text (each unit a Unicode code point, so 8-bit names map byte b to U+00b) or
// as UTF-8 bytes; both reach the file system as UTF-8.
#include <memory>
#include <string>

#include "platform/core/stream.h"

// The prefix "littleendian::" before a path makes the stream read and write
// its 16-bit and 32-bit values low byte first; it is not part of the name.
// Null when the file cannot be opened (or is a folder).
TStream ReadFile(const std::string& path);
TStream ReadFile(const std::u16string& path);
TStream ReadStream(const std::string& path);
TStream ReadStream(const std::u16string& path);
// Creates the file or empties an existing one; null when that fails.
TStream WriteFile(const std::string& path);
TStream WriteFile(const std::u16string& path);

// 0 nothing there (or something that is neither), 1 regular file, 2 folder.
int FileType(const std::string& path);
int FileType(const std::u16string& path);

// True when the file is gone afterwards.
bool DeleteFile(const std::string& path);
bool DeleteFile(const std::u16string& path);

// A folder listing in the platform's order, "." and ".." included.
struct Dir;
using TDir = std::shared_ptr<Dir>;
TDir ReadDir(const std::string& path);  // null when the folder cannot be opened
TDir ReadDir(const std::u16string& path);
std::u16string NextFile(const TDir& dir);  // "" at the end
void CloseDir(const TDir& dir);

namespace platform {
// A new empty file for writing beside the target, named after it with a
// mark and a part no other file there has. It is created exclusively: a
// file or a link planted under that name is never opened or followed. Null
// when it cannot be made; else temporary holds its path. Paths are UTF-8.
TStream create_temporary_file(const std::string& target, std::string& temporary);
// Renames a finished temporary file over the target in one step, so that the
// target is either the old file or the new one, never half of each.
bool replace_file(const std::string& temporary, const std::string& target);
bool replace_file(const std::u16string& temporary, const std::u16string& target);
}  // namespace platform
