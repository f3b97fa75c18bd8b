#pragma once
// Lines of the game's 16-bit text files (language, key-name and team table
// files), read in the stream's byte order; their callers open them
// little-endian.
#include <string>

#include "platform/core/stream.h"

// One line up to and including its LF, or up to the end of the stream. At
// least one unit is read, so past the end the line is a single U+0000.
std::u16string read_uline(const TStream& stream);
// A line cut to its first 40 units, then trimmed of units of code 32 or
// below at both ends.
std::u16string read_term(const TStream& stream);
