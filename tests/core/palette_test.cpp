/*
 * Edits the palette of PNG files held in memory and checks the result both as raw bytes and as
 * decoded pixels. A test puts a PNG into a bank with a stream over it, fills the first slots of
 * the global colors with from and to pairs, and calls edit_png_palette with the number of slots to
 * use. That call also relies on the global crc_table, so the fixture prepares both globals first.
 * Decoding afterwards doubles as a checksum test, since the decoder refuses a chunk with a wrong
 * CRC.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/image.h"
#include "toolkit_fixtures.h"

namespace {

using namespace std::string_literals;
using toolkit_test::Bytes;
using toolkit_test::concat;
using toolkit_test::fatal_message;
using toolkit_test::indexed_png;
using toolkit_test::png_chunk;

// Copies the bytes one by one, so later edits to the bank leave the source PNG intact for
// comparison.
TBank bank_of(const Bytes& bytes) {
  TBank bank = CreateBank(int(bytes.size()));
  for (std::size_t i = 0; i < bytes.size(); ++i) PokeByte(bank, int(i), bytes[i]);
  return bank;
}

Bytes bytes_of(const TBank& bank) {
  Bytes out;
  for (int i = 0; i < BankSize(bank); ++i) out.push_back(std::uint8_t(PeekByte(bank, i)));
  return out;
}

// The decoded pixels of the PNG held in the bank, through the bank stream as
// callers decode it; none when the decoder refuses it (a bad CRC included).
std::vector<std::uint32_t> decoded(const TStream& stream) {
  // edit_png_palette leaves the stream inside the file, so it must be rewound before decoding.
  SeekStream(stream, 0);
  const TImage image = LoadImage(stream);
  std::vector<std::uint32_t> out;
  if (!image) return out;
  TPixmap px = LockImage(image);
  for (int y = 0; y < ImageHeight(image); ++y)
    for (int x = 0; x < ImageWidth(image); ++x) out.push_back(std::uint32_t(ReadPixel(px, x, y)));
  return out;
}

// Fills slots from 0 up and leaves the rest alone. It does not pass on how many were set, so the
// caller gives that count to edit_png_palette.
void set_swaps(const std::vector<std::pair<int, int>>& swaps) {
  for (std::size_t j = 0; j < swaps.size(); ++j) {
    colors[j]->from = swaps[j].first;
    colors[j]->to = swaps[j].second;
  }
}

constexpr int red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;
// A 4 x 1 image of the palette entries 0..3.
const Bytes four_colours = indexed_png(4, 1, {red, green, blue, white}, {0, 1, 2, 3});

class PaletteEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    crc_init(crc_table);
    // The slots hold pointers, and new objects here keep pairs from an earlier test out of this
    // one.
    for (auto& entry : colors) entry = std::make_shared<t_color>();
  }
  // The stream works on the bank itself, so what is written through it shows up in bytes_of(bank).
  void hold(const Bytes& png) {
    bank = bank_of(png);
    stream = CreateBankStream(bank);
  }
  TBank bank;
  TStream stream;
};

TEST(Crc, CheckValues) {
  // A local table keeps this test independent of the global one.
  crc_table_type table{};
  crc_init(table);
  EXPECT_EQ(table[1], 0x77073096u);
  EXPECT_EQ(table[255], 0x2D02EF8Du);
  const std::string digits = "123456789", end = "IEND";
  const TBank bank = bank_of(Bytes(digits.begin(), digits.end()));
  // 0xCBF43926 is the standard CRC-32 check value for these nine digits. The function returns a
  // signed int, hence the cast before comparing.
  EXPECT_EQ(std::uint32_t(crc_bank(bank, 0, 9, table)), 0xCBF43926u);
  // A length of zero or below reads nothing and gives 0.
  EXPECT_EQ(crc_bank(bank, 3, 0, table), 0);
  EXPECT_EQ(crc_bank(bank, 3, -5, table), 0);
  // An IEND chunk has no data, so its CRC covers the type letters alone and is the same in every
  // PNG.
  const TBank iend = bank_of(Bytes(end.begin(), end.end()));
  EXPECT_EQ(std::uint32_t(crc_bank(iend, 0, 4, table)), 0xAE426082u);
}

TEST_F(PaletteEdit, SwapsDoNotChainAndDecodeWithAValidCrc) {
  // Held as the game holds it: the file copied into a bank stream.
  toolkit_test::ScratchFolder folder;
  toolkit_test::put_file("sheet.png", four_colours);
  // The bank starts empty and grows as the copy writes into it.
  bank = CreateBank(0);
  stream = CreateBankStream(bank);
  ASSERT_TRUE(CopyStream(ReadStream(std::string("sheet.png")), stream, 4096));

  // Each entry is compared by its original colour: red becomes green and must not go on to blue
  // through the second pair. Entry 1 becomes blue, entry 2 was blue already, and white becomes
  // 0x123456.
  set_swaps({{red, green}, {green, blue}, {white, 0x123456}});
  colors[3]->from = blue;  // beyond n: never applied
  colors[3]->to = white;
  edit_png_palette(stream, bank, 3);
  // The palette chunk's type field starts at 8 + 25 + 4.
  EXPECT_EQ(StreamPos(stream), 37);
  EXPECT_EQ(decoded(stream),
            (std::vector<std::uint32_t>{0xFF00FF00u, 0xFF0000FFu, 0xFF0000FFu, 0xFF123456u}));
  // The CRC written is the chunk's CRC by an independent reckoning.
  const Bytes edited = bytes_of(bank);
  // The palette data of 4 entries takes bytes 41 to 52, so its CRC sits at 53 to 56, highest byte
  // first as PNG stores numbers.
  const std::uint32_t stored = std::uint32_t(edited[53]) << 24 | std::uint32_t(edited[54]) << 16 |
                               std::uint32_t(edited[55]) << 8 | edited[56];
  // A chunk CRC covers type and data but not the length: 4 + 12 = 16 bytes from offset 37.
  EXPECT_EQ(stored, toolkit_test::zlib_crc(edited.data() + 37, 16));
}

TEST_F(PaletteEdit, LastMatchingEntryDecides) {
  hold(four_colours);
  // Red matches slots 0 and 2. The later one wins, so entry 0 ends as 0x333333.
  set_swaps({{red, 0x111111}, {white, 0x222222}, {red, 0x333333}});
  edit_png_palette(stream, bank, 3);
  EXPECT_EQ(decoded(stream),
            (std::vector<std::uint32_t>{0xFF333333u, 0xFF00FF00u, 0xFF0000FFu, 0xFF222222u}));
}

TEST_F(PaletteEdit, NoSwapsRewritesTheSameCrc) {
  hold(four_colours);
  edit_png_palette(stream, bank, 0);
  // Comparing the whole bank also covers the CRC field, which has to come out as it was.
  EXPECT_EQ(bytes_of(bank), four_colours);
}

TEST_F(PaletteEdit, AllOf256EntriesAreCompared) {
  std::vector<int> palette;
  Bytes indices;
  for (int i = 0; i < 256; ++i) {
    palette.push_back(i * 0x010101);
    indices.push_back(std::uint8_t(i));
  }
  hold(indexed_png(256, 1, palette, indices));
  // The two pairs hit the last and the first entry of a full palette, so a loop that stops one
  // short or starts one late would show. Entry 128 checks that the middle stays.
  set_swaps({{0xFFFFFF, 0xFCFC00}, {0, 0x0000FF}});
  edit_png_palette(stream, bank, 2);
  const std::vector<std::uint32_t> out = decoded(stream);
  ASSERT_EQ(out.size(), 256u);
  EXPECT_EQ(out[0], 0xFF0000FFu);
  EXPECT_EQ(out[128], 0xFF808080u);
  EXPECT_EQ(out[255], 0xFFFCFC00u);
}

TEST_F(PaletteEdit, PaletteBytesInsideAnEarlierChunkAreNotThePalette) {
  // The s suffix keeps the zero bytes that would end a plain C string. The text contains the
  // letters PLTE followed by a red entry, so a search for the letters alone would stop here
  // instead of stepping from chunk to chunk.
  const std::string text = "Comment\0PLTE\xFF\x00\x00"s;
  const Bytes comment = png_chunk("tEXt", Bytes(text.begin(), text.end()));
  const Bytes png = indexed_png(4, 1, {red, green, blue, white}, {0, 1, 2, 3}, comment);
  hold(png);
  set_swaps({{red, 0x00FFFF}});
  edit_png_palette(stream, bank, 1);
  const Bytes edited = bytes_of(bank);
  // The first 33 bytes are the signature and the header chunk, and the comment chunk follows them.
  // All of it must be unchanged.
  EXPECT_TRUE(std::equal(png.begin(), png.begin() + 33 + std::ptrdiff_t(comment.size()), edited.begin()));
  EXPECT_EQ(decoded(stream),
            (std::vector<std::uint32_t>{0xFF00FFFFu, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}));
}

TEST_F(PaletteEdit, DamagedOrMissingPaletteStops) {
  using toolkit_test::append_big_endian;
  using toolkit_test::png_header;
  using toolkit_test::png_image_data;
  using toolkit_test::png_signature;
  // Colour type 2 stores RGB directly, so this is a valid PNG without a palette chunk.
  const Bytes rgb_png =
      concat({png_signature, png_header(1, 1, 2), png_image_data(1, 1, 3, {1, 2, 3}), png_chunk("IEND", {})});
  // A chunk before the palette claims more bytes than the file holds.
  Bytes long_chunk;
  // The length says 5000 but two data bytes follow the type. The real palette comes after them,
  // yet stepping by the claimed length leads past the end.
  append_big_endian(long_chunk, 5000);
  long_chunk.insert(long_chunk.end(), {'t', 'E', 'X', 't', 'a', 'b'});
  const Bytes overlong = concat(
      {png_signature, png_header(4, 1, 3), long_chunk, Bytes(four_colours.begin() + 33, four_colours.end())});
  // The palette itself cut short by the end of the file.
  const Bytes truncated(four_colours.begin(), four_colours.begin() + 33 + 8 + 6);
  const std::string loose = "no signature PLTE\x00\x00\x00"s;
  const std::vector<std::pair<std::string, Bytes>> cases{
      {"no palette", rgb_png},
      {"chunk length past the end", overlong},
      {"palette past the end", truncated},
      {"not a PNG", Bytes(loose.begin(), loose.end())},
      {"empty", {}},
  };
  set_swaps({{red, green}});
  for (const auto& [name, png] : cases) {
    hold(png);
    EXPECT_EQ(fatal_message([&] { edit_png_palette(stream, bank, 1); }), "Palette not found inside image!")
        << name;
    // The bank must be untouched after the refusal, so the checks have to come before the first
    // write.
    EXPECT_EQ(bytes_of(bank), png) << name;
  }
}

// The yellow copy of the small glyph font that two team screens make.
TEST_F(PaletteEdit, GeneratedGlyphSheetTurnsYellow) {
  const toolkit_test::InFolder game_folder(ZS_GAME_DIR);
  bank = CreateBank(0);
  stream = CreateBankStream(bank);
  ASSERT_TRUE(CopyStream(ReadStream(std::string("images/ucode_10.png")), stream, 4096));
  set_swaps({{0xFCFCFC, 0xFCFC00}});
  edit_png_palette(stream, bank, 1);
  const std::vector<std::uint32_t> out = decoded(stream);
  ASSERT_FALSE(out.empty());
  int yellow = 0;
  // A visible pixel must be the new yellow; anything else must be fully transparent, whatever its
  // colour bits.
  for (std::uint32_t p : out) {
    EXPECT_TRUE(p == 0xFFFCFC00u || (p >> 24) == 0) << std::hex << p;
    yellow += p == 0xFFFCFC00u;
  }
  // A fully transparent sheet would pass the loop above, so a minimum of yellow pixels is required
  // too.
  EXPECT_GT(yellow, 1000);
}

}  // namespace
