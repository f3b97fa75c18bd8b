// The shirt number over the controlled player, the match clock and the
// panels' frame.
#include "render/overlays.h"

#include <gtest/gtest.h>

#include <vector>

#include "overlay_fixture.h"

namespace {

using namespace overlay_test;

class Overlays : public OverlayTest {};

// One expected digit and the x of its left edge; the tests read the pixel in the cell's top left
// corner.
struct cell {
  int digit;
  int x;  // relative to the anchor for the number, on the screen for the clock
};

TEST_F(Overlays, ShirtNumberIsCentredOnItsVisibleWidth) {
  struct number_case {
    int number;
    std::vector<cell> cells;
  };
  // A leading 1 moves the next digit on by 6 px and a 2 by 8, so the cells of 11 start at -5 and 1
  // and those of 23 at -7 and 1.
  const number_case cases[] = {
      {7, {{7, -3}}}, {1, {{1, -2}}}, {11, {{1, -5}, {1, 1}}}, {10, {{1, -6}, {0, 0}}}, {23, {{2, -7}, {3, 1}}},
  };
  // World (-446, -518) is screen (400, 400) under the view at (0, 0); the
  // anchor stands 1 px right of it and 40 px above.
  constexpr int anchor_x = 401;
  constexpr int anchor_y = 360;
  for (const number_case& c : cases) {
    SCOPED_TRACE(c.number);
    // The count of tagged pixels covers the whole screen, so the digits of the case before must be
    // gone.
    Cls();
    auto p = put_player(1, 4, c.number, u"Kade");
    p->x = -446.0f;
    p->y = -518.0f;
    contr[1] = 4;
    draw_number(1, 4);
    for (const cell& d : c.cells) EXPECT_EQ(pixel(anchor_x + d.x, anchor_y), code(number_tag, 8 * d.digit, 0)) << d.x;
    // From the left edge of the first cell to the right edge of the last. For 11 that is 1 + 8 + 5
    // = 14 px, not 16, because the cells overlap by two columns and a screen pixel counts once;
    // ten rows make 140.
    const int drawn_width = c.cells.back().x + 8 - c.cells.front().x;
    EXPECT_EQ(count_tagged(number_tag), drawn_width * 10) << "nothing but the digits' cells";
  }
}

TEST_F(Overlays, ShirtNumberStandsOverTheControlledPlayer) {
  put_player(0, 2, 7, u"Kade");
  auto controlled = put_player(0, 9, 9, u"Orr");
  controlled->x = -446.0f;
  controlled->y = -518.0f;
  // The slot passed to draw_number differs from the controlled one, so the test tells apart where
  // the number comes from (slot 2) and where it is drawn (slot 9).
  contr[0] = 9;
  draw_number(0, 2);
  EXPECT_EQ(pixel(401 - 3, 360), code(number_tag, 8 * 7, 0)) << "the slot's number at the controlled player";
}

TEST_F(Overlays, ClockShowsTheWholeMinutesWithoutLeadingZeros) {
  struct clock_case {
    // The carried time comes off the clock before the minutes are counted: 93'000 - 3'000 = 90'000
    // ms, which shows 45.
    int half, clock, carried;
    std::vector<cell> cells;  // empty: no clock at all
  };
  // A 3-minute match: 2000 ms a minute.
  const clock_case cases[] = {
      {1, 10'000, 0, {{5, 34}}},
      {1, 90'000, 0, {{4, 22}, {5, 34}}},
      {1, 200'000, 0, {{1, 10}, {0, 22}, {0, 34}}},
      {1, 179'999, 0, {{8, 22}, {9, 34}}},
      {1, 1'999, 0, {{0, 34}}},
      {2, 93'000, 3'000, {{4, 22}, {5, 34}}},
      {4, 10'000, 0, {{5, 34}}},
      {0, 90'000, 0, {}},
      {5, 90'000, 0, {}},
  };
  // Ninety minutes in 180'000 ms give the 2000 ms a minute. Part minutes are dropped: 179'999
  // shows 89 and 1'999 shows 0.
  match_status->length = 180'000;
  for (const clock_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "half " << c.half << " clock " << c.clock);
    Cls();
    match_status->half = c.half;
    match_status->clock = c.clock;
    match_status->carried = c.carried;
    draw_time();
    if (c.cells.empty()) {
      EXPECT_EQ(count_tagged(time_tag), 0);
      continue;
    }
    // The clock is set from the right: units at x = 34, tens at 22, hundreds at 10, in steps of
    // the 12-px cell. The sheet holds the ten digits side by side, so digit d starts at 12 * d.
    for (const cell& d : c.cells) EXPECT_EQ(pixel(d.x, 22), code(time_tag, 12 * d.digit, 0)) << d.x;
    EXPECT_EQ(pixel(46, 22), code(time_tag, 120, 0)) << "the minute mark";
    // Each digit covers 12 x 20 px and the mark the remaining 48 columns of the sheet, 168 - 120.
    // A clock of 45 gives 480 + 960 = 1440 tagged pixels, and a leading zero would add 240.
    EXPECT_EQ(count_tagged(time_tag), int(c.cells.size()) * 12 * 20 + 48 * 20);
  }
}

TEST_F(Overlays, NoClockBeforeTheMatchHasALength) {
  match_status->half = 1;
  match_status->clock = 1000;
  // Without a length there is no duration of a minute to count by, so even a running clock in the
  // first half draws nothing.
  match_status->length = 0;
  draw_time();
  EXPECT_EQ(count_tagged(time_tag), 0);
}

TEST_F(Overlays, FrameHasShortOuterRowsAndReachesOnePixelBeyondItsSize) {
  SetColor(255, 255, 255);
  draw_frame(100, 100, 20, 20);
  const auto lit = [](int x, int y) { return pixel(x, y) == 0xFFFFFFu; };
  // A size of 20 at 100 covers pixels 100 to 121. The loop starts and ends five pixels further
  // out, so it also sees a row that is too long.
  for (int i = 95; i <= 126; ++i) {
    const bool outer = i >= 105 && i <= 116;
    EXPECT_EQ(lit(i, 100), outer) << "outer top row at x " << i;
    EXPECT_EQ(lit(i, 121), outer) << "outer bottom row at x " << i;
    EXPECT_EQ(lit(100, i), outer) << "outer left column at y " << i;
    EXPECT_EQ(lit(121, i), outer) << "outer right column at y " << i;
    const bool inner = i >= 103 && i <= 118;
    EXPECT_EQ(lit(i, 101), inner) << "inner top row at x " << i;
    EXPECT_EQ(lit(i, 120), inner) << "inner bottom row at x " << i;
    EXPECT_EQ(lit(101, i), inner) << "inner left column at y " << i;
    EXPECT_EQ(lit(120, i), inner) << "inner right column at y " << i;
  }
  // Each corner: an L of two 4-px strokes with a pixel in its bend.
  for (int x : {102, 103, 104, 105}) EXPECT_TRUE(lit(x, 102) && lit(x, 119)) << x;
  // The strokes at the right end mirror those at the left: 102 to 105 becomes 116 to 119, as 221 -
  // x.
  for (int x : {116, 117, 118, 119}) EXPECT_TRUE(lit(x, 102) && lit(x, 119)) << x;
  for (int y : {102, 103, 104, 105}) EXPECT_TRUE(lit(102, y) && lit(119, y)) << y;
  for (int y : {116, 117, 118, 119}) EXPECT_TRUE(lit(102, y) && lit(119, y)) << y;
  EXPECT_TRUE(lit(103, 103) && lit(118, 103) && lit(103, 118) && lit(118, 118));
  EXPECT_FALSE(lit(104, 104) || lit(117, 104) || lit(104, 117) || lit(117, 117)) << "the inside stays clear";
  const headless::Frame f = headless::framebuffer();
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (x < 100 || x > 121 || y < 100 || y > 121) {
        // Asserting stops at the first stray pixel instead of reporting each of the many outside
        // the frame.
        ASSERT_EQ(f.rgb(x, y), 0u) << x << "," << y;
      }
}

TEST_F(Overlays, FrameDrawsInTheCallersColourAndLeavesIt) {
  SetColor(0, 25, 0);
  draw_frame(10, 10, 40, 30);
  // With the frame at x = 10 and 40 wide, the short outer top row runs from 15 to 46, so (20, 10)
  // lies on it. The 25 of the green channel reads back as 0x19.
  EXPECT_EQ(pixel(20, 10), 0x001900u);
  int r = 0, g = 0, b = 0;
  GetColor(r, g, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 25);
  EXPECT_EQ(b, 0);
}

}  // namespace
