// The keepers' decision step: the place on the line across from the ball,
// the crossing point of a shot, coming out to a slow ball, going for the
// ball in the goal area, the edges of the box and the goal area, and the
// choice of a dive or a jump from where and how high the ball will arrive.
#include <cstddef>
#include <memory>

#include "ball_players_fixture.h"
#include "match/goalkeeper.h"
#include "match/match_globals.h"

namespace {

class Goalkeeper : public BallPlayersFixture {
 protected:
  void SetUp() override {
    BallPlayersFixture::SetUp();
    // Side 0 defends the end at negative y, side 1 the end at positive y.
    team_side = 1;
    for (int side = 0; side < 2; ++side) place(side, 0.0f, float(625 * (2 * side - 1)));
  }

  static t_player& keeper(int side) { return *player[std::size_t(side)][1]; }

  static t_player& place(int side, float x, float y) {
    t_player& k = keeper(side);
    k.x = x;
    k.y = y;
    k.anim_state = anim_normal;
    k.kframe_steps = 5;
    return k;
  }

  // The ball's last sub-step, from (px, py) to (x, y).
  static void ball_move(float px, float py, float x, float y, float speed, float z = 0.0f, float vz = 0.0f) {
    ball->prev_x = px;
    ball->prev_y = py;
    ball->x = x;
    ball->y = y;
    ball->speed = speed;
    ball->z = z;
    ball->vz = vz;
  }
};

struct target_case {
  const char* what;
  int side;
  float px, py, x, y, speed;
  float target_x, target_y;
};

TEST_F(Goalkeeper, TargetsFollowTheBallComeOutAndMeetTheShot) {
  const target_case cases[] = {
      // On his line, across from the ball cut toward zero to a multiple of 10.
      {"outside the boxes", 1, 137, 0, 137, 0, 0, 28.888889f, 625},
      {"outside the boxes, other side", 0, -137, 0, -137, 0, 0, -28.888889f, -625},
      {"a small x", 1, 9, 100, 9, 100, 0, 0, 625},
      {"a small negative x", 0, -9, 100, -9, 100, 0, 0, -625},
      {"far across: held at the box width", 0, 1300, 0, 1300, 0, 0, 286, -625},
      {"far across the other way", 1, -1300, 0, -1300, 0, 0, -286, 625},
      // A fast ball in the box on its way to the goal: the crossing point
      // of its line, heading trunc(78.69) = 78.
      {"shot at 0.66", 1, 50, 460, 52, 470, 0.66f, 88.1346f, 625},
      {"shot at 0.66 on the other end", 0, 50, -460, 52, -470, 0.66f, 88.1346f, -625},
      {"crossing beyond the box width", 1, 249.6f, 470, 250, 471, 0.66f, 286, 625},
      // A slow ball: half way out.
      {"slow at 466", 1, 100, 460, 100, 466, 0.4f, 50, 553},
      {"slow at -466", 0, -100, -460, -100, -466, 0.4f, -50, -553},
      {"slow at 600 beside the goal area", 1, 200, 590, 200, 600, 0.4f, 100, 620},
      {"slow at 600 in the goal area: to the ball", 1, 100, 590, 100, 600, 0.4f, 100, 600},
      {"heading 0: comes out", 1, -100, 500, -99, 500.001f, 0.66f, -49.5f, 570.0005f},
      {"heading 180: comes out", 1, 100, 500, 99, 500, 0.66f, 49.5f, 570},
      {"rolling away in the box", 1, 100, 500, 100, 490, 0.4f, 22.222221f, 625},
      // The edges.
      {"x 286 is outside the box", 1, 286, 460, 286, 470, 0.4f, 62.222221f, 625},
      {"x 285.9 is inside", 1, 285.9f, 460, 285.9f, 470, 0.4f, 142.95f, 555},
      {"640.7 counts as 640", 1, 200, 641.5f, 200, 640.7f, 0.4f, 100, 639.65f},
      {"465.9 counts as 465", 1, 100, 460, 100, 465.9f, 0.4f, 22.222221f, 625},
      {"x 126 is outside the goal area", 1, 126, 590, 126, 600, 0.4f, 63, 620},
      {"x 125.9 is inside", 1, 125.9f, 590, 125.9f, 600, 0.4f, 125.9f, 600},
      {"the goal area of the other end", 0, -20, -600, -20, -610, 0.1f, -20, -610},
  };
  for (const target_case& c : cases) {
    place(0, 0.0f, -625.0f);
    place(1, 0.0f, 625.0f);
    ball_move(c.px, c.py, c.x, c.y, c.speed);
    goalkeeper_position();
    const t_player& k = keeper(c.side);
    EXPECT_NEAR(k.target_x, c.target_x, 2e-4) << c.what;
    EXPECT_NEAR(k.target_y, c.target_y, 2e-4) << c.what;
    EXPECT_EQ(k.anim_state, anim_normal) << c.what;
  }
}

TEST_F(Goalkeeper, EndsChangeWithTheSidesAfterHalfTime) {
  team_side = -1;
  ball_move(100, 460, 100, 466, 0.4f);
  goalkeeper_position();
  EXPECT_FLOAT_EQ(keeper(0).target_x, 50.0f) << "side 0 now defends the end at +y";
  EXPECT_FLOAT_EQ(keeper(0).target_y, 553.0f);
  EXPECT_FLOAT_EQ(keeper(1).target_x, float(100.0 / 4.5));
  EXPECT_FLOAT_EQ(keeper(1).target_y, -625.0f);
}

struct save_case {
  const char* what;
  float dx;  // where the ball passes, across from the keeper
  float h;   // its height when it reaches him; -1: rolling on the ground
  int anim_state;
};

// The ball rolls or flies straight at side 1's keeper at (0, 625) along y at
// 0.66: the reach is 66.4, it arrives in 100 sub-steps, and at the top of
// its flight (vz 0) it has come down by 11 by then.
TEST_F(Goalkeeper, DiveOrJumpByWhereAndHowHighTheBallArrives) {
  const save_case cases[] = {
      {"on the ground at him", 0, -1, anim_normal},
      {"on the ground just inside 8", -7.9f, -1, anim_normal},
      {"on the ground at 8", 8, -1, anim_dive_low_short_right},
      {"on the ground a little left", -30, -1, anim_dive_low_short_left},
      {"on the ground a little right", 30, -1, anim_dive_low_short_right},
      {"on the ground far left", -75, -1, anim_dive_low_long_left},
      {"on the ground far right", 75, -1, anim_dive_low_long_right},
      {"on the ground at 87", 87, -1, anim_dive_low_long_right},
      {"on the ground out of reach", 90, -1, anim_normal},
      {"low in the air", 30, 5, anim_dive_low_short_right},
      {"mid left", -30, 15, anim_dive_mid_left},
      {"mid right", 30, 15, anim_dive_mid_right},
      {"high left", -30, 25, anim_dive_high_left},
      {"high right", 30, 25, anim_dive_high_right},
      {"top left", -30, 35, anim_dive_top_left},
      {"top right", 30, 35, anim_dive_top_right},
      {"above the top dives", 30, 45, anim_normal},
      {"chest high at him", 5, 25, anim_normal},
      {"over his head", 0, 35, anim_jump},
      {"high over his head", 0, 60, anim_jump},
      {"too high to reach", 0, 70, anim_normal},
  };
  for (const save_case& c : cases) {
    place(1, 0.0f, 625.0f);
    if (c.h < 0) {
      ball_move(c.dx, 558.34f, c.dx, 559, 0.66f);
    } else {
      ball_move(c.dx, 558.34f, c.dx, 559, 0.66f, c.h + 11.0f, 0.0f);
    }
    goalkeeper_position();
    const t_player& k = keeper(1);
    EXPECT_EQ(k.anim_state, c.anim_state) << c.what;
    if (c.anim_state == anim_normal) {
      EXPECT_EQ(k.kframe_steps, 5) << c.what;
      continue;
    }
    EXPECT_EQ(k.anim, c.anim_state - 1) << c.what;
    EXPECT_EQ(k.kframe, anim[std::size_t(k.anim)]->first_kframe) << c.what;
    EXPECT_EQ(k.kframe_steps, 0) << c.what;
  }
}

TEST_F(Goalkeeper, TheDiveFactorGrowsWithTheDistanceAndTheSpeedUpToEight) {
  ball_move(30, 558.34f, 30, 559, 0.66f);
  goalkeeper_position();
  EXPECT_FLOAT_EQ(keeper(1).dive_factor, float(1.0 + double(0.08f) * 30 + 2 * double(0.66f)));
  EXPECT_NEAR(keeper(1).dive_factor, 4.72, 1e-6);

  place(1, 0.0f, 625.0f);
  ball_move(-75, 558.34f, -75, 559, 0.66f);
  goalkeeper_position();
  EXPECT_EQ(keeper(1).anim_state, anim_dive_low_long_left);
  EXPECT_EQ(keeper(1).dive_factor, 8.0f);
}

struct gate_case {
  const char* what;
  float keeper_x, keeper_y;
  float px, py, x, y;
  int possession;
  int anim_state;  // before
  int expected;
};

// Side 1's keeper; a ground ball at 0.66 (reach 66.4).
TEST_F(Goalkeeper, ASaveNeedsABallJustWithinReachInFrontOfTheGoal) {
  const gate_case cases[] = {
      {"loose ball", 0, 625, 30, 558.34f, 30, 559, 0, 0, anim_dive_low_short_right},
      {"the opponents' ball", 0, 625, 30, 558.34f, 30, 559, 1, 0, anim_dive_low_short_right},
      {"his own side's ball", 0, 625, 30, 558.34f, 30, 559, -1, 0, anim_normal},
      {"already in a save", 0, 625, 30, 558.34f, 30, 559, 0, anim_dive_mid_left, anim_dive_mid_left},
      {"already within reach before", 0, 625, 30, 559, 30, 559.66f, 0, 0, anim_normal},
      {"66.3 away: within 66.4", 0, 625, 30, 558.04f, 30, 558.7f, 0, 0, anim_dive_low_short_right},
      {"66.5 away: not yet", 0, 625, 30, 557.84f, 30, 558.5f, 0, 0, anim_normal},
      {"x 126 is outside", 100, 625, 126, 558.34f, 126, 559, 0, 0, anim_normal},
      {"x 125.9 is inside", 100, 625, 125.9f, 558.34f, 125.9f, 559, 0, 0, anim_dive_low_short_right},
      {"on the goal line", 0, 580, 10, 650, 10, 640, 0, 0, anim_normal},
      {"just before the goal line", 0, 580, 10, 649.9f, 10, 639.9f, 0, 0, anim_dive_low_short_right},
      // Heading trunc(0.29) = 0: the ball would cross his line far away.
      {"heading 0", 0, 625, -50, 558.5f, 50, 559, 0, 0, anim_normal},
  };
  for (const gate_case& c : cases) {
    t_player& k = place(1, c.keeper_x, c.keeper_y);
    k.anim_state = c.anim_state;
    ball_move(c.px, c.py, c.x, c.y, 0.66f);
    ball->possession = c.possession;
    goalkeeper_position();
    EXPECT_EQ(k.anim_state, c.expected) << c.what;
    if (c.anim_state != anim_normal) {
      EXPECT_EQ(k.kframe_steps, 5) << c.what << ": the save goes on";
    }
  }
}

TEST_F(Goalkeeper, AKeeperInASaveDoesNotGoForTheBallInHisGoalArea) {
  t_player& k = place(1, 0.0f, 625.0f);
  k.anim_state = anim_dive_low_short_left;
  ball_move(40, 590, 40, 600, 0.4f);
  goalkeeper_position();
  EXPECT_FLOAT_EQ(k.target_x, 20.0f) << "the box rule's come-out point, not the ball";
  EXPECT_FLOAT_EQ(k.target_y, 620.0f);
}

// A diagonal shot at heading 60 (toward the end at +y) or -60 (toward -y)
// from 10 left of the keeper passes 38.3 further across once it has come
// 66.4 along the pitch, on the keeper's right at both ends.
TEST_F(Goalkeeper, TheMissIsMeasuredAlongTheShotAtEitherEnd) {
  ball_move(-10.33f, 558.428f, -10, 559, 0.66f);
  goalkeeper_position();
  EXPECT_EQ(keeper(1).anim_state, anim_dive_low_short_right);
  EXPECT_NEAR(keeper(1).dive_factor, 1.0 + 0.08 * 28.336 + 2 * 0.66, 1e-3);

  ball_move(-10.33f, -558.428f, -10, -559, 0.66f);
  goalkeeper_position();
  EXPECT_EQ(keeper(0).anim_state, anim_dive_low_short_right);
  EXPECT_NEAR(keeper(0).dive_factor, 1.0 + 0.08 * 28.336 + 2 * 0.66, 1e-3);
}

// A ball that moves without ground speed never arrives: the count is held
// at 2,147,483,647, so only a ball lying on the ground can bring a dive.
TEST_F(Goalkeeper, ABallWithoutSpeedArrivesNeverOrOnTheGround) {
  ball_move(30, 584.5f, 30, 585.5f, 0.0f);  // reach 40
  goalkeeper_position();
  EXPECT_EQ(keeper(1).anim_state, anim_dive_low_short_right);

  place(1, 0.0f, 625.0f);
  ball_move(30, 584.5f, 30, 585.5f, 0.0f, 10.0f, 0.0f);
  goalkeeper_position();
  EXPECT_EQ(keeper(1).anim_state, anim_normal);

  place(1, 0.0f, 625.0f);
  ball_move(30, 584.5f, 30, 585.5f, 0.0f, 0.0f, 0.1f);
  goalkeeper_position();
  EXPECT_EQ(keeper(1).anim_state, anim_normal) << "rising from the ground";
}

}  // namespace
