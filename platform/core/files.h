#pragma once
// Files, folders and their listings. Paths are given either as 16-bit game
// text (each unit a Unicode code point, so 8-bit names map byte b to U+00b) or
// as UTF-8 bytes; both reach the file system as UTF-8.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/stream.h"

// What a reader takes when it names no limit of its own. No file of the game
// comes near it; a larger one is not the game's, whatever its name.
inline constexpr std::int64_t kMostFileBytes = std::int64_t(64) << 20;

// The prefix "littleendian::" before a path makes the stream read and write
// its 16-bit and 32-bit values low byte first; it is not part of the name.
// Only a regular file of at most most_bytes bytes is read: a folder, a FIFO
// or a device in its place gives null at once (it is never opened, so
// nothing waits on it and nothing endless is read), and so does a file
// larger than that or one that cannot be opened. A file that grows past
// most_bytes while it is read ends there, failed.
TStream ReadFile(const std::string& path, std::int64_t most_bytes = kMostFileBytes);
TStream ReadFile(const std::u16string& path, std::int64_t most_bytes = kMostFileBytes);
TStream ReadStream(const std::string& path, std::int64_t most_bytes = kMostFileBytes);
TStream ReadStream(const std::u16string& path, std::int64_t most_bytes = kMostFileBytes);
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

// Why a file cannot be read, for the messages of the readers.
enum class read_refusal { none, missing, not_a_file, too_large, failed };
// "not a regular file", "larger than 4 MiB" and the like; "" for none.
std::string describe(read_refusal refusal, std::int64_t most_bytes);

// ReadFile, telling why it gives no stream.
struct opened_file {
  TStream stream;
  read_refusal refusal = read_refusal::none;
};
opened_file open_for_reading(const std::string& path, std::int64_t most_bytes);

// A whole file read at once, under the rules of ReadFile: the bytes, or why
// there are none (failed: a read broke off before the end).
struct whole_file {
  std::vector<std::uint8_t> bytes;
  read_refusal refusal = read_refusal::none;
};
whole_file read_whole_file(const std::string& path, std::int64_t most_bytes);
whole_file read_whole_file(const std::u16string& path, std::int64_t most_bytes);

// A new empty file for writing beside the target, named after it with a
// mark and a part no other file there has. It is created exclusively: a
// file or a link planted under that name is never opened or followed. Null
// when it cannot be made; else temporary holds its path. Paths are UTF-8.
// It takes the permission bits of the target, where there is one, so that
// the file that replaces it keeps them.
TStream create_temporary_file(const std::string& target, std::string& temporary);
// Removes what saves of the target killed midway left: regular files beside
// it whose names are exactly those create_temporary_file makes for it, all
// but keep. Nothing else is touched, not even a link of such a name.
void remove_left_temporary_files(const std::string& target, const std::string& keep);
// Renames a finished temporary file over the target in one step, so that the
// target is either the old file or the new one, never half of each.
bool replace_file(const std::string& temporary, const std::string& target);
bool replace_file(const std::u16string& temporary, const std::u16string& target);
}  // namespace platform
