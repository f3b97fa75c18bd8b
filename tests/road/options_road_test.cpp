// The option screens as a player uses them in the real program on the
// headless backend: the interface switched to Italian and back on the game
// options, with the main menu, the nations of the team table and the settings
// file following each switch; and every key of key set 1 rebound on the
// control screen, then the program started again and its menus driven with
// the new keys alone. Screenshots of the three option screens go to
// <build>/screenshots/.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "datagen/language_terms.h"
#include "menus/menu_globals.h"
#include "platform/core/text.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"
#include "road_frames.h"

namespace {

namespace fs = std::filesystem;

constexpr int main_game_options = 1;
constexpr int main_controls = 3;
constexpr int language_button = 11;
constexpr int back_button = 13;
constexpr int saved_language = 13;  // the settings file's integers, version first
constexpr int saved_key_set_1 = 14;

fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "screenshots"; }

std::vector<int> saved_values() {
  std::ifstream in("zarvo_soccer.ini", std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int> values;
  for (std::size_t i = 0; i + 4 <= b.size(); i += 4) {
    values.push_back(int(std::uint32_t(b[i]) << 24 | std::uint32_t(b[i + 1]) << 16 | std::uint32_t(b[i + 2]) << 8 |
                         std::uint32_t(b[i + 3])));
  }
  return values;
}

// The main menu's six captions in a language of the generated files.
void expect_main_menu_in(std::u16string_view datagen::Term::*language) {
  const int terms[] = {1, 2, 153, 103, 3, 55};  // game and match options, controls, friendly, competition, editor
  ASSERT_EQ(btc, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bt[std::size_t(i + 1)]->caption_text, std::u16string(datagen::terms[std::size_t(terms[i])].*language))
        << "button " << i + 1;
  }
}

std::u16string nation_name(const std::u16string& code) { return nations[std::size_t(ext2index(code))]; }

// Left Alt held, then F1 hit while it is held: the quit keys.
void quit_keys() {
  headless::hold(vk::left_alt);
  headless::press(vk::f1);
}

class OptionsRoad : public RoadTest {};

TEST_F(OptionsRoad, TheInterfaceSwitchesToItalianAndBack) {
  int italy = 0;
  int italy_present = -1;
  run_road(
      {{1,
        [&] {
          expect_main_menu_in(&datagen::Term::english);
          italy = ext2index(u"ita");
          ASSERT_GT(italy, 0);
          EXPECT_EQ(nation_name(u"ita"), u"Italy");
          italy_present = team_tab[std::size_t(italy)]->present;
          EXPECT_TRUE(saved_values().empty()) << "a first run";
          click(main_game_options);
        }},
       {2, shot_to(screenshot_folder() / "options_game_english.png", [] {
          EXPECT_EQ(bt[language_button]->caption_text, u"ENGLISH");
          click(language_button);
        })},
       {2, shot_to(screenshot_folder() / "options_game_italian.png", [] {
          EXPECT_EQ(settings->language, 1);
          EXPECT_EQ(bt[language_button]->caption_text, u"ITALIANO");
          EXPECT_EQ(bt[1]->caption_text, u"OPZIONI DI GIOCO") << "the whole screen at once";
          EXPECT_TRUE(saved_values().empty()) << "the switch alone writes nothing";
          click(back_button);
        })},
       {1,
        [&] {
          expect_main_menu_in(&datagen::Term::italian);
          EXPECT_EQ(nation_name(u"ita"), u"Italia");
          EXPECT_EQ(nation_name(u"ger"), u"Germania");
          EXPECT_EQ(team_tab[std::size_t(italy)]->present, italy_present) << "the team file is still found";
          EXPECT_EQ(month_name[0], u"GENNAIO");
          const std::vector<int> saved = saved_values();
          ASSERT_EQ(saved.size(), 26u);
          EXPECT_EQ(saved[saved_language], 1);
          click(main_game_options);
        }},
       {2, on(language_button)},
       {2, on(back_button)},
       {1,
        [] {
          expect_main_menu_in(&datagen::Term::english);
          EXPECT_EQ(nation_name(u"ita"), u"Italy");
          EXPECT_EQ(month_name[0], u"JANUARY");
          EXPECT_EQ(saved_values().at(saved_language), 0);
          quit_keys();
        }}},
      3000);
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(italy_present, 1);
}

// A key pressed alone, then let go, and a pass with nothing held so that a
// fire pressed next acts at once.
void tap(int k) {
  headless::press(k);
  headless::idle();
}

// Every control of key set 1 rebound with the keyboard alone, each new key
// taking over as soon as it is bound; Back writes them. After a new start the
// menus answer to the new keys and no longer to the old ones.
TEST_F(OptionsRoad, NewKeysOfKeySet1DriveTheMenusAfterARestart) {
  const int new_keys[] = {'I', 'K', 'J', 'L', 'N', 'M'};
  run_road({{1,
             [] {
               headless::idle(2);
               tap(vk::down);
               tap(vk::down);
               tap(vk::comma);
             }},
            {4, shot_to(screenshot_folder() / "options_control.png",
                        [] {
                          headless::idle(3);
                          tap(vk::comma);  // up: waits for a key
                          tap('I');
                          tap(vk::down);
                          tap(vk::comma);
                          tap('K');  // down
                          for (int k : {'J', 'L', 'N'}) {
                            tap('K');
                            tap(vk::comma);
                            tap(k);
                          }
                          // fire 1 is N now, and the comma is free
                          tap('K');
                          tap('N');
                          headless::idle();
                        })},
            {4, shot_to(screenshot_folder() / "options_control_waiting.png",
                        [] {
                          EXPECT_TRUE(bt[16]->caption_text == u" " || bt[16]->caption_text == u"?");
                          tap('M');  // fire 2
                          tap('K');
                          tap('N');  // Back
                        })},
            {1, [] { quit_keys(); }}},
           3000);
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  const std::vector<int> saved = saved_values();
  ASSERT_EQ(saved.size(), 26u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(saved[std::size_t(saved_key_set_1 + i)], new_keys[i]) << i;
  EXPECT_EQ(saved[saved_key_set_1 + 6], 'W') << "key set 2 untouched";

  headless::init();
  script_start_up();
  headless::press(vk::space);
  std::vector<int> selections;
  run_road({{1,
             [] {
               EXPECT_EQ(key[0]->up, 'I') << "read from the settings file";
               EXPECT_EQ(key[0]->fire2, 'M');
               headless::idle(2);
               tap(vk::down);   // no longer a key of either set
               tap(vk::comma);  // nor this
               tap('K');
             }},
            {1,
             [&] {
               selections.push_back(selected());
               tap('N');
             }},
            {3, shot_to(screenshot_folder() / "options_match.png",
                        [] {
                          EXPECT_EQ(menu->previous, 1);
                          headless::idle(3);
                          tap('N');  // the length: 5 minutes
                          tap('K');
                          tap('M');  // the weather cap down: off
                          headless::idle();
                        })},
            {3,
             [&] {
               selections.push_back(selected());
               EXPECT_EQ(settings->match_length, 1);
               EXPECT_EQ(settings->weather_effects, 0);
               for (int i = 0; i < 5; ++i) tap('K');
               tap('N');  // Back
             }},
            {1, [] { quit_keys(); }}},
           3000);
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(selections, (std::vector<int>{2, 5}));
  EXPECT_EQ(saved_values().at(3), 1) << "the match options were written on Back";
}

}  // namespace
