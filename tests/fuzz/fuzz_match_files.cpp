// What a match reads as it sets up: the crowd placement file, a pitch
// palette file with the swap of the stadium picture's palette it feeds, and
// the figure and collision sheets as PNG.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "fuzz/fuzz_png.h"
#include "fuzz/fuzz_readers.h"
#include "fuzz/fuzz_scratch.h"
#include "match/asset_sheets.h"
#include "platform/core/list.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/image.h"
#include "render/colour_mapping.h"
#include "render/crowd.h"
#include "render/palette_swap.h"

namespace {

using fuzz::bank_of;
using fuzz::big_endian_at;
using fuzz::check_picture;
using fuzz::png_with_checksums;

constexpr char crowd_file[] = "images/stadium/crowd.txt";
constexpr char palette_file[] = "images/stadium/palettes/fuzz.pal";
constexpr std::uint8_t png_signature[] = {0x89, 'P', 'N', 'G'};
constexpr int mask_colour = transparent_key;
// The keeper's contact reads cells of 50 pixels, 24 of them each way.
constexpr int contact_cell = 50;
constexpr int contact_cells = 24;
constexpr int colour_bits = 0xFFFFFF;

void colours_ready() {
  static const bool ready = [] {
    crc_init(crc_table);
    for (auto& entry : colors) entry = std::make_shared<t_color>();
    return true;
  }();
  (void)ready;
}

// Where the palette chunk's data lies, found by walking the chunks; none
// (data 0) when a length runs past the end first.
struct palette_chunk {
  std::size_t data = 0;
  std::size_t length = 0;
};
palette_chunk find_palette(const std::vector<std::uint8_t>& png) {
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = big_endian_at(png, at);
    if (length > png.size() - at - 12) break;
    if (std::memcmp(&png[at + 4], "PLTE", 4) == 0) return {at + 8, length};
    at += 12 + length;
  }
  return {};
}

bool chunk_crc_holds(const std::vector<std::uint8_t>& png, const palette_chunk& chunk) {
  return fuzz::chunk_crc(png, chunk.data - 8, chunk.length) == big_endian_at(png, chunk.data + chunk.length);
}

// Every byte outside the palette's entries and the chunk's CRC is as it was.
bool only_the_palette_changed(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                              const palette_chunk& chunk) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool inside = i >= chunk.data && i < chunk.data + chunk.length + 4;
    if (!inside && before[i] != after[i]) return false;
  }
  return true;
}

}  // namespace

int fuzz_crowd(const std::uint8_t* data, std::size_t size) {
  fuzz::InScratchFolder here;
  fuzz::put(crowd_file, data, size);
  crowd_list = CreateList<t_crowd>();
  fuzz::allowing_fatal([] { load_crowd(u"images/stadium/crowd.txt"); });
  // One placement a line at most, after the heading, and each of one of the
  // crowd pictures.
  const auto lines = std::count_if(data, data + size, [](std::uint8_t b) { return b == '\n' || b == 0; }) + 1;
  if (crowd_list->count() > lines) return 1;
  for (const auto& placement : *crowd_list) {
    if (placement->image < 0 || placement->image >= crowd_sprites) return 1;
  }
  return 0;
}

// The input is the palette file, then from the PNG signature on the picture.
int fuzz_pitch_palette(const std::uint8_t* data, std::size_t size) {
  fuzz::InScratchFolder here;
  colours_ready();
  const std::uint8_t* split = std::search(data, data + size, std::begin(png_signature), std::end(png_signature));
  fuzz::put(palette_file, data, std::size_t(split - data));
  const std::vector<std::uint8_t> png = png_with_checksums(split, std::size_t(data + size - split));
  const TPixmap before = LoadPixmap(CreateBankStream(bank_of(png)));
  const TBank bank = bank_of(png);
  const bool swapped =
      fuzz::allowing_fatal([&] { swap_png_palette(CreateBankStream(bank), bank, u"images/stadium/palettes/fuzz.pal"); });
  if (bank->bytes.size() != png.size()) return 1;
  if (!swapped) return bank->bytes == png ? 0 : 1;
  const palette_chunk chunk = find_palette(png);
  if (chunk.data == 0 || !only_the_palette_changed(png, bank->bytes, chunk) || !chunk_crc_holds(bank->bytes, chunk)) {
    return 1;
  }
  // New colours make no picture of a good one, or of a broken one.
  const TPixmap after = LoadPixmap(CreateBankStream(bank));
  if (bool(before) != bool(after)) return 1;
  if (after && (after->width() != before->width() || after->height() != before->height())) return 1;
  return check_picture(after);
}

// As the match makes a player's figures: the sheet's key colours swapped for
// the kit's and the pitch's, then decoded with the match's mask.
int fuzz_figure_sheet(const std::uint8_t* data, std::size_t size) {
  colours_ready();
  constexpr int swaps = 6;
  constexpr std::array<int, swaps> keys = {0x005600, 0x286311, 0xFF0000, 0xC00000, 0x800000, 0xFFC090};
  for (int j = 0; j < swaps; ++j) {
    colors[std::size_t(j)]->from = keys[std::size_t(j)];
    colors[std::size_t(j)]->to = j == 1 ? mask_colour : 0x102030 * (j + 1);
  }
  const std::vector<std::uint8_t> png = png_with_checksums(data, size);
  const TBank bank = bank_of(png);
  const TStream stream = CreateBankStream(bank);
  if (!fuzz::allowing_fatal([&] { edit_png_palette(stream, bank, swaps); })) return bank->bytes == png ? 0 : 1;
  // Each entry whose colour is a key now holds its replacement; the others
  // are as they were.
  const palette_chunk chunk = find_palette(png);
  if (chunk.data == 0 || !only_the_palette_changed(png, bank->bytes, chunk)) return 1;
  for (std::size_t at = chunk.data; at + 3 <= chunk.data + chunk.length; at += 3) {
    const int was = png[at] << 16 | png[at + 1] << 8 | png[at + 2];
    const int now = bank->bytes[at] << 16 | bank->bytes[at + 1] << 8 | bank->bytes[at + 2];
    int expected = was;
    for (int j = 0; j < swaps; ++j) {
      if (colors[std::size_t(j)]->from == was) expected = colors[std::size_t(j)]->to;
    }
    if (now != expected) return 1;
  }
  SeekStream(stream, 0);
  set_mask_color(mask_colour);
  const TImage image = LoadImage(stream, MASKEDIMAGE);
  if (!image) return 0;
  const TPixmap frame = LockImage(image, 0);
  if (check_picture(frame) != 0) return 1;
  // What shows the mask colour is see-through.
  for (int y = 0; y < frame->height(); ++y) {
    for (int x = 0; x < frame->width(); ++x) {
      const int pixel = ReadPixel(frame, x, y);
      if ((pixel & colour_bits) == mask_colour && std::uint32_t(pixel) >> 24 != 0) return 1;
    }
  }
  UnlockImage(image, 0);
  return 0;
}

// As the keeper's contact reads the sheet: every cell it can address, at
// its corners and centre and one pixel beyond; outside the picture nothing.
int fuzz_collision_sheet(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> png = png_with_checksums(data, size);
  const TPixmap sheet = LoadPixmap(CreateBankStream(bank_of(png)));
  if (!sheet) return 0;
  if (check_picture(sheet) != 0) return 1;
  for (int row = 0; row < contact_cells; ++row) {
    for (int col = 0; col < contact_cells; ++col) {
      for (int dx : {-1, 0, contact_cell / 2, contact_cell - 1, contact_cell}) {
        for (int dy : {-1, 0, contact_cell / 2, contact_cell - 1, contact_cell}) {
          const int x = col * contact_cell + dx, y = row * contact_cell + dy;
          const bool inside = x >= 0 && y >= 0 && x < sheet->width() && y < sheet->height();
          const int expected = inside ? ReadPixel(sheet, x, y) & colour_bits : 0;
          if (read_pixel(sheet, x, y) != expected) return 1;
        }
      }
    }
  }
  return 0;
}
