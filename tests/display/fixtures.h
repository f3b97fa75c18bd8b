#pragma once
// Image and sound files written at test time with the reference libraries.
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A fresh folder for this test program, removed when the program ends.
const std::string& folder();
std::string path(const std::string& name);

struct PngSpec {
  int width = 0;
  int height = 0;
  int color_type = 0;  // PNG_COLOR_TYPE_*
  int bit_depth = 8;
  std::vector<std::uint8_t> data;      // packed rows as the colour type and depth lay them out
  std::vector<std::uint32_t> palette;  // 0xAARRGGBB; written as PLTE and, when any alpha < 255, tRNS
};
void write_png(const std::string& file, const PngSpec& spec);
// An 8-bit RGBA PNG of the given pixels.
void write_rgba_png(const std::string& file, int width, int height, const std::vector<std::uint32_t>& argb);
void write_rgb_png(const std::string& file, int width, int height, const std::vector<std::uint32_t>& argb);
void write_jpeg(const std::string& file, int width, int height, std::uint32_t rgb, int quality);
// Ogg Vorbis of the given interleaved samples.
void write_ogg(const std::string& file, const std::vector<std::int16_t>& samples, int channels, int rate);
std::vector<std::uint8_t> read_bytes(const std::string& file);

}  // namespace fixtures
