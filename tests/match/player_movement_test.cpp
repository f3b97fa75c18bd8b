// Every figure's sub-step: running to the target, the controlled player's
// stick, the goalkeeper's goal area and save animations, facing and run
// frame, the bench and the leaving players, the pitch bounds and the result
// that says someone is still on his way.
#include <cstddef>
#include <memory>
#include <vector>

#include "ball_players_fixture.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "platform/core/mathdeg.h"

namespace {

// Runs update_players() a sub-step at a time on global match state and compares the speed,
// direction, position, facing and run frame it leaves with worked figures. SetUp() stands both
// sides on their own targets with fresh inputs and nobody controlled, so a move or a result of 1
// comes from the player that place() then sends off. Some tests call SetUp() again between cases,
// because control, stick, team side and targets would otherwise carry over. The argument of
// update_players() is 1 to hold players inside the pitch bounds and 0 to leave them where they
// are.
class PlayerMovement : public BallPlayersFixture {
 protected:
  void SetUp() override {
    BallPlayersFixture::SetUp();
    team_side = 1;
    contr = {0, 0};
    for (int side = 0; side < 2; ++side) {
      p[std::size_t(side)] = std::make_shared<t_input>();
      for (const auto& who : player[std::size_t(side)]) {
        if (!who) continue;
        // Inside the pitch bounds, so that nobody but the player at hand moves.
        who->x = who->x > 500.0f ? who->x - 100.0f : who->x;
        // Taken after the shift above: a target left at the old x would be 100 away, and the
        // player would run and turn the result to 1.
        who->target_x = who->x;
        who->target_y = who->y;
      }
    }
  }

  // A player standing at (x, y) with his target (dx, dy) away.
  static t_player& place(int side, int slot, float x, float y, float dx = 0.0f, float dy = 0.0f) {
    // The slot must be filled. Direction, facing, run frame and animation state stay as they were,
    // so a test that depends on them sets them itself.
    t_player& who = *player[std::size_t(side)][std::size_t(slot)];
    who.x = x;
    who.y = y;
    who.target_x = x + dx;
    who.target_y = y + dy;
    who.current_speed = 0.0f;
    return who;
  }
};

struct approach_case {
  float dx, dy;
  float speed;
  float direction;
  int moving;
};

TEST_F(PlayerMovement, PlayersRunToTheirTargetsAndStopToWatchTheBall) {
  const float run = float(0.348 * (double(0.25f) + double(0.6f)));
  // The offset is rounded to whole units before it is used: (-0.5, 0.2) becomes (-1, 0), hence
  // exactly 180 degrees. An offset of 4 still gets the slow 0.087, a quarter of 0.348, while (4,
  // 1), about 4.12 away, gets the full run.
  const approach_case cases[] = {
      {4.0f, 0.0f, 0.087f, 0.0f, 1},
      {4.0f, 1.0f, run, float(ATan2(1, 4)), 1},
      {3.0f, 3.0f, run, 45.0f, 1},
      {0.5f, 0.0f, 0.087f, 0.0f, 1},  // rounds to an offset of 1
      {-0.5f, 0.2f, 0.087f, 180.0f, 1},
      {0.0f, -30.0f, run, 270.0f, 1},  // brought into 0..360
  };
  for (const approach_case& c : cases) {
    t_player& who = place(0, 5, 100.0f, 100.0f, c.dx, c.dy);
    EXPECT_EQ(update_players(1), c.moving) << c.dx << " " << c.dy;
    EXPECT_FLOAT_EQ(who.current_speed, c.speed) << c.dx << " " << c.dy;
    EXPECT_FLOAT_EQ(who.direction, c.direction) << c.dx << " " << c.dy;
    // The position moves by the new speed along the new direction in the same call: at 45 degrees
    // x goes from 100 to about 100.209.
    EXPECT_FLOAT_EQ(who.x, float(100.0 + double(c.speed) * Cos(c.direction)));
    EXPECT_FLOAT_EQ(who.y, float(100.0 + double(c.speed) * Sin(c.direction)));
  }
  EXPECT_FLOAT_EQ(run, 0.2958f);

  // Both offsets of 0.49 round to 0, so he counts as arrived and is not pulled the rest of the
  // way.
  t_player& waiting = place(0, 5, 100.0f, 100.0f, 0.49f, 0.49f);
  ball->x = 0.0f;
  ball->y = 0.0f;
  waiting.run_frame = 2.5f;
  EXPECT_EQ(update_players(1), 0);
  EXPECT_EQ(waiting.current_speed, 0.0f);
  EXPECT_FLOAT_EQ(waiting.direction, -135.0f) << "towards the ball, not brought into 0..360";
  // Facing is brought into 0..7 even though the direction is not: -135 is 225 degrees, and 225 /
  // 45 = 5.
  EXPECT_EQ(waiting.facing, 5.0f);
  EXPECT_EQ(waiting.run_frame, 1.0f) << "standing";
  EXPECT_EQ(waiting.x, 100.0f);
}

TEST_F(PlayerMovement, TheBenchCountsTowardsTheResultAndTheControlledPlayerNever) {
  // The offset of 0.6 rounds to 1, enough for a substitute to count as still on his way.
  place(1, 14, -546.0f, 100.0f, 0.0f, 0.6f).anim_state = anim_bench;
  EXPECT_EQ(update_players(1), 1);

  // Puts the substitute's target back on him; otherwise his walk would keep the result at 1 and
  // hide what the controlled player adds.
  SetUp();
  contr[1] = 7;
  t_player& controlled = place(1, 7, 0.0f, 0.0f, 300.0f, 0.0f);
  controlled.direction = 200.0f;
  controlled.facing = 4.0f;
  EXPECT_EQ(update_players(1), 0) << "he is on nobody's way";
  EXPECT_EQ(controlled.current_speed, 0.0f) << "a centred stick stops him";
  EXPECT_EQ(controlled.direction, 200.0f);
  // 200 / 45 is about 4.4, which rounds to sector 4.
  EXPECT_EQ(controlled.facing, 4.0f) << "the sector of his last direction";
  EXPECT_EQ(controlled.x, 0.0f);
}

struct stick_case {
  int side;
  int x, y;
  int possession;
  float speed;
  float direction;
};

TEST_F(PlayerMovement, TheControlledPlayerFollowsHisStick) {
  // With his own side in possession (1 for side 0, -1 for side 1) he runs at 0.3306, 95 percent of
  // 0.348. Directions from the stick stay signed, so straight down is -90 here, where a run to a
  // target gives 270.
  const stick_case cases[] = {
      {0, 1, 0, 1, 0.3306f, 0.0f},    // with the ball at his side's feet
      {0, 1, 1, 0, 0.348f, 45.0f},
      {0, -1, 0, -1, 0.348f, 180.0f},
      {1, 0, -1, -1, 0.3306f, -90.0f},
      {1, 0, 1, 1, 0.348f, 90.0f},
  };
  for (const stick_case& c : cases) {
    SetUp();
    contr[std::size_t(c.side)] = 6;
    // The target lies at 225 degrees, a direction none of the cases expects, so following it
    // instead of the stick would show.
    t_player& who = place(c.side, 6, 0.0f, 0.0f, -50.0f, -50.0f);
    p[std::size_t(c.side)]->x = c.x;
    p[std::size_t(c.side)]->y = c.y;
    ball->possession = c.possession;
    update_players(1);
    EXPECT_FLOAT_EQ(who.current_speed, c.speed) << c.side << " " << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(who.direction, c.direction) << c.side << " " << c.x << " " << c.y;
  }
}

TEST_F(PlayerMovement, ChargingAKickSlowsHimDownToAStandstill) {
  contr[0] = 9;
  t_player& who = place(0, 9, 0.0f, 0.0f);
  p[0]->x = 1;
  p[0]->kick_state = 1;
  p[0]->kick_direction = 135;
  // A charging sub-step takes 0.004 off the speed: 0.01 becomes 0.006, and 0.003 ends at 0 instead
  // of going negative.
  who.current_speed = 0.01f;
  update_players(1);
  EXPECT_FLOAT_EQ(who.current_speed, 0.006f);
  EXPECT_EQ(who.direction, 135.0f) << "he turns to the kick";
  who.current_speed = 0.003f;
  update_players(1);
  EXPECT_EQ(who.current_speed, 0.0f);
}

struct keeper_case {
  int team_side;
  int side;
  float x, y;
  bool halved;
};

TEST_F(PlayerMovement, TheGoalkeeperIsSlowerInHisOwnGoalArea) {
  const float run = 0.2958f;
  // The slower area is |x| below 126 and |y| from 582 up to, but not including, 641, at the end
  // the side defends. For side 0 that is -y when team_side is 1 and +y when it is -1; side 1 has
  // the opposite end.
  const keeper_case cases[] = {
      {1, 0, 0.0f, -600.0f, true},    {1, 0, 125.9f, -600.0f, true}, {1, 0, 126.0f, -600.0f, false},
      {1, 0, 0.0f, -581.9f, false},   {1, 0, 0.0f, -582.0f, true},   {1, 0, 0.0f, -640.9f, true},
      {1, 0, 0.0f, -641.0f, false},   {1, 0, 0.0f, 600.0f, false},   {1, 1, 0.0f, 600.0f, true},
      {-1, 0, 0.0f, 600.0f, true},    {-1, 1, 0.0f, -600.0f, true},
  };
  for (const keeper_case& c : cases) {
    SetUp();
    team_side = c.team_side;
    t_player& keeper = place(c.side, 1, c.x, c.y, 0.0f, 40.0f);
    update_players(0);
    EXPECT_FLOAT_EQ(keeper.current_speed, c.halved ? run / 2 : run) << c.team_side << " " << c.side << " " << c.x << " "
                                                                   << c.y;
  }
  // The last case left team_side at -1; back at 1, y = -600 is in side 0's own area again.
  SetUp();
  contr[0] = 1;
  p[0]->x = 1;
  t_player& controlled = place(0, 1, 0.0f, -600.0f);
  update_players(1);
  // Half of the stick speed of 0.348, not of the 0.2958 used for running to a target.
  EXPECT_FLOAT_EQ(controlled.current_speed, 0.174f) << "controlled or not";
  const t_player& outfield = place(0, 2, 0.0f, -600.0f, 0.0f, 40.0f);
  update_players(1);
  EXPECT_FLOAT_EQ(outfield.current_speed, run) << "only the goalkeeper's slot";
}

// The keeper of side 0 starting the save animation of anim_state k at its
// key frame f.
t_player& start_save(int k, int f, float dive_factor) {
  t_player& keeper = *player[0][1];
  keeper.anim_state = k;
  // anim counts from 0 and anim_state from 1, so the two must be set together.
  keeper.anim = k - 1;
  keeper.kframe = f;
  // Starts the key frame from its beginning; steps left from an earlier save would shorten it.
  keeper.kframe_steps = 0;
  keeper.dive_factor = dive_factor;
  return keeper;
}

struct dive_case {
  int anim_state;
  int kframe;
  float speed;
  float direction;
};

TEST_F(PlayerMovement, ASaveMovesTheKeeperSidewaysWhateverHisTarget) {
  // The target, 300 away on both axes, would give 45 degrees, which no case expects. A key frame
  // without movement still sets a direction, as the speed of 0 at 90 degrees shows.
  const dive_case cases[] = {
      {1, 0, 0.12f, 180.0f}, {2, 3, 0.12f, 0.0f}, {1, 2, 0.06f, 180.0f}, {11, 44, 0.0f, 90.0f},
  };
  for (const dive_case& c : cases) {
    t_player& keeper = place(0, 1, 0.0f, -600.0f, 300.0f, 300.0f);
    start_save(c.anim_state, c.kframe, 2.0f);
    update_players(1);
    EXPECT_FLOAT_EQ(keeper.current_speed, c.speed) << c.kframe;
    EXPECT_EQ(keeper.direction, c.direction) << c.kframe;
    EXPECT_FLOAT_EQ(keeper.x, float(double(c.speed) * Cos(c.direction))) << c.kframe;
  }
  // The key frame's own facing for the end he stands at, its sprite row.
  t_player& keeper = place(0, 1, 0.0f, -600.0f);
  start_save(1, 1, 1.0f);
  update_players(1);
  EXPECT_EQ(keeper.facing, 5.0f);
  EXPECT_EQ(keeper.run_frame, 12.0f);
  place(0, 1, 0.0f, 600.0f);
  // place() does not touch the animation, so the key frame is started again. It is the same one as
  // before, yet the other end gives sector 7 instead of 5.
  start_save(1, 1, 1.0f);
  update_players(1);
  EXPECT_EQ(keeper.facing, 7.0f);
}

struct kframe_length_case {
  float duration;
  int anim_state;
  int kframe;
  int sub_steps;
};

TEST_F(PlayerMovement, KeyFramesLastTheirDurationInSubStepsAndOne) {
  // At 480 sub-steps a second the length is the whole part of duration * 480, plus one: 0.02 s is
  // 9.6 and lasts 10, 0.1 s is 48 and lasts 49.
  const kframe_length_case cases[] = {
      {0.02f, 9, 34, 10}, {0.05f, 5, 12, 25}, {0.1f, 1, 0, 49},
      {0.2f, 9, 37, 97},  {0.3f, 5, 14, 145}, {0.4f, 1, 2, 193},
  };
  // Sub-steps until the key frame gives way to the next or the save ends.
  auto length_of = [this](const kframe_length_case& c) {
    place(0, 1, 0.0f, -600.0f);
    t_player& keeper = start_save(c.anim_state, c.kframe, 1.0f);
    int steps = 0;
    // Both conditions are needed: the last key frame of a save keeps its index and changes
    // anim_state alone. The limit of 1000 ends the loop if neither changes.
    while (keeper.kframe == c.kframe && keeper.anim_state == c.anim_state && steps < 1000) {
      update_players(1);
      ++steps;
    }
    EXPECT_EQ(keeper.kframe_steps, 0);
    return steps;
  };
  // 0.125 s is a whole number of sub-steps, and still lasts one more.
  kframe[0]->duration = 0.125f;
  // 0.125 is exact in binary, so this case shows that reaching the duration is not enough. Values
  // such as 0.1f are stored slightly above their decimal and would last 49 sub-steps either way.
  EXPECT_EQ(length_of({0.125f, 1, 0, 61}), 61);
  // The table is shared, and the case of key frame 0 below expects its 0.1 s again.
  kframe[0]->duration = 0.1f;
  for (const kframe_length_case& c : cases) {
    ASSERT_EQ(kframe[std::size_t(c.kframe)]->duration, c.duration);
    EXPECT_EQ(length_of(c), c.sub_steps) << c.duration;
  }
  // The last key frame of anim_dive_low_long_left ends the save in its own
  // sub-step; the animation indexes stay.
  const t_player& keeper = *player[0][1];
  // The keeper is as the last case left him, after key frame 2 of anim_state 1.
  EXPECT_EQ(keeper.anim_state, anim_normal);
  EXPECT_EQ(keeper.kframe, 2);
  EXPECT_EQ(keeper.anim, 0);
  update_players(1);
  EXPECT_FLOAT_EQ(keeper.current_speed, 0.2958f / 2) << "back to his target rules, in his goal area";
  EXPECT_EQ(keeper.direction, 0.0f) << "the dive took him towards -x";
}

TEST_F(PlayerMovement, FacingSectorsAndTheRunCycle) {
  struct facing_case {
    float dx, dy;
    float facing;
  };
  // Sectors are 45 degrees wide and centred on multiples of 45, so the border is at 22.5: an
  // offset of (100, 41) is 22.3 degrees, sector 0, and (100, 42) is 22.8, sector 1.
  const facing_case cases[] = {
      {100.0f, 0.0f, 0.0f}, {100.0f, 41.0f, 0.0f}, {100.0f, 42.0f, 1.0f}, {0.0f, 100.0f, 2.0f},
      {-100.0f, -100.0f, 5.0f}, {100.0f, -41.0f, 0.0f}, {100.0f, -42.0f, 7.0f},
  };
  for (const facing_case& c : cases) {
    t_player& who = place(0, 3, 0.0f, 0.0f, c.dx, c.dy);
    update_players(1);
    EXPECT_EQ(who.facing, c.facing) << c.dx << " " << c.dy;
  }
  const float run = 0.2958f;
  t_player& who = place(1, 3, 0.0f, 0.0f, 100.0f, 0.0f);
  who.run_frame = 1.0f;
  update_players(1);
  // The run frame advances by one for every 12 units run, here by 0.02465.
  EXPECT_FLOAT_EQ(who.run_frame, float(1.0 + run / 12.0));
  who.run_frame = 2.99f;
  update_players(1);
  EXPECT_NEAR(who.run_frame, 2.99 + run / 12.0 - 4.0, 1e-5) << "wraps to -1 .. 3";
}

TEST_F(PlayerMovement, BenchAndLeavingPlayers) {
  ball->x = 300.0f;
  ball->y = 300.0f;
  t_player& seated = place(0, 12, -546.0f, -152.0f);
  seated.anim_state = anim_bench;
  update_players(1);
  EXPECT_EQ(seated.facing, 0.0f) << "a standing substitute faces sector 0, not the ball";
  EXPECT_EQ(seated.run_frame, 1.0f);
  seated.target_y = -100.0f;
  update_players(1);
  EXPECT_EQ(seated.facing, 2.0f) << "walking, he faces his way";
  EXPECT_FLOAT_EQ(seated.run_frame, float(1.0 + 0.2958 / 12.0));

  t_player& leaving = place(1, 13, -700.0f, 0.0f, -20.0f, 0.0f);
  leaving.anim_state = anim_leaving;
  update_players(1);
  EXPECT_LT(leaving.x, -700.0f) << "never held inside the pitch";
  // Put on his target by hand, so that the next call finds him arrived.
  leaving.x = leaving.target_x;
  update_players(1);
  EXPECT_EQ(leaving.x, -946.0f) << "parked once he stops";
  // The target moves with him; if it stayed at -720 he would set off again in the next call.
  EXPECT_EQ(leaving.target_x, -946.0f);
  update_players(1);
  EXPECT_EQ(leaving.x, -946.0f);
}

struct bounds_case {
  float x, y;
  float x_after, y_after;
};

TEST_F(PlayerMovement, ThePitchBoundsHoldOnlyWhenAsked) {
  // |x| is held to 560. The limit for |y| depends on x: 645 at 10 and -64.9, 640 from 65.5 to
  // 77.9, and 690 at 78 and beyond.
  const bounds_case cases[] = {
      {600.0f, 700.0f, 560.0f, 690.0f},  {-600.0f, -700.0f, -560.0f, -690.0f}, {10.0f, -700.0f, 10.0f, -645.0f},
      {70.0f, 650.0f, 70.0f, 640.0f},    {-64.9f, 646.0f, -64.9f, 645.0f},     {77.9f, 650.0f, 77.9f, 640.0f},
      {78.0f, 695.0f, 78.0f, 690.0f},    {300.0f, 689.0f, 300.0f, 689.0f},     {65.5f, 650.0f, 65.5f, 640.0f},
  };
  for (const bounds_case& c : cases) {
    // He stands on his target, so any change of position comes from the bounds and not from a run.
    t_player& who = place(0, 8, c.x, c.y);
    update_players(0);
    EXPECT_EQ(who.x, c.x) << "unbounded";
    EXPECT_EQ(who.y, c.y) << "unbounded";
    update_players(1);
    EXPECT_EQ(who.x, c.x_after) << c.x << " " << c.y;
    EXPECT_EQ(who.y, c.y_after) << c.x << " " << c.y;
  }
}

TEST_F(PlayerMovement, AbsentSlotsAndSlotsBeyondTheBenchAreLeftAlone) {
  // With a bench of 2 the last slot handled is 13, so the player in slot 14 stays put although his
  // target is 50 away, and he does not count in the result.
  match_settings->bench_size = 2;
  t_player& beyond = place(0, 14, 0.0f, 0.0f, 50.0f, 0.0f);
  // One empty slot on the bench and one among the eleven: both must be skipped without being
  // dereferenced.
  player[1][13].reset();
  player[1][5].reset();
  EXPECT_EQ(update_players(1), 0);
  EXPECT_EQ(beyond.x, 0.0f);
}

}  // namespace
