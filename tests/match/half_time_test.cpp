// Half time and full time: the play-out, the line beside the pitch, the
// change of ends and kick-off, the interval, the walk back, the carried
// overrun; full time's re-recorded frame and walk off; Esc.
#include "match/half_time.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/globals.h"
#include "core/input_records.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/tactics_zones.h"
#include "match_fixture.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace {

// Each test calls ready, sets each_sub_step to watch or disturb the run, then calls half_time or
// full_time, which returns only when the whole sequence is over. What happens on the way is
// therefore seen only through the hook.
class HalfTime : public MatchFixture {
 protected:
  // Open play of a 3-minute match just past the end of a half, the ball
  // rolling across the pitch and everybody where open play left him.
  void ready(int half, const match_runner::options& o = {}) {
    start_match(o);
    // The sides and the controlled players start at values the sequence has to change, so a missed
    // flip or reset shows: team_side and coin_toss go from 1 to -1, contr from 5 and 6 to 0.
    team_side = 1;
    coin_toss = 1;
    bench_side = -1;
    match_status->length = 180'000;
    match_status->half = half;
    match_status->phase = half == 2 ? phase_full_time : phase_in_play;
    // Half of the 180,000 ms length is 90,000, so the clock stands 4,000 past the end of the half.
    // That excess is what half_time must leave in carried.
    match_status->clock = 90'000 + 4'000;
    set_starting_positions(1);
    ball = std::make_shared<t_ball>();
    ball->x = 100.0f;
    ball->y = 200.0f;
    ball->speed = 0.4f;
    ball->direction = 30.0f;
    ball->possession = 1;
    contr = {5, 6};
    flips_before = headless::flips();
    sub_step_observer = [this] {
      // Counted before the hook runs, so the hook sees 1 in the first sub-step and can compare
      // with exact positions such as 1441.
      ++sub_steps;
      if (each_sub_step) each_sub_step();
      // A wait that never ends would hang the test, so Esc is pressed after 36,000 sub-steps.
      if (sub_steps > 12 * 3000) headless::set_key(vk::escape, true);
    };
  }

  int passes() const { return headless::flips() - flips_before; }

  int flips_before = 0;
  // It holds references to the test's own locals, so it may run only while that test's body does.
  std::function<void()> each_sub_step;
};

TEST_F(HalfTime, ThePlayersGoToTheLineTheEndsChangeAndTheOverrunIsCarried) {
  ready(1);
  std::int64_t off_at = 0;
  float line_x[2] = {0, 0}, line_y[2] = {1, 1};
  int interval_from = 0, interval_to = 0, walk_back_from = 0;
  int half_in_interval = -1;
  each_sub_step = [&] {
    // Only the first sub-step of the phase is kept. The 3 s of play-out take 1440 sub-steps, 480 a
    // second, so the next one is 1441.
    if (off_at == 0 && match_status->phase == phase_half_time) off_at = sub_steps;
    // The flip of team_side marks the start of the interval, when the players have reached the
    // line but have not yet been sent back.
    if (team_side == -1 && interval_from == 0) {
      interval_from = MilliSecs();
      half_in_interval = match_status->half;
      for (int s = 0; s < 2; ++s) {
        line_x[s] = player[s][3]->x;
        line_y[s] = player[s][3]->y;
      }
    }
    // Overwritten in each sub-step of the interval, so it ends as the time of the last one.
    if (team_side == -1 && match_status->half == 0) interval_to = MilliSecs();
    if (match_status->half == 2 && walk_back_from == 0) walk_back_from = MilliSecs();
  };
  half_time();
  // Zero also shows that the sequence ended by itself and not by the Esc that ready presses as a
  // last resort.
  EXPECT_EQ(quit_match, 0);
  EXPECT_EQ(off_at, 1441) << "3 s of play-out first";
  for (int s = 0; s < 2; ++s) {
    // The players stand 20 apart from 510 on, so slot 3 is at 510 + 3 * 20 = 570.
    EXPECT_NEAR(line_x[s], 570.0f, 0.5f) << "slot 3 of side " << s;
    EXPECT_NEAR(line_y[s], 0.0f, 0.5f);
  }
  EXPECT_EQ(half_in_interval, 0);
  // Both times are taken inside a pass, so the length of the last pass is added: 12 sub-steps at
  // 480 a second are 25 ms.
  EXPECT_GT(interval_to - interval_from + 25, 3000) << "just over 3 s with two computer sides";
  EXPECT_LE(interval_to - interval_from + 25, 3050);
  EXPECT_GT(walk_back_from, interval_to);
  EXPECT_EQ(match_status->half, 2);
  EXPECT_EQ(match_status->carried, 4000);
  EXPECT_EQ(match_status->phase, phase_half_time) << "the kick-off sets its own";
  EXPECT_EQ(team_side, -1);
  EXPECT_EQ(coin_toss, -1) << "the other side kicks off";
  EXPECT_EQ(bench_side, -1) << "the benches stay";
  EXPECT_EQ(ball->x, 0.0f);
  EXPECT_EQ(ball->y, 0.0f);
  EXPECT_EQ(ball->possession, 0);
  EXPECT_EQ(contr[0], 0);
  EXPECT_EQ(contr[1], 0);
  // Everybody at the kick-off layout of the new ends for side 1, and the
  // view at rest.
  const t_player& taker = *player[1][11];
  EXPECT_NEAR(taker.x, 10.0f, 0.5f);
  EXPECT_NEAR(taker.y, -10.0f, 0.5f);
  // The two newest entries of the view's ring are equal only when it did not move in the last
  // step.
  EXPECT_EQ(vcamera_x[frame], vcamera_x[oldframe]);
  EXPECT_EQ(vcamera_y[frame], vcamera_y[oldframe]);
}

TEST_F(HalfTime, AHumanHoldingFireEndsTheIntervalAtOnce) {
  match_runner::options o;
  o.sides[0].control = control_player_coach;
  o.sides[0].device = device_key_set_1;
  ready(1, o);
  headless::set_key(key[0]->fire1, true);
  int interval_passes = 0;
  each_sub_step = [&] {
    // team_side is -1 in the walk back too; half is 0 in the interval and 2 afterwards, which
    // tells them apart.
    if (team_side == -1 && match_status->half == 0) ++interval_passes;
  };
  half_time();
  EXPECT_EQ(interval_passes, 0);
  EXPECT_EQ(match_status->half, 2);
  EXPECT_EQ(match_status->carried, 4000);
}

TEST_F(HalfTime, TheWalkBackWaitsForTheViewToComeToRestEvenWithEverybodyInPlace) {
  ready(1);
  std::int64_t walk_back_sub_steps = 0;
  each_sub_step = [&] {
    if (team_side == -1 && match_status->half == 0) {
      // In the interval: everybody already at his kick-off place, and the
      // view thrown to the top of the pitch, still moving.
      for (int s = 0; s < 2; ++s) {
        // With all 22 on their targets, only the moving view can keep the walk back going.
        for (int slot = 1; slot <= 11; ++slot) {
          player[s][slot]->x = player[s][slot]->target_x;
          player[s][slot]->y = player[s][slot]->target_y;
        }
      }
      camera->y = 0.0f;
      camera->vy = 3.0f;
    }
    if (match_status->half == 2) ++walk_back_sub_steps;
  };
  half_time();
  EXPECT_GT(walk_back_sub_steps, 12 * 5) << "the view pans back first";
  EXPECT_EQ(vcamera_x[frame], vcamera_x[oldframe]);
}

TEST_F(HalfTime, EscInThePlayOutLeavesTheEndsAndTheClockAsTheyWere) {
  ready(1);
  each_sub_step = [this] {
    // 606 falls in the middle of a pass, 50 * 12 + 6. The pass is still finished, so the run stops
    // at 51 * 12 = 612.
    if (sub_steps == 606) headless::set_key(vk::escape, true);
  };
  half_time();
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(sub_steps, 612);
  EXPECT_EQ(team_side, 1);
  EXPECT_EQ(coin_toss, 1);
  EXPECT_EQ(match_status->carried, 0);
  EXPECT_EQ(match_status->half, 1);
}

TEST_F(HalfTime, FullTimeEndsWithThePlayersAtTheLineAndTheCentredBallAlreadyInTheRing) {
  ready(2);
  // -1 can't be mistaken for the centre spot, so the checks fail if sub-step 1441 is never
  // reached.
  float ball_in_last_entry_x = -1, ball_in_last_entry_y = -1;
  int half_in_play_out = -1;
  each_sub_step = [&] {
    if (sub_steps == 1440) half_in_play_out = match_status->half;
    if (sub_steps == 1441) {
      // In the first sub-step of the walk off, oldframe is the entry recorded before it. The ball
      // was rolling from (100, 200), so zeros there can only come from recording that entry again
      // after centring.
      ball_in_last_entry_x = vball_x[std::size_t(oldframe)];
      ball_in_last_entry_y = vball_y[std::size_t(oldframe)];
    }
  };
  full_time();
  EXPECT_EQ(quit_match, 0);
  EXPECT_EQ(half_in_play_out, 2);
  EXPECT_EQ(ball_in_last_entry_x, 0.0f) << "the entry before the walk off was recorded again";
  EXPECT_EQ(ball_in_last_entry_y, 0.0f);
  EXPECT_EQ(match_status->half, 0);
  EXPECT_EQ(match_status->phase, phase_full_time);
  // No second half follows, so the ends stay and the 4,000 ms overrun is not carried.
  EXPECT_EQ(team_side, 1);
  EXPECT_EQ(match_status->carried, 0);
  for (int s = 0; s < 2; ++s) {
    for (int slot = 1; slot <= 11; ++slot) {
      EXPECT_NEAR(player[s][slot]->x, 510.0f + 20.0f * float(slot), 0.5f) << s << " " << slot;
      EXPECT_NEAR(player[s][slot]->y, 0.0f, 0.5f);
    }
  }
}

TEST_F(HalfTime, AtFullTimeNoPadIsRead) {
  match_runner::options o;
  o.sides[0].control = control_player_coach;
  o.sides[0].device = device_key_set_1;
  ready(2, o);
  headless::set_key(key[0]->right, true);
  int stick_seen = 0;
  // The values are or-ed together, so a single sub-step with the stick off centre is enough to
  // show.
  each_sub_step = [&] { stick_seen |= p[0]->x | p[0]->raw_x; };
  full_time();
  EXPECT_EQ(stick_seen, 0);

  // The same key at half time gives 1, which proves that the zero above comes from full time and
  // not from a key that never reached the pad.
  ready(1, o);
  headless::set_key(key[0]->right, true);
  stick_seen = 0;
  each_sub_step = [&] { stick_seen |= p[0]->x; };
  half_time();
  EXPECT_EQ(stick_seen, 1) << "at half time the pads are read";
}

}  // namespace
