#pragma once
// A palette picture kept as its indices: a quarter of the bytes of its
// pixels. Sheets recoloured through their palettes share one set of indices,
// each with its own words. Nothing writes to it; an image frame held this way
// is expanded to a pixmap when it is first locked.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/pixmap.h"

namespace platform::gfx {

constexpr int kPaletteSize = 256;

// A palette image as libpng reads it: one byte per index, and what its
// PLTE and tRNS chunks give.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;
  int colour_count = 0;  // palette entries in use
  std::array<std::uint8_t, kPaletteSize> alpha{};
  std::array<bool, kPaletteSize> used{};  // the indices some pixel holds

  const std::uint8_t* row(int y) const { return indices.data() + static_cast<std::size_t>(y) * width; }
};

struct IndexedFrame {
  std::shared_ptr<const IndexedPicture> picture;
  std::array<std::uint32_t, kPaletteSize> words{};  // the pixel word of each index
  bool opaque = false;                              // every pixel's alpha is 255

  int width() const { return picture->width; }
  int height() const { return picture->height; }
  // The pixels the indices stand for.
  TPixmap expand() const;
};

}  // namespace platform::gfx
