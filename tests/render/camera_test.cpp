// The match view: the world-to-screen mapping, the edges of the screen, the
// clamps for every display size, holding, following and panning.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "render/camera.h"

namespace {

// The camera and the drawing functions work on globals, so SetUp gives each test a fresh camera
// and ball, a 1024 x 768 screen and a view corner of (0, 0) for the current frame.
class Camera : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_w = 1024;
    screen_h = 768;
    camera = std::make_shared<t_camera>();
    ball = std::make_shared<t_ball>();
    // The two frame numbers must differ: the hold mode reads the entry at oldframe, while the
    // mapping uses the one at frame.
    oldframe = 10;
    frame = 11;
    vcamera_x[std::size_t(frame)] = 0;
    vcamera_y[std::size_t(frame)] = 0;
  }
  // The view's centre in world x for the camera as it stands.
  static double centre_x() { return (double(camera->x) - 846) + screen_w / 2; }
};

TEST_F(Camera, WorldToScreen) {
  // The corner is chosen so that the world origin lands mid-screen: 846 - 512 = 334, and drawx(0)
  // is then 846 - 334 = 512.
  vcamera_x[std::size_t(frame)] = 846 - screen_w / 2;
  vcamera_y[std::size_t(frame)] = 918 - screen_h / 2;
  EXPECT_EQ(drawx(0.0f, 0), screen_w / 2) << "the centre spot mid-screen";
  EXPECT_EQ(drawy(0.0f, 0), screen_h / 2);
  // 0.5 goes to 1 and -0.5 to -1, two pixels apart. Truncation would give 0 and rounding half up
  // would give 1.
  EXPECT_EQ(drawx(0.5f, 0) - drawx(-0.5f, 0), 2) << "halves round away from zero";
  EXPECT_EQ(drawy(-2.5f, 0), screen_h / 2 - 3);
  EXPECT_EQ(drawx(10.0f, 24), screen_w / 2 + 10 - 24) << "the hot spot";
}

TEST_F(Camera, TheRightAndBottomEdgesAreOnTheScreen) {
  // View at (0, 0): world x 178 maps to screen x 1024, world y -150 to 768.
  EXPECT_EQ(out_of_screen(178, -150), 0);
  // 179 + 846 = 1025 is the first column outside, because column 1024, equal to the width, still
  // counts as on the screen.
  EXPECT_EQ(out_of_screen(179, 0), 1);
  EXPECT_EQ(out_of_screen(0, -149), 1);
  EXPECT_EQ(out_of_screen(-846, -918), 0) << "the top-left corner";
  EXPECT_EQ(out_of_screen(-847, 0), 1) << "screen x -1";
  EXPECT_EQ(out_of_screen(0, -919), 1);
}

// The free range ends at 1700 - width in every row, for example 1700 - 1024 = 676. The restricted
// range is narrower up to 1280 and equals the free one at 1600 and 1680.
struct width_case {
  int width, lo, hi, restricted_lo, restricted_hi;
};

TEST_F(Camera, HorizontalClampForEveryDisplayWidth) {
  const width_case cases[] = {
      {640, 0, 1060, 256, 796},  {800, 0, 900, 236, 656}, {1024, 0, 676, 208, 460},
      {1280, 0, 420, 176, 236}, {1600, 0, 100, 0, 100},  {1680, 0, 20, 0, 20},
  };
  // A mode that neither follows nor pans does not move the camera by itself, so only the clamp can
  // change the position.
  constexpr int any_other_mode = 3;
  for (const width_case& c : cases) {
    screen_w = c.width;
    for (int restricted : {0, 1}) {
      const int lo = restricted ? c.restricted_lo : c.lo;
      const int hi = restricted ? c.restricted_hi : c.hi;
      camera->x = -5000.0f;
      EXPECT_EQ(camerax(any_other_mode, 0, 0, restricted), float(lo)) << c.width << " restricted " << restricted;
      // The call before stored its clamped result in the camera, so the position has to be set
      // again for the other edge.
      camera->x = 5000.0f;
      EXPECT_EQ(camerax(any_other_mode, 0, 0, restricted), float(hi)) << c.width << " restricted " << restricted;
      EXPECT_EQ(camera->x, float(hi)) << "the camera keeps the clamped edge";
      camera->x = float(lo + 1);
      EXPECT_EQ(camerax(any_other_mode, 0, 0, restricted), float(lo + 1)) << "inside the range nothing moves";
    }
  }
}

TEST_F(Camera, VerticalClampForEveryDisplayHeight) {
  const int heights[] = {400, 480, 600, 768, 960, 1024, 1050, 1200};
  // The upper limit is 1800 - height in every entry, for example 1800 - 768 = 1032.
  const int highest[] = {1400, 1320, 1200, 1032, 840, 776, 750, 600};
  for (int i = 0; i < 8; ++i) {
    screen_h = heights[i];
    camera->y = -1.0f;
    EXPECT_EQ(cameray(3, 0, 0), 0.0f) << heights[i];
    camera->y = 3000.0f;
    EXPECT_EQ(cameray(3, 0, 0), float(highest[i])) << heights[i];
  }
}

TEST_F(Camera, HoldReturnsThePreviousEntryAndTouchesNothing) {
  vcamera_x[std::size_t(oldframe)] = 321;
  vcamera_y[std::size_t(oldframe)] = 654;
  camera->x = 5000.0f;  // outside every range: a hold does not clamp
  camera->vx = 1.5f;
  ball->x = 300.0f;
  ball->speed = 1.0f;
  // The second call would give another result if the first had altered the camera or the stored
  // entries.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(camerax(camera_hold, 1, 0, 1), 321.0f);
    EXPECT_EQ(cameray(camera_hold, 1, 0), 654.0f);
  }
  EXPECT_EQ(camera->x, 5000.0f);
  EXPECT_EQ(camera->vx, 1.5f);
}

TEST_F(Camera, FollowingPullsOnlyOutsideTheDeadZone) {
  ball->x = 0.0f;
  // The aim point 9 units from the view's centre: only the inertia (none
  // here) moves the view.
  camera->x = float(846 - screen_w / 2 - 9);
  // Guards the setup: 325 - 846 + 512 = -9, one unit short of the distance at which the pull
  // begins.
  ASSERT_EQ(centre_x(), -9.0);
  EXPECT_EQ(camerax(camera_follow, 1, 0, 0), float(846 - screen_w / 2 - 9));
  // At 10 units the pull (speed + 1) / 60 x sqrt(10) is added.
  const float start = float(846 - screen_w / 2 - 10);
  camera->x = start;
  // The comparison is exact, so the sum repeats the same mix of types: 1/60 is rounded to float
  // first and then used as a double. The step is about 0.105 units.
  const float expected = float(double(start) + double(1.0f / 60.0f) * 2 * std::sqrt(10.0));
  EXPECT_EQ(camerax(camera_follow, 1, 0, 0), expected);
  camera->x = start;
  EXPECT_EQ(camerax(camera_follow, 0, 0, 0), float(double(start) + double(1.0f / 60.0f) * std::sqrt(10.0)))
      << "speed 0 pulls half as hard";
}

TEST_F(Camera, FollowingLooksAheadAlongTheBallAndCarriesInertia) {
  ball->speed = 0.5f;
  ball->direction = 0.0f;
  // A non-zero start value, so that the later reset to 0 can be seen.
  camera->look_ahead_y = 20;
  camera->x = 300.0f;
  camera->y = 500.0f;
  camerax(camera_follow, 1, 0, 0);
  EXPECT_EQ(camera->look_ahead_x, 51) << "trunc(1024 / 20)";
  // The inertia eases towards the ball's speed along x: 0 + 1/120 x |0 - 0.5|.
  EXPECT_EQ(camera->vx, float(double(1.0f / 120.0f) * 0.5));
  cameray(camera_follow, 1, 0);
  EXPECT_EQ(camera->look_ahead_y, 0) << "a ball along +x resets the vertical look-ahead";

  // Along -x the look-ahead is negative and the inertia eases that way.
  ball->direction = 180.0f;
  // Clears the inertia of the previous call, so that the step to the left starts from zero and
  // mirrors the one to the right.
  camera->vx = 0.0f;
  camerax(camera_follow, 1, 0, 0);
  EXPECT_EQ(camera->look_ahead_x, -51);
  EXPECT_EQ(camera->vx, float(-double(1.0f / 120.0f) * 0.5));
  ball->direction = 0.0f;

  // Faster than the ball: the velocity decays by 119/120.
  camera->vx = 2.0f;
  camerax(camera_follow, 1, 0, 0);
  // The ball moves at 0.5 along x, slower than the view's 2.0, which gives 2 x 119 / 120, about
  // 1.983.
  EXPECT_EQ(camera->vx, float(2.0 * double(119.0f / 120.0f)));

  // A stopped ball keeps the look-aheads.
  ball->speed = 0.0f;
  camera->look_ahead_x = -7;
  camera->look_ahead_y = 9;
  camerax(camera_follow, 1, 0, 0);
  cameray(camera_follow, 1, 0);
  EXPECT_EQ(camera->look_ahead_x, -7);
  EXPECT_EQ(camera->look_ahead_y, 9);
}

TEST_F(Camera, PanningMovesTowardsAnyTargetWithoutDeadZone) {
  camera->x = 300.0f;
  // 300 - 846 + 512 = -34, the world x at the middle of the view. It is a whole number, so the
  // cast loses nothing.
  const int centre = int(centre_x());
  EXPECT_EQ(camerax(camera_pan, 1, centre, 0), 300.0f) << "a target at the centre";
  // The pull is (speed + 1) / 60 x sqrt(distance), here 2 / 60 x 1. Following would not move at
  // this distance.
  EXPECT_EQ(camerax(camera_pan, 1, centre + 1, 0), float(300.0 + double(1.0f / 60.0f) * 2)) << "one unit away";
  camera->y = 400.0f;
  const int y_centre = int((400.0 - 918) + screen_h / 2);
  // Speed 2 gives the factor 3 and a distance of 4 gives the root 2, so the view moves 0.1 up, to
  // about 399.9.
  EXPECT_EQ(cameray(camera_pan, 2, y_centre - 4), float(400.0 - double(1.0f / 60.0f) * 3 * 2));
  camera->vx = 0.25f;
  camera->look_ahead_x = 12;
  camerax(camera_pan, 1, -400, 0);
  EXPECT_EQ(camera->vx, 0.25f) << "panning leaves the velocity";
  EXPECT_EQ(camera->look_ahead_x, 12);
}

}  // namespace
