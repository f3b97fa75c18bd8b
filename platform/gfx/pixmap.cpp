#include "platform/gfx/pixmap.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gfx/codecs.h"

Pixmap::Pixmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

TPixmap CreatePixmap(int width, int height) {
  using platform::gfx::kMaxImageSide;
  using platform::gfx::kMaxImagePixels;
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
  if (std::int64_t(width) * height > kMaxImagePixels) return nullptr;
  return std::make_shared<Pixmap>(width, height);
}

int PixmapWidth(const TPixmap& pixmap) { return pixmap ? pixmap->width() : 0; }
int PixmapHeight(const TPixmap& pixmap) { return pixmap ? pixmap->height() : 0; }

int ReadPixel(const TPixmap& pixmap, int x, int y) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width() || y >= pixmap->height()) return 0;
  return static_cast<int>(pixmap->row(y)[x]);
}

void WritePixel(const TPixmap& pixmap, int x, int y, int argb) {
  if (!pixmap || x < 0 || y < 0 || x >= pixmap->width() || y >= pixmap->height()) return;
  pixmap->row(y)[x] = static_cast<std::uint32_t>(argb);
  pixmap->touch();
}

namespace platform::gfx {

TPixmap decode_image(const std::vector<std::uint8_t>& bytes) {
  if (TPixmap png = decode_png(bytes.data(), bytes.size())) return png;
  return decode_jpeg(bytes.data(), bytes.size());
}

}  // namespace platform::gfx

TPixmap LoadPixmap(const std::string& path) { return LoadPixmap(ReadFile(path)); }
TPixmap LoadPixmap(const std::u16string& path) { return LoadPixmap(ReadFile(path)); }

TPixmap LoadPixmap(const TStream& stream) {
  if (!stream) return nullptr;
  return platform::gfx::decode_image(ReadAllBytes(stream));
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path) {
  return pixmap && platform::gfx::encode_png_file(*pixmap, path);
}

bool SavePixmapPNG(const TPixmap& pixmap, const std::u16string& path) {
  return SavePixmapPNG(pixmap, platform::to_path(path));
}
