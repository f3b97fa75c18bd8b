#pragma once
// A private copy of the generated game folder for one road test, made the
// working folder while the test runs: the game reads and writes there, so
// tests never disturb each other or the build's game folder. The program and
// any settings file are left out, so the game starts as on a first run.
#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "scratch_folder.h"

class RoadGameFolder {
 public:
  const std::string& path() const { return path_; }

 private:
  static std::string copy_game_folder(const std::filesystem::path& into) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(ZS_GAME_DIR)) {
      const std::string leaf = entry.path().filename().string();
      if (leaf == "zarvo_soccer" || leaf == "zarvo_soccer.ini") continue;
      fs::copy(entry.path(), into / leaf, fs::copy_options::recursive);
    }
    return into.string();
  }

  FreshFolder folder_{"zs_road"};
  std::string path_ = copy_game_folder(folder_.path());
  InFolder in_{path_};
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
