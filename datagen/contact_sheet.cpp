/*
 * Holds the image steps the sheet writers share, and the entry point that runs those writers one
 * after another. Images are decoded to canvases, and colours are then swapped through maps keyed
 * by the colour without its alpha. kit_map builds such a map and recolour applies it to a copy;
 * stadium_under uses recolour both for the palette and for the crowd's clothes. Failures to read
 * or decode a PNG are thrown as exceptions and not caught here.
 */
#include "datagen/contact_sheet.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "core/builtin_tables.h"
#include "datagen/figure_sheets.h"

namespace datagen {

Canvas load_png(const path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error("cannot read " + file.string());
  // Bytes in the order B, G, R, A read as 0xAARRGGBB words on a little-endian machine. The first
  // libpng call yields just the size, which the canvas needs before the second can fill it.
  image.format = PNG_FORMAT_BGRA;
  Canvas c(int(image.width), int(image.height));
  if (!png_image_finish_read(&image, nullptr, c.px.data(), 0, nullptr))
    throw std::runtime_error("cannot decode " + file.string());
  return c;
}

Canvas recolour(const Canvas& src, const colour_map& to) {
  Canvas out = src;
  for (uint32_t& p : out.px) {
    const auto it = to.find(p & 0xFFFFFFu);
    if (it == to.end()) continue;
    // A target of 0 wipes alpha too, so a map that wants black must give it a non-zero top byte,
    // as 0xFF000000. Otherwise the pixel keeps its own alpha.
    p = it->second == 0 ? 0 : ((p & 0xFF000000u) | (it->second & 0xFFFFFFu));
  }
  return out;
}

// Four template ramps of four shades are pointed at the table rows of the kit's colours, which
// must be valid indexes. The kit's type plays no part here.
colour_map kit_map(const Kit& kit) {
  const int ramps[4] = {kit.first, kit.second, kit.shorts, kit.socks};
  colour_map m;
  for (int r = 0; r < 4; ++r)
    for (int s = 0; s < 4; ++s) m[kit_templates[r][s]] = uint32_t(kit_color_table[size_t(ramps[r])][size_t(s)]);
  return m;
}

Canvas stadium_under(const path& game_dir, const std::string& palette, int crowd_limit, const colour_map& crowd_kit) {
  // The palette file replaces the image's palette entry by entry; with the
  // indexed image decoded, its own colours tell the entries apart.
  static std::map<std::string, Canvas> cache;
  const path image = game_dir / "images/stadium/generic2.png";
  // The decoded original is kept between calls; recolour works on a copy, so it stays unchanged
  // for the next palette.
  if (!cache.count("own")) cache["own"] = load_png(image);
  const Canvas& own = cache["own"];
  std::vector<uint8_t> bytes;
  {
    std::ifstream in(image, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<uint32_t> plte;
  // Walks the PNG chunks after the 8 byte signature: a big-endian length, a four letter type, the
  // data and a 4 byte checksum, hence 12 + len to the next one.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const size_t len = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 | bytes[at + 3];
    if (std::string(bytes.begin() + long(at + 4), bytes.begin() + long(at + 8)) == "PLTE")
      for (size_t i = 0; i + 2 < len; i += 3)
        plte.push_back(uint32_t(bytes[at + 8 + i]) << 16 | uint32_t(bytes[at + 9 + i]) << 8 | bytes[at + 10 + i]);
    at += 12 + len;
  }
  std::ifstream pal(game_dir / "images/stadium/palettes" / (palette + ".pal"));
  std::string line;
  std::getline(pal, line);
  std::getline(pal, line);
  std::getline(pal, line);
  // The third line holds the number of entries. A missing file leaves the line empty, and stoi
  // then throws.
  const int n = std::stoi(line);
  colour_map to;
  for (int i = 0; i < n && i < int(plte.size()); ++i) {
    std::getline(pal, line);
    int r = 0, g = 0, b = 0;
    std::sscanf(line.c_str(), "%d %d %d", &r, &g, &b);
    // The full top byte keeps a black entry from being taken as clear by recolour. If two entries
    // share a colour in the image, the later one wins.
    to[plte[size_t(i)]] = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
  }
  Canvas c = recolour(own, to);
  std::ifstream crowd(game_dir / "images/stadium/crowd.txt");
  std::getline(crowd, line);
  std::map<char, Canvas> tiles;
  while (std::getline(crowd, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A placement needs four columns of six characters; shorter lines are passed over.
    if (line.size() < 24) continue;
    const int x = std::stoi(line.substr(0, 6)), y = std::stoi(line.substr(6, 6)), level = std::stoi(line.substr(18, 6));
    // Takes the first character in the column that isn't a space. A blank column gives '?', which
    // the range check below rejects.
    const char letter = line.substr(12, 6).find_first_not_of(' ') == std::string::npos ? '?' : line[12 + line.substr(12, 6).find_first_not_of(' ')];
    if (level > crowd_limit || letter < 'a' || letter > 'e') continue;
    // Tiles are loaded on first use and kept for this call alone, since another call may bring
    // another crowd kit.
    if (!tiles.count(letter))
      tiles[letter] = recolour(load_png(game_dir / "images/stadium" / (std::string("tile_") + letter + ".png")), crowd_kit);
    const Canvas& t = tiles[letter];
    for (int yy = 0; yy < t.h; ++yy)
      for (int xx = 0; xx < t.w; ++xx)
        if ((t.get(xx, yy) >> 24) >= 128) c.set(x + xx, y + yy, t.get(xx, yy) | 0xFF000000u);
  }
  return c;
}

Canvas enlarge(const Canvas& src, int factor) {
  Canvas out(src.w * factor, src.h * factor);
  // Integer division repeats the nearest source pixel: at factor 2, columns 4 and 5 both come from
  // column 2.
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.px[size_t(y) * size_t(out.w) + size_t(x)] = src.get(x / factor, y / factor);
  return out;
}

Canvas crop(const Canvas& src, int x0, int y0, int w, int h) {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.set(x, y, src.get(x0 + x, y0 + y));
  return out;
}

int run_contact_sheets(const path& game_dir, const path& out) {
  write_figure_sheets(game_dir, out);
  write_stadium_sheets(game_dir, out);
  write_scene_sheets(game_dir, out);
  write_small_image_sheets(game_dir, out);
  std::printf("contact sheets written to %s\n", out.string().c_str());
  return 0;
}

}  // namespace datagen
