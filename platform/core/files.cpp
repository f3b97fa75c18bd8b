#include "platform/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <string_view>

#include "platform/core/text.h"

namespace {

constexpr std::string_view kLittleEndianPrefix = "littleendian::";

class FileStream : public Stream {
 public:
  FileStream(std::FILE* file, bool writing, int size, int limit = INT_MAX)
      : file_(file), writing_(writing), size_(size), limit_(limit) {}
  ~FileStream() override { close(); }

  int read(void* buffer, int count) override {
    if (!file_ || writing_ || count <= 0 || ended) return 0;
    const int wanted = std::min(count, limit_ - pos_);
    int got = wanted > 0 ? int(std::fread(buffer, 1, std::size_t(wanted), file_)) : 0;
    pos_ += got;
    // Short of the size the file had at open: the device failed or the file
    // shrank. Nothing more will come, so the stream ends here, and failed.
    if (got < wanted && (std::ferror(file_) || pos_ < size_)) {
      failed = true;
      ended = true;
    } else if (got == wanted && wanted < count && goes_on()) {
      // The file grew past what its reader takes: what it holds is no
      // longer what was checked, and the rest is never read.
      failed = true;
      ended = true;
    }
    return got;
  }

  int write(const void* buffer, int count) override {
    if (!file_ || !writing_) {
      failed = true;
      return 0;
    }
    if (count <= 0) return 0;
    if (count > INT_MAX - pos_) count = INT_MAX - pos_;
    int done = int(std::fwrite(buffer, 1, std::size_t(count), file_));
    if (done < count) failed = true;
    pos_ += done;
    if (pos_ > size_) size_ = pos_;
    return done;
  }

  int size() override { return size_; }
  int pos() override { return pos_; }

  int seek(int position) override {
    if (position < 0) position = 0;
    if (position > size_) position = size_;
    if (file_ && std::fseek(file_, position, SEEK_SET) == 0) {
      pos_ = position;
    } else if (file_ && writing_) {
      failed = true;
    }
    return pos_;
  }

  void close() override {
    if (!file_) return;
    if (writing_) {
      if (std::fflush(file_) != 0) failed = true;
      // A file about to replace the old one must be on the disk first. Devices
      // and pipes cannot be synced and need not be.
      if (!failed && ::fsync(fileno(file_)) != 0 && errno != EINVAL && errno != EROFS) failed = true;
    }
    if (std::fclose(file_) != 0 && writing_) failed = true;
    file_ = nullptr;
  }

 private:
  // Whether a byte follows the limit.
  bool goes_on() {
    unsigned char next = 0;
    return std::fread(&next, 1, 1, file_) == 1;
  }

  std::FILE* file_;
  bool writing_;
  int pos_ = 0;
  int size_;
  int limit_;
};

// Splits off the byte-order prefix; returns whether it was there.
bool strip_prefix(std::string& path) {
  if (path.compare(0, kLittleEndianPrefix.size(), kLittleEndianPrefix) != 0) return false;
  path.erase(0, kLittleEndianPrefix.size());
  return true;
}

TStream open_for_writing(std::string path) {
  const bool little = strip_prefix(path);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return nullptr;
  auto stream = std::make_shared<FileStream>(file, true, 0);
  stream->little_endian = little;
  return stream;
}

// What a path holds, as far as a reader is concerned.
platform::read_refusal check(const struct stat& info, std::int64_t most_bytes) {
  if (!S_ISREG(info.st_mode)) return platform::read_refusal::not_a_file;
  if (info.st_size > most_bytes) return platform::read_refusal::too_large;
  return platform::read_refusal::none;
}

std::string size_text(std::int64_t bytes) {
  constexpr std::int64_t kib = 1024, mib = kib * kib;
  if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
  if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
  return std::to_string(bytes) + " bytes";
}

constexpr char kTemporaryMark[] = ".tmp";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameLength = 8;
constexpr int kNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file
constexpr mode_t kPermissionBits = 0777;

// A name create_temporary_file makes: the prefix, then exactly kNameLength
// characters of kNameLetters.
bool temporary_name_of(std::string_view leaf, std::string_view prefix) {
  if (leaf.size() != prefix.size() + kNameLength || leaf.substr(0, prefix.size()) != prefix) return false;
  return leaf.substr(prefix.size()).find_first_not_of(kNameLetters) == std::string_view::npos;
}

std::string unique_suffix() {
  static std::mt19937_64 random{std::random_device{}() ^ (std::uint64_t(::getpid()) << 32)};
  std::string suffix;
  for (int i = 0; i < kNameLength; ++i) suffix.push_back(kNameLetters[random() % kNameLetters.size()]);
  return suffix;
}

}  // namespace

namespace platform {
TStream create_temporary_file(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string name = target + kTemporaryMark + unique_suffix();
    // O_EXCL: a file or a link already there is never opened, let alone followed.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    // Best effort: where the bits cannot be set, the file is still saved.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & kPermissionBits);
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
      ::close(fd);
      ::unlink(name.c_str());
      return nullptr;
    }
    temporary = name;
    return std::make_shared<FileStream>(file, true, 0);
  }
  return nullptr;
}

void remove_left_temporary_files(const std::string& target, const std::string& keep) {
  const std::size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + kTemporaryMark;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view leaf = entry->d_name;
    if (!temporary_name_of(leaf, prefix)) continue;
    const std::string path = (slash == std::string::npos ? std::string() : folder) + std::string(leaf);
    struct stat info {};
    if (path == keep || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    ::unlink(path.c_str());
  }
  ::closedir(dir);
}

std::string describe(read_refusal refusal, std::int64_t most_bytes) {
  switch (refusal) {
    case read_refusal::none: return {};
    case read_refusal::missing: return "cannot be opened";
    case read_refusal::not_a_file: return "not a regular file";
    case read_refusal::too_large: return "larger than " + size_text(most_bytes);
    case read_refusal::failed: return "the read broke off";
  }
  return {};
}

opened_file open_for_reading(const std::string& name, std::int64_t most_bytes) {
  std::string path = name;
  const bool little = strip_prefix(path);
  most_bytes = std::clamp<std::int64_t>(most_bytes, 0, INT_MAX);
  // Looked at before it is opened: opening a FIFO waits for a writer, and
  // opening a device may do something.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {nullptr, read_refusal::missing};
  if (const read_refusal refusal = check(info, most_bytes); refusal != read_refusal::none) return {nullptr, refusal};
  // Without waiting, and looked at again, in case something else took the
  // file's place in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {nullptr, read_refusal::missing};
  read_refusal refusal = ::fstat(fd, &info) == 0 ? check(info, most_bytes) : read_refusal::missing;
  // The system's own files (the process tables, the kernel's settings)
  // pass for empty regular files and give bytes without end.
  unsigned char first = 0;
  if (refusal == read_refusal::none && info.st_size == 0 && ::read(fd, &first, 1) != 0) {
    refusal = read_refusal::not_a_file;
  }
  std::FILE* file = nullptr;
  if (refusal == read_refusal::none) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file = ::fdopen(fd, "rb");
    if (!file) refusal = read_refusal::missing;
  }
  if (!file) {
    ::close(fd);
    return {nullptr, refusal};
  }
  auto stream = std::make_shared<FileStream>(file, false, int(info.st_size), int(most_bytes));
  stream->little_endian = little;
  return {stream, read_refusal::none};
}

whole_file read_whole_file(const std::string& path, std::int64_t most_bytes) {
  most_bytes = std::clamp<std::int64_t>(most_bytes, 0, INT_MAX);
  opened_file opened = open_for_reading(path, most_bytes);
  if (!opened.stream) return {{}, opened.refusal};
  whole_file whole{ReadAllBytes(opened.stream), read_refusal::none};
  const bool failed = opened.stream->failed;
  opened.stream->close();
  // A stream that failed at its limit failed because the file went on.
  if (failed) return {{}, opened.stream->pos() >= most_bytes ? read_refusal::too_large : read_refusal::failed};
  return whole;
}

whole_file read_whole_file(const std::u16string& path, std::int64_t most_bytes) {
  return read_whole_file(to_path(path), most_bytes);
}

}  // namespace platform

TStream ReadFile(const std::string& path, std::int64_t most_bytes) {
  return platform::open_for_reading(path, most_bytes).stream;
}
TStream ReadFile(const std::u16string& path, std::int64_t most_bytes) {
  return ReadFile(platform::to_path(path), most_bytes);
}
TStream ReadStream(const std::string& path, std::int64_t most_bytes) { return ReadFile(path, most_bytes); }
TStream ReadStream(const std::u16string& path, std::int64_t most_bytes) { return ReadFile(path, most_bytes); }
TStream WriteFile(const std::string& path) { return open_for_writing(path); }
TStream WriteFile(const std::u16string& path) { return open_for_writing(platform::to_path(path)); }

int FileType(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  if (S_ISREG(info.st_mode)) return 1;
  if (S_ISDIR(info.st_mode)) return 2;
  return 0;
}
int FileType(const std::u16string& path) { return FileType(platform::to_path(path)); }

bool DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }
bool DeleteFile(const std::u16string& path) { return DeleteFile(platform::to_path(path)); }

struct Dir {
  DIR* handle = nullptr;
  ~Dir() {
    if (handle) ::closedir(handle);
  }
};

TDir ReadDir(const std::string& path) {
  DIR* handle = ::opendir(path.c_str());
  if (!handle) return nullptr;
  auto dir = std::make_shared<Dir>();
  dir->handle = handle;
  return dir;
}
TDir ReadDir(const std::u16string& path) { return ReadDir(platform::to_path(path)); }

std::u16string NextFile(const TDir& dir) {
  if (!dir || !dir->handle) return {};
  dirent* entry = ::readdir(dir->handle);
  if (!entry) return {};
  return platform::from_utf8(entry->d_name);
}

void CloseDir(const TDir& dir) {
  if (!dir || !dir->handle) return;
  ::closedir(dir->handle);
  dir->handle = nullptr;
}

namespace platform {
bool replace_file(const std::string& temporary, const std::string& target) {
  return std::rename(temporary.c_str(), target.c_str()) == 0;
}
bool replace_file(const std::u16string& temporary, const std::u16string& target) {
  return replace_file(to_path(temporary), to_path(target));
}
}  // namespace platform
