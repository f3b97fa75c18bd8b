// The goal kick: the spot at the front corner of the goal area on the side
// where the ball went out, the keeper's walk that alone ends the walk-in, the
// computer's kick straight up the pitch with its early window put on the
// ball again, the possession the taking side keeps, and a human keeper's aim.
#include <cmath>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/goal_kick.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "restart_fixture.h"

namespace {

using GoalKick = Restart;

struct kick_case {
  const char* what;
  out_ball out;
  int ends;
  int sx, sy;
  int direction;  // the computer's: straight up the pitch
};

TEST_F(GoalKick, TheKeeperTakesItFromTheGoalAreaCornerAndItsSideKeepsTheBall) {
  const kick_case cases[] = {
      {"wide at +x", {300, 660, 0, 0.15f, 60, 0, 1}, 1, 1, 1, -90},
      {"over the bar", {-50, -650, 40, 0.1f, -100, 0.05f, -1}, 1, -1, -1, 90},
      {"ends swapped", {200, -660, 0, 0.1f, -80, 0, 1}, -1, 1, -1, 90},
      {"x exactly 0", {0, 648, 40, 0.1f, 90, 0, 1}, 1, 0, 1, -90},
  };
  for (const kick_case& c : cases) {
    const int team = (c.out.last_side + 1) / 2;
    const int S = -c.out.last_side;
    ready(c.out, c.ends);
    // One player of the other side far from his layout place, standing at
    // a target of his own: the goal kick sends him to the layout, and the
    // walk-in does not wait for him.
    t_player& far = *player[1 - team][6];
    far.x = far.target_x = float(-550 * Sgn(double(far.target_x) + 0.5));
    far.y = far.target_y = float(-680 * Sgn(double(far.target_y) + 0.5));
    float spot_x = -1, spot_y = -1, keeper_dx = 99, keeper_dy = 99, facing = -1, far_off = 0;
    int possession = 0, reapplied = 0, lead_x = 0, lead_y = 0;
    float last_vz = 0.0f;
    each_sub_step = [&] {
      if (taking_tick() == 1 && first_sub_step_of_a_tick()) {
        const t_player& keeper = *player[team][1];
        spot_x = ball->x;
        spot_y = ball->y;
        keeper_dx = keeper.x - float(126 * c.sx);
        keeper_dy = keeper.y - float(588 * c.sy);
        facing = keeper.facing;
        far_off = float(std::hypot(far.x - far.target_x, far.y - far.target_y));
        possession = ball->possession;
        lead_x = camera->look_ahead_x;
        lead_y = camera->look_ahead_y;
      }
      if (taking_tick() > 0 && first_sub_step_of_a_tick() && ball->vz > last_vz) ++reapplied;
      last_vz = ball->vz;
    };
    take_goal_kick(team);
    EXPECT_EQ(quit_match, 0) << c.what;
    EXPECT_EQ(spot_x, float(126 * c.sx)) << c.what;
    EXPECT_EQ(spot_y, float(582 * c.sy)) << c.what;
    EXPECT_LT(std::fabs(keeper_dx), 0.5) << c.what << ": 6 behind the spot";
    EXPECT_LT(std::fabs(keeper_dy), 0.5) << c.what;
    EXPECT_GT(far_off, 10) << c.what << ": the walk-in ends on the keeper's arrival";
    const float far_target[2] = {far.target_x, far.target_y};
    set_starting_positions(coin_toss);
    EXPECT_EQ(far_target[0], far.target_x) << c.what << ": the kick-off layout of the half";
    EXPECT_EQ(far_target[1], far.target_y) << c.what;
    EXPECT_EQ(facing, float(2 * c.sy + 4)) << c.what << ": up the pitch";
    EXPECT_EQ(possession, S) << c.what;
    EXPECT_EQ(lead_x, -30 * c.sx) << c.what << ": the view leads into the pitch";
    EXPECT_EQ(lead_y, -30 * c.sy) << c.what;
    EXPECT_EQ(reapplied, 3) << c.what << ": the early window's shot, tick after tick until the ball is away";
    EXPECT_EQ(taking_tick(), 10) << c.what;
    EXPECT_EQ(p[std::size_t(team)]->kick_direction, c.direction) << c.what;
    EXPECT_EQ(p[std::size_t(team)]->kick_state, 1) << c.what << ": still charging";
    EXPECT_GE(std::hypot(ball->x - 126.0 * c.sx, ball->y - 582.0 * c.sy), 22.0) << c.what;
    EXPECT_EQ(ball->possession, S) << c.what << ": unlike the corner, the taking side keeps it";
    EXPECT_EQ(ball->last_side, S) << c.what;
    EXPECT_EQ(contr[0], 0) << c.what;
    EXPECT_EQ(contr[1], 0) << c.what;
  }
}

struct aim_case {
  int x, y;
  bool fire;
  int direction;
  float target_dx, target_dy;  // the keeper's target from the ball
  bool kicked;
};

// Team 0's keeper at the end y < 0: spot (-126, -582).
TEST_F(GoalKick, AHumanKeeperNeverAimsOverHisOwnGoalLine) {
  const double c45 = std::sqrt(0.5) * 6;
  const aim_case cases[] = {
      {0, -1, true, 90, 0, -6, false},  // back over the line only: straight up, no kick
      {1, 0, false, 0, -6, 0, false},   // sideways: he steps to the far side of the ball
      {-1, -1, false, 180, 6, 0, false},
      {1, 1, false, 45, float(-c45), float(-c45), false},
      {1, 0, true, 0, -6, 0, true},  // along the front line of the goal area
  };
  for (const aim_case& c : cases) {
    ready({-300, -650, 0, 0.1f, -90, 0, -1}, 1, human(0));
    int direction = 0;
    float dx = 99, dy = 99;
    each_sub_step = [&] {
      if (taking_tick() == 1 && first_sub_step_of_a_tick()) hold_stick(1, c.x, c.y, c.fire);
      if (taking_tick() == 6 && first_sub_step_of_a_tick()) {
        const t_player& keeper = *player[0][1];
        direction = p[0]->direction;
        dx = keeper.target_x - ball->x;
        dy = keeper.target_y - ball->y;
        if (!c.kicked) headless::set_key(vk::escape, true);
      }
    };
    take_goal_kick(0);
    EXPECT_EQ(direction, c.direction) << c.x << "," << c.y;
    EXPECT_NEAR(dx, c.target_dx, 1e-4) << c.direction;
    EXPECT_NEAR(dy, c.target_dy, 1e-4) << c.direction;
    EXPECT_EQ(quit_match, c.kicked ? 0 : 1) << c.direction;
    if (c.kicked) {
      EXPECT_EQ(p[0]->kick_direction, 0);
      EXPECT_EQ(ball->possession, 1);
    } else {
      EXPECT_EQ(ball->speed, 0.0f) << c.direction;
    }
  }
}

}  // namespace
