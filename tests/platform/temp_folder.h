/*
 * Gives a test a folder of its own, with put to create a file from raw bytes, and file_bytes to
 * read a file back whole for comparison.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <string>

#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "scratch_folder.h"

class TempFolder {
 public:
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
  // Must stay declared before path_: members are initialised in declaration order, and path_ is
  // computed from this one.
  FreshFolder folder_{"zs_platform"};
  std::string path_ = folder_.path().string();
};

inline std::string file_bytes(const std::string& path) {
  TStream in = ReadFile(path);
  std::string bytes;
  while (in && !Eof(in)) bytes.push_back(char(ReadByte(in)));
  return bytes;
}
