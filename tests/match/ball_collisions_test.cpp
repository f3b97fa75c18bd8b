// The ball against the posts, the crossbar and their joint (in that
// priority), the corner flags and the jumpers; their sounds wait for a free
// bounce channel, and only the woodwork counts as a shot.
#include <cmath>
#include <utility>

#include "ball_players_fixture.h"
#include "match/ball_collisions.h"
#include "match/match_loop.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"

namespace {

using BallCollisions = BallPlayersFixture;

// For end 1 the post's centre is at y 641 with a reach of 5, so a ball at y 637 on the post's own
// x is a square hit, 4 from the centre. Both ends and both posts are run to show that the geometry
// mirrors.
TEST_F(BallCollisions, AGroundBallStraightAtAPostComesBackAtHalfSpeed) {
  for (const int end : {1, -1}) {
    for (const float post : {-71.0f, 71.0f}) {
      ball_moved(post, 634.5f * end, post, 637.0f * end, 0.0f);
      ball->speed = 0.6f;
      ball->direction = 90.0f * end;
      ball->spin = 2.0f;
      ball->vz = 0.05f;
      EXPECT_EQ(goal_woods(end), 1) << end << " " << post;
      EXPECT_FLOAT_EQ(ball->speed, 0.3f);
      // Adding 720 before Mod brings negative angles into 0 to 360, so -90 and 270 compare equal
      // whichever form is stored.
      EXPECT_NEAR(Mod(double(ball->direction) + 720.0, 360.0), end > 0 ? 270.0 : 90.0, 1e-4) << end << " " << post;
      EXPECT_EQ(ball->x, post) << "back where it was";
      EXPECT_EQ(ball->y, 634.5f * end);
      EXPECT_EQ(ball->spin, 0.0f);
      EXPECT_EQ(ball->vz, 0.05f) << "a post leaves the height alone";
    }
  }
}

struct wood_case {
  float x, y, z;
  int hit;
  const char* what;
};

// The rows sit on either side of each limit. They fit a bar centred at y 640 and height 33, also
// with a reach of 5: at y 645 and height 36 the distance is sqrt(25 + 9) = 5.83, and at y 634 and
// height 32 it is sqrt(36 + 1) = 6.08, both misses.
TEST_F(BallCollisions, WhatTheWoodworkReaches) {
  const wood_case cases[] = {
      {-71.0f, 645.0f, 35.0f, 1, "a post up to height 35"},
      {-71.0f, 645.0f, 36.0f, 0, "over the post, clear of the bar"},
      {-71.0f, 646.0f, 0.0f, 1, "5 from the post's centre"},
      {-71.0f, 646.01f, 0.0f, 0, "beyond 5"},
      {0.0f, 640.0f, 38.0f, 1, "5 above the bar"},
      {0.0f, 640.0f, 38.01f, 0, "higher"},
      {0.0f, 634.0f, 32.0f, 0, "in front of the bar, under it"},
      {0.0f, 500.0f, 0.0f, 0, "midfield"},
      {0.0f, -640.0f, 33.0f, 0, "the other end's bar"},
  };
  for (const wood_case& c : cases) {
    // The ball moves along y only. A hit would put y back to c.y - 0.2, so an unchanged y proves a
    // miss.
    ball_moved(c.x, c.y - 0.2f, c.x, c.y, c.z);
    ball->speed = 0.2f;
    ball->direction = 90.0f;
    EXPECT_EQ(goal_woods(1), c.hit) << c.what;
    if (c.hit == 0) {
      EXPECT_EQ(ball->y, c.y) << c.what << ": untouched";
    }
  }
}

TEST_F(BallCollisions, AShotRisingIntoTheBarComesDownAtHalfItsVerticalSpeed) {
  ball_moved(0.0f, 640.0f, 0.0f, 640.0f, 30.0f);
  // ball_moved gives both heights the same value, so the climb of 0.3 that matches vz is set by
  // hand.
  ball->prev_z = 29.7f;
  ball->vz = 0.3f;
  ball->spin = 4.0f;
  EXPECT_EQ(goal_woods(1), 1);
  EXPECT_NEAR(ball->vz, -0.15, 1e-6);
  EXPECT_NEAR(ball->speed, 0.0, 1e-6);
  EXPECT_EQ(ball->z, 29.7f) << "back to its height before the sub-step";
  EXPECT_EQ(ball->spin, 0.0f);
}

TEST_F(BallCollisions, ABallSkimmingTheBarKeepsItsAcrossSpeedAndHalvesItsAlongSpeed) {
  ball_moved(9.75f, 639.75f, 10.0f, 640.0f, 38.0f);
  // This is the length of the move (0.25, 0.25), so speed and positions agree. The ball is
  // straight above the bar's centre with no vertical speed to turn round, so the y part only drops
  // to 0.125, sign kept, and the direction becomes about 26.6 degrees.
  ball->speed = float(std::sqrt(0.125));
  ball->vz = 0.0f;
  EXPECT_EQ(goal_woods(1), 1);
  EXPECT_NEAR(ball->speed, std::hypot(0.25, 0.125), 1e-6) << "x speed 0.25, y speed 0.25 halved";
  EXPECT_NEAR(ball->direction, ATan2(0.125, 0.25), 1e-4);
  EXPECT_NEAR(ball->vz, 0.0, 1e-6);
  EXPECT_EQ(ball->x, 10.0f) << "the bar keeps the new x";
  EXPECT_EQ(ball->y, 639.75f);
  EXPECT_EQ(ball->z, 38.0f);
}

TEST_F(BallCollisions, AJointHitReversesTheAlongMotion) {
  const double theta = 80.0;
  const float x = 70.0f;
  const float y = 637.0f;
  // The earlier place is built from the angle, so the move has length 0.5 at 80 degrees and
  // matches speed and direction. The joint keeps the x part's sign and reverses y, which turns 80
  // into 280, and it restores x where the bar would not.
  ball_moved(float(x - 0.5 * Cos(theta)), float(y - 0.5 * Sin(theta)), x, y, 33.0f);
  ball->speed = 0.5f;
  ball->direction = 80.0f;
  ball->spin = -3.0f;
  EXPECT_EQ(goal_woods(1), 1);
  EXPECT_NEAR(ball->direction, 280.0, 0.01);
  EXPECT_FLOAT_EQ(ball->speed, 0.25f);
  EXPECT_EQ(ball->spin, 0.0f);
  EXPECT_EQ(ball->x, ball->prev_x);
  EXPECT_EQ(ball->y, ball->prev_y);
}

TEST_F(BallCollisions, TheBarComesBeforeThePostsAndTheJointBeforeTheBar) {
  // Within reach of the left post and of the bar: the bar keeps the new x, a
  // post would have put it back.
  ball_moved(-71.3f, 640.5f, -71.0f, 641.0f, 33.0f);
  ball->speed = 0.5f;
  EXPECT_EQ(goal_woods(1), 1);
  EXPECT_EQ(ball->x, -71.0f);
  EXPECT_EQ(ball->y, 640.5f);

  // The bar's ends are open: at x 73 only the post is met.
  for (const auto& [x, x_after] : {std::pair{72.9f, 72.9f}, std::pair{73.0f, 72.8f}}) {
    ball_moved(72.8f, 639.8f, x, 640.0f, 33.0f);
    ball->speed = 0.2f;
    // Either part returns 1, so only x tells them apart: the bar leaves 72.9 as it is, the post
    // puts 73.0 back to 72.8.
    EXPECT_EQ(goal_woods(1), 1) << x;
    EXPECT_EQ(ball->x, x_after) << x;
  }

  // In front of the line and near the post's top: the joint, though the bar
  // is within reach as well.
  ball_moved(69.0f, 636.0f, 70.0f, 637.0f, 34.0f);
  ball->speed = 0.5f;
  EXPECT_EQ(goal_woods(1), 1);
  // The move (1, 1) runs at 45 degrees, and reversing its y part gives 315.
  EXPECT_NEAR(ball->direction, 315.0, 1e-3) << "the joint's reflection, not the bar's";
  EXPECT_EQ(ball->x, 69.0f);
}

TEST_F(BallCollisions, TheWoodworkSoundsOnlyWhileTheBounceChannelIsFree) {
  give_bounce_a_sample();
  match_settings->sound_volume = 6;
  auto hit_the_post = [] {
    ball_moved(-71.0f, 634.5f, -71.0f, 637.0f, 0.0f);
    ball->speed = 0.6f;
    return goal_woods(1);
  };
  EXPECT_EQ(hit_the_post(), 1);
  ASSERT_EQ(bounce_plays().size(), 1u);
  EXPECT_NEAR(bounce_plays()[0], 0.6, 1e-6);

  headless::clear_audio_log();
  EXPECT_EQ(hit_the_post(), 1) << "the same physics";
  EXPECT_FLOAT_EQ(ball->speed, 0.3f);
  EXPECT_TRUE(bounce_plays().empty()) << "silent while the sample plays";

  // The sample lasts 1000 ms, so 1100 ms frees the channel. The log held no bounce before this
  // hit, so a count of one belongs to it.
  platform::advance_clock(1100);
  EXPECT_EQ(hit_the_post(), 1);
  EXPECT_EQ(bounce_plays().size(), 1u) << "the sample has ended";

  headless::clear_audio_log();
  // The channel must be free again, or the silence could come from the busy channel instead of the
  // audio setting.
  platform::advance_clock(1100);
  settings->audio = 0;
  EXPECT_EQ(hit_the_post(), 1);
  EXPECT_TRUE(headless::audio_log().empty());
}

TEST_F(BallCollisions, CornerFlagsTurnTheBallBackAtThreeTenthsOfItsSpeed) {
  match_settings->sound_volume = 6;
  ball_moved(504.0f, 640.0f, 506.0f, 640.0f, 21.0f);
  ball->speed = 1.0f;
  ball->spin = 1.0f;
  EXPECT_EQ(collision_flagposts(1), 0) << "flags report nothing";
  EXPECT_FLOAT_EQ(ball->speed, 0.3f);
  EXPECT_NEAR(ball->direction, 180.0, 1e-4);
  EXPECT_EQ(ball->x, 504.0f);
  EXPECT_EQ(ball->spin, 0.0f);
  ASSERT_EQ(bounce_plays().size(), 1u);
  EXPECT_NEAR(bounce_plays()[0], 0.3, 1e-6) << "half the woodwork's volume";

  ball_moved(504.0f, 640.0f, 506.0f, 640.0f, 21.5f);
  ball->speed = 1.0f;
  collision_flagposts(1);
  EXPECT_EQ(ball->x, 506.0f) << "above the flag";

  // At rest against the flag at the other end: no speed to keep, and the
  // direction mirrored from a motion angle of 0.
  ball_moved(-508.0f, -640.0f, -508.0f, -640.0f, 0.0f);
  ball->speed = 0.0f;
  collision_flagposts(-1);
  EXPECT_EQ(ball->speed, 0.0f);
  EXPECT_NEAR(ball->direction, 180.0, 1e-4);

  ball_moved(504.0f, -640.0f, 506.0f, -640.0f, 0.0f);
  ball->speed = 1.0f;
  collision_flagposts(1);
  EXPECT_EQ(ball->speed, 1.0f) << "only the flags of the end asked for";
}

TEST_F(BallCollisions, JumpersStandBehindTheGoalLines) {
  for (const int end : {1, -1}) {
    for (const float x : {-92.0f, 92.0f}) {
      ball_moved(x, 678.0f * end, x, 680.0f * end, 42.0f);
      ball->speed = 0.5f;
      EXPECT_EQ(collision_jumpers(end), 0);
      EXPECT_FLOAT_EQ(ball->speed, 0.15f) << end << " " << x;
      EXPECT_NEAR(Mod(double(ball->direction) + 720.0, 360.0), end > 0 ? 270.0 : 90.0, 1e-4);
      EXPECT_EQ(ball->y, 678.0f * end);
    }
  }
  ball_moved(92.0f, 678.0f, 92.0f, 680.0f, 42.5f);
  ball->speed = 0.5f;
  collision_jumpers(1);
  EXPECT_EQ(ball->speed, 0.5f) << "over the jumper";
}

TEST_F(BallCollisions, InOpenPlayTheWoodworkCountsAShotAndAFlagDoesNot) {
  match_status->phase = phase_in_play;
  team_side = 1;
  ball_moved(-71.0f, 634.5f, -71.0f, 637.0f, 0.0f);
  ball->speed = 0.6f;
  end_block(1);
  EXPECT_EQ(stats[0]->shots, 1) << "side 0 attacks the end at +y";
  EXPECT_EQ(stats[1]->shots, 0);
  EXPECT_EQ(stats[0]->goals, 0);

  ball_moved(504.0f, -640.0f, 506.0f, -640.0f, 0.0f);
  ball->speed = 1.0f;
  end_block(-1);
  EXPECT_FLOAT_EQ(ball->speed, 0.3f) << "the flag was hit";
  // With team_side 1, side 1 attacks the end at -y, so a shot counted for the flag would show
  // here.
  EXPECT_EQ(stats[1]->shots, 0);
}

}  // namespace
