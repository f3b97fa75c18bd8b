#pragma once
// Images: one or more frames of ARGB pixels that the renderer draws. A locked
// frame is the image's own pixmap, so pixel changes show at the next draw.
// Images made by ShareImage show one set of pixels until one of them is
// locked, which gives that one pixels of its own first. A frame loaded from
// a palette PNG stays as its indices (a quarter of the bytes) until it is
// first locked; it is drawn the same either way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/stream.h"
#include "platform/gfx/pixmap.h"

namespace platform::gfx {
struct IndexedFrame;
}

// Image flags.
constexpr int MASKEDIMAGE = 1;   // pixels of the mask colour in force become transparent
constexpr int DYNAMICIMAGE = 8;  // pixels change after loading (every image may; kept as a record)

struct Image {
  int width = 0;
  int height = 0;
  int flags = 0;
  std::uint32_t mask_rgb = 0;  // the mask colour in force when the image was made
  std::vector<TPixmap> frames;  // nullptr for a frame held as indices
  // Empty, or the indices of each frame whose pixmap is nullptr.
  std::vector<std::shared_ptr<const platform::gfx::IndexedFrame>> indexed;
  // Frames whose pixmap another image may show too: locking one copies it.
  std::vector<bool> shared;

  // What the renderer learned about each frame's alpha, valid while the
  // frame's version is unchanged.
  struct FrameInfo {
    std::uint64_t version = ~std::uint64_t{0};
    bool opaque = false;  // every alpha is 255
  };
  mutable std::vector<FrameInfo> info;
  const FrameInfo& frame_info(int frame) const;
};
using TImage = std::shared_ptr<Image>;

// nullptr when the file is missing or cannot be decoded.
TImage LoadImage(const std::string& path, int flags = 0);
TImage LoadImage(const std::u16string& path, int flags = 0);
TImage LoadImage(const TStream& stream, int flags = 0);
// Frames start transparent black; the mask colour in force is recorded.
TImage CreateImage(int width, int height, int frames = 1, int flags = 0);
int ImageWidth(const TImage& image);
int ImageHeight(const TImage& image);
// A new image with the size, flags and mask colour of the given one that
// shows its very pixels, copying none; nullptr for nullptr.
TImage ShareImage(const TImage& image);
// The frame's own pixels (nullptr for a bad frame); UnlockImage ends the access.
// A frame that shared its pixels with another image gets a copy first.
TPixmap LockImage(const TImage& image, int frame = 0);
void UnlockImage(const TImage& image, int frame = 0);
