/*
 * Draws three small overlays straight to the screen, cutting digits from image sheets and building
 * the panel frame from lines and points. draw_number follows a player through the camera's drawx
 * and drawy, while the clock has a fixed place and draw_frame takes screen coordinates from its
 * caller. None of them sets a colour, so they use whatever the caller left in force.
 */
#include "render/overlays.h"

#include <cstddef>
#include <cstdint>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/image_helpers.h"
#include "platform/gfx/draw.h"
#include "render/camera.h"
#include "render/render_globals.h"

namespace {

// number.png: digit d in the 8 x 10 cell at x = 8d. The visible digits are
// 6 px wide, a 1 only 4, and stand 2 px apart.
constexpr int number_cell_w = 8;
constexpr int number_cell_h = 10;
constexpr int number_digit_w = 6;
constexpr int number_one_w = 4;
constexpr int number_gap = 2;
// The number floats 1 px right of and 40 px above the player's own point.
constexpr int number_offset_x = -1;
constexpr int number_offset_y = 40;

// time.png: digit d in the 12 x 20 cell at x = 12d, the minute mark 48 x 20
// at x = 120.
constexpr int clock_cell_w = 12;
constexpr int clock_cell_h = 20;
constexpr int clock_suffix_sx = 120;
constexpr int clock_suffix_w = 48;
constexpr int clock_y = 22;
constexpr int clock_hundreds_x = 10;
constexpr int clock_tens_x = 22;
constexpr int clock_units_x = 34;
constexpr int clock_suffix_x = 46;
constexpr int minutes_per_match = 90;
constexpr int first_clock_half = 1;
constexpr int last_clock_half = 4;

int number_width(int digit) { return digit == 1 ? number_one_w : number_digit_w; }

void draw_number_digit(int digit, int x, int y) {
  draw_image_rect(img_number, x, y, number_cell_w * digit, 0, number_cell_w, number_cell_h, 0);
}

void draw_clock_digit(int digit, int x) {
  draw_image_rect(img_time, x, clock_y, clock_cell_w * digit, 0, clock_cell_w, clock_cell_h, 0);
}

void line(int x1, int y1, int x2, int y2) { DrawLine(float(x1), float(y1), float(x2), float(y2)); }

}  // namespace

int draw_number(int side, int slot) {
  const auto& shown = player[std::size_t(side)][std::size_t(slot)];
  // The digits are those of the player in slot, but the place is that of the side's controlled
  // player. Nothing is drawn unless both exist.
  const auto& controlled = player[std::size_t(side)][std::size_t(contr[std::size_t(side)])];
  if (!shown || !controlled) return 0;
  const int n = shown->number;
  const int u = n % 10;
  const int t = ((n - u) / 10) % 10;
  const int ax = drawx(controlled->x, number_offset_x);
  const int ay = drawy(controlled->y, number_offset_y);
  const int wu = number_width(u);
  const int wt = number_width(t);
  if (t <= 0) {
    draw_number_digit(u, ax - wu / 2, ay);
  } else {
    // Number 17 has widths 4 and 6 and a gap of 2, 12 px in all, so the 1 starts at ax - 6 and the
    // 7 at ax.
    const int left = ax - (wu + number_gap + wt) / 2;
    draw_number_digit(t, left, ay);
    draw_number_digit(u, left + wt + number_gap, ay);
  }
  return 0;
}

int draw_time() {
  const t_match_status& s = *match_status;
  // Outside the halves, and before a match has a length, there is no clock.
  if (s.half < first_clock_half || s.half > last_clock_half || s.length <= 0) return 0;
  // Match time scaled to 90 minutes: half of length gives 45. The product is formed in 64 bits
  // because the clock times 90 can pass the range of int, and the length check above keeps the
  // divisor from being 0.
  const int m = int((std::int64_t(s.clock) - s.carried) * minutes_per_match / s.length);
  const int u = m % 10;
  const int t = ((m - u) / 10) % 10;
  const int h = ((m - 10 * t - u) / 100) % 10;
  // Minute 105 draws its tens digit 0 because a hundreds digit precedes it, while minute 5 draws
  // the units alone. Each digit keeps its fixed column, so the units never shift.
  if (h > 0) {
    draw_clock_digit(h, clock_hundreds_x);
    draw_clock_digit(t, clock_tens_x);
  } else if (t > 0) {
    draw_clock_digit(t, clock_tens_x);
  }
  draw_clock_digit(u, clock_units_x);
  draw_image_rect(img_time, clock_suffix_x, clock_y, clock_suffix_sx, 0, clock_suffix_w, clock_cell_h, 0);
  return 0;
}

int draw_frame(int x, int y, int w, int h) {
  // The border is two lines thick with rounded corners, and its outer right and bottom lines lie
  // at r + 1 and b + 1. With x = 10 and w = 100 it therefore reaches from 10 to 111. The inside is
  // not filled.
  const int r = x + w;
  const int b = y + h;
  line(x + 5, y, r - 4, y);
  line(x + 3, y + 1, r - 2, y + 1);
  line(x + 2, y + 2, x + 5, y + 2);
  line(x + 2, y + 2, x + 2, y + 5);
  Plot(float(x + 3), float(y + 3));
  line(r - 4, y + 2, r - 1, y + 2);
  line(r - 1, y + 2, r - 1, y + 5);
  Plot(float(r - 2), float(y + 3));
  line(x, y + 5, x, b - 4);
  line(x + 1, y + 3, x + 1, b - 2);
  line(r, y + 3, r, b - 2);
  line(r + 1, y + 5, r + 1, b - 4);
  line(x + 2, b - 4, x + 2, b - 1);
  line(x + 2, b - 1, x + 5, b - 1);
  Plot(float(x + 3), float(b - 2));
  line(r - 1, b - 4, r - 1, b - 1);
  line(r - 4, b - 1, r - 1, b - 1);
  Plot(float(r - 2), float(b - 2));
  line(x + 3, b, r - 2, b);
  line(x + 5, b + 1, r - 4, b + 1);
  return 0;
}
