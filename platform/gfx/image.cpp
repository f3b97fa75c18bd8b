/*
 * Images are loaded, created, shared, locked and drawn here, each frame being held either as a
 * pixmap or as palette indices. Loading reads the whole stream and decodes it in decoded_image;
 * drawing asks drawn_frame which form a frame has and blits that. LockImage is where a frame
 * leaves the indexed or shared state, so code that changes pixels must go through it. Its touch
 * calls also make frame_info scan the alpha again.
 */
#include "platform/gfx/image.h"

#include <optional>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/render_internal.h"

using namespace platform::gfx;

// Needs a valid index and a frame that has a pixmap. The scan result is kept per version, so an
// unchanged frame is scanned once, and the scan stops at the first pixel that is not opaque.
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

// A picture of more pixels than this is a backdrop that is drawn across the
// screen every frame, where looking up its indices would cost about as much
// again as painting them: it is expanded at once. Sprite sheets, of which a
// frame draws small cells, stay below it.
constexpr std::int64_t kLargestIndexedPixels = std::int64_t(1) << 20;

// The file's picture, with the mask colour in force cleared for a masked image.
TImage decoded_image(const TStream& file, int flags) {
  if (!file) return nullptr;
  const std::uint32_t mask = draw_state().mask_rgb;
  DecodedPicture picture = decode_picture(ReadAllBytes(file), (flags & MASKEDIMAGE) ? std::optional(mask) : std::nullopt);
  if (!picture.pixels && !picture.indexed) return nullptr;
  // Exactly 1024 x 1024 stays indexed; 1025 x 1024 is expanded.
  if (picture.indexed && std::int64_t(picture.indexed->width()) * picture.indexed->height() > kLargestIndexedPixels)
    picture = {std::move(picture).pixmap(), nullptr};
  auto image = std::make_shared<Image>();
  image->width = picture.pixels ? picture.pixels->width() : picture.indexed->width();
  image->height = picture.pixels ? picture.pixels->height() : picture.indexed->height();
  image->flags = flags;
  image->mask_rgb = mask;
  // For an indexed picture this pushes nullptr on purpose: has_frame counts entries in frames,
  // whichever form they have. The sizes were read above, before these moves.
  image->frames.push_back(std::move(picture.pixels));
  if (picture.indexed) image->indexed.push_back(std::move(picture.indexed));
  return image;
}

bool has_frame(const TImage& image, int frame) {
  return image && frame >= 0 && frame < static_cast<int>(image->frames.size());
}

const IndexedFrame* indices_of(const Image& image, std::size_t frame) {
  return frame < image.indexed.size() ? image.indexed[frame].get() : nullptr;
}

// What a draw of the frame paints from: its pixmap, or its indices.
struct Drawn {
  // Borrowed from the image, so a Drawn must not outlive a lock or the image itself. drawn_frame
  // sets exactly one of the two pointers.
  const Pixmap* pixels = nullptr;
  const IndexedFrame* indexed = nullptr;
  bool opaque = false;
  int width = 0;
  int height = 0;

  void blit(int x, int y, const Rect& clip) const {
    if (pixels) {
      blit_frame(*pixels, opaque, x, y, clip);
    } else {
      blit_indexed_frame(*indexed, x, y, clip);
    }
  }
};

std::optional<Drawn> drawn_frame(const TImage& image, int frame) {
  if (!has_frame(image, frame)) return std::nullopt;
  const auto f = static_cast<std::size_t>(frame);
  if (const Pixmap* p = image->frames[f].get()) return Drawn{p, nullptr, image->frame_info(frame).opaque, p->width(), p->height()};
  if (const IndexedFrame* i = indices_of(*image, f)) return Drawn{nullptr, i, i->opaque, i->width(), i->height()};
  return std::nullopt;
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
  share->indexed = image->indexed;
  // The source is marked too, since whichever image is locked first must be the one to copy.
  image->shared.assign(image->frames.size(), true);
  share->shared = image->shared;
  return share;
}

TPixmap LockImage(const TImage& image, int frame) {
  if (!has_frame(image, frame)) return nullptr;
  const auto f = static_cast<std::size_t>(frame);
  TPixmap& pixmap = image->frames[f];
  // The flag is needed beside use_count: a caller still holding the pixmap of an earlier lock
  // raises the count too, and that alone must not detach the frame.
  const bool shared = f < image->shared.size() && image->shared[f];
  if (!pixmap) {
    // Pixels of its own, whoever else still shows the indices.
    if (const IndexedFrame* indices = indices_of(*image, f)) pixmap = indices->expand();
    // Drops only this image's hold; a sharing image keeps its own pointer to the indices.
    if (f < image->indexed.size()) image->indexed[f].reset();
  } else if (shared && pixmap.use_count() > 1) {
    pixmap = pixmap->copy();
  }
  // From now on the pixels are this image's own, so later locks return the same pixmap.
  if (shared) image->shared[f] = false;
  if (!pixmap) return nullptr;
  pixmap->touch();
  return pixmap;
}

void UnlockImage(const TImage& image, int frame) {
  if (!has_frame(image, frame)) return;
  // Touched again because a draw between lock and unlock may have stored an alpha result that
  // later writes made stale.
  if (const TPixmap& pixmap = image->frames[static_cast<std::size_t>(frame)]) pixmap->touch();
}

void DrawImage(const TImage& image, float x, float y, int frame) {
  const std::optional<Drawn> drawn = drawn_frame(image, frame);
  if (!drawn) return;
  Rect clip = clip_rect();
  if (clip.empty()) return;
  drawn->blit(to_pixel(x), to_pixel(y), clip);
}

void TileImage(const TImage& image, float x, float y, int frame) {
  const std::optional<Drawn> drawn = drawn_frame(image, frame);
  if (!drawn) return;
  Rect clip = clip_rect();
  if (clip.empty()) return;
  int w = drawn->width;
  int h = drawn->height;
  // Finds the last grid position at or before the clip edge, rounding down. With origin 10, edge 0
  // and size 32 the offset -10 gives -1 tile, so -22; plain division would give 0 and leave
  // columns 0 to 9 bare. The size must be positive, here and for the loops to end.
  auto first_tile = [](int origin, int edge, int size) {
    long long offset = static_cast<long long>(edge) - origin;
    long long tiles = offset >= 0 ? offset / size : -((-offset + size - 1) / size);
    return static_cast<int>(origin + tiles * size);
  };
  int x0 = first_tile(to_pixel(x), clip.x0, w);
  int y0 = first_tile(to_pixel(y), clip.y0, h);
  for (int ty = y0; ty < clip.y1; ty += h)
    for (int tx = x0; tx < clip.x1; tx += w) drawn->blit(tx, ty, clip);
}
