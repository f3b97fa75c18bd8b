// The road into a match and out again, as a player takes it with the mouse:
// the main menu, the friendly set-up, a nation's first division, two teams
// left to the computer, the presentation and Play; the match runs on its own
// display until Esc, and the replay-choice screen follows. Screenshots go to
// <build>/screenshots/match_road_*.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "menus/menu_globals.h"
#include "platform/gfx/display.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int main_friendly = 4;
constexpr int friendly_clubs = 6;
constexpr int europe = 2;
constexpr int presentation_play = 9;

std::function<void()> shot(const std::string& name, std::function<void()> then) {
  return shot_to(fs::path(ZS_GAME_DIR).parent_path() / "screenshots" / ("match_road_" + name + ".png"), std::move(then));
}

// The match shows its loading bar first: one frame, then one per player slot
// of the body pass and of the hair pass of both sides. Run at the first of
// them, this lets the rest go by: the next step runs at the first frame of
// the match itself.
void skip_loading_bar() {
  const int slots = 11 + match_settings->bench_size;
  headless::idle(2 * 2 * slots + 1);
}

class MatchRoad : public RoadTest {};

TEST_F(MatchRoad, PlayReachesTheMatchAndEscLeavesItForTheReplayChoice) {
  int frame_at_first_picture = -1;
  int width_in_match = 0;
  std::uint32_t pitch_pixel = 0;
  int ticks_left = 0;
  run_road({{1, on(main_friendly)},
            {5, on(friendly_clubs)},
            {10, on(europe)},
            {11, on_named(u"England")},
            {12, on_named(u"DIVISION 1")},
            {20, on(6)},  // both teams left to the computer: no team sheets
            {20, on(9)},
            {20, [] { click(btc); }},
            {40, on(presentation_play)},
            {0, skip_loading_bar},
            {0, shot("0_match", [&] {
               frame_at_first_picture = frame;
               width_in_match = GraphicsWidth();
               pitch_pixel = headless::framebuffer().rgb(GraphicsWidth() / 2, GraphicsHeight() / 2);
               ticks_left = match_status->clock;
               headless::press(vk::escape, 1);
             })},
            {41, shot("41_replay_choice", [] { headless::stop(); })}},
           4000);
  ASSERT_TRUE(stopped) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 12, 20, 40, 0, 41}));

  EXPECT_EQ(width_in_match, 800) << "the match display of the settings";
  EXPECT_EQ(pitch_pixel, 0x3C8C28u) << "the pitch green of the frame";
  EXPECT_EQ(GraphicsWidth(), 1024) << "the menu display again";
  EXPECT_EQ(menu->previous, 41) << "the first screen after a match sees its own number";

  // The records as the match left them: Esc ended it in open play after
  // exactly one more sub-step; the conditions left random were drawn.
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(frame, frame_at_first_picture + 1);
  EXPECT_EQ(match_status->phase, phase_in_play);
  EXPECT_EQ(match_status->half, 1);
  EXPECT_GT(match_status->clock, ticks_left);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(stats[side]->goals, 0);
    EXPECT_EQ(stats[side]->possession, 1);
    EXPECT_EQ(team[side]->control, control_computer);
  }
  EXPECT_NE(match_settings->time, 2);
  EXPECT_NE(match_settings->weather, 4);
  EXPECT_EQ(match_settings->pitch_type, 9) << "the match's pitch lives in its grass record";
  EXPECT_GE(grass->pitch_type, 0);
  EXPECT_LE(grass->pitch_type, 8);
  EXPECT_EQ(match_settings->bench_size, settings->bench_size);
  EXPECT_EQ(scorer_list->count(), 0);
}

}  // namespace
