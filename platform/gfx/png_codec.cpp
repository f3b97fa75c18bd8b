// PNG through libpng's classic interface: every colour type, bit depth and
// tRNS chunk expands to 8-bit BGRA bytes, which on a little-endian machine are
// exactly our 0xAARRGGBB words. No gamma or colour conversion is applied, so
// template colours come out bit for bit.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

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

// Kept free of C++ objects with destructors: libpng leaves by longjmp.
bool read_png(png_structp png, png_infop info, MemoryReader* reader, std::vector<png_bytep>* rows,
              TPixmap* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, reader, read_from_memory);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  // A few bytes can declare a picture of any size: refuse a huge one before
  // its pixels are allocated, not when its data runs out.
  if (std::int64_t(width) * std::int64_t(height) > kMaxImagePixels) png_error(png, "PNG too large");
  int color_type = png_get_color_type(png, info);
  int depth = png_get_bit_depth(png, info);

  if (color_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (color_type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // only adds where no alpha is present
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != width * 4) png_error(png, "unexpected PNG row layout");

  *out = CreatePixmap(static_cast<int>(width), static_cast<int>(height));
  if (!*out) png_error(png, "PNG too large");
  rows->resize(height);
  for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = reinterpret_cast<png_bytep>((*out)->row(static_cast<int>(y)));
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  return true;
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

TPixmap decode_png(const std::uint8_t* data, std::size_t size) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return nullptr;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leave_on_error, ignore_warning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  MemoryReader reader{data, size, 0};
  std::vector<png_bytep> rows;
  TPixmap pixmap;
  bool ok = read_png(png, info, &reader, &rows, &pixmap);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) return nullptr;
  return pixmap;
}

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
