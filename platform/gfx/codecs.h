#pragma once
// Decoders and the PNG encoder behind pixmaps, images and sounds. They take whole
// buffers and never throw; a failure gives nullptr or false.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/audio.h"
#include "platform/gfx/indexed_frame.h"
#include "platform/gfx/pixmap.h"

namespace platform::gfx {

// The largest side and area we decode; anything bigger is a broken or
// hostile file. The area is checked before any pixel is allocated.
constexpr int kMaxImageSide = 16384;
constexpr std::int64_t kMaxImagePixels = std::int64_t(64) << 20;
// The longest sound we decode, in frames: ten minutes at 48 kHz, longer than
// any sound the game ships.
constexpr std::int64_t kMaxSoundFrames = std::int64_t(10) * 60 * 48000;

// As CreatePixmap, for a decoder that writes every pixel: they start as the
// allocator leaves them.
TPixmap create_unwritten_pixmap(int width, int height);
TPixmap decode_jpeg(const std::uint8_t* data, std::size_t size);
// By signature: PNG or JPEG.
TPixmap decode_image(const std::vector<std::uint8_t>& bytes);
// A decoded picture: a palette PNG comes out as its indices, anything else as
// pixels; exactly one of the two is set, or neither when nothing decodes.
// With a mask colour, pixels of that colour come out with alpha 0, their
// colour kept (a masked image's pixels).
// A palette image that differs from one decoded lately only in its palette
// is not inflated again; forget_recent_palette_pictures starts afresh (for
// tests and benchmarks that start cold).
struct DecodedPicture {
  TPixmap pixels;
  std::shared_ptr<const IndexedFrame> indexed;
  // Its pixels, whichever way it was decoded.
  TPixmap pixmap() && { return indexed ? indexed->expand() : std::move(pixels); }
};
DecodedPicture decode_png_picture(const std::uint8_t* data, std::size_t size, std::optional<std::uint32_t> mask = {});
DecodedPicture decode_picture(const std::vector<std::uint8_t>& bytes, std::optional<std::uint32_t> mask = {});
void forget_recent_palette_pictures();
// Clears the alpha of the words whose colour is the mask colour.
void clear_mask_alpha(std::uint32_t* words, std::size_t count, std::uint32_t mask);
bool encode_png_file(const Pixmap& pixmap, const std::string& path);
// Ogg Vorbis, decoded whole; nullptr when it cannot be, or when it runs past
// max_frames whatever length it declares.
TSound decode_ogg(const std::uint8_t* data, std::size_t size, std::int64_t max_frames = kMaxSoundFrames);

}  // namespace platform::gfx
