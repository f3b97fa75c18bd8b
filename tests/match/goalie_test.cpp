// The keeper holding a caught ball: the catch as the other side's shot, the
// wait while an opponent is in the box, the fixed pause, the kick out of the
// hands by stick and fire (never back toward his own goal), the ball put down
// under his control when nobody kicks, and Esc.
#include "match/goalie.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/globals.h"
#include "core/input_records.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/tactics_zones.h"
#include "match_fixture.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace {

class Goalie : public MatchFixture {
 protected:
  // Team 0 attacks +y: side 1's keeper catches a ball in front of his goal
  // at the end +1 with everybody at the kick-off layout, well out of his
  // box. A human keeper plays with key set 1.
  void ready(int control = control_computer) {
    match_runner::options o;
    o.sides[1].control = control;
    o.sides[1].device = device_key_set_1;
    start_match(o);
    team_side = 1;
    match_status->phase = phase_in_play;
    set_starting_positions(1);
    for (int s = 0; s < 2; ++s) {
      for (int slot = 1; slot <= 11; ++slot) {
        t_player& who = *player[s][slot];
        who.x = who.target_x;
        who.y = who.target_y;
      }
    }
    t_player& keeper = *player[1][1];
    keeper.x = 20.0f;
    keeper.y = 620.0f;
    keeper.target_x = keeper.x;
    keeper.target_y = keeper.y;
    keeper.direction = 0.0f;
    keeper.anim_state = 0;
    ball = std::make_shared<t_ball>();
    ball->x = 24.0f;
    ball->y = 620.0f;
    ball->z = 5.0f;
    ball->vz = 0.1f;
    ball->spin = 2.0f;
    near1[0] = 11;
    sub_step_observer = [this] {
      ++sub_steps;
      if (each_sub_step) each_sub_step();
      if (sub_steps > 12 * 400) headless::set_key(vk::escape, true);
    };
  }

  static void hold(const std::vector<int>& keys) {
    for (int k : keys) headless::set_key(k, true);
  }

  std::function<void()> each_sub_step;
};

TEST_F(Goalie, TheComputerKicksOutAfterThePauseStraightUpThePitch) {
  for (const int control : {control_computer, control_coach}) {
    ready(control);
    const int shots = stats[0]->shots;
    int phase_during = -1;
    each_sub_step = [&] {
      if (sub_steps == 1) phase_during = match_status->phase;
    };
    goalie(1);
    EXPECT_EQ(stats[0]->shots, shots + 1) << "the catch is a shot of the other side";
    EXPECT_EQ(phase_during, phase_keeper_holds);
    EXPECT_EQ(sub_steps, 240 + 24) << "no wait for the box, the pause, then the request a tick behind";
    EXPECT_EQ(ball->speed, 0.66f);
    EXPECT_EQ(ball->vz, 0.42f);
    EXPECT_EQ(ball->direction, -90.0f);
    EXPECT_EQ(ball->z, 5.0f) << "the height the catch left";
    EXPECT_EQ(ball->last_team, 1);
    EXPECT_EQ(ball->last_player, 1);
    EXPECT_EQ(ball->possession, -1);
    EXPECT_EQ(contr[0], 0);
    EXPECT_EQ(contr[1], 0);
    EXPECT_EQ(match_status->phase, phase_in_play);
    EXPECT_EQ(player[1][1]->facing, 6.0f) << "facing away from his goal";
    EXPECT_NEAR(ball->x, 20.0f, 1e-5);
    EXPECT_NEAR(ball->y, 616.0f, 1e-5) << "4 in front of him";
  }
}

struct stick_case {
  std::vector<int> keys;  // 'U', 'D', 'L', 'R' of key set 1
  float direction;
  float facing;
};

TEST_F(Goalie, AHumanKeeperKicksOutWithStickAndFireNeverTowardHisGoal) {
  const stick_case cases[] = {
      {{'U'}, -90.0f, 6.0f},      {{'R'}, -45.0f, 7.0f},      {{'L'}, -135.0f, 5.0f},
      {{'D'}, -90.0f, 6.0f},      {{'R', 'D'}, -45.0f, 7.0f}, {{'L', 'U'}, -135.0f, 5.0f},
  };
  for (const stick_case& c : cases) {
    ready(control_player_coach);
    for (int k : c.keys) {
      hold({k == 'U' ? key[0]->up : k == 'D' ? key[0]->down : k == 'L' ? key[0]->left : key[0]->right});
    }
    hold({key[0]->fire1});
    goalie(1);
    EXPECT_EQ(sub_steps, 240 + 24) << "held from the catch: not before the pause is over";
    EXPECT_EQ(ball->speed, 0.66f) << c.direction;
    EXPECT_EQ(ball->direction, c.direction);
    EXPECT_EQ(player[1][1]->facing, c.facing);
    const double d = 45.0 * c.facing;
    EXPECT_NEAR(ball->x, 20.0 + 4 * Cos(d), 1e-4);
    EXPECT_NEAR(ball->y, 620.0 + 4 * Sin(d), 1e-4);
    EXPECT_EQ(contr[1], 0);
  }
}

// Kept as it stands: a pass of two ticks whose first has the stick pushed
// with fire and whose last has it neutral kicks out toward +x.
TEST_F(Goalie, AReleaseWhoseLastTickHasTheStickNeutralGoesTowardPlusX) {
  ready(control_player_coach);
  each_sub_step = [this] {
    // The release window's passes end at 252, 264, ...; each reads the keys
    // at its start, and the stick a pass reads acts a tick later. The stick
    // is pushed through the first two reads, fire only from the second, so
    // the second pass turns the keeper without a release.
    if (sub_steps == 240) hold({key[0]->up});
    if (sub_steps == 252) hold({key[0]->fire1});
    if (sub_steps == 264) {
      headless::set_key(key[0]->up, false);
      platform::advance_clock(50);  // the next wait returns two ticks
    }
  };
  goalie(1);
  EXPECT_EQ(sub_steps, 264 + 24);
  EXPECT_EQ(ball->speed, 0.66f);
  EXPECT_EQ(ball->direction, 0.0f);
  EXPECT_EQ(player[1][1]->facing, 6.0f) << "turned by the push of the first tick";
}

TEST_F(Goalie, FireAloneDoesNotReleaseAndAfterTheWindowTheKeeperHasTheBallAtHisFeet) {
  ready(control_player_coach);
  hold({key[0]->fire1});
  goalie(1);
  EXPECT_EQ(sub_steps, 240 + 720);
  EXPECT_EQ(ball->speed, 0.0f);
  EXPECT_EQ(ball->vz, 0.1f) << "the ball as the catch left it";
  EXPECT_EQ(contr[1], 1) << "the keeper is his side's controlled player";
  EXPECT_EQ(contr[0], 0);
  EXPECT_EQ(match_status->phase, phase_in_play);
  EXPECT_NEAR(ball->y, 616.0f, 1e-5);
}

TEST_F(Goalie, TheHoldWaitsWhileTheNearestOpponentIsInTheBoxOrTheSaveRuns) {
  struct wait_case {
    float x, y;
    int anim_state;
    bool waits;
  };
  const wait_case cases[] = {
      {0.0f, 0.0f, 0, false},    {0.0f, 500.0f, 0, true},  {285.0f, 500.0f, 0, true},  {286.0f, 500.0f, 0, false},
      {0.0f, 465.9f, 0, false},  {0.0f, 466.0f, 0, true},  {0.0f, 0.0f, 5, true},
  };
  for (const wait_case& c : cases) {
    ready();
    // The opponent nearest the ball is held where he stands, so that the box
    // clears only when the test moves him out.
    t_player& opponent = *player[0][11];
    opponent.x = c.x;
    opponent.y = c.y;
    player[1][1]->anim_state = c.anim_state;
    player[1][1]->kframe_steps = 20;
    each_sub_step = [&] {
      if (sub_steps == 12 * 30) opponent.x = 400.0f;
      if (sub_steps >= 12 * 30) return;
      opponent.x = c.x;
      opponent.y = c.y;
    };
    goalie(1);
    const std::int64_t waited = sub_steps - (240 + 24);
    EXPECT_EQ(waited > 0, c.waits) << c.x << " " << c.y << " " << c.anim_state;
    if (c.waits && c.anim_state == 0) {
      EXPECT_EQ(waited, 12 * 30) << "until he leaves";
    }
    EXPECT_EQ(ball->z, c.waits ? 0.0f : 5.0f) << "the ball in the hands of a waiting keeper";
    EXPECT_EQ(ball->speed, 0.66f);
  }
}

// A kick either side had begun before the catch is forgotten when the hold
// starts: it cannot go off as the keeper releases the ball.
TEST_F(Goalie, TheHoldDropsBothSidesPendingKicks) {
  ready();
  for (int s = 0; s < 2; ++s) {
    p[s]->kick_state = 1;
    p[s]->charge = 3;
  }
  std::vector<int> seen;
  each_sub_step = [&] {
    if (sub_steps != 1) return;
    seen = {p[0]->kick_state, p[0]->charge, p[1]->kick_state, p[1]->charge};
    headless::set_key(vk::escape, true);
  };
  goalie(1);
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0})) << "kick state and charge of both sides in the hold";
}

TEST_F(Goalie, EscLeavesTheHoldAtOnceInPhaseEight) {
  ready();
  each_sub_step = [this] {
    if (sub_steps == 100) headless::set_key(vk::escape, true);
  };
  goalie(1);
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(sub_steps, 108);
  EXPECT_EQ(match_status->phase, phase_keeper_holds);
  EXPECT_EQ(ball->possession, -1);
  EXPECT_EQ(ball->speed, 0.0f);
}

}  // namespace
