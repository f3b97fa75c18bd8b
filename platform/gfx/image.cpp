#include "platform/gfx/image.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/render_internal.h"

using namespace platform::gfx;

const Image::FrameInfo& Image::frame_info(int frame) const {
  if (info.size() != frames.size()) info.resize(frames.size());
  FrameInfo& fi = info[static_cast<std::size_t>(frame)];
  const Pixmap& p = *frames[static_cast<std::size_t>(frame)];
  if (fi.version != p.version()) {
    bool opaque = true;
    const std::uint32_t* px = p.pixels();
    std::size_t n = static_cast<std::size_t>(p.width()) * static_cast<std::size_t>(p.height());
    for (std::size_t i = 0; i < n && opaque; ++i) opaque = (px[i] >> 24) == 255;
    fi.opaque = opaque;
    fi.version = p.version();
  }
  return fi;
}

namespace {

// The file's picture, with the mask colour in force cleared for a masked image.
TImage decoded_image(const TStream& file, int flags) {
  if (!file) return nullptr;
  const std::uint32_t mask = draw_state().mask_rgb;
  TPixmap pixmap = decode_image(ReadAllBytes(file), (flags & MASKEDIMAGE) ? std::optional(mask) : std::nullopt);
  if (!pixmap) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = pixmap->width();
  image->height = pixmap->height();
  image->flags = flags;
  image->mask_rgb = mask;
  image->frames.push_back(std::move(pixmap));
  return image;
}

const Pixmap* drawable_frame(const TImage& image, int frame) {
  if (!image || frame < 0 || frame >= static_cast<int>(image->frames.size())) return nullptr;
  return image->frames[static_cast<std::size_t>(frame)].get();
}

}  // namespace

TImage LoadImage(const std::string& path, int flags) { return decoded_image(ReadFile(path), flags); }
TImage LoadImage(const std::u16string& path, int flags) { return decoded_image(ReadFile(path), flags); }
TImage LoadImage(const TStream& stream, int flags) { return decoded_image(stream, flags); }

TImage CreateImage(int width, int height, int frames, int flags) {
  if (frames < 1 || width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  image->flags = flags;
  image->mask_rgb = draw_state().mask_rgb;
  for (int i = 0; i < frames; ++i) image->frames.push_back(CreatePixmap(width, height));
  return image;
}

int ImageWidth(const TImage& image) { return image ? image->width : 0; }
int ImageHeight(const TImage& image) { return image ? image->height : 0; }

TImage ShareImage(const TImage& image) {
  if (!image) return nullptr;
  auto share = std::make_shared<Image>();
  share->width = image->width;
  share->height = image->height;
  share->flags = image->flags;
  share->mask_rgb = image->mask_rgb;
  share->frames = image->frames;
  image->shared.assign(image->frames.size(), true);
  share->shared = image->shared;
  return share;
}

TPixmap LockImage(const TImage& image, int frame) {
  if (!drawable_frame(image, frame)) return nullptr;
  const auto f = static_cast<std::size_t>(frame);
  TPixmap& pixmap = image->frames[f];
  if (f < image->shared.size() && image->shared[f]) {
    if (pixmap.use_count() > 1) pixmap = pixmap->copy();
    image->shared[f] = false;
  }
  pixmap->touch();
  return pixmap;
}

void UnlockImage(const TImage& image, int frame) {
  if (drawable_frame(image, frame)) image->frames[static_cast<std::size_t>(frame)]->touch();
}

void DrawImage(const TImage& image, float x, float y, int frame) {
  const Pixmap* pixmap = drawable_frame(image, frame);
  if (!pixmap) return;
  Rect clip = clip_rect();
  if (clip.empty()) return;
  blit_frame(*pixmap, image->frame_info(frame).opaque, to_pixel(x), to_pixel(y), clip);
}

void TileImage(const TImage& image, float x, float y, int frame) {
  const Pixmap* pixmap = drawable_frame(image, frame);
  if (!pixmap) return;
  Rect clip = clip_rect();
  if (clip.empty()) return;
  bool opaque = image->frame_info(frame).opaque;
  int w = pixmap->width();
  int h = pixmap->height();
  auto first_tile = [](int origin, int edge, int size) {
    long long offset = static_cast<long long>(edge) - origin;
    long long tiles = offset >= 0 ? offset / size : -((-offset + size - 1) / size);
    return static_cast<int>(origin + tiles * size);
  };
  int x0 = first_tile(to_pixel(x), clip.x0, w);
  int y0 = first_tile(to_pixel(y), clip.y0, h);
  for (int ty = y0; ty < clip.y1; ty += h)
    for (int tx = x0; tx < clip.x1; tx += w) blit_frame(*pixmap, opaque, tx, ty, clip);
}
