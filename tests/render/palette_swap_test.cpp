// The pitch palette swap: a palette file's colours written over the palette
// entries of a PNG held in a bank, nothing else of the file touched, the CRC
// such that a PNG decoder takes the result; the lines as the files write
// them; and the files and chunks that stop the program without a byte
// written outside the palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/toolkit/png_palette.h"
#include "core/toolkit/utility_module.h"
#include "core/toolkit_fixtures.h"
#include "platform/core/bank.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/image.h"
#include "render/palette_swap.h"

namespace {

using toolkit_test::Bytes;
using toolkit_test::concat;
using toolkit_test::fatal_message;
using toolkit_test::indexed_png;
using toolkit_test::png_chunk;
using toolkit_test::png_header;
using toolkit_test::png_image_data;
using toolkit_test::png_signature;
using toolkit_test::put_file;

// One text serves both a palette chunk that cannot be used and a palette file with too many
// colours.
constexpr const char* inside_message = "Palette not found inside image!";

// Builds the file's text: two heading lines, the number of colours, then one line per colour, all
// ended by CR LF. A negative count writes the number of lines given.
std::string palette_file(const std::vector<std::string>& colour_lines, int count = -1) {
  std::string text = "Test palette\r\nnormal_sunny\r\n" + std::to_string(count < 0 ? int(colour_lines.size()) : count) + "\r\n";
  for (const std::string& line : colour_lines) text += line + "\r\n";
  return text;
}

// Offset of the first palette byte in a PNG made by indexed_png: signature
// (8), header chunk (25), then the palette chunk's length and type.
constexpr int palette_data = 8 + 25 + 8;

class PaletteSwap : public ::testing::Test {
 protected:
  void SetUp() override {
    crc_init(crc_table);
    // New entries for each test, so that no colour read from an earlier test's file is still in
    // the list.
    for (auto& entry : colors) entry = std::make_shared<t_color>();
  }
  // Copies the bytes into a new bank and opens a stream on it, replacing the pair held before. The
  // caller's bytes stay as they were and can be compared with held() after a swap.
  void hold(const Bytes& png) {
    bank = CreateBank(int(png.size()));
    for (std::size_t i = 0; i < png.size(); ++i) PokeByte(bank, int(i), png[i]);
    stream = CreateBankStream(bank);
  }
  Bytes held() const { return bank->bytes; }
  std::vector<std::uint32_t> decoded() const {
    // The swap leaves the stream inside the file, so decoding has to go back to the signature
    // first.
    SeekStream(stream, 0);
    const TImage image = LoadImage(stream);
    std::vector<std::uint32_t> out;
    // An image that does not decode gives an empty list, which fails the comparison instead of
    // reading pixels from null.
    if (!image) return out;
    // Only the first row is read; the pictures decoded here are one row high.
    for (int x = 0; x < ImageWidth(image); ++x) out.push_back(std::uint32_t(ReadPixel(LockImage(image), x, 0)));
    return out;
  }

  ScratchFolder scratch{"zs_palette"};
  TBank bank;
  TStream stream;
};

TEST_F(PaletteSwap, OnlyThePaletteBytesAndTheirCrcChange) {
  // Pixel i uses palette entry i, so the decoded row lists the palette in order.
  const Bytes png = indexed_png(3, 1, {0x101010, 0x202020, 0x303030}, {0, 1, 2});
  hold(png);
  put_file("p.pal", palette_file({"255 0 0", "0 255 0", "0 0 255"}));
  EXPECT_EQ(swap_png_palette(stream, bank, u"p.pal"), 0);
  EXPECT_EQ(StreamPos(stream), palette_data - 4) << "the stream at the chunk's type";

  const Bytes after = held();
  ASSERT_EQ(after.size(), png.size());
  // Three entries of three bytes lie at 41 to 49, and the four CRC bytes follow at 50 to 53.
  const Bytes palette(after.begin() + palette_data, after.begin() + palette_data + 9);
  EXPECT_EQ(palette, (Bytes{255, 0, 0, 0, 255, 0, 0, 0, 255}));
  const int crc = palette_data + 9;
  for (std::size_t i = 0; i < png.size(); ++i) {
    // Bytes 41 to 53 are the ones allowed to change. The chunk's length and type before them and
    // the chunks behind them must stay as they were.
    if (int(i) >= palette_data && int(i) < crc + 4) continue;
    EXPECT_EQ(after[i], png[i]) << "byte " << i;
  }
  const Bytes expected_chunk = png_chunk("PLTE", palette);
  // The comparison takes in the whole chunk of 8 + 9 + 4 = 21 bytes. A PNG chunk's CRC covers its
  // type and data, so new colours with the old CRC would fail here.
  EXPECT_EQ(Bytes(after.begin() + palette_data - 8, after.begin() + crc + 4), expected_chunk) << "the CRC";
  EXPECT_EQ(decoded(), (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu})) << "libpng takes it";
  EXPECT_EQ(colors[1]->to, 0x00FF00);
}

TEST_F(PaletteSwap, ColourLinesAsTheFilesWriteThem) {
  hold(indexed_png(4, 1, {1, 2, 3, 4}, {0, 1, 2, 3}));
  // Read by separators, "1  2" is 1, an empty part and 2. In the last line all of "30 40" is left
  // for blue and its value is 30, 0x1E.
  put_file("p.pal", palette_file({"255-0-0", "1  2", "7", "10 20 30 40"}));
  swap_png_palette(stream, bank, u"p.pal");
  EXPECT_EQ(colors[0]->to, 0xFF0000) << "\"-\" separates as a blank does";
  EXPECT_EQ(colors[1]->to, 0x010002) << "two blanks in a row: 0 between them";
  EXPECT_EQ(colors[2]->to, 0x070000) << "missing components are 0";
  EXPECT_EQ(colors[3]->to, 0x0A141E) << "blue is what follows the second separator";
}

TEST_F(PaletteSwap, EntriesThePaletteFileLeavesOutKeepTheirColours) {
  hold(indexed_png(3, 1, {0x101010, 0x202020, 0x303030}, {0, 1, 2}));
  // Stands for a colour left in the list by an earlier file. The short file gives one colour, so
  // this one must not reach the image.
  colors[2]->to = 0x777777;
  put_file("short.pal", palette_file({"255 255 255"}));
  swap_png_palette(stream, bank, u"short.pal");
  EXPECT_EQ(decoded(), (std::vector<std::uint32_t>{0xFFFFFFFFu, 0xFF202020u, 0xFF303030u}));

  // Here the image is the shorter one: a third colour written after two entries would land on the
  // chunk's CRC.
  hold(indexed_png(2, 1, {0x101010, 0x202020}, {0, 1}));
  put_file("long.pal", palette_file({"1 1 1", "2 2 2", "3 3 3"}));
  swap_png_palette(stream, bank, u"long.pal");
  EXPECT_EQ(decoded(), (std::vector<std::uint32_t>{0xFF010101u, 0xFF020202u})) << "the image's entries bound it";
}

TEST_F(PaletteSwap, FilesAndChunksThatStopTheProgram) {
  const Bytes good = indexed_png(3, 1, {0x101010, 0x202020, 0x303030}, {0, 1, 2});
  put_file("p.pal", palette_file({"1 1 1", "2 2 2", "3 3 3"}));
  hold(good);
  EXPECT_EQ(fatal_message([&] { swap_png_palette(stream, bank, u"missing.pal"); }), "palette not found");

  // One colour more than the 256 entries a PNG palette can hold.
  put_file("huge.pal", palette_file(std::vector<std::string>(257, "9 9 9")));
  EXPECT_EQ(fatal_message([&] { swap_png_palette(stream, bank, u"huge.pal"); }), inside_message);
  EXPECT_EQ(held(), good);
  EXPECT_NE(colors[0]->to, 0x090909) << "nothing of a too long file reaches the list";

  const Bytes no_palette = concat({png_signature, png_header(1, 1, 0), png_image_data(1, 1, 1, {0}), png_chunk("IEND", {})});
  // Four of the nine palette bytes are left, so the chunk's stated length reaches beyond the bank.
  const Bytes cut(good.begin(), good.begin() + palette_data + 4);  // the palette chunk runs past the end
  // 771 bytes are 257 entries of three bytes, one too many.
  const Bytes overlong = concat({png_signature, png_header(1, 1, 3), png_chunk("PLTE", Bytes(771, 0)), png_chunk("IEND", {})});
  // Eight bytes are not a whole number of three-byte entries.
  const Bytes ragged = concat({png_signature, png_header(1, 1, 3), png_chunk("PLTE", Bytes(8, 0)), png_chunk("IEND", {})});
  for (const Bytes* png : {&no_palette, &cut, &overlong, &ragged}) {
    hold(*png);
    EXPECT_EQ(fatal_message([&] { swap_png_palette(stream, bank, u"p.pal"); }), inside_message);
    // Comparing the whole bank shows that the check comes before the first write.
    EXPECT_EQ(held(), *png) << "the bank untouched";
  }
}

}  // namespace
