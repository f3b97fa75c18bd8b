// File writers and a small drawing surface shared by every generator.
// Every writer creates the parent folders and throws std::runtime_error
// naming the file when anything fails, so a half-written data set never
// passes silently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

using std::filesystem::path;

void write_bytes(const path& file, const std::vector<uint8_t>& bytes);

// Latin-1 text: each line's bytes as they are, each followed by CR LF.
void write_text8(const path& file, const std::vector<std::string>& lines);

// UTF-16LE text with the byte-order mark; each line followed by CR LF
// (the game's line reader stops at LF and trims the CR away).
void write_text16(const path& file, const std::vector<std::u16string>& lines);

// 8-bit RGBA PNG from 0xAARRGGBB pixels, row by row.
void write_png_rgba(const path& file, int w, int h, const std::vector<uint32_t>& argb);

// 8-bit palette PNG: PLTE from the palette's RGB, plus tRNS from its alpha
// bytes when any of them is below 255.
void write_png_indexed(const path& file, int w, int h, const std::vector<uint8_t>& indices,
                       const std::vector<uint32_t>& palette_argb);

// Baseline JPEG of the RGB part of 0xAARRGGBB pixels (alpha ignored).
void write_jpeg(const path& file, int w, int h, const std::vector<uint32_t>& argb, int quality);

// Ogg Vorbis (VBR quality 0.4) with a fixed stream serial number so the
// bytes repeat from run to run. `interleaved` holds frames of `channels`.
void write_ogg(const path& file, int rate, int channels, const std::vector<int16_t>& interleaved);
// The bytes write_ogg writes, and those bytes decoded back as the game
// decodes them (interleaved); `file` only names the sound in errors.
std::vector<uint8_t> encode_ogg(const path& file, int rate, int channels, const std::vector<int16_t>& interleaved);
std::vector<int16_t> decode_ogg(const path& file, const std::vector<uint8_t>& bytes);

// Colour helpers for 0xAARRGGBB.
constexpr uint32_t argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
constexpr uint32_t rgb(uint32_t rgb24) { return 0xFF000000u | (rgb24 & 0xFFFFFFu); }

// A plain ARGB raster for image generators. Coordinates are pixels with
// (0,0) top-left; everything is clipped to the canvas. "blend" primitives
// mix by the colour's alpha and by coverage (anti-aliasing); "set" ones
// overwrite.
struct Canvas {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;

  Canvas() = default;
  Canvas(int width, int height, uint32_t fill_argb = 0);

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint32_t get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : 0; }
  void set(int x, int y, uint32_t c);
  // Source-over blend of colour c scaled by coverage (0..1).
  void blend(int x, int y, uint32_t c, double coverage = 1.0);

  void fill(uint32_t c);
  // Axis-aligned rectangle, x0..x0+rw-1 by y0..y0+rh-1, overwritten.
  void rect(int x0, int y0, int rw, int rh, uint32_t c);
  // Rectangle outline, `thickness` pixels inward.
  void frame(int x0, int y0, int rw, int rh, uint32_t c, int thickness = 1);
  // Hard 1-pixel line, both end points drawn (Bresenham, overwrites).
  void line(int x0, int y0, int x1, int y1, uint32_t c);
  // Anti-aliased line of the given width between real points.
  void line_aa(double x0, double y0, double x1, double y1, double width, uint32_t c);
  // Anti-aliased filled disc and ring (centre and radius in pixels).
  void disc(double cx, double cy, double r, uint32_t c);
  void ring(double cx, double cy, double r, double width, uint32_t c);
  // Anti-aliased filled polygon (non-zero winding), 4x4 supersampled.
  void polygon(const std::vector<std::pair<double, double>>& pts, uint32_t c);
  // Copy another canvas in at (x, y), blending by its alpha.
  void draw(const Canvas& src, int x, int y);
};

}  // namespace datagen
