// The pre-match presentation on the headless backend: its buttons and kit
// slots, the kit builds and their changes, the friendly's condition buttons
// and Play, the held fire that never starts a match, Play greyed without the
// match display mode, a competition's drawn and locked conditions, and Back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "core/toolkit/image_helpers.h"
#include "platform/core/random.h"
#include "platform/gfx/image.h"
#include "platform/gfx/keycodes.h"
#include "presentation_fixture.h"
#include "road/road_frames.h"

namespace presentation_test {
namespace {

using Presentation = PresentationFixture;

constexpr int fire1 = vk::comma;
constexpr int fire2 = vk::period;

// How many pixels of the image are one of the four shades of kit colour c.
int pixels_of_colour(const TImage& image, int c) {
  const TPixmap px = LockImage(image, 0);
  int n = 0;
  for (int y = 0; y < px->height(); ++y)
    for (int x = 0; x < px->width(); ++x) {
      const std::uint32_t p = px->row(y)[x];
      // The table's shade is given full alpha before whole values are compared, so a transparent
      // pixel with the same colour bits does not count.
      for (int s = 0; s < 4; ++s) n += p == (0xFF000000u | std::uint32_t(col[c][s])) ? 1 : 0;
    }
  UnlockImage(image, 0);
  return n;
}

// Framebuffer values are compared with the bare table entries, without the alpha that the image
// count has to add.
bool on_screen_is_kit_colour(int x, int y, int c) {
  const std::uint32_t p = headless::framebuffer().rgb(x, y);
  for (int s = 0; s < 4; ++s) {
    if (p == std::uint32_t(col[c][s])) return true;
  }
  return false;
}

// x is the left edge of a marker position, and one white pixel seven to its right on row 714
// stands for the whole marker. Positions lie 24 pixels apart, so kit k of side 0 is looked for at
// 70 + 24 * k and kit k of side 1 at 844 + 24 * k.
bool marker_at(int x) {
  const std::uint32_t p = headless::framebuffer().rgb(x + 7, 714);
  return p == 0xFFFFFF;
}

// The framebuffer's 46 x 46 square at (x, y) against cell i of an icon strip.
bool shows_icon(const char16_t* strip, int i, int x, int y) {
  const TImage image = load_image(u"images", strip, 0, 0);
  const TPixmap px = LockImage(image, 0);
  bool same = true;
  // Both loops test the flag, so the scan ends at the first difference and a later equal pixel
  // cannot turn the answer back to true. Cell i starts at column 47 * i, 94 for i = 2, and the
  // strip's alpha is masked off because the framebuffer value has none.
  for (int dy = 0; dy < 46 && same; ++dy)
    for (int dx = 0; dx < 46 && same; ++dx)
      same = (px->row(dy)[47 * i + dx] & 0xFFFFFFu) == headless::framebuffer().rgb(x + dx, y + dy);
  UnlockImage(image, 0);
  return same;
}

// Missing folders are made first. An existing folder is no error, so the tests may save pictures
// in any order.
void screenshot(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZS_GAME_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  headless::save_framebuffer((folder / name).string());
}

TEST_F(Presentation, OpensWithTheTeamsTheirKitsAndPlaySelected) {
  run({[] {
    ASSERT_EQ(btc, 22);
    EXPECT_EQ(bt[1]->caption_text, dictionary->term_friendly);
    EXPECT_EQ(bt[1]->active, 0);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(bt[i]->active, 1) << "conditions may be stepped in a friendly";
    EXPECT_EQ(bt[5]->caption_text, u"<");
    EXPECT_EQ(bt[8]->caption_text, u">");
    EXPECT_EQ(bt[9]->caption_text, dictionary->term_play);
    EXPECT_EQ(bt[10]->caption_text, dictionary->term_back);
    EXPECT_EQ(bt[11]->caption_text, u"Harbour Town");
    EXPECT_EQ(bt[17]->caption_text, u"Ridge United");
    // Slot k is button 12 + k for side 0 and 18 + k for side 1, because each side's name button
    // comes just before its slots.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(bt[12 + k]->main_color, k < 3 ? 0xDA2A70 : 0x666666) << "three kits: slots 4 and 5 grey";
      EXPECT_EQ(bt[18 + k]->main_color, 0xDA2A70) << "five kits: every slot pink";
      EXPECT_EQ(bt[18 + k]->x, 839 + 24 * k);
    }
    EXPECT_EQ(selected(), 9);

    EXPECT_GT(pixels_of_colour(img_kit[0], 4), 2000) << "side 0 wears its first kit";
    EXPECT_GT(pixels_of_colour(img_kit[1], 8), 2000);
    // The recoloured kit has to be a separate image. If the template itself took the colours, the
    // next build would find no template shades left to replace.
    EXPECT_EQ(pixels_of_colour(img_kit_raw[0], 4), 0) << "the template stays as loaded";
    const TPixmap shadow = LockImage(img_kit_shad[0], 0);
    EXPECT_EQ(shadow->row(60)[100], 0xFF242424u) << "the shadow is flat";
    UnlockImage(img_kit_shad[0], 0);
    EXPECT_TRUE(team[0]->logo && team[1]->logo) << "standard badges";
    EXPECT_FALSE(team[0]->logo_shadow) << "no shadow copy";

    EXPECT_TRUE(on_screen_is_kit_colour(45 + 100, 400 + 60, 4)) << "side 0's kit from the left of its panel";
    // Side 1's kit is aligned by its right edge, so its left edge depends on the width of the
    // picture and has to be worked out before a point on the shirt can be sampled.
    const int w = ImageWidth(img_kit[1]);
    EXPECT_TRUE(on_screen_is_kit_colour(977 - w + 100, 400 + 60, 8)) << "side 1's kit ends at x 977";
    EXPECT_EQ(headless::framebuffer().rgb(45 + 77, 400 + 295), 0x242424u) << "shadow 2 px below the sock";
    EXPECT_TRUE(marker_at(70));
    EXPECT_TRUE(marker_at(844));
    EXPECT_TRUE(shows_icon(u"light.png", 2, 262, 117)) << "random time";
    EXPECT_TRUE(shows_icon(u"pitches.png", 9, 262, 187)) << "random pitch";
    EXPECT_TRUE(shows_icon(u"weather.png", 10, 262, 257)) << "random weather";
    screenshot("presentation_friendly.png");
  }});
  EXPECT_EQ(menu->current, 40);
}

TEST_F(Presentation, KitArrowsStepThroughTheKitsAndRebuildTheKit) {
  // Set before the screen opens, so the first step also proves that a stored choice is shown: the
  // fifth kit puts the marker at 844 + 4 * 24 = 940.
  team[1]->kit_index = 4;
  // The steps hold a reference to this list and fill it only while run() executes them. It has to
  // outlive that call, and it is still empty while the steps are being put together.
  std::vector<int> side0;
  std::vector<std::function<void()>> steps = {[] { EXPECT_TRUE(marker_at(844 + 96)); }, hover(5), wait()};
  press(steps, fire1);
  steps.push_back([&] {
    side0.push_back(team[0]->kit_index);
    // Both counts are needed: colour 9 shows that the new kit was painted, and no pixel of colour
    // 4 shows that nothing of the first kit was left under it.
    EXPECT_GT(pixels_of_colour(img_kit[0], 9), 2000) << "the third kit's colours";
    EXPECT_EQ(pixels_of_colour(img_kit[0], 4), 0);
  });
  steps.push_back([] {
    EXPECT_TRUE(marker_at(70 + 48));
    EXPECT_FALSE(marker_at(70));
  });
  steps.push_back(hover(6));
  steps.push_back(wait());
  // From kit 2 the four presses give 0, 1, 2 and 0, so the wrap after the third kit is met twice,
  // both times with fire 1.
  for (int i = 0; i < 4; ++i) {
    press(steps, i % 2 == 0 ? fire1 : fire2);
    steps.push_back([&] { side0.push_back(team[0]->kit_index); });
  }
  steps.push_back(hover(8));
  steps.push_back(wait());
  press(steps, fire1);
  steps.push_back(wait());
  steps.push_back([] {
    EXPECT_EQ(team[1]->kit_index, 0) << "> from the fifth kit wraps to the first";
    EXPECT_TRUE(marker_at(844));
    EXPECT_FALSE(marker_at(844 + 96));
    EXPECT_GT(pixels_of_colour(img_kit[1], 8), 2000);
  });
  run(steps);
  EXPECT_EQ(side0, (std::vector<int>{2, 0, 1, 2, 0})) << "< from 0 gives 2, > runs round with either fire";
  EXPECT_EQ(team[0]->kit_index, 0) << "the choice stays with the team";
}

TEST_F(Presentation, FriendlyConditionsAreSteppedAndPlayHandsThemOver) {
  std::vector<std::function<void()>> steps = {hover(2), wait()};
  press(steps, fire1);  // random -> day
  press(steps, fire1);  // -> night
  steps.push_back(hover(4));
  steps.push_back(wait());
  // The weather button is pressed while the pitch is still random and must ignore it. Had this
  // press counted, the three weather presses below would end one step beyond wind 1.
  press(steps, fire1);  // nothing on a random pitch
  steps.push_back(hover(3));
  steps.push_back(wait());
  press(steps, fire1);  // random -> frozen
  press(steps, fire1);  // -> muddy
  // Fire 2 steps the pitch back here, while the same key on the weather button further down
  // changes nothing. The two buttons need separate checks.
  press(steps, fire2);  // -> frozen
  steps.push_back(hover(4));
  steps.push_back(wait());
  press(steps, fire1);  // sunny
  press(steps, fire1);  // cloudy
  press(steps, fire1);  // wind 1
  press(steps, fire2);  // fire 2 does nothing here
  steps.push_back([] { headless::set_mouse(1000, 10); });  // the pointer off the icons
  steps.push_back(wait());
  steps.push_back([] {
    EXPECT_TRUE(shows_icon(u"light.png", 1, 262, 117)) << "night";
    EXPECT_TRUE(shows_icon(u"pitches.png", 0, 262, 187)) << "frozen";
    EXPECT_TRUE(shows_icon(u"weather.png", 2, 262, 257)) << "wind 1";
    EXPECT_EQ(menu->current, 40);
    EXPECT_EQ(match_settings->pitch_type, 5) << "nothing reaches the match before Play";
    screenshot("presentation_stepped.png");
  });
  steps.push_back(hover(9));
  steps.push_back(wait());
  press(steps, fire1);
  // Written after the steps but set before any of them runs. The 5 is a marker value: the step
  // above must still find it, and Play must then replace it with 0 for frozen.
  match_settings->pitch_type = 5;
  match_settings->substitutions = 3;
  run(steps);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 0);
  EXPECT_EQ(menu->previous, 40);
  EXPECT_EQ(match_settings->time, 1);
  EXPECT_EQ(match_settings->pitch_type, 0);
  // Kind and strength are handed over as two fields, though the button steps through them as one
  // list.
  EXPECT_EQ(match_settings->weather, weather_wind);
  EXPECT_EQ(match_settings->weather_strength, 1);
  EXPECT_EQ(match_settings->sky, 0);
  // The number of substitutions is not one of the conditions, so Play has to leave the 3 as it
  // was.
  EXPECT_EQ(match_settings->substitutions, 3);
  EXPECT_FALSE(team_list) << "a friendly drops its chosen teams";
}

TEST_F(Presentation, AHeldFireNeverStartsTheMatchANewPressDoes) {
  // Fire 1 held on a kit arrow repeats there, and keeps repeating when the
  // pointer moves on to Play.
  std::vector<std::function<void()>> steps = {hover(6), wait(), keys({fire1})};
  for (int i = 0; i < 20; ++i) steps.push_back(wait());
  steps.push_back([] { EXPECT_GT(team[0]->kit_index + team[1]->kit_index, 0); });
  steps.push_back(hover(9));
  // The fire key stays down while the pointer rests on Play, and the passes are many enough for
  // auto-repeat to act. A screen that took a repeat for a press would leave here.
  for (int i = 0; i < 40; ++i) steps.push_back(wait());
  steps.push_back([] {
    EXPECT_EQ(selected(), 9);
    EXPECT_EQ(menu->current, 40) << "held through every auto-repeat";
  });
  // The release needs a pass of its own before the next press. Without it the screen would see one
  // long hold and Play would still not act.
  steps.push_back(keys({}));
  steps.push_back(wait());
  press(steps, fire1);
  run(steps);
  EXPECT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 0);

  // The first run left the menu at 0, so the presentation has to be made current again before it
  // can be entered a second time.
  menu->current = 40;
  run({wait(), keys({fire2}), wait()});
  EXPECT_TRUE(left_by_itself()) << "fire 2 while fire 1 is up";
  EXPECT_EQ(menu->current, 0);
}

TEST_F(Presentation, WithoutTheMatchModeInFullScreenPlayIsGreyAndBackSelected) {
  // Full screen and the absent mode are both set before the screen opens, because the first step
  // already expects Play to be grey and Back to be selected.
  settings->full_screen = 1;
  graphics_mode[2][graphics_mode_exists] = 0;
  std::vector<std::function<void()>> steps = {[] {
    EXPECT_EQ(bt[9]->active, 0);
    EXPECT_EQ(bt[9]->main_color, 0x666666);
    EXPECT_EQ(bt[9]->light_color, 0x8F8D8D);
    EXPECT_EQ(bt[9]->dark_color, 0x404040);
    EXPECT_EQ(selected(), 10);
  }};
  steps.push_back(hover(9));
  steps.push_back(wait());
  steps.push_back([] { EXPECT_EQ(selected(), 10) << "the pointer cannot select Play"; });
  steps.push_back(keys({vk::left}));
  steps.push_back(keys({}));
  steps.push_back([] { EXPECT_NE(selected(), 9) << "nor can the keys"; });
  steps.push_back(hover(6));
  steps.push_back(wait());
  press(steps, fire1);
  steps.push_back([] { EXPECT_EQ(team[0]->kit_index, 1) << "the kits still change"; });
  run(steps);
  EXPECT_FALSE(left_by_itself());
}

class CompetitionPresentation : public Presentation {
 protected:
  // Runs after the base set-up and turns its friendly into a competition. The team list is
  // dropped, so the teams must come from the league. Three matches of twelve are played, which the
  // month checks below rely on.
  void SetUp() override {
    Presentation::SetUp();
    menu->game_mode = game_mode_competition;
    team_list.reset();
    league = new_designed_league();
    league->time = 1;
    league->total_matches = 12;
    league->matches_played = 3;
  }
};

TEST_F(CompetitionPresentation, ConditionsAreDrawnAtOpeningAndLocked) {
  // The same seed is used twice: once to learn what the draw gives, once so that the screen draws
  // the same. A random number taken between the second seeding and the screen's own draw would
  // break the comparison.
  SeedRnd(77);
  const match_conditions expected = draw_league_conditions();
  // An impossible month, so the 10 found below can only have been set when the screen opened, not
  // by the draw made here for comparison.
  league->month = -1;
  SeedRnd(77);
  std::vector<std::function<void()>> steps = {[] {
    EXPECT_EQ(bt[1]->caption_text, dictionary->term_league_title);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(bt[i]->active, 0) << "conditions cannot be changed";
    // 3 * 12 / 12 gives 3, and (7 + 3) % 12 gives 10.
    EXPECT_EQ(league->month, (7 + 3 * 12 / 12) % 12);
    EXPECT_FALSE(shows_icon(u"weather.png", 10, 262, 257)) << "never random";
  }};
  // The pointer goes to the locked pitch button and must leave the selection on Play. The key
  // press further down tries the same from the keyboard.
  steps.push_back(hover(3));
  steps.push_back(wait());
  steps.push_back([] { EXPECT_EQ(selected(), 9); });
  steps.push_back(keys({vk::up}));
  steps.push_back(keys({}));
  steps.push_back([] {
    EXPECT_EQ(selected(), 9) << "nothing selectable above Play";
    screenshot("presentation_competition.png");
  });
  press(steps, fire1);
  run(steps);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 0);
  EXPECT_EQ(match_settings->time, expected.time);
  EXPECT_EQ(match_settings->pitch_type, expected.pitch_type);
  EXPECT_EQ(match_settings->weather, expected.weather);
  EXPECT_EQ(match_settings->weather_strength, expected.weather_strength);
  EXPECT_EQ(match_settings->sky, expected.sky);
  EXPECT_TRUE(league) << "a competition keeps its record";
}

TEST_F(CompetitionPresentation, BackGoesToTheHubAndTheNextVisitDrawsAgain) {
  std::vector<std::function<void()>> back = {hover(10), wait()};
  press(back, fire1);
  run(back);
  EXPECT_EQ(menu->current, 51);
  EXPECT_EQ(league->month, 10);
  // Six matches played give (7 + 6) % 12 = 1. The count is changed between the visits so that a
  // month left from the first, 10, can be told from a new one.
  league->matches_played = 6;
  menu->current = 40;
  run(back);
  EXPECT_EQ(menu->current, 51);
  EXPECT_EQ(league->month, 1) << "drawn again for the next visit";
  EXPECT_EQ(match_settings->pitch_type, 0) << "Back hands nothing to the match";
}

TEST_F(Presentation, BackInAFriendlyKeepsTheTeamsAndTheKitChoice) {
  std::vector<std::function<void()>> steps = {hover(3), wait()};
  press(steps, fire1);
  steps.push_back(hover(7));
  steps.push_back(wait());
  // Button 7 is side 1's back arrow, so its kit goes from 0 to 4. Leaving by Back must not undo
  // that.
  press(steps, fire1);
  steps.push_back(hover(10));
  steps.push_back(wait());
  press(steps, fire2);
  run(steps);
  EXPECT_EQ(menu->current, 20);
  // Play in a friendly drops this list, but Back has to keep it so that the chosen teams are still
  // there.
  EXPECT_TRUE(team_list);
  EXPECT_EQ(team[1]->kit_index, 4) << "< from the first of five kits";
  EXPECT_EQ(match_settings->pitch_type, 0);
}

TEST(PresentationWeatherIcon, ShowsRandomTheKindAndStrengthOrTheSky) {
  struct Case {
    match_conditions c;
    int icon;
  };
  // The last two numbers of each condition are strength and sky. Random wins over everything, even
  // strength 0. Otherwise strength 0 hides the kind and the sky picks icon 0 or 1, so rain at
  // strength 0 with sky 1 shows icon 1. With a strength, the kind and strength pick the icon and
  // the sky is ignored.
  for (const Case& k : std::vector<Case>{{{0, 4, weather_random, 0, 0}, 10},
                                         {{0, 4, weather_random, 2, 1}, 10},
                                         {{0, 4, weather_snow, 1, 1}, 6},
                                         {{0, 4, weather_wind, 2, 0}, 3},
                                         {{0, 4, weather_fog, 2, 1}, 9},
                                         {{0, 4, weather_rain, 0, 1}, 1},
                                         {{0, 4, weather_fog, 0, 0}, 0}}) {
    EXPECT_EQ(weather_icon(k.c), k.icon) << k.c.weather << " " << k.c.weather_strength;
  }
}

}  // namespace
}  // namespace presentation_test
