#pragma once
// Decoders and the PNG encoder behind pixmaps and images. They take whole
// buffers and never throw; a failure gives nullptr or false.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/pixmap.h"

namespace platform::gfx {

// The largest side we decode; anything bigger is a broken or hostile file.
constexpr int kMaxImageSide = 16384;

TPixmap decode_png(const std::uint8_t* data, std::size_t size);
TPixmap decode_jpeg(const std::uint8_t* data, std::size_t size);
// By signature: PNG or JPEG.
TPixmap decode_image(const std::vector<std::uint8_t>& bytes);
bool encode_png_file(const Pixmap& pixmap, const std::string& path);

}  // namespace platform::gfx
