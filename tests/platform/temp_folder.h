#pragma once
// A fresh folder per test, removed afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/stream_io.h"

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zs_platform_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    path_ = mkdtemp(name.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

  // Writes the bytes as a file and returns its path.
  std::string put(const std::string& name, const std::string& bytes) const {
    TStream out = WriteFile(file(name));
    WriteLineless(out, bytes);
    CloseStream(out);
    return file(name);
  }

 private:
  static void WriteLineless(const TStream& out, const std::string& bytes) {
    for (unsigned char b : bytes) WriteByte(out, b);
  }
  std::string path_;
};

inline std::string file_bytes(const std::string& path) {
  TStream in = ReadFile(path);
  std::string bytes;
  while (in && !Eof(in)) bytes.push_back(char(ReadByte(in)));
  return bytes;
}
