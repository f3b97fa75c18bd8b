/*
 * Recolours a small template image with render_kit and reads the pixels back to see which shades
 * changed. The fixture fills the shared table col, which render_kit uses without being passed it,
 * so that a painted pixel spells out its colour number and shade. make_template, pixels_of and
 * painted all keep the same row-by-row order, which lets whole images be compared as flat lists.
 * The last two tests look at chosen pixels, because there the result differs from a plain
 * one-to-one replacement.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/kit.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/utility_module.h"

namespace {

// The 16 template shades: first shirt, second shirt, shorts, socks, light to
// dark.
const std::vector<std::uint32_t> template_shades{
    0xFFE20020u, 0xFFBF001Bu, 0xFF9C0016u, 0xFF790011u, 0xFF01FFC6u, 0xFF00C79Bu, 0xFF008B6Cu, 0xFF006A52u,
    0xFFF6FF00u, 0xFFCDD400u, 0xFFA3A900u, 0xFF7A7E00u, 0xFF0097EEu, 0xFF0088D6u, 0xFF0079BFu, 0xFF006AA7u};

// A 6 x 4 template: row 0 and 1 the 16 shades, then look-alikes that must
// stay: the same shades half transparent, 0x00FFC6 (not the second shirt's
// 0x01FFC6), an outline, transparent background.
TImage make_template() {
  // Works on a copy, so the shared shade list stays at 16 entries for the tests that follow.
  std::vector<std::uint32_t> pixels = template_shades;
  pixels.insert(pixels.end(), {0x80E20020u, 0x800097EEu, 0xFF00FFC6u, 0xFF000000u, 0x00000000u, 0x7FE20020u,
                               0xFFE20021u, 0xFFFFFFFFu});
  TImage image = CreateImage(6, 4);
  TPixmap px = LockImage(image);
  // Index i goes to column i % 6 and row i / 6, so the 16 shades run on into row 2: entry 15 lands
  // at x 3, y 2, and the look-alikes start at x 4.
  for (int i = 0; i < 24; ++i) WritePixel(px, i % 6, i / 6, int(pixels[std::size_t(i)]));
  UnlockImage(image);
  return image;
}

std::vector<std::uint32_t> pixels_of(const TImage& image) {
  std::vector<std::uint32_t> out;
  TPixmap px = LockImage(image);
  for (int y = 0; y < ImageHeight(image); ++y)
    for (int x = 0; x < ImageWidth(image); ++x) out.push_back(std::uint32_t(ReadPixel(px, x, y)));
  UnlockImage(image);
  return out;
}

class KitRender : public ::testing::Test {
 protected:
  // Colour 3, shade 2 becomes 0x7F000302. The painted pixel must read 0xFF000302, which shows that
  // the alpha does not come from the table.
  void SetUp() override {
    // Shades that no template pixel has, with junk in the top byte (ignored).
    for (int k = 0; k < kit_colour_count; ++k)
      for (int s = 0; s < kit_colour_shades; ++s)
        col[std::size_t(k)][std::size_t(s)] = 0x7F000000 | (k << 8) | s;
  }
  t_kit kit;
};

// Must match the eight values appended in make_template, in the same order, or the whole-image
// comparisons fail.
const std::vector<std::uint32_t> untouched{0x80E20020u, 0x800097EEu, 0xFF00FFC6u, 0xFF000000u,
                                           0x00000000u, 0x7FE20020u, 0xFFE20021u, 0xFFFFFFFFu};

// Builds the expected image from four colour numbers in template order, four shades each, followed
// by the look-alikes.
std::vector<std::uint32_t> painted(int first, int second, int shorts, int socks) {
  std::vector<std::uint32_t> out;
  for (int number : {first, second, shorts, socks})
    for (int s = 0; s < 4; ++s) out.push_back(0xFF000000u | std::uint32_t(number << 8) | std::uint32_t(s));
  out.insert(out.end(), untouched.begin(), untouched.end());
  return out;
}

TEST_F(KitRender, EveryTemplateShadeTakesItsKitShadeOpaque) {
  const TImage image = make_template();
  kit.first = 3;
  kit.second = 9;
  kit.shorts = 0;
  kit.socks = 22;
  render_kit(image, kit);
  EXPECT_EQ(pixels_of(image), painted(3, 9, 0, 22));
}

TEST_F(KitRender, SameColourForBothShirtFamilies) {
  const TImage image = make_template();
  kit.first = 5;
  kit.second = 5;
  kit.shorts = 5;
  kit.socks = 1;
  render_kit(image, kit);
  EXPECT_EQ(pixels_of(image), painted(5, 5, 5, 1));
}

TEST_F(KitRender, ShadeEqualToALaterTemplateIsRecolouredAgain) {
  // Colour 2 now yields a value that is itself a template shade, so a later replacement step can
  // pick it up again.
  col[2][0] = 0x0097EE;  // the socks' lightest template shade
  const TImage image = make_template();
  kit.first = 2;
  kit.socks = 7;
  render_kit(image, kit);
  const std::vector<std::uint32_t> out = pixels_of(image);
  EXPECT_EQ(out[0], 0xFF000700u);  // first shirt shade 0 -> 0x0097EE -> socks shade 0
  EXPECT_EQ(out[1], 0xFF000201u);
}

TEST_F(KitRender, ColourNumberOutsideTheTableLeavesItsPart) {
  const TImage image = make_template();
  // Number 22 is painted in the first test, while 23 and -1 must be skipped without stopping the
  // shorts and socks from being painted.
  kit.first = 23;
  kit.second = -1;
  kit.shorts = 4;
  kit.socks = 4;
  render_kit(image, kit);
  const std::vector<std::uint32_t> out = pixels_of(image);
  EXPECT_EQ(std::vector<std::uint32_t>(out.begin(), out.begin() + 8),
            std::vector<std::uint32_t>(template_shades.begin(), template_shades.begin() + 8));
  EXPECT_EQ(out[8], 0xFF000400u);
  EXPECT_EQ(out[15], 0xFF000403u);
}

}  // namespace
