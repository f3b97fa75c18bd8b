#pragma once
// Reading screens back from the framebuffer: which pixels are lit (anything
// but the black of Cls), the notice and licence pages, and which menu button
// wears the selection frame.
#include <algorithm>
#include <cstdint>
#include <string>

#include "menus/menu_globals.h"
#include "platform/headless/headless.h"

struct lit_box {
  int left = 1 << 30;
  int top = 1 << 30;
  int right = -1;
  int bottom = -1;
  bool empty() const { return right < 0; }
};

// The smallest box holding every lit pixel of the rectangle x0..x1, y0..y1
// (both ends included).
inline lit_box lit_in(const headless::Frame& frame, int x0, int y0, int x1, int y1) {
  lit_box box;
  for (int y = std::max(0, y0); y <= std::min(frame.height - 1, y1); ++y) {
    for (int x = std::max(0, x0); x <= std::min(frame.width - 1, x1); ++x) {
      if (frame.rgb(x, y) == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

inline bool lit(const headless::Frame& frame, int x, int y) { return frame.rgb(x, y) != 0; }

// The licence viewer's frame and position mark.
inline constexpr int viewer_frame_left = 157;
inline constexpr int viewer_frame_right = 867;
inline constexpr int viewer_frame_top = 132;
inline constexpr int viewer_frame_bottom = 600;
inline constexpr int viewer_mark_column = 866;  // inside the mark, beside the frame line

inline bool is_viewer(const headless::Frame& frame) {
  return lit(frame, viewer_frame_left, 300) && lit(frame, viewer_frame_right, 300) &&
         lit(frame, 400, viewer_frame_top) && lit(frame, 400, viewer_frame_bottom);
}

// The top row of the position mark, -1 when none is drawn.
inline int viewer_mark_y(const headless::Frame& frame) {
  for (int y = viewer_frame_top + 1; y < viewer_frame_bottom; ++y) {
    if (lit(frame, viewer_mark_column, y)) return y;
  }
  return -1;
}

inline bool dots_above(const headless::Frame& frame) { return !lit_in(frame, 180, 156, 200, 167).empty(); }
inline bool dots_below(const headless::Frame& frame) { return !lit_in(frame, 180, 564, 200, 575).empty(); }

// The selected button wears the pulsing grey frame: its top-left pixel is a
// grey of 100..200, which no bevel of the menu screens is.
inline bool framed(int n) {
  const std::uint32_t c = headless::framebuffer().rgb(bt[n]->x, bt[n]->y);
  const int r = int(c >> 16), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
  return r == g && g == b && r >= 100 && r <= 200;
}

// The one framed button of bt[1..btc], 0 for none and -1 for more than one.
inline int selected() {
  int found = 0;
  for (int i = 1; i <= btc; ++i) {
    if (!framed(i)) continue;
    if (found != 0) return -1;
    found = i;
  }
  return found;
}
