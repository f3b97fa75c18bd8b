// PNG through libpng's classic interface: every colour type, bit depth and
// tRNS chunk expands to 8-bit BGRA bytes, which on a little-endian machine are
// exactly our 0xAARRGGBB words. No gamma or colour conversion is applied, so
// template colours come out bit for bit. A palette image is read as its
// indices, the mask colour applied to the palette rather than to every
// pixel; an image keeps them so, and only a pixmap is looked up in full.
#include <png.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "platform/gfx/codecs.h"

namespace platform::gfx {
namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel words are stored as B,G,R,A bytes");

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

void read_from_memory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->size - reader->pos) png_error(png, "PNG data ends early");
  std::memcpy(out, reader->data + reader->pos, count);
  reader->pos += count;
}

void ignore_warning(png_structp, png_const_charp) {}
// Silent: a broken file is reported by the nullptr that the loader returns.
[[noreturn]] void leave_on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The words the indices stand for: the palette's colours with tRNS alpha
// (255 beyond it), and for indices past the palette black, as libpng's own
// expansion gives them. `rgb` holds the palette's entries, 3 bytes each.
void palette_words(const IndexedPicture& picture, const std::uint8_t* rgb, std::uint32_t* words) {
  for (int i = 0; i < kPaletteSize; ++i) {
    const std::uint8_t* c = rgb + 3 * i;
    const std::uint32_t colour =
        i < picture.colour_count ? std::uint32_t(c[0]) << 16 | std::uint32_t(c[1]) << 8 | c[2] : 0;
    words[i] = std::uint32_t(picture.alpha[std::size_t(i)]) << 24 | colour;
  }
}

std::shared_ptr<const IndexedFrame> indexed_frame(std::shared_ptr<const IndexedPicture> picture,
                                                  const std::uint8_t* rgb, const std::uint32_t* mask) {
  auto frame = std::make_shared<IndexedFrame>();
  palette_words(*picture, rgb, frame->words.data());
  if (mask) clear_mask_alpha(frame->words.data(), kPaletteSize, *mask);
  frame->opaque = true;
  for (int i = 0; i < kPaletteSize; ++i)
    if (picture->used[std::size_t(i)] && frame->words[std::size_t(i)] >> 24 != 255) frame->opaque = false;
  frame->picture = std::move(picture);
  return frame;
}

void mark_used(IndexedPicture& picture) {
  for (const std::uint8_t index : picture.indices) picture.used[index] = true;
}

// Kept free of C++ objects with destructors: libpng leaves by longjmp. A
// palette image comes out as its indices, any other as its pixels.
bool read_png(png_structp png, png_infop info, MemoryReader* reader, std::vector<png_bytep>* rows,
              IndexedPicture* indexed, std::uint8_t* palette_rgb, TPixmap* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, reader, read_from_memory);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  // Every chunk's CRC-32 already guards the compressed bytes; the stream's
  // own Adler-32 over the inflated bytes would check them a second time.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  // A few bytes can declare a picture of any size: refuse a huge one before
  // its pixels are allocated, not when its data runs out.
  if (std::int64_t(width) * std::int64_t(height) > kMaxImagePixels) png_error(png, "PNG too large");
  int color_type = png_get_color_type(png, info);
  int depth = png_get_bit_depth(png, info);
  const bool palette = color_type == PNG_COLOR_TYPE_PALETTE;

  if (palette) {
    png_set_packing(png);  // one byte per index at every depth
  } else {
    if (color_type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // only adds where no alpha is present
    png_set_bgr(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != width * (palette ? 1 : 4)) png_error(png, "unexpected PNG row layout");

  rows->resize(height);
  if (palette) {
    indexed->width = static_cast<int>(width);
    indexed->height = static_cast<int>(height);
    indexed->indices.resize(std::size_t(width) * height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = indexed->indices.data() + std::size_t(y) * width;
  } else {
    *out = create_unwritten_pixmap(static_cast<int>(width), static_cast<int>(height));
    if (!*out) png_error(png, "PNG too large");
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = reinterpret_cast<png_bytep>((*out)->row(static_cast<int>(y)));
  }
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  if (palette) {
    png_colorp colours = nullptr;
    png_get_PLTE(png, info, &colours, &indexed->colour_count);
    for (int i = 0; i < indexed->colour_count; ++i) {
      palette_rgb[3 * i] = colours[i].red;
      palette_rgb[3 * i + 1] = colours[i].green;
      palette_rgb[3 * i + 2] = colours[i].blue;
    }
    png_bytep alphas = nullptr;
    int alpha_count = 0;
    png_get_tRNS(png, info, &alphas, &alpha_count, nullptr);
    for (int i = 0; i < kPaletteSize; ++i) indexed->alpha[std::size_t(i)] = i < alpha_count ? alphas[i] : 0xFF;
  }
  return true;
}

std::uint32_t big_endian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Where the PLTE chunk starts (its length field) and the length of its
// data; false when the chunks before it run out or the image data comes
// first.
bool find_palette_chunk(const std::uint8_t* data, std::size_t size, std::size_t* at, std::uint32_t* length) {
  constexpr std::size_t signature = 8, frame = 12;  // length, type and CRC around the data
  for (std::size_t p = signature; size - p >= frame;) {
    const std::uint32_t n = big_endian(data + p);
    if (n > size - p - frame) return false;
    if (std::memcmp(data + p + 4, "PLTE", 4) == 0) {
      *at = p;
      *length = n;
      return true;
    }
    if (std::memcmp(data + p + 4, "IDAT", 4) == 0) return false;
    p += frame + n;
  }
  return false;
}

// Palette images decoded lately, by their file. A file that differs from
// one of them only inside its PLTE chunk, as a template recoloured through
// its palette does, has the same indices: they are looked up in the new
// palette instead of being inflated again. Everything libpng would check is
// the same bytes it checked before, but the new palette's CRC, checked here.
class RecentPalettePictures {
 public:
  struct Found {
    std::shared_ptr<const IndexedPicture> picture;
    std::uint8_t rgb[3 * kPaletteSize];
  };

  std::optional<Found> find(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    std::uint32_t length = 0;
    if (!find_palette_chunk(data, size, &at, &length)) return std::nullopt;
    const std::size_t after = at + 12 + length;
    const std::lock_guard<std::mutex> hold(lock_);
    for (Entry& e : entries_) {
      if (e.file.size() != size || e.palette_at != at || e.palette_length != length ||
          std::memcmp(e.file.data(), data, at + 8) != 0 ||
          std::memcmp(e.file.data() + after, data + after, size - after) != 0)
        continue;
      const uLong crc = crc32(crc32(0L, Z_NULL, 0), data + at + 4, 4 + length);
      if (crc != big_endian(data + after - 4)) return std::nullopt;  // libpng reports it
      Found found{e.picture, {}};
      std::memcpy(found.rgb, data + at + 8, 3 * std::size_t(e.picture->colour_count));
      e.used = ++clock_;
      return found;
    }
    return std::nullopt;
  }

  void forget() {
    const std::lock_guard<std::mutex> hold(lock_);
    entries_.clear();
    kept_ = 0;
  }

  void keep(const std::uint8_t* data, std::size_t size, std::shared_ptr<const IndexedPicture> picture) {
    const std::size_t pixels = picture->indices.size();
    std::size_t at = 0;
    std::uint32_t length = 0;
    if (pixels > kKeptPixels / 2 || !find_palette_chunk(data, size, &at, &length)) return;
    const std::lock_guard<std::mutex> hold(lock_);
    entries_.push_back(Entry{std::vector<std::uint8_t>(data, data + size), at, length, std::move(picture), ++clock_});
    kept_ += pixels;
    while (kept_ > kKeptPixels) {
      auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                     [](const Entry& a, const Entry& b) { return a.used < b.used; });
      kept_ -= oldest->picture->indices.size();
      entries_.erase(oldest);
    }
  }

 private:
  // Enough for the sheets and hair of a match; the pitch is not kept.
  static constexpr std::size_t kKeptPixels = std::size_t(2) << 20;
  struct Entry {
    std::vector<std::uint8_t> file;
    std::size_t palette_at;
    std::uint32_t palette_length;
    std::shared_ptr<const IndexedPicture> picture;
    std::uint64_t used;
  };
  std::mutex lock_;
  std::vector<Entry> entries_;
  std::size_t kept_ = 0;
  std::uint64_t clock_ = 0;
};

RecentPalettePictures& recent_palette_pictures() {
  static RecentPalettePictures recent;
  return recent;
}

bool write_png(png_structp png, png_infop info, std::FILE* file, const Pixmap* pixmap,
               std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixmap->width()), static_cast<png_uint_32>(pixmap->height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  rows->resize(static_cast<std::size_t>(pixmap->height()));
  for (int y = 0; y < pixmap->height(); ++y)
    (*rows)[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(pixmap->row(y)));
  png_write_image(png, rows->data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

TPixmap IndexedFrame::expand() const {
  TPixmap out = create_unwritten_pixmap(width(), height());
  if (!out) return nullptr;
  const std::uint8_t* index = picture->indices.data();
  std::uint32_t* pixel = out->pixels();
  const std::size_t count = std::size_t(width()) * std::size_t(height());
  for (std::size_t i = 0; i < count; ++i) pixel[i] = words[index[i]];
  return out;
}

DecodedPicture decode_png_picture(const std::uint8_t* data, std::size_t size, std::optional<std::uint32_t> mask) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return {};
  const std::uint32_t* masked = mask ? &*mask : nullptr;
  if (const auto again = recent_palette_pictures().find(data, size))
    return {nullptr, indexed_frame(again->picture, again->rgb, masked)};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave_on_error, ignore_warning);
  if (!png) return {};
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  MemoryReader reader{data, size, 0};
  std::vector<png_bytep> rows;
  auto indexed = std::make_shared<IndexedPicture>();
  std::uint8_t palette_rgb[3 * kPaletteSize] = {};
  TPixmap pixmap;
  bool ok = read_png(png, info, &reader, &rows, indexed.get(), palette_rgb, &pixmap);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return {};
  if (pixmap) {
    if (masked) clear_mask_alpha(pixmap->pixels(), std::size_t(pixmap->width()) * std::size_t(pixmap->height()), *masked);
    return {std::move(pixmap), nullptr};
  }
  mark_used(*indexed);
  recent_palette_pictures().keep(data, size, indexed);
  return {nullptr, indexed_frame(std::move(indexed), palette_rgb, masked)};
}

void forget_recent_palette_pictures() { recent_palette_pictures().forget(); }

bool encode_png_file(const Pixmap& pixmap, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leave_on_error, ignore_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (png && info) {
    std::vector<png_bytep> rows;
    ok = write_png(png, info, file, &pixmap, &rows);
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace platform::gfx
