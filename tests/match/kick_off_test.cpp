// The kick-off: the taker beside the ball, the walk to the layout, the
// automatic kick of a side no human plays, the stick rule of a human taker,
// the end at 10 units from the centre spot and Esc in either stage.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/kick_off.h"
#include "match/match_globals.h"
#include "match/tactics_zones.h"
#include "match_fixture.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace {

constexpr int taker_slot = 11;

class KickOff : public MatchFixture {
 protected:
  // Both teams standing at the kick-off layout for the side of sign side,
  // the taker already beside the ball, the ball at rest on the centre spot:
  // the walking stage is one pass.
  void ready(int side, int ends, const match_runner::options& o = {}) {
    start_match(o);
    team_side = ends;
    ball = std::make_shared<t_ball>();
    wind->strength = 0;
    grass->friction = 0.0f;  // the kicked ball keeps its speed
    set_starting_positions(side);
    for (int s = 0; s < 2; ++s) {
      for (int slot = 1; slot <= 11; ++slot) {
        t_player& who = *player[s][slot];
        who.x = who.target_x;
        who.y = who.target_y;
      }
    }
    t = (1 - side) / 2;
    t_player& taker = *player[t][taker_slot];
    taker.x = float(6 * team_side * side);
    taker.y = 0.0f;
    near1[std::size_t(t)] = taker_slot;
    flips_before = headless::flips();
    sub_step_observer = [this] {
      ++sub_steps;
      if (each_sub_step) each_sub_step();
      // A kick-off that never ends fails its test instead of hanging it.
      if (sub_steps > safety_stop) headless::set_key(vk::escape, true);
    };
  }

  // The taker where the kick-off will send him, for a ball moved after
  // ready().
  void beside_the_ball() {
    t_player& taker = *player[t][taker_slot];
    taker.x = ball->x + float(6 * team_side * (1 - 2 * t));
    taker.y = ball->y;
  }

  // Passes drawn since ready().
  int passes() const { return headless::flips() - flips_before; }

  static constexpr std::int64_t safety_stop = 12 * 400;
  int t = 0;
  int flips_before = 0;
  std::function<void()> each_sub_step;
};

struct auto_case {
  int side;
  int ends;
  float direction;
  int control = control_computer;
};

// A coach-only side is kicked for by the computer as well.
TEST_F(KickOff, TheComputerKicksInThe41stTakingPassAlongTheHalfwayLine) {
  const auto_case cases[] = {
      {1, 1, 180.0f}, {-1, 1, 0.0f}, {1, -1, 0.0f}, {-1, -1, 180.0f}, {-1, 1, 0.0f, control_coach},
  };
  for (const auto_case& c : cases) {
    match_runner::options o;
    o.sides[std::size_t((1 - c.side) / 2)].control = c.control;
    ready(c.side, c.ends, o);
    int kicked_in = 0;
    float direction = -1.0f, speed = 0.0f;
    each_sub_step = [&] {
      if (kicked_in != 0 || ball->speed == 0.0f) return;
      kicked_in = passes() + 1;
      direction = ball->direction;
      speed = ball->speed;
    };
    kick_off(c.side);
    EXPECT_EQ(kicked_in, 1 + 41) << "the walking pass, then 40 taking passes of 25 ms without a kick; side "
                                 << c.side << " ends " << c.ends;
    EXPECT_EQ(direction, c.direction) << c.side << " " << c.ends;
    EXPECT_EQ(speed, 0.44f);
    EXPECT_EQ(ball->possession, c.side);
    EXPECT_EQ(ball->last_side, c.side);
    EXPECT_EQ(ball->last_team, (1 - c.side) / 2) << "a goal straight from the kick-off is the taker's";
    EXPECT_EQ(ball->last_player, taker_slot);
    EXPECT_EQ(match_status->phase, phase_in_play);
    EXPECT_GE(std::hypot(ball->x, ball->y), 10.0);
    EXPECT_EQ(quit_match, 0);
  }
}

TEST_F(KickOff, TheTakerStepsBesideTheBallAndTheTeamsWalkFirst) {
  ready(-1, 1);
  ball->x = 3.0f;  // a ball still rolling in from a goal would do the same
  player[1][5]->x = 100.0f;  // one player far from his place
  int arrived = 0, kicked = 0;
  each_sub_step = [&] {
    const t_player& late = *player[1][5];
    if (arrived == 0 && std::fabs(late.x - late.target_x) < 0.5f) arrived = passes() + 1;
    if (kicked == 0 && ball->speed != 0.0f) kicked = passes() + 1;
  };
  kick_off(-1);
  EXPECT_EQ(player[1][taker_slot]->target_x, 3.0f - 6.0f) << "6 across, on his side of the layout";
  EXPECT_EQ(player[1][taker_slot]->target_y, 0.0f);
  EXPECT_GT(arrived, 10);
  EXPECT_GE(kicked, arrived + 41) << "the taking stage waits for the walk";
  EXPECT_LE(kicked, arrived + 42);
}

TEST_F(KickOff, ABallAlreadyAwayEndsTheKickOffAtOnce) {
  ready(1, 1);
  ball->x = 8.0f;
  ball->y = -6.0f;
  beside_the_ball();
  kick_off(1);
  EXPECT_EQ(passes(), 1) << "the walking pass only";
  EXPECT_EQ(ball->speed, 0.0f) << "no kick";
  EXPECT_EQ(match_status->phase, phase_in_play);

  ready(1, 1);
  ball->x = 9.99f;
  beside_the_ball();
  each_sub_step = [] {
    if (ball->speed != 0.0f) headless::set_key(vk::escape, true);
  };
  kick_off(1);
  EXPECT_EQ(passes(), 1 + 41) << "9.99 from the centre is not yet played";
}

// The side that scored was charging a kick as the ball went in: the charge
// must not outlive the restart and go off in the first tick of play.
TEST_F(KickOff, AChargeBegunBeforeTheRestartIsDropped) {
  for (const int side : {1, -1}) {
    ready(side, 1);
    for (int s = 0; s < 2; ++s) {
      p[s]->kick_state = 1;
      p[s]->charge = 3;
    }
    kick_off(side);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(p[s]->kick_state, 0) << "side " << s << " after the kick-off of " << side;
      EXPECT_EQ(p[s]->charge, 0) << "side " << s << " after the kick-off of " << side;
    }
  }
}

TEST_F(KickOff, EscReturnsAtOnceInEitherStage) {
  ready(1, 1);
  headless::set_key(vk::escape, true);
  kick_off(1);
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(sub_steps, 0);
  EXPECT_EQ(passes(), 0) << "nothing drawn";
  EXPECT_EQ(match_status->phase, phase_kick_off);

  ready(1, 1);
  each_sub_step = [this] {
    if (sub_steps == 13) headless::set_key(vk::escape, true);  // in the first taking pass
  };
  kick_off(1);
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(sub_steps, 12 + 12) << "the tick after the press returns";
  EXPECT_EQ(passes(), 2) << "the pass of the press is drawn, the next one is not";
  EXPECT_EQ(match_status->phase, phase_kick_off);
}

struct stick_case {
  int ends;  // team 0 kicks off; its own goal lies at y -ends
  std::vector<int> keys;
  int control;
  int direction;
  int y_after;
  float target_x, target_y;
  int sector;
};

TEST_F(KickOff, AHumanTakerAimsAwayFromHisOwnGoal) {
  const double c45 = std::cos(M_PI / 4);
  const stick_case cases[] = {
      {1, {'D'}, control_player_coach, 90, 1, 0.0f, -5.0f, 2},
      {1, {'L', 'U'}, control_player_coach, 180, 0, 7.0f, 0.0f, 4},
      {1, {'U'}, control_player_coach, 90, 0, 0.0f, -5.0f, 2},
      {1, {'R', 'D'}, control_player_coach, 45, 1, float(-7 * c45), float(-5 * c45), 1},
      {1, {'R', 'U'}, control_coach, 0, 0, -7.0f, 0.0f, 0},
      {-1, {'D'}, control_player_coach, 270, 0, 0.0f, 5.0f, 6},
      {-1, {'L', 'U'}, control_player_coach, -135, -1, float(7 * c45), float(5 * c45), 5},
      {-1, {'L', 'D'}, control_coach, 180, 0, 7.0f, 0.0f, 4},
      {-1, {'U'}, control_player_coach, -90, -1, 0.0f, 5.0f, 6},
      // A centred stick: the player-coach's aim follows it, a coach-only
      // side's aim stays; the taker stays beside the ball.
      {1, {}, control_player_coach, 0, 0, 6.0f, 0.0f, 4},
      {1, {}, control_coach, 77, 0, 6.0f, 0.0f, 4},
  };
  for (const stick_case& c : cases) {
    match_runner::options o;
    o.sides[0].control = c.control;
    o.sides[0].device = device_key_set_1;
    ready(1, c.ends, o);
    const auto key_of = [](int k) {
      switch (k) {
        case 'D':
          return key[0]->down;
        case 'U':
          return key[0]->up;
        case 'L':
          return key[0]->left;
        default:
          return key[0]->right;
      }
    };
    p[0]->direction = 77;
    int direction = 0, y = 0;
    each_sub_step = [&] {
      if (sub_steps == 13) {
        for (int k : c.keys) headless::set_key(key_of(k), true);
      }
      if (sub_steps == 12 * 30) {
        direction = p[0]->direction;
        y = p[0]->y;
        headless::set_key(vk::escape, true);
      }
    };
    kick_off(1);
    const t_player& taker = *player[0][taker_slot];
    EXPECT_EQ(direction, c.direction) << "ends " << c.ends << " keys " << c.keys.size();
    EXPECT_EQ(y, c.y_after) << c.direction;
    EXPECT_NEAR(taker.target_x, c.target_x, 1e-5) << c.direction;
    EXPECT_NEAR(taker.target_y, c.target_y, 1e-5) << c.direction;
    EXPECT_EQ(taker.facing, float(c.sector)) << c.direction << ": standing behind the ball, he faces it";
    EXPECT_EQ(ball->speed, 0.0f);
  }
}

}  // namespace
