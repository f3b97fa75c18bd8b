#pragma once
// Small files and folders made at test time for the toolkit's tests: a
// scratch folder that is also the working folder (the game finds its data
// relative to it), PNG files built chunk by chunk, and fatal messages.
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/gfx/pixmap.h"
#include "scratch_folder.h"

namespace toolkit_test {

using Bytes = std::vector<std::uint8_t>;

using ::InFolder;
using ::ScratchFolder;

// Writes the file (relative to the working folder), making its folders.
inline void put_file(const std::string& name, const std::string& bytes) {
  const std::filesystem::path file(name);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}
inline void put_file(const std::string& name, const Bytes& bytes) {
  put_file(name, std::string(bytes.begin(), bytes.end()));
}
inline void make_folder(const std::string& name) { std::filesystem::create_directories(name); }

// An RGBA PNG of the given 0xAARRGGBB pixels, row by row.
inline void put_rgba_png(const std::string& name, int width, int height,
                         const std::vector<std::uint32_t>& argb) {
  TPixmap pixmap = CreatePixmap(width, height);
  for (int i = 0; i < width * height; ++i)
    WritePixel(pixmap, i % width, i / width, int(argb[std::size_t(i)]));
  const std::filesystem::path file(name);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  SavePixmapPNG(pixmap, name);
}

inline void append_big_endian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// CRC-32 by zlib, independent of the game's own.
inline std::uint32_t zlib_crc(const std::uint8_t* data, std::size_t size) {
  return std::uint32_t(crc32(crc32(0, nullptr, 0), data, uInt(size)));
}

// One chunk: length, type, data and the CRC over type and data.
inline Bytes png_chunk(const std::string& type, const Bytes& data) {
  Bytes chunk;
  append_big_endian(chunk, std::uint32_t(data.size()));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  append_big_endian(chunk, zlib_crc(chunk.data() + 4, chunk.size() - 4));
  return chunk;
}

inline const Bytes png_signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

inline Bytes png_header(int width, int height, int colour_type) {
  Bytes data;
  append_big_endian(data, std::uint32_t(width));
  append_big_endian(data, std::uint32_t(height));
  data.insert(data.end(), {8, std::uint8_t(colour_type), 0, 0, 0});
  return png_chunk("IHDR", data);
}

// Image data of 8-bit rows of bytes_per_pixel each, filter 0.
inline Bytes png_image_data(int width, int height, int bytes_per_pixel, const Bytes& pixels) {
  Bytes raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const auto row = pixels.begin() + std::ptrdiff_t(y) * width * bytes_per_pixel;
    raw.insert(raw.end(), row, row + width * bytes_per_pixel);
  }
  uLongf size = compressBound(uLong(raw.size()));
  Bytes packed(size);
  compress(packed.data(), &size, raw.data(), uLong(raw.size()));
  packed.resize(size);
  return png_chunk("IDAT", packed);
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// An indexed PNG: the palette as 0xRRGGBB entries, one index byte per pixel;
// extra chunks go between the header and the palette.
inline Bytes indexed_png(int width, int height, const std::vector<int>& palette, const Bytes& indices,
                         const Bytes& extra_chunks = {}) {
  Bytes entries;
  for (int c : palette)
    entries.insert(entries.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  return concat({png_signature, png_header(width, height, 3), extra_chunks, png_chunk("PLTE", entries),
                 png_image_data(width, height, 1, indices), png_chunk("IEND", {})});
}

// Runs the call and returns the message of the fatal error it stopped with.
template <class Call>
std::string fatal_message(Call call) {
  try {
    call();
  } catch (const FatalError& e) {
    return e.what();
  }
  return "(no fatal error)";
}

}  // namespace toolkit_test
