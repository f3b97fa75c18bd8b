#pragma once
// Folders made at test time: a fresh one under the system's temporary folder,
// removed with all it holds; a guard that makes a folder the working folder
// while it lives; and the two together, for code that reads and writes
// relative to the working folder.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A new empty folder <base>/<prefix>_XXXXXX, removed when this ends; the
// base is the system's temporary folder unless given.
class FreshFolder {
 public:
  explicit FreshFolder(const std::string& prefix, const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string pattern = (base / (prefix + "_XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = name.data();
  }
  ~FreshFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The given folder is the working folder while this lives.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// A fresh folder that is the working folder while it lives.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "zs_scratch") : folder_(prefix), in_(folder_.path()) {}

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  // Declared in this order so that the working folder is left before the
  // folder is removed.
  FreshFolder folder_;
  InFolder in_;
};
