// The software renderer, pixel for pixel.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/errors.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// SetUp gives each test a 64 x 48 screen cleared to opaque blue, 0xFF0000FF. That colour is the
// contract behind painted(), which counts a pixel as drawn when it differs from blue, so a test
// that clears to another colour has to use px() instead.
class Draw : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init(kW, kH);
    SetClsColor(0, 0, 255);
    Cls();
  }
  static std::uint32_t px(int x, int y) { return headless::framebuffer().at(x, y); }
  static TImage one_pixel(std::uint32_t argb) {
    // The colour passes through int because WritePixel takes one; a value with alpha 128 or more
    // turns negative but keeps its bits.
    TImage img = CreateImage(1, 1);
    WritePixel(LockImage(img), 0, 0, static_cast<int>(argb));
    UnlockImage(img);
    return img;
  }
  // Every pixel that is not the background, as (x, y) pairs.
  static std::set<std::pair<int, int>> painted() {
    // Something drawn in exactly the background blue would not appear in this set.
    std::set<std::pair<int, int>> out;
    auto fb = headless::framebuffer();
    for (int y = 0; y < fb.height; ++y)
      for (int x = 0; x < fb.width; ++x)
        if (fb.at(x, y) != 0xFF0000FFu) out.insert({x, y});
    return out;
  }
};

// One image pixel drawn over blue with the given blend, global alpha and tint. Both src and want
// are 0xAARRGGBB.
struct BlendCase {
  const char* name;
  int blend;
  float alpha;
  int r, g, b;        // the tint
  std::uint32_t src;  // image pixel over the blue background
  std::uint32_t want;
};

TEST_F(Draw, BlendModesAndTint) {
  // The wanted values follow from the source's share of each channel. Alpha 128 red over blue
  // gives red 255 * 128 / 255 = 128 (0x80) and blue 255 * 127 / 255 = 127 (0x7F), so 0xFF80007F.
  // With a global alpha of 0.5 as well the share halves to 64, which gives 0x40 and 0xBF. The tint
  // is applied first: 128 * 128 / 255 = 64.25 becomes 0x40.
  const BlendCase cases[] = {
      {"mask draws alpha 128 opaque", MASKBLEND, 1, 255, 255, 255, 0x80FF0000, 0xFFFF0000},
      {"mask skips alpha 127", MASKBLEND, 1, 255, 255, 255, 0x7FFF0000, 0xFF0000FF},
      {"mask ignores the global alpha", MASKBLEND, 0.25f, 255, 255, 255, 0xFFFF0000, 0xFFFF0000},
      {"solid ignores the source alpha", SOLIDBLEND, 1, 255, 255, 255, 0x00FF0000, 0xFFFF0000},
      {"alpha by the source alpha", ALPHABLEND, 1, 255, 255, 255, 0x80FF0000, 0xFF80007F},
      {"alpha by the global alpha", ALPHABLEND, 0.5f, 255, 255, 255, 0xFFFF0000, 0xFF80007F},
      {"alpha by both", ALPHABLEND, 0.5f, 255, 255, 255, 0x80FF0000, 0xFF4000BF},
      {"alpha zero leaves the screen", ALPHABLEND, 0, 255, 255, 255, 0xFFFF0000, 0xFF0000FF},
      {"tint multiplies", MASKBLEND, 1, 255, 128, 0, 0xFFFFFFFF, 0xFFFF8000},
      {"tint rounds", MASKBLEND, 1, 128, 128, 128, 0xFF808080, 0xFF404040},
      {"tint then alpha", ALPHABLEND, 0.5f, 0, 255, 0, 0xFFFFFFFF, 0xFF00807F},
  };
  TImage img = CreateImage(1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The image and the screen are reused, so without this clear a case would blend over the
    // previous result instead of blue.
    Cls();
    WritePixel(LockImage(img), 0, 0, static_cast<int>(c.src));
    UnlockImage(img);
    SetBlend(c.blend);
    SetAlpha(c.alpha);
    SetColor(c.r, c.g, c.b);
    DrawImage(img, 5, 5);
    EXPECT_EQ(px(5, 5), c.want);
    // The right-hand neighbour must stay blue, since the image is a single pixel wide.
    EXPECT_EQ(px(6, 5), 0xFF0000FFu);
  }
}

TEST_F(Draw, ShapesUseColourAndBlend) {
  SetColor(255, 0, 0);
  DrawRect(2, 2, 3, 2);
  EXPECT_EQ(painted(), (std::set<std::pair<int, int>>{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}));
  Cls();
  SetBlend(ALPHABLEND);
  SetAlpha(0.25f);
  DrawRect(0, 0, kW, kH);
  // This pixel takes a quarter of red a second time: red goes 0, 64, 112 (0x70) and blue 255, 191,
  // 143 (0x8F).
  Plot(1, 1);
  EXPECT_EQ(px(0, 0), 0xFF4000BFu);
  EXPECT_EQ(px(1, 1), 0xFF70008Fu);  // blended twice
  SetBlend(MASKBLEND);
  // The alpha of 0.25 is still set, but mask blending ignores it and leaves full red; 3.9
  // truncates to 3.
  Plot(3.9f, 3.9f);
  EXPECT_EQ(px(3, 3), 0xFFFF0000u);
}

TEST_F(Draw, RectsOfNoSizeDrawNothing) {
  DrawRect(5, 5, 0, 10);
  DrawRect(5, 5, 10, -1);
  // A width of 0.9 truncates to 0, so this rectangle is as empty as the one of width 0.
  DrawRect(5, 5, 0.9f, 10);
  EXPECT_TRUE(painted().empty());
}

TEST_F(Draw, LinesDrawBothEndPoints) {
  struct Case {
    float x1, y1, x2, y2;
    std::set<std::pair<int, int>> want;
  };
  // The line takes one pixel per step along its longer axis, and a tie on the other axis goes in
  // the direction of travel. From (2, 3) to (6, 5) the first step is at y = 3.5 and gives 4;
  // walked back from (6, 5) it is at 4.5 and also gives 4. The two directions therefore paint
  // different pixels. Real end points are truncated toward zero before the line is stepped, so
  // (2.9, 3.9) starts at (2, 3) and -0.9 becomes 0.
  const Case cases[] = {
      {2, 3, 6, 5, {{2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 5}}},
      {6, 5, 2, 3, {{6, 5}, {5, 4}, {4, 4}, {3, 3}, {2, 3}}},
      {1, 1, 1, 4, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {4, 2, 1, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {2, 2, 2, 2, {{2, 2}}},
      {0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
      {2.9f, 3.9f, 5.5f, 3.2f, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {-0.9f, 0, 1, 0, {{0, 0}, {1, 0}}},
  };
  SetColor(255, 255, 255);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    Cls();
    DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(painted(), c.want);
  }
}

// The first line spans two billion columns, while the viewport shows only columns and rows 10 to
// 14. Clipping must not shift the line: the diagonal still has to pass through (i, i).
TEST_F(Draw, LinesAreClippedWithoutWalkingOffScreen) {
  SetViewport(10, 10, 5, 5);
  DrawLine(-1e9f, 12, 1e9f, 12);
  DrawLine(-100000, -100000, 100000, 100000);
  // The two lines cross at (12, 12), so the set holds nine pixels, not ten.
  std::set<std::pair<int, int>> want;
  for (int x = 10; x < 15; ++x) want.insert({x, 12});
  for (int i = 10; i < 15; ++i) want.insert({i, i});
  EXPECT_EQ(painted(), want);
}

TEST_F(Draw, ViewportReplacesAndClips) {
  SetViewport(10, 10, 20, 20);
  SetViewport(40, 30, 100, 100);  // replaces the first, reaches past the screen
  int x, y, w, h;
  GetViewport(x, y, w, h);
  // GetViewport gives back the rectangle as it was set, even where it reaches past the screen;
  // only the drawing is cut to the 24 x 18 pixels that exist.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{40, 30, 100, 100}));
  DrawRect(0, 0, kW, kH);
  auto p = painted();
  EXPECT_EQ(p.size(), static_cast<std::size_t>((kW - 40) * (kH - 30)));
  EXPECT_TRUE(p.count({40, 30}) && p.count({kW - 1, kH - 1}));
  // (15, 15) lies in the first viewport only, so paint there would mean that the two were
  // combined.
  EXPECT_FALSE(p.count({15, 15}));

  Cls();
  // A viewport with no width, and then one with no height, must stop rectangles, lines, text and
  // images alike. The line at y = 6 and the image at (5, 5) would otherwise land within its rows.
  SetViewport(5, 5, 0, 10);
  DrawRect(0, 0, kW, kH);
  DrawLine(0, 6, kW, 6);
  DrawText("Hello", 5, 5);
  DrawImage(one_pixel(0xFFFFFFFF), 5, 5);
  SetViewport(5, 5, 10, 0);
  DrawRect(0, 0, kW, kH);
  EXPECT_TRUE(painted().empty());
}

TEST_F(Draw, ClsClearsTheWholeScreenWhateverTheViewport) {
  SetViewport(0, 0, 4, 4);
  SetClsColor(1, 2, 3);
  Cls();
  EXPECT_EQ(px(kW - 1, kH - 1), 0xFF010203u);
  // Every pixel, on screens of sizes that fill in no round steps.
  for (auto [w, h] : {std::pair{1, 1}, {7, 9}, {65, 3}, {1000, 77}}) {
    headless::init(w, h);
    SetColor(255, 255, 255);
    // The white fill makes any pixel that Cls misses differ from the clear colour.
    DrawRect(0, 0, float(w), float(h));
    SetClsColor(4, 5, 6);
    Cls();
    const auto frame = headless::framebuffer();
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(frame.pixels[i], 0xFF040506u) << w << " x " << h << " pixel " << i;
  }
}

// Truncation sends -0.5 to column 0, where rounding down would put it off screen at -1.
TEST_F(Draw, ImagesAtRealPositionsTruncateTowardZero) {
  TImage img = one_pixel(0xFF00FF00);
  DrawImage(img, 3.7f, 2.2f);
  DrawImage(img, -0.5f, 7.99f);
  DrawImage(img, -1.0f, 9);  // off screen
  EXPECT_EQ(painted(), (std::set<std::pair<int, int>>{{3, 2}, {0, 7}}));
}

TEST_F(Draw, ImagesAreClippedToTheViewport) {
  TImage img = CreateImage(4, 4);
  TPixmap pm = LockImage(img);
  // Each pixel carries its own column in red and its row in green, so a colour read from the
  // screen tells which source pixel landed there.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) WritePixel(pm, x, y, static_cast<int>(0xFF000000u | (x << 16) | (y << 8)));
  UnlockImage(img);
  // The cell at (1, 2) of the image, drawn at (20, 20) as a sub-image.
  SetViewport(20, 20, 2, 1);
  DrawImage(img, 20 - 1, 20 - 2);
  EXPECT_EQ(painted(), (std::set<std::pair<int, int>>{{20, 20}, {21, 20}}));
  EXPECT_EQ(px(20, 20), 0xFF010200u);
  EXPECT_EQ(px(21, 20), 0xFF020200u);
  SetViewport(0, 0, kW, kH);
  Cls();
  // Two columns hang off the left edge and three rows off the bottom, so the first pixel shown is
  // (2, 0) of the image, 0xFF020000.
  DrawImage(img, -2, kH - 1);
  EXPECT_EQ(painted(), (std::set<std::pair<int, int>>{{0, kH - 1}, {1, kH - 1}}));
  EXPECT_EQ(px(0, kH - 1), 0xFF020000u);
}

TEST_F(Draw, TileCoversTheViewportOnTheScreenGrid) {
  TImage img = CreateImage(3, 2);
  TPixmap pm = LockImage(img);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) WritePixel(pm, x, y, static_cast<int>(0xFF000000u | (x << 16) | (y << 8) | 1));
  UnlockImage(img);
  SetViewport(4, 5, 7, 3);
  // The tile origin is (1, 1) of the screen, not of the viewport. Screen pixel (4, 5) is 3 columns
  // and 4 rows from it, which is a whole number of 3 x 2 tiles, and so shows image pixel (0, 0).
  TileImage(img, 1, 1);
  auto p = painted();
  EXPECT_EQ(p.size(), 21u);
  for (int y = 5; y < 8; ++y)
    for (int x = 4; x < 11; ++x) {
      std::uint32_t want = 0xFF000000u | (((x - 1) % 3) << 16) | (((y - 1) % 2) << 8) | 1;
      EXPECT_EQ(px(x, y), want) << x << "," << y;
    }
}

TEST_F(Draw, TextFitsItsCellAndIsTinted) {
  SetColor(200, 100, 50);
  // The printable ASCII characters, 32 to 126. In a cell 6 wide and 12 high, paint may fall only
  // in columns 0 to 4 and rows 1 to 10.
  for (int c = 32; c < 127; ++c) {
    Cls();
    std::string s(1, static_cast<char>(c));
    DrawText(s, 0, 0);
    auto p = painted();
    if (c == ' ') {
      EXPECT_TRUE(p.empty());
      continue;
    }
    EXPECT_FALSE(p.empty()) << s;
    for (auto [x, y] : p) {
      EXPECT_LT(x, TextWidth(s) - 1) << s;  // one column apart from the next character
      EXPECT_GE(y, 1) << s;
      EXPECT_LT(y, TextHeight(s) - 1) << s;  // lines 12 apart never touch
      EXPECT_EQ(px(x, y), 0xFFC86432u);
    }
  }
  EXPECT_EQ(TextWidth(u"abc"), 18);
  EXPECT_EQ(TextHeight(u"abc"), 12);
}

TEST_F(Draw, TextWithoutGlyphShowsABox) {
  DrawText(u"\u00e9\u4e2d", 0, 0);
  auto p = painted();
  // The points checked for the second character are those of the first moved right by one cell of
  // 6 pixels.
  EXPECT_TRUE(p.count({0, 1}) && p.count({4, 7}) && p.count({6, 1}) && p.count({10, 7}));
}

TEST_F(Draw, DisplayReopens) {
  EXPECT_EQ(GraphicsWidth(), kW);
  EndGraphics();
  EXPECT_EQ(GraphicsWidth(), 0);
  DrawRect(0, 0, 10, 10);  // no display: nothing to draw into, nothing breaks
  Graphics(32, 16);
  EXPECT_EQ(GraphicsWidth(), 32);
  EXPECT_EQ(GraphicsHeight(), 16);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  // Reopening also resets the viewport to the whole new screen.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 32, 16}));
  EXPECT_THROW(Graphics(0, 16), FatalError);
}

}  // namespace
