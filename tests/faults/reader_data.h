#pragma once
// What the reader fault tests start from: the data folders and files the
// readers take, copied from the generated game into the scratch folder, and
// the globals they fill made afresh.
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "core/data_file_fixtures.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/settings_file.h"
#include "core/tactics_file.h"
#include "core/team_file.h"

namespace reader_data {

// The tables, tactics, calendars, languages and key names, and the files
// named (paths inside the game folder).
inline void copy(std::initializer_list<const char*> files) {
  namespace fs = std::filesystem;
  for (const char* sub : {"data/tables", "data/tactics", "data/calendars", "language", "keycodes"}) {
    fs::create_directories(sub);
    fs::copy(data_test::game_dir() / sub, sub, fs::copy_options::recursive);
  }
  for (const char* file : files) {
    fs::create_directories(fs::path(file).parent_path());
    fs::copy(data_test::game_dir() / file, file);
  }
}

inline void reset_globals() {
  settings = std::make_shared<t_settings>();
  dictionary = std::make_shared<t_dictionary>();
  for (auto& slot : keycode) slot = std::make_shared<t_keycode>();
  team[0] = std::make_shared<t_team>();
  tactics_file[0] = u"442";
}

}  // namespace reader_data
