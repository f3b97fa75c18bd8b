// Pixels, lines and filled rectangles in the current colour.
#include <algorithm>
#include <cstdlib>

#include "platform/gfx/render_internal.h"

using namespace platform::gfx;

namespace {

void fill_rect(int x0, int y0, int x1, int y1) {
  Rect c = clip_rect();
  x0 = std::max(x0, c.x0);
  y0 = std::max(y0, c.y0);
  x1 = std::min(x1, c.x1);
  y1 = std::min(y1, c.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const DrawState& s = draw_state();
  for (int y = y0; y < y1; ++y) fill_span(framebuffer_at(x0, y), x1 - x0, s);
}

}  // namespace

void Plot(float x, float y) {
  int px = to_pixel(x);
  int py = to_pixel(y);
  fill_rect(px, py, px + 1, py + 1);
}

void DrawRect(float x, float y, float width, float height) {
  int px = to_pixel(x);
  int py = to_pixel(y);
  int w = to_pixel(width);
  int h = to_pixel(height);
  if (w <= 0 || h <= 0) return;
  fill_rect(px, py, px + w, py + h);
}

// Point i of the major axis lies at minor offset round(i * minor / major)
// (halves away from the start), so both end points are on the line and the
// points can be computed for the visible stretch only.
void DrawLine(float x1, float y1, float x2, float y2) {
  int ax = to_pixel(x1), ay = to_pixel(y1);
  int bx = to_pixel(x2), by = to_pixel(y2);
  if (ay == by) {
    fill_rect(std::min(ax, bx), ay, std::max(ax, bx) + 1, ay + 1);
    return;
  }
  if (ax == bx) {
    fill_rect(ax, std::min(ay, by), ax + 1, std::max(ay, by) + 1);
    return;
  }
  Rect c = clip_rect();
  if (c.empty()) return;
  const DrawState& s = draw_state();
  long long dx = static_cast<long long>(bx) - ax;
  long long dy = static_cast<long long>(by) - ay;
  bool x_major = std::llabs(dx) >= std::llabs(dy);
  // Walk along the major axis from a to b.
  long long major_len = x_major ? std::llabs(dx) : std::llabs(dy);
  long long minor_len = x_major ? std::llabs(dy) : std::llabs(dx);
  int major_start = x_major ? ax : ay;
  int minor_start = x_major ? ay : ax;
  int major_step = (x_major ? dx : dy) > 0 ? 1 : -1;
  int minor_step = (x_major ? dy : dx) > 0 ? 1 : -1;
  int lo = x_major ? c.x0 : c.y0;
  int hi = x_major ? c.x1 - 1 : c.y1 - 1;
  // Steps i whose major coordinate major_start + i * major_step lies in lo..hi.
  long long first, last;
  if (major_step > 0) {
    first = std::max<long long>(0, static_cast<long long>(lo) - major_start);
    last = std::min<long long>(major_len, static_cast<long long>(hi) - major_start);
  } else {
    first = std::max<long long>(0, static_cast<long long>(major_start) - hi);
    last = std::min<long long>(major_len, static_cast<long long>(major_start) - lo);
  }
  int minor_lo = x_major ? c.y0 : c.x0;
  int minor_hi = x_major ? c.y1 : c.x1;
  for (long long i = first; i <= last; ++i) {
    long long minor = minor_start + minor_step * ((2 * i * minor_len + major_len) / (2 * major_len));
    if (minor < minor_lo || minor >= minor_hi) continue;
    int major = static_cast<int>(major_start + i * major_step);
    int px = x_major ? major : static_cast<int>(minor);
    int py = x_major ? static_cast<int>(minor) : major;
    fill_span(framebuffer_at(px, py), 1, s);
  }
}
