// The drawing state, the framebuffer and the calls that only touch them.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/mathdeg.h"
#include "platform/gfx/display.h"
#include "platform/gfx/render_internal.h"

namespace platform::gfx {
namespace {

// The three setup and teardown steps below keep width, height and pixels in step; clip_rect reads
// the size anew on each call, so clipping follows a resize by itself.
Framebuffer g_framebuffer;

DrawState g_state;

// Tinting needs channels in 0..255: mul255 rounds correctly only up to 255 * 255. So -5 becomes 0
// and 300 becomes 255.
int clamp_byte(int v) { return std::clamp(v, 0, 255); }

// The words all set to one value: a few by hand, then ever larger copies of
// what is set, which the C library's copy does many words at a time (a
// plain loop stores one word at a time).
void fill_words(std::uint32_t* words, std::size_t count, std::uint32_t value) {
  constexpr std::size_t seed = 64;
  const std::size_t first = std::min(count, seed);
  for (std::size_t i = 0; i < first; ++i) words[i] = value;
  // The step never exceeds what is already set, so source and target of the copy cannot overlap.
  // For 200 words: 64 by hand, then 64, then the last 72. A count of 0 skips both loops.
  for (std::size_t done = first; done < count;) {
    const std::size_t step = std::min(done, count - done);
    std::memcpy(words + done, words, step * sizeof(std::uint32_t));
    done += step;
  }
}

// Largest coordinate magnitude we keep; far beyond any screen and far from
// int overflow when a size is added.
constexpr int kCoordLimit = 1 << 28;

}  // namespace

Framebuffer& framebuffer() { return g_framebuffer; }
DrawState& draw_state() { return g_state; }

// The new pixels start in the clear colour and the viewport again covers the whole screen; tint,
// alpha and blend mode carry over. Pixel pointers taken earlier may dangle, since assign can
// reallocate.
void open_framebuffer(int width, int height) {
  g_framebuffer.width = width;
  g_framebuffer.height = height;
  g_framebuffer.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), g_state.cls_argb);
  g_state.view_x = 0;
  g_state.view_y = 0;
  g_state.view_w = width;
  g_state.view_h = height;
}

void close_framebuffer() {
  g_framebuffer.width = 0;
  g_framebuffer.height = 0;
  // clear alone would keep the capacity. The viewport stays as it was, but with a size of 0
  // clip_rect comes out empty.
  g_framebuffer.pixels.clear();
  g_framebuffer.pixels.shrink_to_fit();
}

Rect clip_rect() {
  const DrawState& s = g_state;
  // SetViewport stores any int, so x + width is summed in 64 bits. A viewport at -10 of width 50
  // gives 0..40; a negative size counts as 0.
  long long x0 = std::max<long long>(s.view_x, 0);
  long long y0 = std::max<long long>(s.view_y, 0);
  long long x1 = std::min<long long>(static_cast<long long>(s.view_x) + std::max(s.view_w, 0), g_framebuffer.width);
  long long y1 = std::min<long long>(static_cast<long long>(s.view_y) + std::max(s.view_h, 0), g_framebuffer.height);
  Rect r;
  r.x0 = static_cast<int>(x0);
  r.y0 = static_cast<int>(y0);
  // A viewport wholly off the screen becomes empty, not inverted: at x 700, width 50, on a 640
  // screen, x1 is 640 and is raised to 700.
  r.x1 = static_cast<int>(std::max(x1, x0));
  r.y1 = static_cast<int>(std::max(y1, y0));
  return r;
}

int to_pixel(float value) { return std::clamp(trunc_int(value), -kCoordLimit, kCoordLimit); }

}  // namespace platform::gfx

using platform::gfx::draw_state;

void SetColor(int red, int green, int blue) {
  auto& s = draw_state();
  red = platform::gfx::clamp_byte(red);
  green = platform::gfx::clamp_byte(green);
  blue = platform::gfx::clamp_byte(blue);
  if (red == s.red && green == s.green && blue == s.blue) return;
  s.red = red;
  s.green = green;
  s.blue = blue;
  // Kept in step with the three channels here, because image_rows_painter picks the untinted loops
  // by it alone.
  s.white = red == 255 && green == 255 && blue == 255;
}

void GetColor(int& red, int& green, int& blue) {
  const auto& s = draw_state();
  red = s.red;
  green = s.green;
  blue = s.blue;
}

void SetAlpha(float alpha) {
  auto& s = draw_state();
  // std::clamp would let a NaN through, and lround has no defined result for it.
  if (std::isnan(alpha)) alpha = 0;
  s.alpha = std::clamp(alpha, 0.0f, 1.0f);
  // The painters use this rounded value, GetAlpha the float: 0.5 gives 127.5 and so 128.
  s.alpha8 = static_cast<std::uint32_t>(std::lround(s.alpha * 255.0f));
}

float GetAlpha() { return draw_state().alpha; }

void SetBlend(int mode) {
  // An unknown mode leaves the current one in force.
  if (mode == SOLIDBLEND || mode == MASKBLEND || mode == ALPHABLEND) draw_state().blend = mode;
}

int GetBlend() { return draw_state().blend; }

void SetMaskColor(int red, int green, int blue) {
  draw_state().mask_rgb = (static_cast<std::uint32_t>(platform::gfx::clamp_byte(red)) << 16) |
                          (static_cast<std::uint32_t>(platform::gfx::clamp_byte(green)) << 8) |
                          static_cast<std::uint32_t>(platform::gfx::clamp_byte(blue));
}

void GetMaskColor(int& red, int& green, int& blue) {
  std::uint32_t m = draw_state().mask_rgb;
  red = static_cast<int>((m >> 16) & 255);
  green = static_cast<int>((m >> 8) & 255);
  blue = static_cast<int>(m & 255);
}

// Kept unchecked, so GetViewport returns exactly what was set; clip_rect does the cutting.
void SetViewport(int x, int y, int width, int height) {
  auto& s = draw_state();
  s.view_x = x;
  s.view_y = y;
  s.view_w = width;
  s.view_h = height;
}

void GetViewport(int& x, int& y, int& width, int& height) {
  const auto& s = draw_state();
  x = s.view_x;
  y = s.view_y;
  width = s.view_w;
  height = s.view_h;
}

int GraphicsWidth() { return platform::gfx::framebuffer().width; }
int GraphicsHeight() { return platform::gfx::framebuffer().height; }

// Clears the whole framebuffer, whatever the viewport, alpha or blend mode.
void Cls() {
  auto& fb = platform::gfx::framebuffer();
  platform::gfx::fill_words(fb.pixels.data(), fb.pixels.size(), draw_state().cls_argb);
}

void SetClsColor(int red, int green, int blue) {
  // The alpha byte is set here because Cls writes this word as it stands.
  draw_state().cls_argb = 0xFF000000u | (static_cast<std::uint32_t>(platform::gfx::clamp_byte(red)) << 16) |
                          (static_cast<std::uint32_t>(platform::gfx::clamp_byte(green)) << 8) |
                          static_cast<std::uint32_t>(platform::gfx::clamp_byte(blue));
}
