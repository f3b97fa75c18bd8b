/*
 * Makes pixel grids, gives bounds-checked access to single pixels, and moves pictures between
 * files and memory. Both ways of creating one pass through create(), which refuses bad sizes
 * before the constructor allocates. Loading runs from path to stream to bytes, then tries PNG and
 * after it JPEG. Failures on these paths come back as nullptr or false, while running out of
 * memory throws.
 */
#include "platform/gfx/pixmap.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"

// Does not check the sizes; create() does that for its callers.
Pixmap::Pixmap(int width, int height, Start start) : width_(width), height_(height) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Both branches use the C allocator, which is why Release frees with std::free and not delete[].
  pixels_.reset(static_cast<std::uint32_t*>(start == Start::clear ? std::calloc(count, sizeof(std::uint32_t))
                                                                  : std::malloc(count * sizeof(std::uint32_t))));
  if (!pixels_) throw std::bad_alloc();
}

void Pixmap::Release::operator()(std::uint32_t* p) const { std::free(p); }

// The copy starts unwritten because memcpy fills every pixel. From then on the two pixmaps count
// their changes separately.
std::shared_ptr<Pixmap> Pixmap::copy() const {
  auto to = std::make_shared<Pixmap>(width_, height_, Start::unwritten);
  std::memcpy(to->pixels(), pixels(), sizeof(std::uint32_t) * static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  to->version_ = version_;
  return to;
}

namespace {

TPixmap create(int width, int height, Pixmap::Start start) {
  using platform::gfx::kMaxImageSide;
  using platform::gfx::kMaxImagePixels;
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
  // Widened before multiplying, so two large sides cannot overflow int and slip under the limit.
  if (std::int64_t(width) * height > kMaxImagePixels) return nullptr;
  return std::make_shared<Pixmap>(width, height, start);
}

}  // namespace

TPixmap CreatePixmap(int width, int height) { return create(width, height, Pixmap::Start::clear); }

namespace platform::gfx {
TPixmap create_unwritten_pixmap(int width, int height) { return create(width, height, Pixmap::Start::unwritten); }
}  // namespace platform::gfx

int PixmapWidth(const TPixmap& pixmap) { return pixmap ? pixmap->width() : 0; }
int PixmapHeight(const TPixmap& pixmap) { return pixmap ? pixmap->height() : 0; }

int ReadPixel(const TPixmap& pixmap, int x, int y) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width() || y >= pixmap->height()) return 0;
  // Opaque pixels come out negative, since alpha fills the top byte: 0xFF000000 reads as
  // -16777216.
  return static_cast<int>(pixmap->row(y)[x]);
}

void WritePixel(const TPixmap& pixmap, int x, int y, int argb) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width() || y >= pixmap->height()) return;
  pixmap->row(y)[x] = static_cast<std::uint32_t>(argb);
  // Counts as a change even when the pixel already had this value.
  pixmap->touch();
}

namespace platform::gfx {

// The mask must have a zero top byte, as it is compared with the colour bits alone. With mask
// 0xFF00FF the word 0xFFFF00FF becomes 0x00FF00FF: the colour stays, the alpha goes.
void clear_mask_alpha(std::uint32_t* words, std::size_t count, std::uint32_t mask) {
  for (std::size_t i = 0; i < count; ++i)
    if ((words[i] & 0xFFFFFFu) == mask) words[i] &= 0xFFFFFFu;
}

DecodedPicture decode_picture(const std::vector<std::uint8_t>& bytes, std::optional<std::uint32_t> mask) {
  DecodedPicture png = decode_png_picture(bytes.data(), bytes.size(), mask);
  // A PNG fills one of the two, pixels or indices, with the mask already applied. Both are empty
  // when it is no PNG or is broken, and then JPEG gets its turn.
  if (png.pixels || png.indexed) return png;
  TPixmap jpeg = decode_jpeg(bytes.data(), bytes.size());
  if (jpeg && mask) clear_mask_alpha(jpeg->pixels(), std::size_t(jpeg->width()) * std::size_t(jpeg->height()), *mask);
  // If JPEG failed too, both members are null.
  return {std::move(jpeg), nullptr};
}

TPixmap decode_image(const std::vector<std::uint8_t>& bytes) { return decode_picture(bytes).pixmap(); }

}  // namespace platform::gfx

TPixmap LoadPixmap(const std::string& path) { return LoadPixmap(ReadFile(path)); }
TPixmap LoadPixmap(const std::u16string& path) { return LoadPixmap(ReadFile(path)); }

TPixmap LoadPixmap(const TStream& stream) {
  // The path overloads pass on what ReadFile returns, so this check serves them as well.
  if (!stream) return nullptr;
  return platform::gfx::decode_image(ReadAllBytes(stream));
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path) {
  return pixmap && platform::gfx::encode_png_file(*pixmap, path);
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::u16string& path) {
  return SavePixmapPNG(pixmap, platform::to_path(path));
}
