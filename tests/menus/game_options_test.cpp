// The game options: the values stepped within their ranges and shown in the
// interface language, the language switch reloading every text and name
// table, the music eased toward its setting, and the settings file written on
// every way out and at no change.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/menu_game_options.h"
#include "options_fixture.h"
#include "platform/gfx/keycodes.h"

namespace options_test {
namespace {

using presentation_test::keys;
using presentation_test::wait;

// Button numbers on the page. The values sit at the odd numbers 3 to 11, each with its inactive
// label just before it, while Quit and Back stand side by side at 12 and 13. The tests count their
// key presses from this layout.
constexpr int display_mode = 3, nationality = 5, music = 7, mouse_switch = 9, language = 11, quit = 12, back = 13;

class GameOptions : public OptionsFixture {
 protected:
  // The base set-up comes first because menu is written through straight after it. Starting from 2
  // lets a test tell a way out by menu->current, which Back turns into 1 and Quit into -1.
  void SetUp() override {
    OptionsFixture::SetUp();
    menu->current = 2;
    menu->previous = 1;
  }
  // Moves from the first selection (the display mode) down to a value.
  static void down_to(std::vector<std::function<void()>>& steps, int button) {
    // One press covers two button numbers, since the label between two values cannot be selected:
    // the music at 7 takes two presses from 3, the language at 11 takes four. The count is right
    // only while the selection still stands on the display mode.
    for (int b = display_mode; b < button; b += 2) move(steps, vk::down);
  }
};

TEST_F(GameOptions, ShowsTheOptionsInTheInterfaceLanguage) {
  settings->full_screen = 1;
  settings->show_flags = 0;
  settings->music_volume = 7;
  // The running level starts at the setting, so no easing is under way while the page is read.
  music_volume = 7;
  mouse->enabled = 1;
  run({[] {
         ASSERT_EQ(btc, 13);
         const t_dictionary& d = *dictionary;
         const std::u16string expected[] = {d.term_game_options, d.term_display_mode, d.term_full_screen,
                                            d.term_nationality_display, d.term_nationality_codes,
                                            d.term_music_volume, u"7", d.term_mouse, d.term_on, d.term_language,
                                            d.term_language_name, d.term_quit, d.term_back};
         for (int i = 1; i <= 13; ++i) EXPECT_EQ(bt[i]->caption_text, expected[i - 1]) << i;
         // The whole condition picks between 0 and 1: the title and the labels 2 to 10 are
         // inactive, the five values, Quit and Back are active.
         for (int i = 1; i <= 13; ++i) EXPECT_EQ(bt[i]->active, i == 1 || (i % 2 == 0 && i < 12) ? 0 : 1) << i;
         EXPECT_EQ(bt[quit]->x, 362);
         EXPECT_EQ(bt[quit]->y, 560);
         EXPECT_EQ(bt[back]->y, 680);
         EXPECT_EQ(bt[language]->main_color, 0x3C3C78);
         EXPECT_EQ(bt[nationality]->main_color, 0x1F1F95);
         // The selection is read from the picture: the button's corner pixel must have equal red
         // and blue of at least 100. Green is not compared.
         const std::uint32_t c = headless::framebuffer().rgb(bt[display_mode]->x, bt[display_mode]->y);
         EXPECT_TRUE((c >> 16) == (c & 0xFF) && (c & 0xFF) >= 100) << "the display mode is selected";
       }},
      menu_game_options);
  EXPECT_FALSE(left_by_itself());
}

struct step_case {
  const char* what;
  int button;
  int start;
  int key;
  int presses;
  int expected;
};

class GameOptionSteps : public GameOptions, public ::testing::WithParamInterface<step_case> {};

// Returns a reference, so the same call sets the start value and reads the result. Anything but
// the first three buttons falls to the mouse switch; the language has no case here.
int& field(int button) {
  switch (button) {
    case display_mode:
      return settings->full_screen;
    case nationality:
      return settings->show_flags;
    case music:
      return settings->music_volume;
    default:
      return mouse->enabled;
  }
}

TEST_P(GameOptionSteps, StepsWithinTheRange) {
  const step_case& c = GetParam();
  field(c.button) = c.start;
  std::vector<std::function<void()>> steps;
  down_to(steps, c.button);
  fire(steps, c.key, c.presses);
  // This runs while the menu is still open, after the presses, so it separates the change itself
  // from the write on leaving.
  steps.push_back([] { EXPECT_TRUE(saved_values().empty()) << "a change alone writes nothing"; });
  run(steps, menu_game_options);
  EXPECT_EQ(field(c.button), c.expected) << c.what;
}

// Either fire flips a switch, and a value of 2 counts as on, so it goes to 0. Fire 1 raises the
// music and fire 2 lowers it, 4 becoming 7 after three presses or 2 after two, and the ends 0 and
// 10 hold without wrapping. The generated names use the index because test names may not contain
// the spaces found in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameOptionSteps,
    ::testing::Values(step_case{"full screen on", display_mode, 0, vk::comma, 1, 1},
                      step_case{"full screen off by fire 2", display_mode, 1, vk::period, 1, 0},
                      step_case{"full screen 2 toggles to window", display_mode, 2, vk::comma, 1, 0},
                      step_case{"flags to codes", nationality, 1, vk::period, 1, 0},
                      step_case{"nationality 2 toggles to 0", nationality, 2, vk::comma, 1, 0},
                      step_case{"music up", music, 4, vk::comma, 3, 7},
                      step_case{"music 10 stays 10", music, 10, vk::comma, 1, 10},
                      step_case{"music down", music, 4, vk::period, 2, 2},
                      step_case{"music 0 stays 0", music, 0, vk::period, 1, 0},
                      step_case{"mouse off", mouse_switch, 1, vk::comma, 1, 0},
                      step_case{"mouse on by fire 2", mouse_switch, 0, vk::period, 1, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(GameOptions, OddValuesShowAsThePartSays) {
  settings->full_screen = 2;
  settings->show_flags = 2;
  settings->music_volume = 0;
  music_volume = 0;
  std::vector<std::function<void()>> steps = {[] {
    EXPECT_EQ(bt[display_mode]->caption_text, u"") << "no caption for a full screen of 2";
    EXPECT_EQ(bt[nationality]->caption_text, dictionary->term_nationality_codes);
    EXPECT_EQ(bt[music]->caption_text, dictionary->term_off);
  }};
  // No move is needed first, as the display mode opens selected; from 2 the press gives 0, the
  // window.
  fire(steps, vk::comma);
  steps.push_back([] { EXPECT_EQ(bt[display_mode]->caption_text, dictionary->term_window); });
  run(steps, menu_game_options);
  EXPECT_EQ(settings->full_screen, 0);
}

// The music eases toward the setting by a quarter a pass, and the channel
// follows: up from 4 to 10 in 24 passes, down from 4 to silence in 16.
TEST_F(GameOptions, MusicEasesTowardTheSetting) {
  for (const int target : {10, 0}) {
    SCOPED_TRACE(target);
    music_volume = 4;
    settings->music_volume = target;
    // Emptied for each target, so that the first level found below belongs to the first pass of
    // this run.
    headless::clear_audio_log();
    // Thirty passes leave room for the 25 levels compared, one more than the longer ease needs.
    std::vector<std::function<void()>> steps(30, wait());
    run(steps, menu_game_options);
    std::vector<float> levels;
    for (const auto& e : headless::audio_log()) {
      if (e.kind == headless::AudioEvent::Volume) levels.push_back(e.volume);  // the music's channel only
    }
    ASSERT_GE(levels.size(), 25u);
    for (int k = 1; k <= 25; ++k) {
      // The clamp covers the passes after arrival: going up, pass 24 reaches 10 and pass 25 must
      // stay there; going down, passes 16 to 25 must all be 0. The channel gets a tenth of the
      // level, so 10 plays at 1.0.
      const double level = target == 10 ? std::min(10.0, 4 + 0.25 * k) : std::max(0.0, 4 - 0.25 * k);
      EXPECT_NEAR(levels[std::size_t(k - 1)], 0.1f * level, 1e-6) << "pass " << k;
    }
    // An exact comparison works because quarters have exact binary values and add up without
    // rounding.
    EXPECT_EQ(music_volume, float(target));
  }
}

// Back, Quit and the quit keys each leave with the file written, holding
// what was changed.
TEST_F(GameOptions, EveryWayOutWritesTheFile) {
  struct way {
    const char* what;
    int button;  // 0: the quit keys
    int menu;
  };
  for (const way& w : {way{"back", back, 1}, way{"quit", quit, -1}, way{"quit keys", 0, -1}}) {
    SCOPED_TRACE(w.what);
    // Without this the file from the way before would still be there, and the check that a change
    // writes nothing would fail. The menu number is reset for the same reason, since that way out
    // changed it.
    fs::remove(settings_name);
    menu->current = 2;
    settings->music_volume = 4;
    music_volume = 4;
    std::vector<std::function<void()>> steps;
    down_to(steps, music);
    fire(steps, vk::comma, 2);
    steps.push_back([] { EXPECT_TRUE(saved_values().empty()) << "not at a change"; });
    // From the music at 7 the presses land on 9, 11 and 12, which is Quit; a fourth reaches Back
    // at 13.
    if (w.button != 0) {
      move(steps, vk::down);
      move(steps, vk::down);
      move(steps, vk::down);
      if (w.button == back) move(steps, vk::down);
      fire(steps, vk::comma);
    } else {
      steps.push_back(keys({vk::left_alt}));
      steps.push_back(keys({vk::left_alt, vk::f1}));
    }
    run(steps, menu_game_options);
    EXPECT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, w.menu);
    const std::vector<int> saved = saved_values();
    ASSERT_EQ(saved.size(), 26u);
    EXPECT_EQ(saved[0], 73);
    // Two presses of fire 1 took the volume from 4 to 6.
    EXPECT_EQ(saved[saved_music_volume], 6);
    EXPECT_EQ(saved[saved_key_set_1 + 4], vk::comma);
  }
}

// A third language file, and the step from language 0 backwards reaches it;
// every text and name table follows, and forwards comes back round to 0.
TEST_F(GameOptions, TheLanguageStepWrapsAndReloadsEverything) {
  std::string bytes;
  {
    std::ifstream in("language/language.1", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The text is UTF-16 with the low byte first, so a line feed is the two bytes 0A 00. The length
  // is given because a plain literal would end at the zero byte, and the search starts at 2 to
  // pass the byte order mark.
  const std::size_t first_line_end = bytes.find(std::string("\n\0", 2), 2);
  ASSERT_NE(first_line_end, std::string::npos);
  std::string third = "\xFF\xFE";
  for (char ch : std::string("TERZA\r")) third += std::string{ch, '\0'};
  // The copy resumes at the line feed itself, completing the carriage return that ends TERZA. Only
  // the first line, the language's name, differs from language 1.
  third += bytes.substr(first_line_end);
  std::ofstream("language/language.2", std::ios::binary) << third;
  // Language 2 thus has the team names of language 1, which is why Italy's name must differ from
  // the English one after the step.
  fs::copy_file("data/tables/team_tab.1", "data/tables/team_tab.2");
  count_languages();
  ASSERT_EQ(available_languages, 3);
  settings->language = 0;
  load_team_table();
  const int italy = ext2index(u"ita");
  ASSERT_GT(italy, 0);
  // A copy, because the reload replaces the entries of nations.
  const std::u16string english_name = nations[std::size_t(italy)];
  team_tab[std::size_t(italy)]->present = 1;  // as start-up would mark it
  set_tactics_names();

  std::vector<std::function<void()>> steps;
  down_to(steps, language);
  // Fire 2 steps backwards, so from 0 it wraps to 2, the last of three. The steps capture locals
  // by reference, which holds because run is called before the test returns.
  fire(steps, vk::period);
  steps.push_back([&] {
    EXPECT_EQ(settings->language, 2);
    EXPECT_EQ(dictionary->term_language_name, u"TERZA");
    EXPECT_EQ(bt[language]->caption_text, u"TERZA") << "the caption follows on the next pass";
    EXPECT_NE(nations[std::size_t(italy)], english_name);
    EXPECT_EQ(tactics_name[8], dictionary->term_tactic_sweeper);
    EXPECT_EQ(pitch_type[9], dictionary->term_random);
    EXPECT_EQ(month_name[0], dictionary->term_month_1);
    EXPECT_EQ(player_type[0], dictionary->term_role_goalkeeper);
    EXPECT_EQ(team_tab[std::size_t(italy)]->present, 0) << "the marks are taken anew: no team files here";
    EXPECT_TRUE(saved_values().empty());
  });
  fire(steps, vk::comma);
  steps.push_back([&] {
    EXPECT_EQ(settings->language, 0);
    EXPECT_EQ(bt[language]->caption_text, u"ENGLISH");
    EXPECT_EQ(nations[std::size_t(italy)], english_name);
    EXPECT_EQ(bt[back]->caption_text, dictionary->term_back);
  });
  run(steps, menu_game_options);
}

TEST_F(GameOptions, OneLanguageStepsToItselfAndNoneLeavesTheLanguage) {
  for (const int count : {1, 0}) {
    SCOPED_TRACE(count);
    settings->language = 0;
    available_languages = count;
    // A marker no file contains: it survives if nothing is reloaded and gives way to ENGLISH if
    // the files are read again, even though the language number is 0 in both cases.
    dictionary->term_language_name = u"STALE";
    std::vector<std::function<void()>> steps;
    down_to(steps, language);
    fire(steps, vk::comma);
    fire(steps, vk::period);
    run(steps, menu_game_options);
    EXPECT_EQ(settings->language, 0);
    EXPECT_EQ(dictionary->term_language_name, count == 1 ? u"ENGLISH" : u"STALE")
        << "one language reloads its own files; none reloads nothing";
  }
}

}  // namespace
}  // namespace options_test
