// Who matters for the ball: the two nearest players of a side (ties, the
// goalkeeper only after his own side's touch), winning and losing the ball
// at its reach and height limits, the won ball at the winner's feet and his
// ball control, automatic control, the team-mate placed for a pass, and the
// interception runs onto the ball's line.
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "match/possession.h"
#include "pitch_fixture.h"
#include "platform/core/mathdeg.h"

namespace {

using Possession = PitchFixture;

struct nearest_case {
  const char* what;
  float d2, d3, d4, d5, keeper;
  int last_side;
  int near1, near2;
};

TEST_F(Possession, TheTwoNearestPlayersAndTheirTies) {
  const nearest_case cases[] = {
      {"slots 2 and 3 level: 3 first", 50, 50, 90, 90, 200, 0, 3, 2},
      {"plain order", 40, 60, 20, 90, 200, 0, 4, 2},
      {"as far as near2 does not displace him", 40, 60, 60, 90, 200, 0, 2, 3},
      {"as far as near1 becomes near2", 40, 60, 40, 90, 200, 0, 2, 4},
      {"a later one closer than both", 40, 60, 30, 10, 200, 0, 5, 4},
      {"the keeper after the other side's touch is no candidate", 40, 60, 90, 90, 5, -1, 2, 3},
      {"nor on a loose ball nobody won", 40, 60, 90, 90, 5, 0, 2, 3},
      {"after his own side's touch he is", 40, 60, 90, 90, 5, 1, 1, 2},
      {"and can be second", 40, 60, 90, 90, 50, 1, 2, 1},
  };
  for (const nearest_case& c : cases) {
    ball_at(0, 0);
    ball->last_side = c.last_side;
    place(0, 2, c.d2, 0);
    place(0, 3, 0, c.d3);
    place(0, 4, -c.d4, 0);
    place(0, 5, 0, -c.d5);
    place(0, 1, c.keeper * 0.6f, c.keeper * 0.8f);
    find_nearest(0);
    EXPECT_EQ(near1[0], c.near1) << c.what;
    EXPECT_EQ(near2[0], c.near2) << c.what;
  }

  // Side 1 ranks its own players: its keeper after its own touch.
  ball->last_side = -1;
  place(1, 2, 100, 0);
  place(1, 3, 120, 0);
  place(1, 1, 1, 0);
  find_nearest(1);
  EXPECT_EQ(near1[1], 1);
  EXPECT_EQ(near2[1], 2);
}

struct reach_case {
  float distance, height;
  bool won;
};

TEST_F(Possession, ALooseBallIsWonWithinReachAndBelowTheHeight) {
  const reach_case cases[] = {
      {8.0f, 21.9f, true}, {8.01f, 0.0f, false}, {7.0f, 22.0f, false}, {0.0f, 0.0f, true}, {3.0f, 21.99f, true},
  };
  for (const reach_case& c : cases) {
    ball = std::make_shared<t_ball>();
    t_player& n = place(0, 2, 100, 100);
    n.ball_control = 0;
    ball_at(100 + c.distance, 100, c.height);
    near1[0] = 2;
    contr[0] = 2;
    update_poss(0);
    EXPECT_EQ(ball->possession, c.won ? 1 : 0) << c.distance << " at " << c.height;
    EXPECT_EQ(ball->last_side, c.won ? 1 : 0) << c.distance << " at " << c.height;
  }
}

TEST_F(Possession, AHeldBallIsLostBeyondReachOrAboveTheHeight) {
  const reach_case cases[] = {
      {10.0f, 26.0f, true}, {10.01f, 0.0f, false}, {5.0f, 26.01f, false}, {10.5f, 30.0f, false},
  };
  for (const reach_case& c : cases) {
    place(1, 2, 100, 100);
    ball_at(100, 100 - c.distance, c.height);
    ball->possession = -1;
    near1[1] = 2;
    contr[1] = 0;  // nothing to win back in the same call
    update_poss(1);
    EXPECT_EQ(ball->possession, c.won ? -1 : 0) << c.distance << " at " << c.height;
  }
}

TEST_F(Possession, TheWonBallLiesAtTheWinnersFeetWithHisRun) {
  t_player& n = place(1, 7, -40, 250, 123.0f);
  n.facing = 3.0f;  // looking along 135 degrees
  n.current_speed = 0.3306f;
  ball_at(-45, 248, 3.0f);
  ball->spin = 4.0f;
  ball->possession = 1;  // straight from the other side
  near1[1] = 7;
  contr[1] = 4;
  update_poss(1);
  EXPECT_EQ(ball->possession, -1);
  EXPECT_EQ(ball->last_side, -1);
  EXPECT_EQ(contr[1], 7) << "control goes to the winner";
  EXPECT_FLOAT_EQ(ball->x, float(-40.0 + 4.0 * Cos(135.0)));
  EXPECT_FLOAT_EQ(ball->y, float(250.0 + 4.0 * Sin(135.0)));
  EXPECT_EQ(ball->speed, 0.3306f);
  EXPECT_EQ(ball->direction, 123.0f) << "his running direction, not his sector";
  EXPECT_EQ(ball->spin, 0.0f);
  EXPECT_EQ(ball->last_team, 1);
  EXPECT_EQ(ball->last_player, 7);
}

struct control_case {
  int ball_control;
  float vz, z;
  float vz_after, z_after;
};

TEST_F(Possession, BallControlPutsTheWonBallDeadOnTheGround) {
  const control_case cases[] = {
      {1, 0.3f, 5.0f, 0.0f, 0.0f},    // any control kills it
      {7, 0.3f, 21.0f, 0.0f, 0.0f},
      {0, 0.3f, 5.0f, 0.3f, 5.0f},    // none keeps a climbing ball as it is
      {0, -0.2f, 5.0f, 0.0f, 5.0f},   // and only stops a falling one
      {0, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const control_case& c : cases) {
    t_player& n = place(0, 2, 0, 0);
    n.ball_control = c.ball_control;
    ball_at(0, 5, c.z);
    ball->vz = c.vz;
    ball->possession = 0;
    near1[0] = 2;
    contr[0] = 2;
    update_poss(0);
    ASSERT_EQ(ball->possession, 1);
    EXPECT_EQ(ball->vz, c.vz_after) << "ball control " << c.ball_control << " vz " << c.vz;
    EXPECT_EQ(ball->z, c.z_after) << "ball control " << c.ball_control << " vz " << c.vz;
  }
}

TEST_F(Possession, NoControlledPlayerNoGainUntilAutomaticControl) {
  place(0, 2, 0, 0);
  near1[0] = 2;
  contr[0] = 0;

  // 7.5 away: no gain, and too far for automatic control.
  ball_at(7.5f, 0);
  update_poss(0);
  EXPECT_EQ(ball->possession, 0);
  EXPECT_EQ(contr[0], 0);

  // Within 7 with fire 1 held: still nothing.
  ball_at(7.0f, 0);
  p[0]->fire1 = 1;
  update_poss(0);
  EXPECT_EQ(contr[0], 0);

  // Fire released: control, but the ball only in a later call.
  p[0]->fire1 = 0;
  update_poss(0);
  EXPECT_EQ(contr[0], 2);
  EXPECT_EQ(ball->possession, 0);
  update_poss(0);
  EXPECT_EQ(ball->possession, 1);

  // A side charging a kick wins nothing.
  ball->possession = 0;
  p[0]->charge = 3;
  update_poss(0);
  EXPECT_EQ(ball->possession, 0);
}

TEST_F(Possession, TheOtherSideTakesItBackInTheSameSubStep) {
  place(0, 2, 0, 0);
  t_player& b = place(1, 3, 10, 0);
  b.facing = 4.0f;  // looking along 180 degrees
  ball_at(5, 0);
  near1 = {2, 3};
  contr = {2, 3};
  update_poss(0);
  EXPECT_EQ(ball->possession, 1);
  EXPECT_FLOAT_EQ(ball->x, 4.0f);
  update_poss(1);
  EXPECT_EQ(ball->possession, -1) << "within 8 of the placed ball";
  EXPECT_EQ(ball->last_team, 1);
  EXPECT_FLOAT_EQ(ball->x, 6.0f) << "in front of side 1's player";
}

TEST_F(Possession, TheTeamMateClosestToTheBallsDirection) {
  place(0, 1, -100, 0);     // the keeper, straight back
  place(0, 2, 0, 0);        // near1, never chosen
  place(0, 5, 100, 40);     // 21.8 degrees off +x
  place(0, 6, 100, -40);    // the same on the other side: the earlier slot stays
  place(0, 9, 0, 100);
  near1[0] = 2;
  ball_at(0, 0);
  ball->direction = 0.0f;
  ball->speed = 0.0f;
  EXPECT_EQ(facing_player(0), 0) << "a ball at rest";
  ball->speed = 0.1f;
  EXPECT_EQ(facing_player(0), 5);
  ball->direction = 180.0f;
  EXPECT_EQ(facing_player(0), 1) << "the keeper may be picked";
  ball->direction = -90.0f;
  EXPECT_EQ(facing_player(0), 6);
  ball->direction = 75.0f;
  EXPECT_EQ(facing_player(0), 9);

  // With the keeper nearest, slot 2 is the first candidate.
  near1[0] = 1;
  ball->direction = 180.0f;
  EXPECT_EQ(facing_player(0), 9) << "90 degrees off beats 158 off";
}

TEST_F(Possession, TheAngleToTheTeamMateNearestTheRunningDirection) {
  place(1, 4, 0, 0, 90.0f);  // runs towards +y
  place(1, 1, 0, -300);
  place(1, 7, 40, 100);      // bearing 68.2: 21.8 off the run
  place(1, 8, -60, 100);     // bearing 121.0: 31.0 off
  near1[1] = 4;
  EXPECT_EQ(facing_player_angle(1), -21);
  player[1][4]->direction = 122.0f;
  EXPECT_EQ(facing_player_angle(1), -1) << "slot 8's bearing of 120.96, cut toward zero";
  player[1][4]->direction = -100.0f;
  EXPECT_EQ(facing_player_angle(1), 10) << "the keeper straight back at -90";
}

TEST_F(Possession, InterceptionRunsOntoTheBallsLine) {
  ball_at(0, 0);
  ball->direction = 0.0f;
  ball->speed = 0.5f;
  ball->possession = 0;
  t_player& ahead = place(0, 3, 100, 30);    // near1: to the nearest point of the line
  t_player& behind = place(0, 5, -80, 30);
  t_player& facing = place(0, 4, 300, 20);   // the team-mate nearest the ball's direction
  near1[0] = 3;
  near_players();
  EXPECT_NEAR(ahead.target_x, 100.0f, 1e-4);
  EXPECT_NEAR(ahead.target_y, 0.0f, 1e-4);
  EXPECT_NEAR(facing.target_x, 300.0f, 1e-4);
  EXPECT_NEAR(facing.target_y, 0.0f, 1e-4);
  EXPECT_EQ(behind.target_x, -80.0f) << "not a runner";

  // Behind the ball: a target behind it.
  near1[0] = 5;
  near_players();
  EXPECT_NEAR(behind.target_x, -80.0f, 1e-4);
  EXPECT_NEAR(behind.target_y, 0.0f, 1e-4);

  // Within one unit of the line: straight at the ball.
  t_player& on_line = place(0, 5, 50, 0.9f);
  ball_at(10, 0);
  near_players();
  EXPECT_EQ(on_line.target_x, 10.0f);
  EXPECT_EQ(on_line.target_y, 0.0f);
  t_player& off_line = place(0, 5, 50, 1.1f);
  near_players();
  EXPECT_NEAR(off_line.target_x, 50.0f, 1e-4);
  EXPECT_NEAR(off_line.target_y, 0.0f, 1e-4);

  // The side with the ball runs nowhere; a nearest keeper is left to himself.
  ball->possession = 1;
  t_player& still = place(0, 5, 70, 30);
  near_players();
  EXPECT_EQ(still.target_y, 30.0f);
  ball->possession = -1;
  t_player& keeper = place(0, 1, 20, 20);
  near1[0] = 1;
  player[0][4].reset();
  player[0][3].reset();
  player[0][5].reset();
  near_players();
  EXPECT_EQ(keeper.target_y, 20.0f);
}

}  // namespace
