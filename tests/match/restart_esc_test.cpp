// Esc in the restarts of a dead ball: held as the restart begins, it ends it
// before any sub-step; pressed while the ball is put down (a pass without a
// head), it ends the restart at the first tick of the walk that follows,
// with the ball left where it was put.
#include <cstdint>
#include <functional>

#include "core/globals.h"
#include "core/match_globals.h"
#include "match/corner.h"
#include "match/goal_kick.h"
#include "match/match_globals.h"
#include "match/throw_in.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "restart_fixture.h"

namespace {

using RestartEsc = Restart;

struct esc_case {
  const char* what;
  std::function<int()> restart;
  out_ball out;
  float placed_x, placed_y;
};

TEST_F(RestartEsc, EndsTheRestartAtOnceAndLeavesTheBallWhereItIs) {
  const esc_case cases[] = {
      {"corner", [] { return take_corner(1); }, {300, 650, 0, 0.1f, 90, 0, -1}, 498, 628},
      {"goal kick", [] { return take_goal_kick(1); }, {300, 650, 0, 0.1f, 90, 0, 1}, 126, 582},
      {"throw-in", [] { return take_throw_in(1); }, {520, -233.8f, 0, 0.1f, 0, 0, 1}, 510, -233},
  };
  for (const esc_case& c : cases) {
    ready(c.out);
    headless::set_key(vk::escape, true);
    c.restart();
    EXPECT_EQ(quit_match, 1) << c.what;
    EXPECT_EQ(sub_steps, 0) << c.what << ": the first tick returns";
    EXPECT_EQ(passes(), 0) << c.what << ": nothing drawn";
    EXPECT_EQ(ball->x, c.out.x) << c.what;
    EXPECT_EQ(whistles(), 1) << c.what << ": only the first whistle";

    ready(c.out);
    std::int64_t pressed_at = 0;
    each_sub_step = [&] {
      if (pressed_at == 0 && ball->x == c.placed_x && ball->y == c.placed_y && ball->speed == 0.0f) {
        pressed_at = sub_steps;
        headless::set_key(vk::escape, true);
      }
    };
    c.restart();
    EXPECT_EQ(quit_match, 1) << c.what;
    EXPECT_GT(pressed_at, 0) << c.what;
    EXPECT_EQ(sub_steps - pressed_at, 11) << c.what << ": the placing pass runs on, the walk stops at its first tick";
    EXPECT_EQ(ball->x, c.placed_x) << c.what;
    EXPECT_EQ(ball->y, c.placed_y) << c.what;
    EXPECT_EQ(ball->z, 0.0f) << c.what;
    EXPECT_EQ(whistles(), 1) << c.what << ": no second whistle";
  }
}

}  // namespace
