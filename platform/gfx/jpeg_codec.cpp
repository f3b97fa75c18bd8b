// JPEG through libjpeg(-turbo), decoded straight into BGRA bytes (our ARGB
// words), grey pictures included.
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <csetjmp>

#include "platform/gfx/codecs.h"

namespace platform::gfx {
namespace {

// The manager must stay the first member: libjpeg hands back only a pointer to it, and
// leave_on_error casts that to the whole trap.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in read_jpeg.
void leave_on_error(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }
void ignore_message(j_common_ptr) {}

// Kept free of C++ objects with destructors: errors leave by longjmp.
bool read_jpeg(jpeg_decompress_struct* info, ErrorTrap* trap, const std::uint8_t* data, std::size_t size,
               TPixmap* out) {
  // Set before the first libjpeg call that can fail; any later error resumes here and returns
  // false.
  if (setjmp(trap->jump)) return false;
  jpeg_create_decompress(info);
  jpeg_mem_src(info, data, static_cast<unsigned long>(size));
  jpeg_read_header(info, TRUE);
  // Checked on the header alone, before any pixels are allocated; the product is taken in 64 bits
  // so it cannot wrap.
  if (info->image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
      info->image_height > static_cast<JDIMENSION>(kMaxImageSide) ||
      std::int64_t(info->image_width) * std::int64_t(info->image_height) > kMaxImagePixels)
    return false;
  // Must come after jpeg_read_header, which sets the default, and before decompression starts.
  info->out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(info);
  if (info->output_components != 4) return false;
  *out = CreatePixmap(static_cast<int>(info->output_width), static_cast<int>(info->output_height));
  if (!*out) return false;
  // jpeg_read_scanlines advances output_scanline itself.
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>((*out)->row(static_cast<int>(info->output_scanline)));
    jpeg_read_scanlines(info, &row, 1);
  }
  jpeg_finish_decompress(info);
  return true;
}

}  // namespace

TPixmap decode_jpeg(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) return nullptr;
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = leave_on_error;
  trap.manager.output_message = ignore_message;
  // Owned out here, beyond the reach of the longjmp, so a half-filled picture is still freed after
  // an error.
  TPixmap pixmap;
  bool ok = read_jpeg(&info, &trap, data, size, &pixmap);
  // Runs after success and failure alike, as read_jpeg never releases the decoder.
  jpeg_destroy_decompress(&info);
  if (!ok) return nullptr;
  return pixmap;
}

}  // namespace platform::gfx
