/*
 * Checks the image helpers at pixel level. Small images are built from lists of ARGB values,
 * passed through a helper and read back in the same row order, so whole lists can be compared with
 * all 32 bits. The drawing tests start a headless display of known size and inspect its
 * framebuffer. They also check the current colour and viewport, global drawing state that some
 * helpers change and others must put back.
 */
#include "core/toolkit/image_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"

namespace {

// An image of the given pixels, row by row.
TImage image_of(int width, int height, const std::vector<std::uint32_t>& argb) {
  TImage image = CreateImage(width, height);
  TPixmap pixels = LockImage(image);
  // Pixels run row by row: with width 3, i = 5 is x 2, y 1. The list needs at least width * height
  // values, as its length is not checked.
  for (int i = 0; i < width * height; ++i)
    WritePixel(pixels, i % width, i / width, int(argb[std::size_t(i)]));
  UnlockImage(image);
  return image;
}

std::vector<std::uint32_t> pixels_of(const TImage& image) {
  std::vector<std::uint32_t> out;
  TPixmap pixels = LockImage(image);
  // Rows on the outside and columns inside, matching image_of, so the result compares directly
  // with the list an image was built from.
  for (int y = 0; y < ImageHeight(image); ++y)
    for (int x = 0; x < ImageWidth(image); ++x) out.push_back(std::uint32_t(ReadPixel(pixels, x, y)));
  UnlockImage(image);
  return out;
}

std::vector<int> colour() {
  int r, g, b;
  GetColor(r, g, b);
  return {r, g, b};
}

std::vector<int> viewport() {
  int x, y, w, h;
  GetViewport(x, y, w, h);
  return {x, y, w, h};
}

const std::vector<int> white{255, 255, 255};

TEST(ImagePixels, ReplaceMatchesAll32Bits) {
  const TImage image = image_of(3, 1, {0x0000FF00u, 0xFF00FF00u, 0x0000FF00u});
  // The searched value has a zero top byte, so the opaque green 0xFF00FF00 does not match and
  // stays.
  replace_image_color(image, 0x00FF00, int(0xFF123456u));
  EXPECT_EQ(pixels_of(image), (std::vector<std::uint32_t>{0xFF123456u, 0xFF00FF00u, 0xFF123456u}));
}

TEST(ImagePixels, ShadowKeepsEachPixelsAlpha) {
  // Background colour at the top left, whatever its alpha elsewhere.
  const TImage sprite = image_of(4, 1, {0x00FF3399u, 0xFFFF3399u, 0xFF102030u, 0x80405060u});
  // Background is matched on the colour alone, so both FF3399 pixels stay despite different alpha.
  // The others become 242424 but keep their alpha, FF and 80.
  image2shadow(sprite, 0x242424);
  EXPECT_EQ(pixels_of(sprite),
            (std::vector<std::uint32_t>{0x00FF3399u, 0xFFFF3399u, 0xFF242424u, 0x80242424u}));

  const std::vector<std::uint32_t> plain{0xFF0000FFu, 0x800000FFu, 0x000000FFu};
  const TImage uniform = image_of(3, 1, plain);
  // Every pixel shares the top left colour, so the whole image counts as background and nothing
  // changes.
  image2shadow(uniform, 0x242424);
  EXPECT_EQ(pixels_of(uniform), plain);
}

TEST(ImagePixels, CopyIsIndependentMaskedAndDynamic) {
  headless::init();
  SetMaskColor(0xFF, 0x33, 0x99);
  // Includes the mask colour, partial alpha and an all-zero pixel, so a copy made by masking or
  // blending would differ from the source.
  const std::vector<std::uint32_t> argb{0x00FF3399u, 0xFF010203u, 0x80FFFFFFu, 0xFF000000u, 0x12345678u, 0u};
  const TImage source = image_of(3, 2, argb);
  const TImage copy = copy_image(source);
  ASSERT_TRUE(copy);
  EXPECT_EQ(ImageWidth(copy), 3);
  EXPECT_EQ(ImageHeight(copy), 2);
  EXPECT_EQ(copy->flags, MASKEDIMAGE | DYNAMICIMAGE);
  EXPECT_EQ(copy->mask_rgb, 0xFF3399u);
  EXPECT_EQ(pixels_of(copy), argb);
  // Changing the copy and then reading the source shows that the two don't share pixels.
  image2shadow(copy, 0x242424);
  EXPECT_EQ(pixels_of(source), argb);
  EXPECT_FALSE(copy_image(nullptr));
}

TEST(ImageDrawing, DrawOnlyWhenPartlyOnScreen) {
  headless::init(200, 100);
  const TImage image = image_of(40, 40, std::vector<std::uint32_t>(1600, 0xFF00FF00u));
  // The limits are inclusive: at x = -40 the 40 pixel wide image ends just left of the screen and
  // still counts as drawn, as does x = 200 at the right edge.
  struct Case {
    int x, y;
    bool drawn;
  } cases[] = {{-40, 0, true}, {-41, 0, false}, {0, -40, true}, {0, -41, false},
               {200, 0, true}, {201, 0, false}, {0, 100, true}, {0, 101, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // This colour reveals whether anything was drawn: draw_image leaves white behind when it draws
    // and keeps 10, 20, 30 when it skips.
    SetColor(10, 20, 30);
    draw_image(image, c.x, c.y);
    EXPECT_EQ(colour(), c.drawn ? white : (std::vector<int>{10, 20, 30}));
  }
  Cls();
  SetColor(10, 20, 30);
  // The image would reach down to row 109, so (189, 99) is its last visible corner on a screen 100
  // high.
  draw_image(image, 150, 70);  // in its own colours
  EXPECT_EQ(headless::framebuffer().rgb(150, 70), 0x00FF00u);
  EXPECT_EQ(headless::framebuffer().rgb(189, 99), 0x00FF00u);
  EXPECT_EQ(headless::framebuffer().rgb(149, 70), 0u);
}

TEST(ImageDrawing, RectShowsOneCellAndRestoresTheViewport) {
  headless::init(100, 100);
  // A 4 x 2 sheet of 2 x 2 cells, each of its own colour.
  std::vector<std::uint32_t> argb(16 * 4);
  // The + 1 keeps the first cell from being black like the background. Column 2, row 1 gives 2 *
  // 16 + 1 + 1 = 34, the 0x22 expected below.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 16; ++x)
      argb[std::size_t(y * 16 + x)] = 0xFF000000u | std::uint32_t((x / 4) * 16 + y / 2 + 1);
  const TImage sheet = image_of(16, 4, argb);
  // This viewport ends well before (50, 60), so the helper has to set its own to show the cell and
  // then restore this one.
  SetViewport(5, 5, 20, 20);
  draw_image_rect(sheet, 50, 60, 8, 2, 4, 2, 0);  // cell column 2, row 1
  EXPECT_EQ(viewport(), (std::vector<int>{5, 5, 20, 20}));
  const headless::Frame frame = headless::framebuffer();
  // The loop runs one pixel beyond the cell on each side, so a neighbouring cell showing through
  // would be noticed.
  for (int y = 59; y <= 62; ++y)
    for (int x = 49; x <= 54; ++x) {
      const bool inside = x >= 50 && x < 54 && y >= 60 && y < 62;
      EXPECT_EQ(frame.rgb(x, y), inside ? 0x000022u : 0u) << x << "," << y;
    }
}

TEST(ImageDrawing, TileCoversTheViewportInWhite) {
  headless::init(10, 10);
  const TImage tile =
      image_of(3, 2, {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFF111111u, 0xFF222222u, 0xFF333333u});
  SetViewport(2, 2, 6, 6);
  SetColor(1, 2, 3);
  tile_image(tile);
  // The helper leaves white as the current colour, so a caller that needs another one must set it
  // again.
  EXPECT_EQ(colour(), white);
  const headless::Frame frame = headless::framebuffer();
  EXPECT_EQ(frame.rgb(1, 1), 0u);
  EXPECT_EQ(frame.rgb(2, 2), 0xFF0000u);  // aligned on (0, 0): (2, 2) is tile column 2, row 0
  // Column 3 % 3 = 0 and row 3 % 2 = 1 pick the fourth list value. The viewport covers 2 to 7, so
  // (8, 8) stays black.
  EXPECT_EQ(frame.rgb(3, 3), 0x111111u);
  EXPECT_EQ(frame.rgb(7, 7), 0x222222u);
  EXPECT_EQ(frame.rgb(8, 8), 0u);
}

TEST(ImageDrawing, ColoursIgnoreTheTopByte) {
  headless::init();
  for (const int c : {0x123456, int(0xFF123456u)}) {
    set_color(c);
    EXPECT_EQ(colour(), (std::vector<int>{0x12, 0x34, 0x56}));
    set_mask_color(c);
    int r, g, b;
    GetMaskColor(r, g, b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0x12, 0x34, 0x56}));
  }
}

}  // namespace
