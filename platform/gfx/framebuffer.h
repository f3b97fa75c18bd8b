#pragma once
// The framebuffer and drawing state behind the drawing calls, for the
// backends: they open it with the display and show or inspect it at Flip.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gfx {

struct Framebuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // ARGB, alpha always 255, rows without padding
};

Framebuffer& framebuffer();
// The framebuffer's word at (x, y), which the caller has clipped.
inline std::uint32_t* framebuffer_at(int x, int y) {
  Framebuffer& fb = framebuffer();
  return fb.pixels.data() + static_cast<std::size_t>(y) * fb.width + x;
}
// Sizes the framebuffer (cleared to the clear colour) and resets the viewport
// to the whole screen; colour, alpha, blend and mask colour carry over.
void open_framebuffer(int width, int height);
void close_framebuffer();

}  // namespace platform::gfx
