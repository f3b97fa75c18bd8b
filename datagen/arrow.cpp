// The menu mouse pointer images/arrow.png: a white arrow with a black
// outline whose tip is the top-left pixel, the pointer's hot spot. The game
// loads it masked with pure blue, which is also a transparent pixel here.
#include <array>
#include <string_view>

#include "datagen/generators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr uint32_t pointer_background = argb(0, 0x00, 0x00, 0xFF);
constexpr uint32_t pointer_outline = rgb(0x101010);
constexpr uint32_t pointer_fill = rgb(0xFFFFFF);

// 'X' outline, 'o' fill, ' ' clear.
constexpr std::array<std::string_view, 20> pointer_pixels{
    "X           ", "XX          ", "XoX         ", "XooX        ", "XoooX       ",
    "XooooX      ", "XoooooX     ", "XooooooX    ", "XoooooooX   ", "XooooooooX  ",
    "XoooooooooX ", "XooooooXXXXX", "XoooXooX    ", "XooX XooX   ", "XoX  XooX   ",
    "XX    XooX  ", "X     XooX  ", "       XooX ", "       XooX ", "        XX  ",
};

uint32_t pixel_colour(char c) {
  switch (c) {
    case 'X':
      return pointer_outline;
    case 'o':
      return pointer_fill;
    default:
      return pointer_background;
  }
}

}  // namespace

void generate_arrow(const path& game_dir) {
  const int h = int(pointer_pixels.size());
  const int w = int(pointer_pixels[0].size());
  Canvas canvas(w, h, pointer_background);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w && x < int(pointer_pixels[size_t(y)].size()); ++x) {
      canvas.set(x, y, pixel_colour(pointer_pixels[size_t(y)][size_t(x)]));
    }
  }
  write_png_rgba(game_dir / "images/arrow.png", w, h, canvas.px);
}

}  // namespace datagen
