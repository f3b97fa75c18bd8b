// Row painters: one specialised loop per blend mode and tint, chosen once
// per primitive.
#include <algorithm>
#include <cstring>

#include "platform/gfx/render_internal.h"

namespace platform::gfx {
namespace {

template <int Mode, bool White>
void paint_image_row(std::uint32_t* dst, const std::uint32_t* src, int n, const DrawState& s) {
  for (int i = 0; i < n; ++i) {
    std::uint32_t p = src[i];
    std::uint32_t a = p >> 24;
    if constexpr (Mode == MASKBLEND) {
      if (a < 128) continue;
    }
    std::uint32_t c = White ? (p & 0xFFFFFFu) : tint_pixel(p, s);
    if constexpr (Mode == ALPHABLEND) {
      a = mul255(a, s.alpha8);
      if (a == 0) continue;
      if (a != 255) {
        dst[i] = blend_pixel(c, dst[i], a);
        continue;
      }
    }
    dst[i] = 0xFF000000u | c;
  }
}

void copy_image_row(std::uint32_t* dst, const std::uint32_t* src, int n, const DrawState&) {
  std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
}

}  // namespace

void fill_span(std::uint32_t* dst, int n, const DrawState& s) {
  std::uint32_t c = tint_color(s);
  if (s.blend != ALPHABLEND || s.alpha8 == 255) {
    std::fill(dst, dst + n, c);
    return;
  }
  std::uint32_t a = s.alpha8;
  if (a == 0) return;
  for (int i = 0; i < n; ++i) dst[i] = blend_pixel(c, dst[i], a);
}

ImageRowPainter image_row_painter(const DrawState& s, bool opaque) {
  if (opaque && s.white && (s.blend != ALPHABLEND || s.alpha8 == 255)) return copy_image_row;
  switch (s.blend) {
    case SOLIDBLEND:
      return s.white ? paint_image_row<SOLIDBLEND, true> : paint_image_row<SOLIDBLEND, false>;
    case ALPHABLEND:
      return s.white ? paint_image_row<ALPHABLEND, true> : paint_image_row<ALPHABLEND, false>;
    default:
      return s.white ? paint_image_row<MASKBLEND, true> : paint_image_row<MASKBLEND, false>;
  }
}

void blit_frame(const Pixmap& frame, bool opaque, int x, int y, const Rect& clip) {
  int x0 = std::max(x, clip.x0);
  int y0 = std::max(y, clip.y0);
  int x1 = std::min(x + frame.width(), clip.x1);
  int y1 = std::min(y + frame.height(), clip.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const DrawState& s = draw_state();
  ImageRowPainter paint = image_row_painter(s, opaque);
  Framebuffer& fb = framebuffer();
  int n = x1 - x0;
  for (int row = y0; row < y1; ++row) {
    std::uint32_t* dst = fb.pixels.data() + static_cast<std::size_t>(row) * fb.width + x0;
    const std::uint32_t* src = frame.row(row - y) + (x0 - x);
    paint(dst, src, n, s);
  }
}

}  // namespace platform::gfx
