#pragma once
// Reading the generated data files the way the game's formats define them,
// without the game's own readers, so that these tests pin the formats.
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace generated {

inline std::filesystem::path game_dir() { return ZS_GAME_DIR; }

inline std::vector<uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The colours (0xRRGGBB) of images/stadium/palettes/<name>.pal, in entry
// order, read past its three heading lines.
inline std::vector<uint32_t> pitch_palette_colours(const std::string& name) {
  std::ifstream in(game_dir() / "images/stadium/palettes" / (name + ".pal"));
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(in, line);
  std::vector<uint32_t> colours;
  while (std::getline(in, line)) {
    int r = 0, g = 0, b = 0;
    std::istringstream(line) >> r >> g >> b;
    colours.push_back(uint32_t(r << 16 | g << 8 | b));
  }
  return colours;
}

// Lines of an 8-bit text file, each without its CR LF. `endings_ok` is
// cleared when a line ends with anything but CR LF.
inline std::vector<std::string> text8_lines(const std::vector<uint8_t>& bytes, bool& endings_ok) {
  std::vector<std::string> lines;
  std::string line;
  endings_ok = true;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      if (line.empty() || line.back() != '\r') endings_ok = false;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += char(bytes[i]);
    }
  }
  if (!line.empty()) {
    endings_ok = false;
    lines.push_back(line);
  }
  return lines;
}

// Units of a UTF-16LE file after its two-byte mark, split at LF; the CR
// before each LF is checked and dropped like `endings_ok` above.
inline std::vector<std::u16string> text16_lines(const std::vector<uint8_t>& bytes, bool& endings_ok) {
  std::vector<std::u16string> lines;
  std::u16string line;
  endings_ok = bytes.size() % 2 == 0;
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    char16_t unit = char16_t(bytes[i] | (bytes[i + 1] << 8));
    if (unit == u'\n') {
      if (line.empty() || line.back() != u'\r') endings_ok = false;
      if (!line.empty() && line.back() == u'\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += unit;
    }
  }
  if (!line.empty()) {
    endings_ok = false;
    lines.push_back(line);
  }
  return lines;
}

// Chunks of a PNG file in order.
struct Chunk {
  std::string type;
  size_t offset;  // of the length field
  std::vector<uint8_t> data;
};

inline std::vector<Chunk> png_chunks(const std::vector<uint8_t>& bytes) {
  std::vector<Chunk> chunks;
  size_t at = 8;
  while (at + 12 <= bytes.size()) {
    size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 |
                    size_t(bytes[at + 3]);
    if (at + 12 + length > bytes.size()) break;
    Chunk c{std::string(bytes.begin() + long(at + 4), bytes.begin() + long(at + 8)), at,
            std::vector<uint8_t>(bytes.begin() + long(at + 8), bytes.begin() + long(at + 8 + length))};
    chunks.push_back(c);
    at += 12 + length;
  }
  return chunks;
}

// Decoded pixels as 0xAARRGGBB.
struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

inline Image decode_png(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str()))
    throw std::runtime_error("bad PNG " + file.string());
  image.format = PNG_FORMAT_BGRA;  // one little-endian 0xAARRGGBB word per pixel
  Image out;
  out.w = int(image.width);
  out.h = int(image.height);
  out.px.resize(size_t(out.w) * size_t(out.h));
  if (!png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr)) {
    throw std::runtime_error("bad PNG data " + file.string());
  }
  return out;
}

// A glyph-width table as the game reads it: 24 lines of 8 groups of 8 width
// characters, each group followed by one separator byte.
inline int width_of(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'N') return c - 'A' + 10;
  return 30;
}

inline std::vector<int> width_table(int size) {
  const auto bytes = read_bytes(game_dir() / ("images/ucode_" + std::to_string(size) + ".txt"));
  std::vector<int> widths(1536, 0);
  size_t at = 0;
  for (int row = 0; row < 24; ++row) {
    for (int group = 0; group < 8; ++group) {
      for (int k = 0; k < 8; ++k) widths[size_t(row * 64 + group * 8 + k)] = width_of(bytes.at(at++));
      ++at;
    }
    if (bytes.at(at - 1) == '\r') ++at;
  }
  return widths;
}

inline int text_width(const std::vector<int>& widths, const std::u16string& text) {
  int w = 0;
  for (char16_t c : text) w += c < widths.size() ? widths[c] : 0;
  return w;
}

}  // namespace generated
