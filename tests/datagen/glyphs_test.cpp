// Glyph sheets, their width tables and the menu pointer: the palette and
// mask colours the game's loads and palette edit rely on, the cell grid
// the text drawing reads, and text that lines up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generated_files.h"

namespace {

using generated::game_dir;

// Cells are the grid step and glyph_w by glyph_h the part of a cell that may hold ink. The minimum
// sheet size reaches the end of the last glyph rectangle in a grid of 64 by 24 cells: 63 * 13 + 12
// = 831 wide and 23 * 17 + 16 = 407 high for size 10.
struct Font {
  int size, cell_w, cell_h, glyph_w, glyph_h, min_w, min_h;
};
constexpr Font fonts[] = {{10, 13, 17, 12, 16, 831, 407}, {14, 16, 23, 16, 22, 1024, 551}};

constexpr uint32_t glyph_rgb = 0xFCFCFC;
constexpr uint32_t mask_rgb = 0x0000FF;

std::filesystem::path sheet_path(const Font& f) {
  return game_dir() / ("images/ucode_" + std::to_string(f.size) + ".png");
}

TEST(GlyphSheets, PaletteImagesWithTheGlyphColourAndAClearBlueBackground) {
  for (const Font& f : fonts) {
    SCOPED_TRACE("ucode_" + std::to_string(f.size));
    const auto bytes = generated::read_bytes(sheet_path(f));
    const auto chunks = generated::png_chunks(bytes);
    ASSERT_GE(chunks.size(), 3u);
    ASSERT_EQ(chunks[0].type, "IHDR");
    // Byte 9 of IHDR follows the width and height of four bytes each and the bit depth of one.
    EXPECT_EQ(chunks[0].data[9], 3) << "colour type must be palette";
    std::vector<uint32_t> palette;
    std::vector<uint8_t> alpha;
    size_t plte_offset = 0;
    for (const auto& c : chunks) {
      if (c.type == "PLTE") {
        plte_offset = c.offset;
        for (size_t i = 0; i + 2 < c.data.size(); i += 3) {
          palette.push_back(uint32_t(c.data[i]) << 16 | uint32_t(c.data[i + 1]) << 8 | c.data[i + 2]);
        }
      }
      if (c.type == "tRNS") alpha = c.data;
    }
    ASSERT_EQ(palette.size(), 2u);
    // The game's palette edit takes the first place the bytes "PLTE" occur.
    const std::string text(bytes.begin(), bytes.end());
    // The chunk's offset points at its length field, so the type stands 4 bytes further on.
    EXPECT_EQ(text.find("PLTE"), plte_offset + 4);
    // A colour that is missing gives the palette's size as its index, which the two ASSERT_LT
    // checks on the palette below turn into a failure.
    const size_t glyph = size_t(std::find(palette.begin(), palette.end(), glyph_rgb) - palette.begin());
    const size_t background = size_t(std::find(palette.begin(), palette.end(), mask_rgb) - palette.begin());
    ASSERT_LT(glyph, palette.size());
    ASSERT_LT(background, palette.size());
    // tRNS may be shorter than the palette, and entries past its end are opaque. The background
    // therefore needs an entry of its own, while the glyph colour may lie beyond the end: with the
    // background at 0 and the glyph at 1, a single tRNS byte of 0 is enough.
    ASSERT_LT(background, alpha.size());
    EXPECT_EQ(alpha[background], 0);
    EXPECT_TRUE(glyph >= alpha.size() || alpha[glyph] == 255);

    const auto image = generated::decode_png(sheet_path(f));
    EXPECT_GE(image.w, f.min_w);
    EXPECT_GE(image.h, f.min_h);
  }
}

// Ink rows and columns of the glyph of one code, relative to its cell.
struct Ink {
  // The start values lie outside any cell on the opposite side, so the first ink pixel replaces
  // all four, and right stays -1 for a blank cell.
  int left = 99, right = -1, top = 99, bottom = -1;
  bool any() const { return right >= 0; }
};

Ink ink_of(const generated::Image& image, const Font& f, int code) {
  Ink ink;
  // Codes run along rows of 64 cells: 'H' is 72, so column 8 of row 1, which starts at pixel 104,
  // 17 in the size 10 sheet.
  const int cx = (code % 64) * f.cell_w, cy = (code / 64) * f.cell_h;
  for (int y = 0; y < f.cell_h; ++y) {
    for (int x = 0; x < f.cell_w; ++x) {
      if ((image.at(cx + x, cy + y) >> 24) < 128) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

TEST(GlyphSheets, GlyphsStayInsideTheRectangleTheGameCopies) {
  for (const Font& f : fonts) {
    SCOPED_TRACE("ucode_" + std::to_string(f.size));
    const auto image = generated::decode_png(sheet_path(f));
    for (int code = 0; code < 1536; ++code) {
      const Ink ink = ink_of(image, f, code);
      if (!ink.any()) continue;
      // Ink positions count from 0, so a glyph 12 wide may use columns 0 to 11.
      EXPECT_LT(ink.right, f.glyph_w) << code;
      EXPECT_LT(ink.bottom, f.glyph_h) << code;
    }
    // This pass covers the whole sheet, gaps between cells included. A pixel is either fully clear
    // with the mask colour kept under it or fully opaque in the glyph colour, so softened edges
    // fail.
    for (uint32_t px : image.px) {
      const bool clear = (px >> 24) == 0 && (px & 0xFFFFFF) == mask_rgb;
      const bool glyph = (px >> 24) == 255 && (px & 0xFFFFFF) == glyph_rgb;
      ASSERT_TRUE(clear || glyph) << std::hex << px;
    }
  }
}

TEST(GlyphSheets, LettersShareOneBaselineAndCapHeight) {
  for (const Font& f : fonts) {
    SCOPED_TRACE("ucode_" + std::to_string(f.size));
    const auto image = generated::decode_png(sheet_path(f));
    // H is the yardstick: its bottom row is the baseline and its top row the cap height for the
    // letters below.
    const Ink h = ink_of(image, f, 'H');
    for (char16_t c : std::u16string(u"EHILMNTxz\u0416\u0394")) {
      const Ink ink = ink_of(image, f, c);
      EXPECT_EQ(ink.bottom, h.bottom) << int(c);
    }
    for (char16_t c : std::u16string(u"EFT\u0411")) EXPECT_EQ(ink_of(image, f, c).top, h.top) << int(c);
    // The tail of g must reach below the baseline, so a sheet that lifts every letter onto it
    // fails.
    EXPECT_GT(ink_of(image, f, 'g').bottom, h.bottom);
    EXPECT_LT(ink_of(image, f, 0xC9).top, h.top);  // the accent of É sits above the capital
    EXPECT_GE(ink_of(image, f, 0xC9).top, 0);
  }
}

TEST(GlyphWidthTables, TwentyFourLinesOfEightGroups) {
  for (int size : {10, 14}) {
    SCOPED_TRACE("ucode_" + std::to_string(size) + ".txt");
    bool endings_ok = false;
    const auto lines = generated::text8_lines(
        generated::read_bytes(game_dir() / ("images/ucode_" + std::to_string(size) + ".txt")), endings_ok);
    EXPECT_TRUE(endings_ok);
    ASSERT_EQ(lines.size(), 24u);
    for (const std::string& line : lines) {
      // 8 groups of 8 widths and the 7 separators between them make 71. The separator after the
      // last group is the CR, which text8_lines has already dropped.
      ASSERT_EQ(line.size(), 71u);
      for (size_t i = 0; i < line.size(); ++i) {
        if (i % 9 == 8) continue;  // separator
        const char c = line[i];
        // Digits stand for 0 to 9 and A to N for 10 to 23; width_of turns anything else into 30,
        // so a stray character would pass as a very wide glyph.
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'N')) << line;
      }
    }
  }
}

TEST(GlyphWidthTables, WidthsMatchTheGlyphs) {
  for (const Font& f : fonts) {
    SCOPED_TRACE("ucode_" + std::to_string(f.size));
    const auto widths = generated::width_table(f.size);
    const auto image = generated::decode_png(sheet_path(f));
    for (int code = 0; code < 32; ++code) EXPECT_EQ(widths[size_t(code)], 0) << code;
    EXPECT_GT(widths[' '], 0);
    for (int code = '!'; code <= '~'; ++code) {
      const Ink ink = ink_of(image, f, code);
      // This has to come before the width checks: a blank cell gives right - left = -1 - 99 =
      // -100, which any width exceeds.
      ASSERT_TRUE(ink.any()) << code;
      // Ink in columns 2 to 6 spans 5 pixels while right - left is 4, so the width must be at
      // least 5.
      EXPECT_GT(widths[size_t(code)], ink.right - ink.left) << code;
      // Ink may touch the next letter's first column, never more.
      EXPECT_LE(ink.right, widths[size_t(code)] + 1) << code;
    }
    // Figures share one width so that numbers line up in tables.
    for (int d = '1'; d <= '9'; ++d) EXPECT_EQ(widths[size_t(d)], widths['0']);
    // Drawn cells have a width, blank ones none (combining marks, gaps).
    for (int code = 0; code < 1536; ++code) {
      if (ink_of(image, f, code).any()) {
        EXPECT_GT(widths[size_t(code)], 0) << code;
      }
    }
  }
}

TEST(Pointer, ArrowWithItsTipAtTheHotSpot) {
  const auto arrow = generated::decode_png(game_dir() / "images/arrow.png");
  ASSERT_GE(arrow.w, 8);
  ASSERT_GE(arrow.h, 12);
  EXPECT_EQ(arrow.at(0, 0) >> 24, 255u) << "the tip is the top-left pixel";
  EXPECT_EQ(arrow.at(arrow.w - 1, 0), 0x000000FFu) << "background is clear pure blue";
  int dark = 0, light = 0;
  for (uint32_t px : arrow.px) {
    // Clear pixels must still carry the mask colour, and they count as neither dark nor light.
    if ((px >> 24) == 0) {
      EXPECT_EQ(px & 0xFFFFFF, mask_rgb);
      continue;
    }
    EXPECT_EQ(px >> 24, 255u);
    // Red alone stands for the brightness, with values below 64 counted as dark.
    const int grey = int((px >> 16) & 0xFF);
    (grey < 64 ? dark : light) += 1;
  }
  // An arrow drawn in a single tone fails one of these two.
  EXPECT_GT(dark, 20);
  EXPECT_GT(light, 20);
}

}  // namespace
