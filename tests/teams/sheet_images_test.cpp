// The generated pictures of the team sheet hold what the sheet reads from
// them: sizes and cells, the digits' widths the piece centring relies on,
// exact key colours and clear backgrounds, and the unknown flag's cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/flags.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"

namespace {

struct picture {
  TPixmap pixels;
  std::uint32_t at(int x, int y) const { return std::uint32_t(ReadPixel(pixels, x, y)); }
  int w() const { return PixmapWidth(pixels); }
  int h() const { return PixmapHeight(pixels); }
};

picture load(const std::string& file) {
  return {LoadPixmap(std::string(ZS_GAME_DIR) + "/images/" + file)};
}

TEST(SheetImages, SizesAndCells) {
  struct size_case {
    const char* file;
    int w, h;
  };
  for (const size_case& c : {size_case{"pieces.png", 40, 28}, size_case{"number.png", 80, 10},
                             size_case{"stars.png", 64, 160}, size_case{"controls.png", 72, 36},
                             size_case{"flags_t.png", 336, 187}}) {
    const picture p = load(c.file);
    ASSERT_TRUE(p.pixels) << c.file;
    EXPECT_EQ(p.w(), c.w) << c.file;
    EXPECT_EQ(p.h(), c.h) << c.file;
  }
  const picture board = load("board.png");
  ASSERT_TRUE(board.pixels);
  EXPECT_LT(126 + board.h(), 450) << "clear of the board toggle";
  EXPECT_LE(627 + board.w(), 904) << "clear of the tactic buttons";
  EXPECT_GE(board.h(), 28 * 8 + 32 + 16) << "room for every depth";
}

// Digit d fills columns 0..5 of its cell (the 1 columns 0..3) in exactly
// 0xFCFCFC on a clear background.
TEST(SheetImages, DigitsAreLeftAlignedAtTheirWidths) {
  const picture p = load("number.png");
  ASSERT_TRUE(p.pixels);
  for (int d = 0; d < 10; ++d) {
    int left = 8;
    int right = -1;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 8; ++x) {
        const std::uint32_t c = p.at(8 * d + x, y);
        if ((c >> 24) == 0) continue;
        EXPECT_EQ(c, 0xFFFCFCFCu) << "digit " << d;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_EQ(right, d == 1 ? 3 : 5) << "digit " << d;
    EXPECT_EQ(left, 0) << "digit " << d << " starts at its cell's left edge";
  }
}

TEST(SheetImages, ClearBackgroundsCarryTheirMaskColours) {
  struct corner_case {
    const char* file;
    std::uint32_t rgb;
  };
  for (const corner_case& c : {corner_case{"pieces.png", 0x00FF00}, corner_case{"number.png", 0x0000FF},
                               corner_case{"stars.png", 0x0000CC}}) {
    const picture p = load(c.file);
    ASSERT_TRUE(p.pixels) << c.file;
    EXPECT_EQ(p.at(p.w() - 1, p.h() - 1), c.rgb) << c.file << ": clear, in the colour it is masked with";
  }
  const picture controls = load("controls.png");
  for (int y = 0; y < controls.h(); ++y)
    for (int x = 0; x < controls.w(); ++x) ASSERT_EQ(controls.at(x, y) >> 24, 0xFFu) << "opaque icons";
}

// Cell 256 shows the unknown flag, as does every place of the table
// without a code.
TEST(SheetImages, TheUnknownFlagCell) {
  const picture p = load("flags_t.png");
  ASSERT_TRUE(p.pixels);
  const auto same_cell = [&p](int a, int b) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x)
        if (p.at((a % 16) * 21 + x, (a / 16) * 11 + y) != p.at((b % 16) * 21 + x, (b / 16) * 11 + y)) return false;
    return true;
  };
  EXPECT_TRUE(same_cell(255, 256));
  EXPECT_FALSE(same_cell(0, 256));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(p.at(x, 176 + y) >> 24, 0xFFu) << "opaque";
}

}  // namespace
