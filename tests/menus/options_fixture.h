#pragma once
// The option screens' surroundings: a private working folder that sees the
// generated images, key names and music of the game folder and holds its own
// copies of the language files and team tables (so that a test may add a
// language), where the screens write their settings file; the menu state of
// the presentation fixture; and readers of the file the screens wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/lexicon/keycodes.h"
#include "core/team_table.h"
#include "presentation_fixture.h"
#include "scratch_folder.h"

namespace options_test {

namespace fs = std::filesystem;

inline constexpr char settings_name[] = "zarvo_soccer.ini";

class OptionsFolder {
 public:
  OptionsFolder() {
    const fs::path game = ZS_GAME_DIR;
    for (const char* linked : {"images", "keycodes", "music"}) fs::create_directory_symlink(game / linked, folder_.path() / linked);
    fs::create_directories(folder_.path() / "data/tables");
    for (int n = 0; n < 2; ++n) {
      const std::string number = std::to_string(n);
      fs::copy_file(game / "data/tables" / ("team_tab." + number), folder_.path() / "data/tables" / ("team_tab." + number));
    }
    fs::copy(game / "language", folder_.path() / "language");
  }
  const fs::path& path() const { return folder_.path(); }

 private:
  FreshFolder folder_{"zs_options"};
};

// The 26 big-endian integers of the settings file, none when it is missing.
inline std::vector<int> saved_values() {
  std::ifstream in(settings_name, std::ios::binary);
  if (!in) return {};
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> values;
  for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
    values.push_back(int(std::uint32_t(b[i]) << 24 | std::uint32_t(b[i + 1]) << 16 | std::uint32_t(b[i + 2]) << 8 |
                         std::uint32_t(b[i + 3])));
  }
  return values;
}
// Indices into saved_values.
inline constexpr int saved_graphics_mode = 1;
inline constexpr int saved_full_screen = 2;
inline constexpr int saved_match_length = 3;
inline constexpr int saved_weather_effects = 4;
inline constexpr int saved_show_flags = 7;
inline constexpr int saved_sound_volume = 8;
inline constexpr int saved_commentary = 9;
inline constexpr int saved_music_volume = 10;
inline constexpr int saved_auto_replay = 11;
inline constexpr int saved_mouse = 12;
inline constexpr int saved_language = 13;
inline constexpr int saved_key_set_1 = 14;  // up, down, left, right, fire 1, fire 2
inline constexpr int saved_key_set_2 = 20;

class OptionsFixture : public presentation_test::PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    count_languages();
    for (auto& slot : keycode) slot = std::make_shared<t_keycode>();
    settings->language = 0;
    settings->music_volume = 4;
    settings->sound_volume = 4;
    settings->commentary = 1;
    settings->auto_replay = 1;
    settings->show_flags = 1;
    settings->weather_effects = 1;
    settings->match_length = 0;
    settings->substitutions = 2;
    settings->bench_size = 5;
    chn_menu = AllocChannel();
    music_volume = 4.0f;
    mouse->enabled = 0;  // the keys drive these tests; the pointer stays out of the way
    headless::set_mouse(1000, 20);
  }
  void TearDown() override {
    headless::on_wait(nullptr);
    PresentationFixture::TearDown();
  }

  // Presses of a fire key on the selected button, each acting at once.
  static void fire(std::vector<std::function<void()>>& steps, int key, int times = 1) {
    for (int i = 0; i < times; ++i) presentation_test::press(steps, key);
  }
  // The selection moved by one press of a direction key.
  static void move(std::vector<std::function<void()>>& steps, int key) { presentation_test::press(steps, key); }

 private:
  OptionsFolder folder_;
  InFolder in_{folder_.path()};
};

}  // namespace options_test
