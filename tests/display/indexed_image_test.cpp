// Images loaded from palette PNGs keep their indices until a lock needs the
// pixels: drawn, they must give the very framebuffer the pixels would.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fixtures.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 8;
// Wider than the piece of a row the renderer looks up at once.
constexpr int kWidth = 300;
constexpr int kHeight = 5;

// Opaque, half and barely seen entries, one fully transparent and one in
// the mask colour (which a masked load makes transparent).
const std::vector<std::uint32_t> kPalette = {0xFFE20020, 0x80102030, 0x00FFFFFF, 0xFF01FFC6,
                                             0x7F405060, 0x01ABCDEF, 0xFFFF00FF, 0xFE0A0B0C};

std::string palette_png(const std::string& name, const std::vector<std::uint32_t>& palette, unsigned seed) {
  std::mt19937 random(seed);
  fixtures::PngSpec spec{kWidth, kHeight, PNG_COLOR_TYPE_PALETTE, 8, {}, palette};
  for (int i = 0; i < kWidth * kHeight; ++i) spec.data.push_back(std::uint8_t(random() % palette.size()));
  const std::string file = fixtures::path(name);
  fixtures::write_png(file, spec);
  return file;
}

std::vector<std::uint32_t> screen() {
  const headless::Frame f = headless::framebuffer();
  return {f.pixels, f.pixels + std::size_t(f.width) * std::size_t(f.height)};
}

// A background of every colour, so that blends show.
void paint_background() {
  std::mt19937 random(7);
  SetBlend(SOLIDBLEND);
  SetColor(255, 255, 255);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      SetColor(int(random() % 256), int(random() % 256), int(random() % 256));
      Plot(float(x), float(y));
    }
}

struct Look {
  const char* name;
  int blend;
  float alpha;
  int red, green, blue;
};

const Look kLooks[] = {
    {"solid", SOLIDBLEND, 1.0f, 255, 255, 255},   {"mask", MASKBLEND, 1.0f, 255, 255, 255},
    {"mask, tinted", MASKBLEND, 1.0f, 200, 40, 90}, {"alpha", ALPHABLEND, 1.0f, 255, 255, 255},
    {"alpha, faded", ALPHABLEND, 0.6f, 255, 255, 255}, {"alpha, faded and tinted", ALPHABLEND, 0.3f, 10, 250, 128},
};

// Every look, drawn whole, cut by the screen's edges and tiled.
std::vector<std::uint32_t> drawings(const TImage& image) {
  std::vector<std::uint32_t> all;
  for (const Look& look : kLooks) {
    for (const auto& [x, y, tiled] : {std::tuple{3.0f, 1.0f, false}, std::tuple{-17.5f, -2.0f, false},
                                     std::tuple{40.0f, 6.0f, false}, std::tuple{-250.0f, 2.0f, true}}) {
      paint_background();
      SetBlend(look.blend);
      SetAlpha(look.alpha);
      SetColor(look.red, look.green, look.blue);
      if (tiled) {
        TileImage(image, x, y);
      } else {
        DrawImage(image, x, y);
      }
      const std::vector<std::uint32_t> s = screen();
      all.insert(all.end(), s.begin(), s.end());
    }
  }
  SetAlpha(1.0f);
  return all;
}

class IndexedImages : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init(kScreenWidth, kScreenHeight);
    SetMaskColor(255, 0, 255);
  }
};

TEST_F(IndexedImages, DrawAsTheirPixelsInEveryLook) {
  std::vector<std::uint32_t> opaque_palette;
  for (std::uint32_t c : kPalette) opaque_palette.push_back(c | 0xFF000000u);
  struct Case {
    const char* name;
    std::string file;
    int flags;
  };
  const Case cases[] = {{"with alpha", palette_png("alpha.png", kPalette, 1), 0},
                        {"with alpha, masked", palette_png("alpha.png", kPalette, 1), MASKEDIMAGE},
                        {"opaque", palette_png("opaque.png", opaque_palette, 2), 0},
                        {"opaque, masked", palette_png("opaque.png", opaque_palette, 2), MASKEDIMAGE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TImage held = LoadImage(c.file, c.flags);
    const TImage expanded = LoadImage(c.file, c.flags);
    ASSERT_TRUE(held && expanded);
    ASSERT_TRUE(LockImage(expanded));  // its pixels from here on
    UnlockImage(expanded);
    ASSERT_FALSE(held->frames[0]) << "kept as its indices";
    ASSERT_TRUE(expanded->frames[0]);
    EXPECT_EQ(drawings(held), drawings(expanded));
  }
}

// Locking gives the image its pixels, as a pixmap load of the file gives
// them; an image that shares the indices keeps showing them, unchanged.
TEST_F(IndexedImages, ALockExpandsOnlyTheLockedImage) {
  const std::string file = palette_png("lock.png", kPalette, 3);
  const TImage a = LoadImage(file);
  const TImage b = ShareImage(a);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(ImageWidth(b), kWidth);
  EXPECT_EQ(ImageHeight(b), kHeight);
  const std::vector<std::uint32_t> before = drawings(b);

  const TPixmap pixels = LockImage(a);
  ASSERT_TRUE(pixels);
  const TPixmap loaded = LoadPixmap(file);
  ASSERT_TRUE(loaded);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(ReadPixel(pixels, x, y), ReadPixel(loaded, x, y)) << x << "," << y;
  EXPECT_TRUE(a->indexed.empty() || !a->indexed[0]) << "the indices go once the pixels are there";
  EXPECT_EQ(LockImage(a), pixels);

  WritePixel(pixels, 0, 0, int(0xFF00FF00u));
  UnlockImage(a);
  ASSERT_FALSE(b->frames[0]);
  EXPECT_EQ(drawings(b), before);
  SetBlend(SOLIDBLEND);
  SetColor(255, 255, 255);
  DrawImage(a, 0, 0);
  EXPECT_EQ(headless::framebuffer().at(0, 0), 0xFF00FF00u);
  EXPECT_FALSE(LockImage(a, 1));
}

}  // namespace
