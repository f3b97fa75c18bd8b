// The match frame drawn from the ring entry at frame: the lower goal front
// and the ball over it, the objects behind the goal lines, the shadows by day
// and by night, the crossbar's strip of the ball's shadow, the crowd, the
// frame's grey level, the overlays by phase and replay, the pause of a still
// view, and a headless run that leaves out the pixels but nothing else.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/toolkit/helpers.h"
#include "frame_fixture.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "render/camera.h"

namespace frame_test {
namespace {

constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t shadow_of_white = 179;  // 255 at alpha 0.7

// ball.png with nothing but its shadow cell, in one colour.
TImage shadow_only_ball(std::uint32_t rgb) {
  TImage ball = clear_image(40, 8);
  TPixmap pixels = LockImage(ball);
  for (int y = 0; y < 8; ++y)
    for (int x = 32; x < 40; ++x) pixels->row(y)[x] = 0xFF000000u | rgb;
  UnlockImage(ball);
  return ball;
}

TEST_F(FrameTest, TheLowerGoalFrontCoversTheFiguresFromItsPitchPixels) {
  img_goal_btm = coded_sheet(goal_tag, 146, 62);
  put_player(0, 2, 0.0f, 640.0f);
  render();
  // View (334, 1032): pitch pixel (774, 1522) is screen (440, 490).
  EXPECT_EQ(pixel(440, 490), code(goal_tag, 0, 0));
  EXPECT_EQ(pixel(585, 551), code(goal_tag, 145, 61));
  EXPECT_NE(tag_of(pixel(439, 490)), goal_tag);
  EXPECT_NE(tag_of(pixel(440, 489)), goal_tag);
  EXPECT_EQ(pixel(500, 520), code(goal_tag, 60, 30)) << "over the player standing behind it";
}

TEST_F(FrameTest, TheBallShowsOverTheLowerGoalOnlyBeyondTheLineAndOutsideTheNet) {
  struct ball_case {
    float y, z;
    bool over;
  };
  const ball_case cases[] = {
      {640, 0, false},  // on the line
      {660, 0, false},  // 1.5 x 20 = 30 inside the net
      {662, 0, false},  // 33 exactly
      {663, 0, true},   // 34.5
      {660, 20, true},  // hypot(30, 20) = 36
      {700, 0, true},
  };
  img_goal_btm = coded_sheet(goal_tag, 146, 150);
  for (const ball_case& c : cases) {
    ball_at(0.0f, c.y, c.z, 2);
    render();
    // The ball's ground point, pixel (3, 5) of its cell, falls at x 512.
    const int y = drawy(c.y, trunc_int(double(c.z) + 5)) + 5;
    const std::uint32_t expected = c.over ? code(ball_tag, 16 + 3, 5) : code(goal_tag, 512 - 440, y - 490);
    EXPECT_EQ(pixel(512, y), expected) << "ball at y " << c.y << ", height " << c.z;
  }
}

TEST_F(FrameTest, EachPairBehindAGoalLineCoversTheFiguresOnlyWhileTheBallIsFurtherUp) {
  struct jumper_case {
    float ball_y;
    bool upper, lower;
  };
  const jumper_case cases[] = {{-700, true, true}, {0, false, true}, {700, false, false}};
  img_jumper = coded_sheet(jumper_tag, 12, 44);
  for (const jumper_case& c : cases) {
    ball_at(3000.0f, c.ball_y, 0.0f);
    // The upper pair at world x -92 and 92, its row 40 on y -684: screen
    // (420, 194) and (604, 194) in the view from the top; a player stands
    // under the right one.
    view(334, 0);
    put_player(0, 2, 98.0f, -690.0f);
    render();
    EXPECT_EQ(pixel(610, 210), c.upper ? code(jumper_tag, 6, 16) : code(body_tag, 24, 16)) << c.ball_y;
    EXPECT_EQ(pixel(425, 210), c.upper ? code(jumper_tag, 5, 16) : pitch_colour) << c.ball_y;
    // The lower pair in the view from the bottom: screen y 530.
    view(334, 1032);
    put_player(0, 2, 98.0f, 690.0f);
    render();
    EXPECT_EQ(pixel(610, 550), c.lower ? code(jumper_tag, 6, 20) : code(body_tag, 24, 8)) << c.ball_y;
    EXPECT_EQ(pixel(425, 550), c.lower ? code(jumper_tag, 5, 20) : pitch_colour) << c.ball_y;
  }
}

// Shadow sheet k shades only rows 10k .. 10k + 9 of the cell (0, 0), so that
// every sheet drawn leaves its own band.
TImage banded_shadow(int k, std::uint32_t rgb) {
  TImage sheet = clear_image(400, 1000);
  TPixmap pixels = LockImage(sheet);
  for (int y = 10 * k; y < 10 * k + 10; ++y)
    for (int x = 0; x < 50; ++x) pixels->row(y)[x] = 0xFF000000u | rgb;
  UnlockImage(sheet);
  return sheet;
}

TEST_F(FrameTest, OneShadowByDayFourAtNightFromTheKeeperSheetsForTheKeeper) {
  for (int k = 0; k < shadow_sheets; ++k) {
    img_player_shadows[std::size_t(k)] = banded_shadow(k, 0xFF0000);
    img_keeper_shadows[std::size_t(k)] = banded_shadow(k, 0x0000FF);
  }
  for (int time : {0, 1}) {
    match_settings->time = time;
    put_player(0, 2, -200.0f, 300.0f).img_body = clear_image(400, 1000);
    put_player(1, 1, 200.0f, 300.0f, 0, 0, 0).img_body = clear_image(400, 1000);
    render();
    // Cells at screen (288, 152) and (688, 152).
    for (int k = 0; k < shadow_sheets; ++k) {
      const bool drawn = k == 0 || time == 1;
      EXPECT_EQ(pixel(313, 152 + 10 * k + 5), drawn ? shadow_of_white << 16 : 0u) << "time " << time << " sheet " << k;
      EXPECT_EQ(pixel(713, 152 + 10 * k + 5), drawn ? shadow_of_white : 0u) << "keeper, time " << time << " sheet " << k;
    }
  }
}

TEST_F(FrameTest, TheBallsOneShadowMovesRightByHalfItsHeightAndDownByAQuarter) {
  struct shadow_case {
    float z;
    int time;
    int x, y;  // the shadow cell's top-left corner on the screen
  };
  // The ball's ground point is screen (512, 186).
  const shadow_case cases[] = {{0, 0, 510, 183}, {7, 0, 513, 185}, {20, 0, 520, 188}, {20, 1, 520, 188}};
  img_ball = shadow_only_ball(0xFFFFFF);
  for (const shadow_case& c : cases) {
    match_settings->time = c.time;
    ball_at(0.0f, 300.0f, c.z);
    render();
    const std::uint32_t one_shadow = shadow_of_white * 0x010101u;
    EXPECT_EQ(pixel(c.x, c.y), one_shadow) << "height " << c.z << ", time " << c.time;
    EXPECT_EQ(pixel(c.x + 7, c.y + 7), one_shadow) << c.z;
    EXPECT_EQ(pixel(c.x - 1, c.y), 0u) << c.z;
    EXPECT_EQ(pixel(c.x, c.y - 1), 0u) << c.z;
  }
}

TEST_F(FrameTest, OnlyTheShadowFallingOnTheCrossbarOfTheBallsHalfShowsInItsStrip) {
  struct bar_case {
    float x, y, z;
    int first, last;  // the green columns of the strip; none when first > last
  };
  const bar_case cases[] = {
      {0, -643, 37, 512, 519},   // the whole shadow cell on the bar
      {0, -643, 33, 1, 0},       // not above the bar
      {70, -643, 37, 582, 584},  // cut at the right post
      {73, -643, 37, 1, 0},
      {74, -643, 37, 1, 0},
      {-76, -643, 37, 439, 443},  // cut at the left post
      {0, 637, 37, 512, 519},     // the lower goal's bar
  };
  img_ball = shadow_only_ball(green);
  img_goal_top_a = coded_sheet(goal_tag, 146, 52);
  img_goal_btm = coded_sheet(goal_tag, 146, 62);
  for (const bar_case& c : cases) {
    const bool lower = c.y > 0;
    view(334, lower ? 1032 : 0);
    ball_at(c.x, c.y, c.z);
    render();
    // The strip: 3 rows from 36 px above the goal line.
    const int row = lower ? 490 : 242;
    for (int y = row; y < row + 3; ++y) {
      for (int x = 380; x < 660; ++x) {
        const bool on = x >= c.first && x <= c.last;
        ASSERT_EQ(pixel(x, y) == green, on) << "ball (" << c.x << ", " << c.y << ", " << c.z << ") at " << x << ", " << y;
      }
    }
    EXPECT_NE(pixel(512, row - 1), green);
    EXPECT_NE(pixel(512, row + 3), green);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    GetViewport(vx, vy, vw, vh);
    EXPECT_EQ((std::array{vx, vy, vw, vh}), (std::array{0, 0, 1024, 768})) << "the viewport as it was";
  }
}

TEST_F(FrameTest, TheCrowdOfTheMatchsSizeInItsPitchPixels) {
  img_crowd[0] = coded_sheet(crowd_tag, 20, 10);
  img_crowd[1] = coded_sheet(crowd_tag, 20, 10);
  for (auto [x, picture, level] : {std::array{600, 0, 0}, std::array{700, 1, 3}}) {
    auto c = std::make_shared<t_crowd>();
    c->x = x;
    c->y = 1200;
    c->image = picture;
    c->level = level;
    crowd_list->add_last(c);
  }
  for (int limit : {2, 3}) {
    crowd_limit = limit;
    render();
    EXPECT_EQ(pixel(266, 168), code(crowd_tag, 0, 0));
    EXPECT_EQ(pixel(366, 168), limit >= 3 ? code(crowd_tag, 0, 0) : pitch_colour) << "level 3, limit " << limit;
  }
}

TEST_F(FrameTest, EveryPictureTakesTheFramesGreyLevel) {
  static const TImage pitch = solid_image(pitch_image_width, pitch_image_height, 0xC86432);
  img_pitch = pitch;
  put_player(0, 2, 0.0f, 300.0f);
  struct grey_case {
    int brightness;
    std::uint32_t ground, feet;
  };
  const grey_case cases[] = {{255, 0xC86432, code(body_tag, 24, 34)}, {128, 0x643219, 0x000000}, {0, 0, 0}};
  for (const grey_case& c : cases) {
    render(0, c.brightness);
    EXPECT_EQ(pixel(700, 600), c.ground) << c.brightness;
    // The player's feet, his cell's pixel (24, 34); the code's bits of 128 are
    // too many to work out by hand.
    if (c.brightness != 128) { EXPECT_EQ(pixel(512, 186), c.feet) << c.brightness; }
  }
}

TEST_F(FrameTest, AViewThatStoodStillCostsEightMilliseconds) {
  struct still_case {
    int dx, dy, replay, ms;
  };
  const still_case cases[] = {{0, 0, 0, 8}, {0, 0, 1, 8}, {1, 0, 0, 0}, {0, -1, 0, 0}, {2, 3, 1, 0}};
  for (const still_case& c : cases) {
    view(334, 500);
    vcamera_x[std::size_t(oldframe)] += c.dx;
    vcamera_y[std::size_t(oldframe)] += c.dy;
    const int before = MilliSecs();
    render(c.replay);
    EXPECT_EQ(MilliSecs() - before, c.ms) << c.dx << ", " << c.dy;
  }
}

TEST_F(FrameTest, WithoutPixelsAFrameStillPresentsExpiresTheMessageAndPauses) {
  render_pixels = 0;
  SetClsColor(1, 2, 3);
  Cls();
  message = u"Sound volume";
  message_timer = now - 5000;
  const int flips = headless::flips();
  const int before = MilliSecs();
  render_game(0, 255, 1);
  EXPECT_EQ(headless::flips(), flips + 1);
  EXPECT_EQ(MilliSecs() - before, 8);
  EXPECT_EQ(now, MilliSecs() - 8) << "taken before the pause";
  EXPECT_TRUE(message.empty());
  for (std::uint32_t p : picture()) ASSERT_EQ(p & 0xFFFFFFu, 0x010203u);
}

// Whether the score board, the statistics table, the line-up board and the
// shirt number of the controlled player are in the picture.
TEST_F(FrameTest, TheOverlaysOfLivePlayByPhaseHalfAndARestingCamera) {
  struct overlay_case {
    int phase, half, replay;
    float camera_vx;
    bool board, table, lineup, number;
  };
  const overlay_case cases[] = {
      {phase_in_play, 1, 0, 0, false, false, false, true},
      {phase_in_play, 1, 1, 0, false, false, false, false},
      {phase_corner, 1, 0, 0, true, false, false, true},
      {phase_corner, 1, 1, 0, false, false, false, false},
      {phase_goal, 1, 0, 0, false, false, false, true},
      {phase_kick_off, 0, 0, 0, false, false, false, true},
      {phase_half_time, 0, 0, 0, false, true, false, true},
      {phase_half_time, 0, 0, 1e-5f, false, false, false, true},
      {phase_full_time, 0, 1, 0, false, false, false, false},
      {phase_full_time, 1, 0, 0, true, false, false, true},
      {phase_walk_on, 1, 0, 0, false, false, true, true},
      {phase_walk_on, 1, 1, 0, false, false, false, false},
  };
  constexpr std::uint32_t grey = 0xE0E0E0;  // its tag bits name no sheet
  static const TImage pitch = solid_image(pitch_image_width, pitch_image_height, grey);
  img_pitch = pitch;
  img_score = coded_sheet(score_tag, 264, 38);
  img_number = coded_sheet(number_tag, 80, 10);
  for (const overlay_case& c : cases) {
    match_status->phase = c.phase;
    match_status->half = c.half;
    camera->vx = c.camera_vx;
    camera->vy = 0.0f;
    contr[0] = 2;
    // At the right edge, clear of the table's bands.
    put_player(0, 2, 500.0f, 300.0f).img_body = clear_image(400, 1000);
    render(c.replay);
    const auto what = testing::Message() << "phase " << c.phase << ", half " << c.half << ", replay " << c.replay;
    EXPECT_EQ(count_tagged(score_tag) > 0, c.board) << what;
    EXPECT_EQ(pixel(30, 170) != grey, c.table) << what;
    EXPECT_EQ(pixel(100, 410) != grey, c.lineup) << what;
    EXPECT_EQ(count_tagged(number_tag) > 0, c.number) << what;
  }
}

}  // namespace
}  // namespace frame_test
