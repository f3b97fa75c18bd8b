#pragma once
// What the harnesses of pictures share: the bytes in a bank, the checksums
// mended so that mutations reach the decoder, and the limits every decoded
// picture keeps to.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/toolkit/png_palette.h"
#include "platform/core/bank.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/pixmap.h"

namespace fuzz {

inline TBank bank_of(const std::uint8_t* data, std::size_t size) {
  TBank bank = CreateBank(int(size));
  if (size > 0) std::memcpy(bank->bytes.data(), data, size);
  return bank;
}
inline TBank bank_of(const std::vector<std::uint8_t>& bytes) { return bank_of(bytes.data(), bytes.size()); }

// A decoded picture keeps to the limits the decoders promise.
inline int check_picture(const TPixmap& picture) {
  if (!picture) return 0;
  const std::int64_t w = picture->width(), h = picture->height();
  return w >= 1 && h >= 1 && w <= platform::gfx::kMaxImageSide && h <= platform::gfx::kMaxImageSide &&
                 w * h <= platform::gfx::kMaxImagePixels
             ? 0
             : 1;
}

inline std::uint32_t big_endian_at(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// The CRC of the chunk whose length field starts at `at`: over its type and
// its data of `length` bytes.
inline std::uint32_t chunk_crc(const std::vector<std::uint8_t>& png, std::size_t at, std::size_t length) {
  static const crc_table_type table = [] {
    crc_table_type t;
    crc_init(t);
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = at + 4; i < at + 8 + length; ++i) crc = table[(crc ^ png[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// PNG guards its chunks with checksums, which nearly every mutation breaks;
// mended here, the mutations reach the decoder.
inline std::vector<std::uint8_t> png_with_checksums(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> png(data, data + size);
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = big_endian_at(png, at);
    if (length > png.size() - at - 12) break;
    const std::uint32_t crc = chunk_crc(png, at, length);
    for (int k = 0; k < 4; ++k) png[at + 8 + length + std::size_t(k)] = std::uint8_t(crc >> (24 - 8 * k));
    at += 12 + length;
  }
  return png;
}

}  // namespace fuzz
