// The road into a match and out again, as a player takes it with the mouse:
// the main menu, the friendly set-up, a nation's first division, two teams
// left to the computer, the presentation and Play; the match runs on its own
// display until Esc, and the replay-choice screen follows. Screenshots go to
// <build>/screenshots/match_road_*.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "menus/menu_globals.h"
#include "platform/gfx/display.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "render/render_globals.h"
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

int distinct_colours(const headless::Frame& f) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) seen.insert(f.rgb(x, y));
  return int(seen.size());
}

class MatchRoad : public RoadTest {};

TEST_F(MatchRoad, PlayReachesTheMatchAndEscLeavesItForTheReplayChoice) {
  int frame_at_first_picture = -1;
  int width_in_match = 0;
  int colours = 0;
  int on_the_pitch = 0;
  int samples = 0;
  bool fog = false;
  int ticks_left = 0;
  std::array<int, 2> possession_at_picture{};
  bool pictured = false;
  const auto take_picture = shot("0_match", [&] {
    frame_at_first_picture = frame;
    width_in_match = GraphicsWidth();
    const headless::Frame f = headless::framebuffer();
    colours = distinct_colours(f);
    // Where nothing stands on it, the frame is the pitch image in the view
    // of the ring entry.
    const auto camx = vcamera_x[std::size_t(frame)];
    const auto camy = vcamera_y[std::size_t(frame)];
    const TPixmap pitch = LockImage(img_pitch);
    for (int y = 50; y < f.height; y += 50) {
      for (int x = 25; x < f.width; x += 50) {
        ++samples;
        if (f.rgb(x, y) == (std::uint32_t(ReadPixel(pitch, x + camx, y + camy)) & 0xFFFFFFu)) ++on_the_pitch;
      }
    }
    UnlockImage(img_pitch);
    fog = match_settings->weather == weather_fog && match_settings->weather_strength > 0;
    ticks_left = match_status->clock;
    for (int side = 0; side < 2; ++side) possession_at_picture[std::size_t(side)] = stats[side]->possession;
    headless::press(vk::escape, 1);
  });
  run_road({{1, on(main_friendly)},
            {5, on(friendly_clubs)},
            {10, on(europe)},
            {11, on_named(u"England")},
            {12, on_named(u"DIVISION 1")},
            {20, on(6)},  // both teams left to the computer: no team sheets
            {20, on(9)},
            {20, [] { click(btc); }},
            {40, on(presentation_play)},
            {41, shot("41_replay_choice", [] { headless::stop(); })}},
           6000, [&] {
             // The first frame of open play, after the walk-on, the line-up
             // and the kick-off.
             if (menu->current != 0 || pictured || match_status->phase != phase_in_play) return;
             pictured = true;
             take_picture();
           });
  ASSERT_TRUE(stopped) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 12, 20, 40, 0, 41}));
  ASSERT_TRUE(pictured) << "open play never began";

  EXPECT_EQ(width_in_match, 800) << "the match display of the settings";
  EXPECT_GT(colours, 20) << "a drawn match frame, not the loading bar";
  if (!fog) {
    EXPECT_GT(on_the_pitch, samples / 2) << "the pitch in the ring's view";
  }
  EXPECT_EQ(GraphicsWidth(), 1024) << "the menu display again";
  EXPECT_EQ(menu->previous, 41) << "the first screen after a match sees its own number";

  // The records as the match left them: Esc ended open play after exactly
  // one more sub-step, and the post-match wait after its first pass of a
  // tick; the conditions left random were drawn.
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(frame, (frame_at_first_picture + 1 + 12) % replay_frames);
  EXPECT_EQ(match_status->phase, phase_in_play);
  EXPECT_EQ(match_status->half, 1);
  EXPECT_GT(match_status->clock, ticks_left);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(stats[side]->goals, 0);
    // The pass of the Esc counts once more for the side holding the ball.
    EXPECT_EQ(stats[side]->possession, possession_at_picture[std::size_t(side)] + (ball->possession == 1 - 2 * side ? 1 : 0));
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
