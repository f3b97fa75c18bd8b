#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "core/toolkit/utility_module.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"
#include "toolkit_fixtures.h"

namespace {

using toolkit_test::fatal_message;
using toolkit_test::put_file;
using toolkit_test::ScratchFolder;

struct Font {
  int pitch_x, pitch_y, glyph_w, glyph_h;
  int sheet_w, sheet_h;
};
constexpr Font small{13, 17, 12, 16, 832, 408};
constexpr Font large{16, 23, 16, 22, 1024, 552};

// Every sheet pixel has its own colour, so a screen pixel tells which sheet
// pixel was drawn there.
std::uint32_t sheet_colour(int sx, int sy) { return (std::uint32_t(sx + 1) << 10) | std::uint32_t(sy + 1); }

TImage make_sheet(const Font& font) {
  TImage sheet = CreateImage(font.sheet_w, font.sheet_h);
  TPixmap pixels = LockImage(sheet);
  for (int y = 0; y < font.sheet_h; ++y)
    for (int x = 0; x < font.sheet_w; ++x) WritePixel(pixels, x, y, int(0xFF000000u | sheet_colour(x, y)));
  UnlockImage(sheet);
  return sheet;
}

// The glyph of code c stands with its top-left at (x, y), exactly its
// rectangle and nothing of the cell beyond it. Only the top rows are checked
// when the next line's glyphs overlap the last ones.
void expect_glyph(const Font& font, int c, int x, int y, int rows = 0) {
  const bool whole = rows == 0;
  if (whole) rows = font.glyph_h;
  const headless::Frame frame = headless::framebuffer();
  const int cx = (c % 64) * font.pitch_x;
  const int cy = (c / 64) * font.pitch_y;
  for (int dy = 0; dy < rows; ++dy)
    for (int dx = 0; dx < font.glyph_w; ++dx)
      ASSERT_EQ(frame.rgb(x + dx, y + dy), sheet_colour(cx + dx, cy + dy))
          << "code " << c << " at " << x << "," << y << " pixel " << dx << "," << dy;
  EXPECT_NE(frame.rgb(x + font.glyph_w, y), sheet_colour(cx + font.glyph_w, cy)) << "code " << c;
  if (whole) {
    EXPECT_NE(frame.rgb(x, y + font.glyph_h), sheet_colour(cx, cy + font.glyph_h)) << "code " << c;
  }
}

// Nothing drawn in the row band [y, y + h).
void expect_blank_rows(int y, int h) {
  const headless::Frame frame = headless::framebuffer();
  for (int yy = y; yy < y + h; ++yy)
    for (int x = 0; x < frame.width; ++x) ASSERT_EQ(frame.rgb(x, yy), 0u) << x << "," << yy;
}

class GlyphText : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init(400, 200);
    ucode_10 = {};
    ucode_14 = {};
    ucode_10['A'] = 15;
    ucode_10['B'] = 16;
    ucode_10[13] = 12;
    ucode_10[10] = 13;
    ucode_14['A'] = 18;
    ucode_14['B'] = 20;
    ucode_14[13] = 16;
    ucode_14[10] = 17;
  }
};

TEST_F(GlyphText, SmallFontAlignsEachLineOnX) {
  const TImage sheet = make_sheet(small);
  struct Case {
    std::u16string text;
    int align;
    std::vector<std::vector<int>> glyphs;  // code, x, y and rows to check
  } cases[] = {
      {u"AB", align_left, {{'A', 100, 50}, {'B', 115, 50}}},
      {u"AB", align_right, {{'A', 69, 50}, {'B', 84, 50}}},
      {u"AB", align_centre, {{'A', 84, 50}, {'B', 99, 50}}},  // 100 - 15.5 truncated
      {u"A\r\nBB", align_right, {{'A', 85, 50, 14}, {'B', 68, 64}, {'B', 84, 64}}},
      {u"A\r\nBB", align_centre, {{'A', 92, 50, 14}, {'B', 84, 64}, {'B', 100, 64}}},
      {u"\r\nA", align_left, {{'A', 100, 64}}},
      {u"A\r\n", align_left, {{'A', 100, 50}}},
      // A lone CR or LF is an ordinary character with its own cell and width.
      {u"A\rB", align_left, {{'A', 100, 50}, {13, 115, 50}, {'B', 127, 50}}},
      {u"A\nB", align_left, {{'A', 100, 50}, {10, 115, 50}, {'B', 128, 50}}},
      // Codes beyond the sheet are skipped: no cell, no width.
      {u"A\u0600B", align_left, {{'A', 100, 50}, {'B', 115, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " align " + std::to_string(c.align));
    Cls();
    text10u(c.text, 100, 50, sheet, c.align);
    for (const auto& g : c.glyphs) expect_glyph(small, g[0], g[1], g[2], g.size() > 3 ? g[3] : 0);
    // The glyphs listed are all that was drawn: nothing on a third line.
    expect_blank_rows(80, 30);
  }
}

TEST_F(GlyphText, CentringTruncatesTowardZero) {
  const TImage sheet = make_sheet(small);
  // 0 - 15.5 starts at -15 (not -16), so B's first column lands on x = 0.
  text10u(u"AB", 0, 10, sheet, align_centre);
  expect_glyph(small, 'B', 0, 10);
}

TEST_F(GlyphText, LargeFontDrawsOneLine) {
  const TImage sheet = make_sheet(large);
  text14u(u"AB", 100, 40, sheet, align_left);
  expect_glyph(large, 'A', 100, 40);  // cell corner (16, 23)
  expect_glyph(large, 'B', 118, 40);
  Cls();
  text14u(u"A\r\nB", 200, 40, sheet, align_right);  // width 18 + 16 + 17 + 20
  expect_glyph(large, 'A', 129, 40);
  expect_glyph(large, 13, 147, 40);
  expect_glyph(large, 10, 163, 40);
  expect_glyph(large, 'B', 180, 40);
  Cls();
  text14u(u"AB", 100, 40, sheet, align_centre);  // 100 - 19
  expect_glyph(large, 'A', 81, 40);
}

TEST_F(GlyphText, CallerViewportDoesNotClipAndSurvives) {
  const TImage sheet = make_sheet(small);
  SetViewport(0, 0, 10, 10);
  SetColor(255, 255, 255);
  text10u(u"AB", 100, 50, sheet, align_left);
  expect_glyph(small, 'B', 115, 50);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 10, 10}));
  // Glyphs take the drawing colour in force and leave it so.
  Cls();
  SetViewport(0, 0, 400, 200);
  set_color(0x808080);
  text10u(u"A", 100, 50, sheet, align_left);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x80, 0x80, 0x80}));
  EXPECT_NE(headless::framebuffer().rgb(100, 50), sheet_colour(13, 17));
}

std::string width_table(const std::string& line_end, int lines = 24) {
  std::string file;
  for (int r = 0; r < lines; ++r) {
    for (int g = 0; g < 8; ++g) {
      file += r == 1 && g == 0 ? "09AN-a. " : "12345678";
      file += g < 7 ? (g % 2 ? "|" : " ") : line_end;
    }
  }
  return file;
}

TEST(GlyphWidths, LineEndsAndWidthCharacters) {
  ScratchFolder folder;
  for (const std::string ending : {"\n", "\r\n"}) {
    SCOPED_TRACE(ending.size() == 1 ? "LF" : "CR LF");
    put_file("images/ucode_10.txt", width_table(ending));
    put_file("images/ucode_14.txt", width_table(ending));
    ucode_10 = {};
    ucode_14 = {};
    load_ucode_table(10);
    load_ucode_table(14);
    EXPECT_EQ(ucode_10, ucode_14);
    const std::vector<int> row1(ucode_10.begin() + 64, ucode_10.begin() + 72);
    EXPECT_EQ(row1, (std::vector<int>{0, 9, 10, 23, 30, 30, 30, 30}));
    for (int code : {0, 7, 72, 127, 1535}) EXPECT_EQ(ucode_10[std::size_t(code)], code % 8 + 1) << code;
  }
}

TEST(GlyphWidths, ShortFileLeavesLaterWidths) {
  ScratchFolder folder;
  // Two full lines, then the third ends after its first group.
  put_file("images/ucode_10.txt", width_table("\r\n", 2) + "11111111");
  ucode_10.fill(7);
  load_ucode_table(10);
  EXPECT_EQ(ucode_10[127], 8);
  EXPECT_EQ(ucode_10[128], 1);
  EXPECT_EQ(ucode_10[136], 7);
  // Each later line reads zeros past the end: its first group is 30, the rest
  // stays as it was.
  EXPECT_EQ(ucode_10[192], 30);
  EXPECT_EQ(ucode_10[199], 30);
  EXPECT_EQ(ucode_10[200], 7);
  EXPECT_EQ(ucode_10[1535 - 63], 30);
  EXPECT_EQ(ucode_10[1535], 7);
}

TEST(GlyphWidths, MissingFileStops) {
  ScratchFolder folder;
  EXPECT_EQ(fatal_message([] { load_ucode_table(14); }), "File not found: ucode_14.txt!");
}

// The tables and sheets that the data generator writes into the game folder.
TEST(GlyphWidths, GeneratedFontsFitTheReader) {
  const toolkit_test::InFolder game_folder(ZS_GAME_DIR);
  for (const int size : {10, 14}) {
    SCOPED_TRACE(size);
    std::ifstream in("images/ucode_" + std::to_string(size) + ".txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.size(), 24u * 73u);  // 24 lines of 8 groups of 8, CR LF endings
    for (std::size_t line = 0; line < 24; ++line) {
      for (std::size_t g = 0; g < 8; ++g) {
        for (std::size_t k = 0; k < 8; ++k) {
          const char c = bytes[line * 73 + g * 9 + k];
          EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'N')) << line << " " << g << " " << k;
        }
      }
      EXPECT_EQ(bytes.substr(line * 73 + 71, 2), "\r\n");
    }
  }
  ucode_10 = {};
  ucode_14 = {};
  load_ucode_table(10);
  load_ucode_table(14);
  EXPECT_GT(ucode_10['A'], 0);
  EXPECT_GT(ucode_14['A'], 0);

  headless::init(200, 100);
  const TImage small_sheet = load_image(u"images", u"ucode_10.png", MASKEDIMAGE, 0x0000FF);
  const TImage large_sheet = load_image(u"images", u"ucode_14.png", MASKEDIMAGE, 0x0000FF);
  EXPECT_GE(ImageWidth(small_sheet), 831);
  EXPECT_GE(ImageHeight(small_sheet), 407);
  EXPECT_GE(ImageWidth(large_sheet), 1024);
  EXPECT_GE(ImageHeight(large_sheet), 551);
  // A line of capitals shows glyph pixels and no sheet background.
  for (const auto& [sheet, draw] : {std::pair{small_sheet, &text10u}, std::pair{large_sheet, &text14u}}) {
    Cls();
    draw(u"HIM", 10, 10, sheet, align_left);
    const headless::Frame frame = headless::framebuffer();
    int glyph = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 100; ++x) {
        const std::uint32_t p = frame.rgb(x, y);
        EXPECT_TRUE(p == 0 || p == 0xFCFCFC) << std::hex << p;
        glyph += p == 0xFCFCFC;
      }
    EXPECT_GT(glyph, 20);
  }
}

TEST(TextBreaks, LimitAndInsert) {
  struct Case {
    std::u16string text;
    int limit;
    std::u16string expected;
  } cases[] = {
      {u"AAAA,BBBBBB", 6, u"AAAA,\r\nBBBBBB"},
      {u"ABCDEFGH", 5, u"\r\nABCDEFGH"},
      {u"A, B, C, D, E, F, G, H", 6, u"A, B,\r\n C, D,\r\n E, F,\r\n G, H"},
      {u"AB, CD", 6, u"AB, CD"},
      {u"ABC,\r\nDEF,", 4, u"ABC,\r\nDEF,"},  // a break in the text starts the count again
      {u"", 3, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(limit_string(c.text, c.limit), c.expected) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(insert_string(CRLF, u"AB", 1), u"A\r\nB");
  EXPECT_EQ(insert_string(u"x", u"AB", 0), u"xAB");
  EXPECT_EQ(insert_string(u"x", u"AB", 2), u"ABx");
  EXPECT_EQ(insert_string(u"x", u"AB", 7), u"ABx");
}

}  // namespace
