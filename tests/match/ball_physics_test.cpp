// The ball's sub-step: rest, flight and landing, the bounce and its sound,
// rolling friction, wind, curl and the roll phase; the outer walls.
#include <cmath>

#include "ball_players_fixture.h"
#include "match/ball_physics.h"
#include "platform/core/mathdeg.h"

namespace {

using BallPhysics = BallPlayersFixture;

TEST_F(BallPhysics, ABallAtRestStaysExactlyWhereItIsWithoutASound) {
  // Wind is switched on to show that it cannot move a ball on the ground, where log10(1 + z) is 0.
  wind->strength = 2;
  ball_at(12.5f, -40.25f, 0.0f);
  ball->roll_frame = 2.5f;
  for (int i = 0; i < 100; ++i) update_ball();
  EXPECT_EQ(ball->x, 12.5f);
  EXPECT_EQ(ball->y, -40.25f);
  EXPECT_EQ(ball->z, 0.0f);
  EXPECT_EQ(ball->vz, 0.0f);
  EXPECT_EQ(ball->speed, 0.0f);
  EXPECT_EQ(ball->roll_frame, 2.5f) << "no roll at speed 0";
  EXPECT_EQ(ball->prev_x, 12.5f);
  EXPECT_TRUE(bounce_plays().empty());
}

// Each sub-step moves the ball by the old vz and then takes 0.0022 off it, so z after n steps is
// 0.42n - 0.0011n(n - 1). Step 191 still adds 0.002 and step 192 would take 0.0002 away, hence the
// peak. After 382 steps about 0.34 of height is left, less than the next fall of 0.4204, so step
// 383 lands.
TEST_F(BallPhysics, TheFlightFromVz042PeaksIn191AndLandsIn383) {
  // The first sub-steps run below height 1, where friction would spoil the exact speed check.
  grass->friction = 0.0f;
  ball_at(0.0f, 0.0f, 0.0f, 0.5f, 90.0f, 0.42f);
  float peak = 0.0f;
  int peak_step = 0;
  for (int step = 1; step <= 382; ++step) {
    update_ball();
    if (ball->z > peak) {
      peak = ball->z;
      peak_step = step;
    }
  }
  EXPECT_EQ(peak_step, 191);
  EXPECT_NEAR(peak, 40.3009, 0.0001);
  EXPECT_GT(ball->z, 0.0f) << "still in the air after 382";
  EXPECT_NEAR(ball->vz, -0.420402, 0.000001) << "the speed it lands with";
  EXPECT_EQ(ball->speed, 0.5f) << "no drag in the air";
  EXPECT_TRUE(bounce_plays().empty());

  update_ball();
  EXPECT_EQ(ball->z, 0.0f) << "landed in 383";
  EXPECT_NEAR(ball->vz, 0.273261, 0.000001) << "65 percent back up";
  EXPECT_NEAR(ball->speed, 0.5 - 0.147141, 0.000001);
  ASSERT_EQ(bounce_plays().size(), 1u);
  EXPECT_NEAR(bounce_plays()[0], 2 * 0.273261, 0.00001);
}

// One landing and its expected outcome. bounce is the percentage of the vertical speed returned,
// and volume_level scales the sound in tenths.
struct landing_case {
  float vz;
  int bounce;
  int volume_level;
  double vz_after;
  double speed_change;
  double volume;
};

// The speed lost is 0.35 of the landing speed whatever the pitch's bounce: -0.5 at bounce 70
// returns 0.35 but costs 0.175. The volume is twice the rebound times level / 10, capped at 1, so
// level 4 gives 0.7 * 0.4 = 0.28. The clock is not advanced between rows, so later landings find
// the channel still busy.
TEST_F(BallPhysics, LandingsBounceOrSettleAndRestartTheBounceSample) {
  const landing_case cases[] = {
      {-0.5f, 70, 10, 0.35, -0.175, 0.7},
      {-0.15f, 65, 10, 0.0975, -0.0525, 0.195},  // -0.15 itself still bounces
      {-0.149f, 65, 10, 0.0, 0.0, 0.0},          // settles: the sample at volume 0
      {-0.5f, 70, 4, 0.35, -0.175, 0.28},
      {-2.0f, 70, 10, 1.4, -0.7, 1.0},           // never above full volume
  };
  give_bounce_a_sample();
  for (const landing_case& c : cases) {
    headless::clear_audio_log();
    match_settings->sound_volume = c.volume_level;
    grass->friction = 0.0f;
    grass->bounce = c.bounce;
    // A height of 0.001 makes the ball reach the ground within this one sub-step, with the row's
    // vz as its landing speed.
    ball_at(0.0f, 0.0f, 0.001f, 1.0f, 0.0f, c.vz);
    update_ball();
    EXPECT_EQ(ball->z, 0.0f) << c.vz;
    EXPECT_NEAR(ball->vz, c.vz_after, 1e-6) << c.vz;
    EXPECT_NEAR(ball->speed, 1.0 + c.speed_change, 1e-6) << c.vz;
    ASSERT_EQ(bounce_plays().size(), 1u) << "a landing does not wait for the channel";
    EXPECT_NEAR(bounce_plays()[0], c.volume, 1e-6) << c.vz;
  }
  settings->audio = 0;
  headless::clear_audio_log();
  ball_at(0.0f, 0.0f, 0.001f, 1.0f, 0.0f, -0.5f);
  update_ball();
  EXPECT_TRUE(headless::audio_log().empty()) << "no sound while sound is off";
}

TEST_F(BallPhysics, ABounceBelowZeroSpeedRunsBackwardsOnceThenStops) {
  grass->friction = 0.0f;
  grass->bounce = 70;
  ball_at(0.0f, 0.0f, 0.001f, 0.05f, 0.0f, -0.5f);
  ball->spin = 3.0f;
  update_ball();
  // 0.05 less 0.35 * 0.5 gives -0.125.
  EXPECT_NEAR(ball->speed, -0.125, 1e-6);
  EXPECT_EQ(ball->spin, 3.0f) << "the stop rule comes before the landing";
  const float x = ball->x;
  // The sub-step moves the ball first and stops it afterwards, so the negative speed is used for
  // one step. Spin only adds a sideways part, which is why x still changes by exactly the speed.
  update_ball();
  EXPECT_NEAR(ball->x, x - 0.125, 1e-6) << "backwards along its direction";
  EXPECT_EQ(ball->speed, 0.0f);
  EXPECT_EQ(ball->spin, 0.0f);
}

TEST_F(BallPhysics, FrictionActsOnlyBelowHeightOne) {
  const float speed = 0.5f;
  // Friction takes off its coefficient times the root of the speed, here about 0.00057. The float
  // constant is widened to double to match the value stored in grass.
  const double slowed = double(speed) - double(0.0008f) * std::sqrt(double(speed));
  struct friction_case {
    float z, vz;
    double speed;
  };
  // The height before the sub-step's climb or fall decides.
  const friction_case cases[] = {
      {1.0f, 0.0f, speed}, {0.99f, 0.0f, slowed}, {0.0f, 0.0f, slowed}, {0.9f, 0.2f, slowed}, {1.1f, -0.2f, speed},
  };
  // The last two rows cross height 1 in opposite directions: 0.9 climbs to 1.1 and is slowed, 1.1
  // drops to 0.9 and is not.
  for (const friction_case& c : cases) {
    ball_at(0.0f, 0.0f, c.z, speed, 0.0f, c.vz);
    update_ball();
    EXPECT_FLOAT_EQ(ball->speed, float(c.speed)) << c.z << " " << c.vz;
  }
}

// Gravity is applied after the move, so the first sub-step changes only vz and the height follows
// one sub-step later.
TEST_F(BallPhysics, AHeldBallFallsFromItsFirstSubStep) {
  ball_at(513.0f, 0.0f, 26.0f);
  update_ball();
  EXPECT_FLOAT_EQ(ball->vz, -0.0022f);
  EXPECT_EQ(ball->z, 26.0f);
  update_ball();
  EXPECT_FLOAT_EQ(ball->z, 26.0f - 0.0022f);
}

TEST_F(BallPhysics, TheWindDriftsABallAtHeightEvenWithoutSpeed) {
  struct wind_case {
    int direction;
    double dx, dy;
  };
  // Directions are steps of 45 degrees from +x, so 5 is 225 degrees. The drift is 0.025 * strength
  // * log10(1 + z): strength 2 at height 9 gives 0.05, as does strength 1 at height 99.
  const wind_case cases[] = {{0, 0.05, 0.0}, {2, 0.0, 0.05}, {5, -0.05 * std::sqrt(0.5), -0.05 * std::sqrt(0.5)}};
  for (const wind_case& c : cases) {
    wind->strength = 2;
    wind->direction = c.direction;
    ball_at(100.0f, 200.0f, 9.0f);
    update_ball();
    EXPECT_NEAR(ball->x - 100.0, c.dx, 1e-5) << c.direction;
    EXPECT_NEAR(ball->y - 200.0, c.dy, 1e-5) << c.direction;
  }
  wind->strength = 1;
  wind->direction = 0;
  ball_at(100.0f, 200.0f, 99.0f);
  update_ball();
  EXPECT_NEAR(ball->x - 100.0, 0.05, 1e-5) << "log10(1 + z) grows with height";
  ball_at(100.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0.3f);
  update_ball();
  EXPECT_EQ(ball->x, 100.0f) << "none on the ground, from the height before the climb";
}

TEST_F(BallPhysics, SpinTurnsAndLengthensTheStepWithoutTurningTheDirection) {
  grass->friction = 0.0f;
  ball_at(0.0f, 0.0f, 0.0f, 0.66f, 30.0f);
  ball->spin = 5.0f;
  update_ball();
  // Spin 5 adds a sideways part of 0.19 times the step: atan(0.19) is 10.76 degrees, and 0.66 *
  // sqrt(1 + 0.19 * 0.19) is 0.6718.
  EXPECT_NEAR(ATan2(ball->y, ball->x) - 30.0, 10.76, 0.01);
  EXPECT_NEAR(std::hypot(double(ball->x), double(ball->y)), 0.6718, 0.0001);
  EXPECT_EQ(ball->direction, 30.0f);
  EXPECT_EQ(ball->spin, 5.0f);
  ball->spin = -5.0f;
  ball_at(0.0f, 0.0f, 0.0f, 0.66f, 30.0f);
  update_ball();
  EXPECT_NEAR(ATan2(ball->y, ball->x) - 30.0, -10.76, 0.01) << "negative spin curls the other way";
}

// The phase gains a quarter of the speed, 0.66 / 4 = 0.165, and wraps at 4: 3.9 becomes 4.065,
// then 0.065.
TEST_F(BallPhysics, TheRollPhaseAdvancesWithTheSpeedAndWraps) {
  grass->friction = 0.0f;
  ball_at(0.0f, 0.0f, 0.0f, 0.66f);
  ball->roll_frame = 1.0f;
  update_ball();
  EXPECT_FLOAT_EQ(ball->roll_frame, 1.165f);
  ball->roll_frame = 3.9f;
  update_ball();
  EXPECT_NEAR(ball->roll_frame, 0.065, 1e-6);
}

struct wall_case {
  float x, y, direction;
  float x_after, y_after, direction_after;
  float speed_after;
};

// The limits are x -565 to 572 and y -700 to 698, and standing exactly on one counts as a hit. An
// x wall turns direction d into 180 - d and a y wall into -d, without normalising: in the corner
// 30 becomes 150, then -150. Each wall also halves the speed.
TEST_F(BallPhysics, TheOuterWallsHoldTheBallAndReflectIt) {
  const wall_case cases[] = {
      {-570.0f, -705.0f, 30.0f, -565.0f, -700.0f, -150.0f, 0.25f},  // a corner: both walls
      {580.0f, 0.0f, 270.0f, 572.0f, 0.0f, -90.0f, 0.5f},
      {572.0f, 10.0f, 10.0f, 572.0f, 10.0f, 170.0f, 0.5f},
      {571.9f, 10.0f, 10.0f, 571.9f, 10.0f, 10.0f, 1.0f},
      {-565.0f, 0.0f, 200.0f, -565.0f, 0.0f, -20.0f, 0.5f},
      {0.0f, 698.0f, 80.0f, 0.0f, 698.0f, -80.0f, 0.5f},
      {0.0f, 699.0f, -80.0f, 0.0f, 698.0f, 80.0f, 0.5f},
      {0.0f, -699.9f, 250.0f, 0.0f, -699.9f, 250.0f, 1.0f},  // the walls are not symmetric
      {0.0f, -700.0f, 250.0f, 0.0f, -700.0f, -250.0f, 0.5f},
  };
  for (const wall_case& c : cases) {
    ball_at(c.x, c.y, 5.0f, 1.0f, c.direction, 0.1f);
    ball->spin = 2.0f;
    ball->roll_frame = 1.5f;
    in_field_keep();
    EXPECT_EQ(ball->x, c.x_after) << c.x << " " << c.y;
    EXPECT_EQ(ball->y, c.y_after) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(ball->direction, c.direction_after) << c.x << " " << c.y;
    EXPECT_EQ(ball->speed, c.speed_after) << c.x << " " << c.y;
    // The number of walls hit is read back from the halvings. Spin changes sign once per wall, so
    // the corner's two hits leave it at 2.
    const int walls = c.speed_after == 1.0f ? 0 : (c.speed_after == 0.5f ? 1 : 2);
    EXPECT_EQ(ball->spin, walls == 1 ? -2.0f : 2.0f) << "negated at every wall";
    EXPECT_EQ(ball->z, 5.0f);
    EXPECT_EQ(ball->vz, 0.1f);
    EXPECT_EQ(ball->roll_frame, 1.5f);
  }
  EXPECT_TRUE(headless::audio_log().empty());
}

}  // namespace
