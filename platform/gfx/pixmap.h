#pragma once
// Pixmaps: plain 32-bit ARGB pixel grids (0xAARRGGBB, alpha 255 opaque), the
// form in which images keep their frames and the game reads and writes pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/stream.h"

class Pixmap {
 public:
  // Every pixel 0, transparent black; or, for a decoder that writes every
  // pixel itself, as the allocator leaves them.
  enum class Start { clear, unwritten };
  Pixmap(int width, int height, Start start = Start::clear);

  int width() const { return width_; }
  int height() const { return height_; }
  // Rows follow each other without padding.
  std::uint32_t* pixels() { return pixels_.get(); }
  const std::uint32_t* pixels() const { return pixels_.get(); }
  std::uint32_t* row(int y) { return pixels_.get() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const { return pixels_.get() + static_cast<std::size_t>(y) * width_; }

  // Counts changes, so that the renderer knows when to look at the pixels
  // again; everything that hands out write access bumps it.
  std::uint64_t version() const { return version_; }
  void touch() { ++version_; }
  // Another pixmap with these pixels and this version.
  std::shared_ptr<Pixmap> copy() const;

 private:
  struct Release {
    void operator()(std::uint32_t* p) const;
  };
  int width_;
  int height_;
  // Zeroed by the allocator, which gets large blocks zeroed from the system
  // and so need not write them before a decoder fills them.
  std::unique_ptr<std::uint32_t[], Release> pixels_;
  std::uint64_t version_ = 0;
};
using TPixmap = std::shared_ptr<Pixmap>;

// Sizes below 1 or above the largest image we accept give nullptr.
TPixmap CreatePixmap(int width, int height);
int PixmapWidth(const TPixmap& pixmap);
int PixmapHeight(const TPixmap& pixmap);
// Outside the pixmap (or on nullptr) a read gives 0 and a write does nothing.
int ReadPixel(const TPixmap& pixmap, int x, int y);
void WritePixel(const TPixmap& pixmap, int x, int y, int argb);

// PNG or JPEG, recognised by its first bytes. nullptr when the file cannot be
// read or decoded. 8-bit paths are UTF-8; 16-bit paths are code points.
TPixmap LoadPixmap(const std::string& path);
TPixmap LoadPixmap(const std::u16string& path);
TPixmap LoadPixmap(const TStream& stream);  // from the stream's position to its end
// An RGBA PNG; false when the file cannot be written.
bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path);
bool SavePixmapPNG(const TPixmap& pixmap, const std::u16string& path);
