/*
 * Builds the starting inputs from which the mutations for each harness grow. fuzz_seeds picks by
 * harness name among files of the generated game folder, hand-written contents, and small pictures
 * and sounds that Written encodes to a scratch file and reads back. Game files that are missing
 * are passed over, so a harness that draws on them alone can get an empty list, as an unknown name
 * does, and the test refuses that.
 */
#include "fuzz/fuzz_seeds.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>

#include "core/data_file_fixtures.h"
#include "datagen/writers.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

fuzz_bytes read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return fuzz_bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fuzz_bytes to_bytes(const std::string& text) { return fuzz_bytes(text.begin(), text.end()); }

std::vector<fuzz_bytes> generated(const fs::path& game_dir, const std::vector<std::string>& names) {
  std::vector<fuzz_bytes> seeds;
  for (const std::string& name : names) {
    if (fs::exists(game_dir / name)) seeds.push_back(read_bytes(game_dir / name));
  }
  return seeds;
}

// The first blocks of a few generated team files, and hand-made files with
// the oddities the reader and the writer must agree on.
std::vector<fuzz_bytes> team_files(const fs::path& game_dir) {
  std::vector<fuzz_bytes> seeds;
  // Sorted, because a directory is walked in no fixed order, while the choice of the first four
  // files and the mutator's picks by index depend on it.
  std::set<fs::path> files;
  if (fs::is_directory(game_dir / "data")) {
    for (const auto& entry : fs::directory_iterator(game_dir / "data")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") files.insert(entry.path());
    }
  }
  for (const fs::path& file : files) {
    const fuzz_bytes whole = read_bytes(file);
    int headers = 0;
    std::size_t end = 0;
    // Stops just before the fourth '#', so three blocks are kept: of "#a#b#c#d" the first 6 bytes.
    // A file with fewer blocks is kept whole.
    while (end < whole.size() && headers <= 3) {
      if (whole[end] == '#') ++headers;
      if (headers <= 3) ++end;
    }
    seeds.emplace_back(whole.begin(), whole.begin() + std::ptrdiff_t(end));
    if (seeds.size() == 4) break;
  }
  data_test::TeamBlock a, b, c;
  b.number = 2, b.name = "Second", b.players = 20;
  c.number = 2, c.name = "Again", c.players = 12;
  seeds.push_back(to_bytes(data_test::team_block(a) + data_test::team_block(b)));
  // Without its last four bytes block b runs straight into block c, which also repeats its number
  // 2.
  std::string cut = data_test::team_block(b);
  cut.resize(cut.size() - 4);
  seeds.push_back(to_bytes(data_test::team_block(a) + cut + data_test::team_block(c)));
  return seeds;
}

// Four bytes a value, highest first: 188 becomes 00 00 00 BC.
std::string big_endian(const std::vector<int>& values) {
  std::string bytes;
  for (int v : values) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char(std::uint32_t(v) >> shift));
  }
  return bytes;
}

// Small pictures and sounds written by the generator's own writers.
class Written {
 public:
  // The alpha stays at 80 while the product fits in 24 bits, up to pixel 84; pixel 5 is 800F1923.
  // As in the other writers here, the bytes are read back before the next call overwrites the one
  // file.
  fuzz_bytes png_rgba(int w, int h) {
    std::vector<std::uint32_t> px;
    for (int i = 0; i < w * h; ++i) px.push_back(0x80000000u | std::uint32_t(i * 0x030507));
    datagen::write_png_rgba(file(), w, h, px);
    return read_bytes(file());
  }
  fuzz_bytes png_indexed(int w, int h, bool transparent) {
    return png_indexed(w, h, {0xFFFFFFFF, transparent ? 0x00000000u : 0xFF000000u, 0xFFE20020, 0xFF01FFC6});
  }
  // The index moves on every 7 pixels and at every row: at width 5, pixel 8 gets 1 + 1 = 2. The
  // palette must not be empty, and past 256 colours an index would not fit its byte.
  fuzz_bytes png_indexed(int w, int h, const std::vector<std::uint32_t>& palette) {
    std::vector<std::uint8_t> indices;
    for (int i = 0; i < w * h; ++i) indices.push_back(std::uint8_t((i / 7 + i / w) % palette.size()));
    datagen::write_png_indexed(file(), w, h, indices, palette);
    return read_bytes(file());
  }
  // Cells of the given colours side by side, as a collision sheet paints its contacts.
  fuzz_bytes png_cells(int cell, int cells, const std::vector<std::uint32_t>& colours) {
    const int side = cell * cells;
    std::vector<std::uint32_t> px;
    // Cells are numbered row by row and take the colours in turn: with cells of 50 pixels, 3 a
    // side, and four colours, pixel (60, 70) lies in cell 1 + 1 * 3 = 4 and gets colour 0.
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) px.push_back(colours[std::size_t((x / cell + y / cell * cells) % colours.size())]);
    }
    datagen::write_png_rgba(file(), side, side, px);
    return read_bytes(file());
  }
  fuzz_bytes jpeg(int w, int h, int quality) {
    std::vector<std::uint32_t> px;
    for (int i = 0; i < w * h; ++i) px.push_back(0xFF000000u | std::uint32_t(i * 0x010203));
    datagen::write_jpeg(file(), w, h, px, quality);
    return read_bytes(file());
  }
  fuzz_bytes ogg(int rate, int channels, int frames) {
    std::vector<std::int16_t> samples;
    std::uint32_t state = 7;
    // The fixed start gives the same noise on every run. The shift by 18 leaves 14 bits, so
    // samples run from 0 to 16383 and fit their type.
    for (int i = 0; i < frames * channels; ++i) samples.push_back(std::int16_t((state = state * 1103515245u + 12345u) >> 18));
    datagen::write_ogg(file(), rate, channels, samples);
    return read_bytes(file());
  }

 private:
  fs::path file() const { return folder_.path() / "seed"; }
  FreshFolder folder_{"zs_seeds"};
};

}  // namespace

std::vector<fuzz_bytes> fuzz_seeds(const std::string& target, const fs::path& game_dir) {
  if (target == "team_file") return team_files(game_dir);
  if (target == "settings") {
    return {to_bytes(big_endian({73, 2, 0, 0, 1, 2, 5, 1, 4, 1, 4, 1, 1, 0, 38, 40, 37, 39, 188, 190, 87, 90, 65, 83,
                                 67, 86})),
            to_bytes(big_endian({73, 5, 1, 3, 2, 3, 4, 0, 9, 0, 7, 0, 0, 1, 65, 66, 67, 68, 69, 70, 71, 72}))};
  }
  if (target == "language") return generated(game_dir, {"language/language.0", "language/language.1"});
  if (target == "key_names") return generated(game_dir, {"keycodes/keycodes.0", "keycodes/keycodes.1"});
  if (target == "team_table") {
    auto seeds = generated(game_dir, {"data/tables/team_tab.0", "data/tables/team_tab.1"});
    // Has a padded line with text far to the right, a bare line feed, an empty line and groups
    // without teams.
    seeds.push_back(to_bytes(data_test::utf16_file(u">0\r\nita Italy             x\r\nfra France\n\r\n>1\r\n>2\r\n>3\r\n"
                                                   u">4\r\n>5\r\n>6\r\nuef Europe\r\n>end\r\n")));
    return seeds;
  }
  if (target == "tactics") return generated(game_dir, {"data/tactics/442.tac", "data/tactics/sweep.tac", "data/tactics/utn a.tac"});
  if (target == "fixtures") return generated(game_dir, {"data/calendars/calendars.bin"});
  if (target == "glyph_widths") return generated(game_dir, {"images/ucode_10.txt", "images/ucode_14.txt"});
  if (target == "flags_table") return generated(game_dir, {"images/flags_t.txt"});
  Written written;
  if (target == "png") {
    auto seeds = generated(game_dir, {"images/arrow.png", "images/tile.png", "images/flags/small/ita.png"});
    seeds.push_back(written.png_rgba(3, 2));
    seeds.push_back(written.png_indexed(5, 3, true));
    return seeds;
  }
  if (target == "jpeg") return {written.jpeg(8, 8, 90), written.jpeg(17, 9, 40)};
  if (target == "palette") {
    auto seeds = generated(game_dir, {"images/ucode_10.png"});
    seeds.push_back(written.png_indexed(4, 4, false));
    seeds.push_back(written.png_indexed(7, 2, true));
    return seeds;
  }
  if (target == "ogg") return {written.ogg(22050, 1, 2000), written.ogg(44100, 2, 3000)};
  if (target == "crowd") {
    auto seeds = generated(game_dir, {"images/stadium/crowd.txt"});
    // One whole placement, one with a letter in the y column, an empty line, and one that stops
    // before its level.
    seeds.push_back(to_bytes("     x     y   pic level\r\n    10    20     a     1\r\n   -30     x     f     2\n\n"
                             "     5     6     e\r\n"));
    return seeds;
  }
  if (target == "pitch_palette") {
    // A palette file, then the picture whose palette it replaces.
    std::vector<std::uint32_t> grass;
    for (std::uint32_t i = 0; i < 64; ++i) grass.push_back(0xFF000000u | (i * 3) << 16 | (100 + i * 2) << 8 | i);
    std::vector<fuzz_bytes> seeds;
    const fuzz_bytes picture = written.png_indexed(16, 12, grass);
    for (const fuzz_bytes& palette :
         generated(game_dir, {"images/stadium/palettes/dry_sunny.pal", "images/stadium/palettes/frozen_night.pal"})) {
      // The harness splits its input at the PNG signature, so the picture can follow the text with
      // nothing between them.
      seeds.push_back(palette);
      seeds.back().insert(seeds.back().end(), picture.begin(), picture.end());
    }
    // Two colours, one of them written with dashes, for a picture with a palette of four.
    fuzz_bytes few = to_bytes("name\r\nshort\r\n2\r\n255 0 0\r\n0-255-0\r\n");
    const fuzz_bytes small = written.png_indexed(5, 3, true);
    few.insert(few.end(), small.begin(), small.end());
    seeds.push_back(few);
    return seeds;
  }
  if (target == "figure_sheet") {
    auto seeds = generated(game_dir, {"images/player/hair/101.png", "images/player/hair/201.png"});
    // The first six are the key colours the harness swaps, in its order; the last two match no key
    // and must come through unchanged.
    seeds.push_back(written.png_indexed(48, 48, {0xFF005600, 0xFF286311, 0xFFFF0000, 0xFFC00000, 0xFF800000,
                                                 0xFFFFC090, 0xFF00F700, 0xFF202020}));
    return seeds;
  }
  // The pictures are 150 and 35 pixels a side, against the 1200 the harness addresses, so it reads
  // beyond them as well as within.
  if (target == "collision_sheet") {
    // The body, the hands, just beyond the hands, and nothing.
    return {written.png_cells(50, 3, {0xFFC000C0, 0xFFC00000, 0xFF0000C0, 0x00000000}),
            written.png_cells(7, 5, {0xFFC00000, 0x00000000})};
  }
  return {};
}
