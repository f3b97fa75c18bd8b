// The match options: each value stepped round or held at its end, the
// minutes put into the length's term, the size of the match display with its
// multiplication sign and its blinking when the display has no such
// full-screen mode, values from outside the ranges taken into them, the music
// left where it is, and the settings file written when the screen is left.
#include <gtest/gtest.h>

#include "menus/menu_match_options.h"
#include "options_fixture.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"

namespace options_test {
namespace {

using presentation_test::keys;
using presentation_test::wait;

// Button 1 is the title, the even numbers 2 to 12 are the labels and the odd number after each is
// its value, so neighbouring options lie two apart. Only back, at 14, breaks the pattern.
constexpr int length = 3, weather = 5, replay = 7, resolution = 9, volume = 11, commentary = 13, back = 14;

class MatchOptions : public OptionsFixture {
 protected:
  // The base set-up has to run first because it creates the menu and settings records changed
  // here. With previous at 1, leaving by the back button must end on menu 1.
  void SetUp() override {
    OptionsFixture::SetUp();
    menu->current = 3;
    menu->previous = 1;
    // Settings hold an index into this table, not minutes: 0 stands for 3 minutes and 3 for 10.
    match_length = {3, 5, 7, 10};
    const int sizes[8][2] = {{640, 400},   {640, 480},   {800, 600},   {1024, 768},
                             {1280, 960},  {1280, 1024}, {1600, 1200}, {1680, 1050}};
    // The third number tells whether the mode is offered full screen. All are offered here, so the
    // size blinks only in a test that clears it.
    for (int m = 0; m < 8; ++m) graphics_mode[m] = {sizes[m][0], sizes[m][1], 1};
  }
  // Queues one press per option and counts from the length button, so it is right only while the
  // selection is still there. Reaching the resolution takes (9 - 3) / 2 = 3 presses.
  static void down_to(std::vector<std::function<void()>>& steps, int button) {
    for (int b = length; b < button; b += 2) move(steps, vk::down);
  }
};

TEST_F(MatchOptions, ShowsTheOptions) {
  settings->match_length = 3;
  settings->weather_effects = 2;
  settings->auto_replay = 0;
  settings->graphics_mode = 1;
  settings->sound_volume = 0;
  settings->commentary = 1;
  run({[] {
        ASSERT_EQ(btc, 14);
        const t_dictionary& d = *dictionary;
        const std::u16string expected[] = {
            d.term_match_options, d.term_match_length,  Replace(d.term_nn_minutes, u"nn", u"10"),
            d.term_weather_effects, d.term_weather_full, d.term_auto_replay, d.term_off, d.term_resolution,
            u"640 \u00D7 480",    d.term_sound_volume,  d.term_off, d.term_commentary, d.term_on, d.term_back};
        // Captions are compared inside a step, while the screen is running and its buttons are
        // laid out. The table starts at 0 and the buttons at 1, hence the i - 1.
        for (int i = 1; i <= 14; ++i) EXPECT_EQ(bt[i]->caption_text, expected[i - 1]) << i;
        EXPECT_NE(bt[length]->caption_text.find(u"10"), std::u16string::npos);
        EXPECT_EQ(bt[resolution]->caption_text.substr(3, 3), u" \u00D7 ") << "the multiplication sign";
        EXPECT_EQ(bt[length]->x, 632);
        EXPECT_EQ(bt[length]->width, 240);
        EXPECT_EQ(bt[12]->y, 470);
        EXPECT_EQ(bt[back]->y, 680);
        EXPECT_EQ(bt[resolution]->main_color, 0x2B4A61);
        EXPECT_EQ(bt[volume]->main_color, 0xB32D95);
      }},
      menu_match_options);
}

struct step_case {
  const char* what;
  int button;
  int start;
  int key;
  int presses;
  int expected;
};

// Returns a reference, so the same call sets the start value before the run and reads the result
// after it. Any button not listed falls to commentary.
int& field(int button) {
  t_settings& s = *settings;
  switch (button) {
    case length:
      return s.match_length;
    case weather:
      return s.weather_effects;
    case replay:
      return s.auto_replay;
    case resolution:
      return s.graphics_mode;
    case volume:
      return s.sound_volume;
    default:
      return s.commentary;
  }
}

class MatchOptionSteps : public MatchOptions, public ::testing::WithParamInterface<step_case> {};

// The start value is set before the screen opens, then the presses are queued and run. The steps
// never leave the screen, so the run ends by being stopped and the file must still be missing at
// the last step.
TEST_P(MatchOptionSteps, StepsRoundOrStopsAtTheEnd) {
  const step_case& c = GetParam();
  field(c.button) = c.start;
  std::vector<std::function<void()>> steps;
  down_to(steps, c.button);
  fire(steps, c.key, c.presses);
  steps.push_back([] { EXPECT_TRUE(saved_values().empty()) << "a change alone writes nothing"; });
  run(steps, menu_match_options);
  EXPECT_EQ(field(c.button), c.expected) << c.what;
}

// Comma is fire 1 and steps up, period is fire 2 and steps down. Length, weather and resolution
// wrap, so weather from 1 goes 2, 0 upwards and 0, 2 downwards. The volume is held within 0 to 10:
// three steps down from 4 give 1, but one down from 0 stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchOptionSteps,
    ::testing::Values(step_case{"10 minutes up: 3", length, 3, vk::comma, 1, 0},
                      step_case{"3 minutes down: 10", length, 0, vk::period, 1, 3},
                      step_case{"weather up: limited, full, off", weather, 1, vk::comma, 2, 0},
                      step_case{"weather down: off, full", weather, 1, vk::period, 2, 2},
                      step_case{"replay off", replay, 1, vk::comma, 1, 0},
                      step_case{"replay on by fire 2", replay, 0, vk::period, 1, 1},
                      step_case{"1680 x 1050 up: 640 x 400", resolution, 7, vk::comma, 1, 0},
                      step_case{"640 x 400 down: 1680 x 1050", resolution, 0, vk::period, 1, 7},
                      step_case{"effects 10 stays 10", volume, 10, vk::comma, 1, 10},
                      step_case{"effects 0 stays 0", volume, 0, vk::period, 1, 0},
                      step_case{"effects down", volume, 4, vk::period, 3, 1},
                      step_case{"commentary off", commentary, 1, vk::period, 1, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Not offered full screen, the size is hidden for the first 400 ms of every
// 800 and shown for the rest; an offered size never blinks.
TEST_F(MatchOptions, AMissingFullScreenModeBlinks) {
  settings->graphics_mode = 4;
  graphics_mode[4][2] = 0;
  std::vector<int> hidden_at, shown_at;
  std::vector<std::function<void()>> steps;
  down_to(steps, resolution);
  for (int i = 0; i < 64; ++i) {
    // The step keeps references to the two vectors, which is sound because run finishes before
    // this function returns.
    steps.push_back([&] {
      const int t = MilliSecs() % 800;
      const std::u16string& caption = bt[resolution]->caption_text;
      if (caption.empty()) {
        hidden_at.push_back(t);
      } else {
        shown_at.push_back(t);
        EXPECT_EQ(caption, u"1280 \u00D7 960");
      }
    });
  }
  fire(steps, vk::comma);  // on to 1280 x 1024, which is offered
  for (int i = 0; i < 40; ++i) {
    steps.push_back([] { EXPECT_EQ(bt[resolution]->caption_text, u"1280 \u00D7 1024"); });
  }
  run(steps, menu_match_options);
  // Without these two checks an empty vector would let its loop below pass with nothing compared.
  ASSERT_FALSE(hidden_at.empty());
  ASSERT_FALSE(shown_at.empty());
  for (int t : hidden_at) EXPECT_LT(t, 400);
  for (int t : shown_at) EXPECT_GE(t, 400);
  // Equal counts depend on the 64 looks covering hidden and shown phases evenly, so changing that
  // number or the pass time can upset this check.
  EXPECT_EQ(hidden_at.size(), shown_at.size()) << "half the time each";
}

// Values no option step makes, as a settings file or another screen might
// leave them: the indices are taken into range before they are read.
TEST_F(MatchOptions, OutOfRangeIndicesAreTakenIntoRange) {
  // The graphics mode wraps rather than stopping at the nearest end: -3 + 8 = 5, which is 1280 x
  // 1024. The length 7 becomes 3, the last of four entries.
  settings->match_length = 7;
  settings->graphics_mode = -3;
  settings->weather_effects = 5;
  // Set inside the step, so that a screen which never reached a flip cannot pass with its
  // expectations unrun.
  bool shown = false;
  run({[&] {
        EXPECT_EQ(settings->match_length, 3);
        EXPECT_EQ(settings->graphics_mode, 5);
        EXPECT_EQ(bt[resolution]->caption_text, u"1280 \u00D7 1024");
        EXPECT_EQ(bt[weather]->caption_text, u"") << "an unknown weather cap has no caption";
        shown = true;
      }},
      menu_match_options);
  EXPECT_TRUE(shown);
}

TEST_F(MatchOptions, ALengthTermWithoutTheMarkShowsAsItStands) {
  // With no nn in the term there is nothing to replace, and the minutes do not appear at all.
  dictionary->term_nn_minutes = u"MINUTES";
  run({[] { EXPECT_EQ(bt[length]->caption_text, u"MINUTES"); }}, menu_match_options);
}

// The music stays where it is; only the channel is set to it.
TEST_F(MatchOptions, LeavesTheMusicLevelAlone) {
  // The level and the setting differ on purpose: a screen that eased the music would move 2
  // towards 9 during the ten passes.
  music_volume = 2;
  settings->music_volume = 9;
  headless::clear_audio_log();
  run(std::vector<std::function<void()>>(10, wait()), menu_match_options);
  EXPECT_EQ(music_volume, 2.0f);
  int volume_events = 0;
  for (const auto& e : headless::audio_log()) {
    if (e.kind != headless::AudioEvent::Volume) continue;
    ++volume_events;
    // The channel takes a tenth of the level, so 2 becomes 0.2.
    EXPECT_NEAR(e.volume, 0.2f, 1e-6);
  }
  EXPECT_GE(volume_events, 10);
}

TEST_F(MatchOptions, BackAndTheQuitKeysWriteTheFile) {
  for (const bool by_back : {true, false}) {
    SCOPED_TRACE(by_back ? "back" : "quit keys");
    // Both rounds share one folder, so the file of the first has to go or it would satisfy the
    // second. The current menu is put back for the same reason.
    fs::remove(settings_name);
    menu->current = 3;
    settings->match_length = 0;
    settings->commentary = 1;
    std::vector<std::function<void()>> steps;
    // Two steps up take the length from index 0 to 2, and the single press further down turns
    // commentary from 1 to 0; these are the values looked for in the file.
    fire(steps, vk::comma, 2);
    down_to(steps, commentary);
    fire(steps, vk::comma);
    steps.push_back([] { EXPECT_TRUE(saved_values().empty()) << "not at a change"; });
    if (by_back) {
      move(steps, vk::down);
      fire(steps, vk::comma);
    } else {
      steps.push_back(keys({vk::left_alt}));
      // Each keys step releases whatever it does not list, so Alt is named again to stay held
      // while F1 goes down.
      steps.push_back(keys({vk::left_alt, vk::f1}));
    }
    run(steps, menu_match_options);
    EXPECT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, by_back ? 1 : -1);
    const std::vector<int> saved = saved_values();
    // Stops the test here on a missing or short file, before the fixed indices below are read.
    ASSERT_EQ(saved.size(), 26u);
    EXPECT_EQ(saved[saved_match_length], 2);
    EXPECT_EQ(saved[saved_commentary], 0);
  }
}

}  // namespace
}  // namespace options_test
