#pragma once
// A private copy of the generated game folder for one road test, made the
// working folder while the test runs: the game reads and writes there, so
// tests never disturb each other or the build's game folder. The program and
// any settings file are left out, so the game starts as on a first run.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

class RoadGameFolder {
 public:
  RoadGameFolder() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "zs_road_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    path_ = mkdtemp(name.data());
    for (const auto& entry : fs::directory_iterator(ZS_GAME_DIR)) {
      const std::string leaf = entry.path().filename().string();
      if (leaf == "zarvo_soccer" || leaf == "zarvo_soccer.ini") continue;
      fs::copy(entry.path(), fs::path(path_) / leaf, fs::copy_options::recursive);
    }
    previous_ = fs::current_path();
    fs::current_path(path_);
  }
  ~RoadGameFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  RoadGameFolder(const RoadGameFolder&) = delete;
  RoadGameFolder& operator=(const RoadGameFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::filesystem::path previous_;
};

#include "core/startup.h"
#include "platform/core/errors.h"

// How a run of the program ended: End with its status, or a fatal error with
// its message.
struct road_outcome {
  bool ended = false;
  int status = -1;
  std::string fatal;
};

inline road_outcome run_game() {
  road_outcome outcome;
  try {
    start_game();
  } catch (const ProgramEnd& end) {
    outcome.ended = true;
    outcome.status = end.status;
  } catch (const FatalError& error) {
    outcome.fatal = error.what();
  }
  return outcome;
}

// A script's first state is read by start-up (counting the joysticks), its
// second by the notice's wait for a key, which forgets the keys held at its
// start: a key of the script acts from the third state on. Every wait for a
// key after a frame likewise starts by forgetting the state it reads.
inline void script_start_up() { headless::idle(2); }

// The key alone held for one state, then nothing held: unlike
// headless::press, keys held by the states before it are let go.
inline void press_alone(int key) {
  headless::Input down;
  down.hold(key);
  headless::script().push_back(down);
  headless::script().push_back(headless::Input{});
}
