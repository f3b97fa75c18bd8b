#pragma once
// Shared pieces of the software renderer: the drawing state, the clip
// rectangle and the row painters. Clipping is done once per primitive; the
// painters then run over plain pixel rows without any checks.
#include <cstddef>
#include <cstdint>

#include "platform/gfx/draw.h"
#include "platform/gfx/framebuffer.h"
#include "platform/gfx/indexed_frame.h"

namespace platform::gfx {

struct DrawState {
  int red = 255, green = 255, blue = 255;
  bool white = true;  // the tint changes nothing
  float alpha = 1.0f;
  std::uint32_t alpha8 = 255;  // the global alpha on the 0..255 scale
  int blend = MASKBLEND;
  std::uint32_t mask_rgb = 0;
  int view_x = 0, view_y = 0, view_w = 0, view_h = 0;
  std::uint32_t cls_argb = 0xFF000000;
};

DrawState& draw_state();

// Half-open: x0 <= x < x1.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The viewport cut to the screen.
Rect clip_rect();

// The one rule for real coordinates: truncation toward zero, saturated to a
// range in which sums of coordinates and sizes cannot overflow.
int to_pixel(float value);

// x * y / 255, rounded, for x and y in 0..255 (and any product up to 255*255).
inline std::uint32_t div255(std::uint32_t v) {
  v += 128;
  return (v + (v >> 8)) >> 8;
}
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) { return div255(x * y); }

inline std::uint32_t blend_pixel(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
  std::uint32_t ia = 255 - a;
  std::uint32_t r = div255(((src >> 16) & 255) * a + ((dst >> 16) & 255) * ia);
  std::uint32_t g = div255(((src >> 8) & 255) * a + ((dst >> 8) & 255) * ia);
  std::uint32_t b = div255((src & 255) * a + (dst & 255) * ia);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// The colour of p tinted by the current colour; its alpha byte becomes 0.
inline std::uint32_t tint_pixel(std::uint32_t p, const DrawState& s) {
  return (mul255((p >> 16) & 255, static_cast<std::uint32_t>(s.red)) << 16) |
         (mul255((p >> 8) & 255, static_cast<std::uint32_t>(s.green)) << 8) |
         mul255(p & 255, static_cast<std::uint32_t>(s.blue));
}

// The current colour as an opaque framebuffer pixel.
inline std::uint32_t tint_color(const DrawState& s) {
  return 0xFF000000u | (static_cast<std::uint32_t>(s.red) << 16) | (static_cast<std::uint32_t>(s.green) << 8) |
         static_cast<std::uint32_t>(s.blue);
}

// Paints n pixels of the current colour in the current blend mode.
void fill_span(std::uint32_t* dst, int n, const DrawState& s);

// Paints rows of n image pixels, tinted, in the current blend mode; each
// next row starts a stride further on (in pixels).
using ImageRowsPainter = void (*)(std::uint32_t* dst, std::ptrdiff_t dst_stride, const std::uint32_t* src,
                                  std::ptrdiff_t src_stride, int n, int rows, const DrawState& s);
// The painter for the current state; opaque tells that every source alpha is
// 255 (which lets white, non-fading draws copy rows).
ImageRowsPainter image_rows_painter(const DrawState& s, bool opaque);

// Draws the frame with its top-left corner at (x, y), clipped to clip.
void blit_frame(const Pixmap& frame, bool opaque, int x, int y, const Rect& clip);
// The same for a frame held as indices: the very pixels its pixmap would give.
void blit_indexed_frame(const IndexedFrame& frame, int x, int y, const Rect& clip);

}  // namespace platform::gfx
