#pragma once
// What every harness needs: one scratch working folder for the whole run,
// the bytes put where the reader looks, and fatal stops taken as ends.
#include <filesystem>
#include <fstream>

#include "platform/core/errors.h"
#include "scratch_folder.h"

namespace fuzz {

class InScratchFolder {
 public:
  InScratchFolder() : in_(folder()) {}

 private:
  // Made at the first call, removed when the program ends.
  struct Folder {
    FreshFolder fresh{"zs_fuzz", memory_or_temporary()};
    Folder() {
      for (const char* sub :
           {"data/tables", "data/tactics", "data/calendars", "language", "keycodes", "images/stadium/palettes"}) {
        std::filesystem::create_directories(fresh.path() / sub);
      }
    }
    // Memory-backed when there is such a folder: every save syncs its file.
    static std::filesystem::path memory_or_temporary() {
      const std::filesystem::path memory = "/dev/shm";
      return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    }
  };
  static const std::filesystem::path& folder() {
    static const Folder made;
    return made.fresh.path();
  }
  InFolder in_;
};

inline void put(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// Runs the call; a fatal stop ends it like a return. Returns whether it
// returned.
template <class Call>
bool allowing_fatal(Call call) {
  try {
    call();
    return true;
  } catch (const FatalError&) {
    return false;
  }
}

}  // namespace fuzz
