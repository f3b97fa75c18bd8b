/*
 * Reads a PNG in two passes: the chunk list gives size, colour type, palette and alpha, then
 * libpng decodes the pixels without turning them into colours. The result keeps entry numbers, so
 * a test can tie a pixel to its palette entry and that entry's alpha. Pixels are decoded for
 * palette images only, so callers check colour_type before they ask for one. A separate check
 * searches the raw bytes for the palette chunk's name.
 */
#pragma once
// Palette PNGs read as the match's palette edits see them: the PLTE entries,
// their tRNS alpha and the pixels as entry numbers.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated_files.h"

namespace generated {

struct Indexed {
  int w = 0, h = 0;
  int colour_type = -1;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint8_t> alpha;     // per entry; 255 where tRNS stops
  std::vector<uint8_t> px;
  uint8_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  uint32_t rgb(int x, int y) const { return palette[at(x, y)]; }
  // Gives the first match, or -1 when the colour is absent; count_of tells whether it is the only
  // one.
  int entry_of(uint32_t rgb24) const {
    for (size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == rgb24) return int(i);
    return -1;
  }
  int count_of(uint32_t rgb24) const {
    int n = 0;
    for (uint32_t c : palette) n += c == rgb24 ? 1 : 0;
    return n;
  }
};

inline Indexed read_indexed(const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = read_bytes(file);
  Indexed out;
  for (const Chunk& c : png_chunks(bytes)) {
    if (c.type == "IHDR") {
      out.w = int(c.data[0]) << 24 | int(c.data[1]) << 16 | int(c.data[2]) << 8 | int(c.data[3]);
      out.h = int(c.data[4]) << 24 | int(c.data[5]) << 16 | int(c.data[6]) << 8 | int(c.data[7]);
      out.colour_type = c.data[9];
    }
    if (c.type == "PLTE")
      for (size_t i = 0; i + 2 < c.data.size(); i += 3)
        out.palette.push_back(uint32_t(c.data[i]) << 16 | uint32_t(c.data[i + 1]) << 8 | c.data[i + 2]);
    if (c.type == "tRNS") out.alpha = c.data;
  }
  // Fills up a short tRNS and cuts one longer than the palette: a single 0 with 4 entries becomes
  // 0, 255, 255, 255.
  out.alpha.resize(out.palette.size(), 255);
  if (out.colour_type != 3) return out;
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + file.string());
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  out.px.assign(size_t(out.w) * size_t(out.h), 0);
  std::vector<png_bytep> rows(size_t(out.h));
  // The rows point into px, so libpng writes the entry numbers straight into the result.
  for (int y = 0; y < out.h; ++y) rows[size_t(y)] = out.px.data() + size_t(y) * size_t(out.w);
  // With no error handler given, libpng reports a failure by jumping back here, where the structs
  // and the file are released before the throw.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    throw std::runtime_error("bad PNG " + file.string());
  }
  png_init_io(png, f);
  png_read_info(png, info);
  // Spreads 1, 2 and 4 bit pixels to one byte each, unscaled; without it a 1 bit row would hold 8
  // pixels per byte and at() would read the wrong ones.
  png_set_packing(png);
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return out;
}

// The first place the bytes "PLTE" occur equals the real palette chunk's
// type, as the game's palette swap finds it.
inline bool palette_found_first(const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = read_bytes(file);
  // 0 means no palette chunk: chunks start at byte 8, so a real type stands at 12 or later.
  size_t plte = 0;
  for (const Chunk& c : png_chunks(bytes))
    if (c.type == "PLTE") plte = c.offset + 4;
  const std::string text(bytes.begin(), bytes.end());
  return plte != 0 && text.find("PLTE") == plte;
}

}  // namespace generated
