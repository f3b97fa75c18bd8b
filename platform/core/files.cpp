#include "platform/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  FileStream(std::FILE* file, bool writing, int size) : file_(file), writing_(writing), size_(size) {}
  ~FileStream() override { close(); }

  int read(void* buffer, int count) override {
    if (!file_ || writing_ || count <= 0 || ended) return 0;
    int got = int(std::fread(buffer, 1, std::size_t(count), file_));
    pos_ += got;
    // Short of the size the file had at open: the device failed or the file
    // shrank. Nothing more will come, so the stream ends here, and failed.
    if (got < count && (std::ferror(file_) || pos_ < size_)) {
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
  std::FILE* file_;
  bool writing_;
  int pos_ = 0;
  int size_;
};

// Splits off the byte-order prefix; returns whether it was there.
bool strip_prefix(std::string& path) {
  if (path.compare(0, kLittleEndianPrefix.size(), kLittleEndianPrefix) != 0) return false;
  path.erase(0, kLittleEndianPrefix.size());
  return true;
}

TStream open_file(std::string path, bool writing) {
  bool little = strip_prefix(path);
  std::FILE* file = std::fopen(path.c_str(), writing ? "wb" : "rb");
  if (!file) return nullptr;
  int size = 0;
  if (!writing) {
    struct stat info {};
    if (::fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
      std::fclose(file);
      return nullptr;
    }
    size = info.st_size > INT_MAX ? INT_MAX : int(info.st_size);
  }
  auto stream = std::make_shared<FileStream>(file, writing, size);
  stream->little_endian = little;
  return stream;
}

constexpr char kTemporaryMark[] = ".tmp";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameLength = 8;
constexpr int kNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file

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
}  // namespace platform

TStream ReadFile(const std::string& path) { return open_file(path, false); }
TStream ReadFile(const std::u16string& path) { return open_file(platform::to_path(path), false); }
TStream ReadStream(const std::string& path) { return ReadFile(path); }
TStream ReadStream(const std::u16string& path) { return ReadFile(path); }
TStream WriteFile(const std::string& path) { return open_file(path, true); }
TStream WriteFile(const std::u16string& path) { return open_file(platform::to_path(path), true); }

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
