// The generated pictures the presentation loads: every kit template and
// standard badge painted only in the template shades (so that recolouring
// leaves no template colour behind) on a background that the shadow maker
// recognises, and the icon strips and the marker at the sizes the screen
// cuts them by.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "core/toolkit/badges.h"
#include "platform/core/text.h"
#include "platform/gfx/image.h"

namespace {

// Four runs of four shades, one run for each template part. count() divides the index by four to
// find the part, so 0xFF01FFC6 at index 4 adds to part 1. A shade put in or moved would shift
// pixels to another part.
constexpr std::array<std::uint32_t, 16> template_shades = {
    0xFFE20020u, 0xFFBF001Bu, 0xFF9C0016u, 0xFF790011u, 0xFF01FFC6u, 0xFF00C79Bu, 0xFF008B6Cu, 0xFF006A52u,
    0xFFF6FF00u, 0xFFCDD400u, 0xFFA3A900u, 0xFF7A7E00u, 0xFF0097EEu, 0xFF0088D6u, 0xFF0079BFu, 0xFF006AA7u,
};
constexpr std::uint32_t outline = 0xFF161616u;
// Alpha is zero but the colour bits are not, and comparisons use all 32 bits. A transparent pixel
// with other colour bits is therefore not background and lands in the colour set.
constexpr std::uint32_t background = 0x00FF3399u;

struct census {
  int width = 0, height = 0;
  std::uint32_t corner = 0;
  std::set<std::uint32_t> colours;  // every pixel value but the background
  std::array<int, 4> parts{};       // opaque pixels of each template part
  bool hard_alpha = true;
};

// Visits each pixel once. A picture that does not load is reported without ending the test, since
// a fatal assertion cannot be used in a function that returns a value. The caller then gets zero
// sizes, which on their own would pass its upper limits.
census count(const std::string& path) {
  census c;
  const TImage image = LoadImage(path, 8);
  if (!image) {
    ADD_FAILURE() << "cannot load " << path;
    return c;
  }
  const TPixmap px = LockImage(image, 0);
  c.width = px->width();
  c.height = px->height();
  c.corner = px->row(0)[0];
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const std::uint32_t p = px->row(y)[x];
      const std::uint32_t a = p >> 24;
      if (a != 0 && a != 255) c.hard_alpha = false;
      if (p == background) continue;
      c.colours.insert(p);
      // The sixteen shades differ from one another, so a pixel adds to one part at most. The
      // outline adds to none.
      for (int s = 0; s < 16; ++s) c.parts[std::size_t(s / 4)] += p == template_shades[std::size_t(s)] ? 1 : 0;
    }
  UnlockImage(image, 0);
  return c;
}

TEST(PresentationImages, KitTemplatesUseOnlyTheTemplateShades) {
  for (int style = 0; style < kit_style_count; ++style) {
    const std::string name = "images/kit/" + platform::to_latin1(kit_style_name(style)) + ".png";
    const census c = count(name);
    EXPECT_EQ(c.corner, background) << name << ": the shadow maker takes the corner as background";
    EXPECT_LE(c.width, 210) << name;
    EXPECT_LE(c.height, 300) << name;
    EXPECT_TRUE(c.hard_alpha) << name;
    // The colours are a set, so a stray colour fails once for a picture, however many pixels have
    // it.
    for (std::uint32_t p : c.colours) {
      const bool known = p == outline || std::find(template_shades.begin(), template_shades.end(), p) != template_shades.end();
      EXPECT_TRUE(known) << name << std::hex << ": colour " << p;
    }
    for (int part = 0; part < 4; ++part) EXPECT_GT(c.parts[std::size_t(part)], 100) << name << " part " << part;
  }
}

TEST(PresentationImages, StandardBadgesAreSmallTemplatesWithABall) {
  for (int style = 0; style < kit_style_count; ++style) {
    const std::string name = "images/logos/std/" + platform::to_latin1(kit_style_name(style)) + ".png";
    const census c = count(name);
    EXPECT_EQ(c.corner, background) << name;
    EXPECT_LE(c.height, 60) << name << ": a taller badge would lift the score board";
    // The first two parts are added together, so a badge may be filled mostly from either of them.
    EXPECT_GT(c.parts[0] + c.parts[1], 500) << name << ": the shirt colours fill the shield";
    EXPECT_GT(c.parts[2], 50) << name << ": the rim in the shorts colour";
    for (std::uint32_t p : c.colours) {
      const bool known = p == outline || p == 0xFFF4F4F4u || p == 0xFF202020u ||
                         std::find(template_shades.begin(), template_shades.end(), p) != template_shades.end();
      EXPECT_TRUE(known) << name << std::hex << ": colour " << p;
    }
  }
}

TEST(PresentationImages, IconStripsAndMarkerHaveTheirCells) {
  struct strip {
    const char* file;
    int icons;
  };
  for (const strip& s : {strip{"images/light.png", 3}, strip{"images/pitches.png", 10}, strip{"images/weather.png", 11}}) {
    const TImage image = LoadImage(std::string(s.file), 8);
    ASSERT_TRUE(image) << s.file;
    // Cells are 46 pixels wide with one pixel between neighbours and none after the last: three
    // icons give 47 * 3 - 1 = 140, eleven give 516.
    EXPECT_EQ(ImageWidth(image), 47 * s.icons - 1) << s.file;
    EXPECT_EQ(ImageHeight(image), 46) << s.file;
    const TPixmap px = LockImage(image, 0);
    // Icon i starts at column 47 * i, and the columns between cells are left out. The fatal
    // assertion stops at the first pixel that is not opaque, so a bad icon does not print up to
    // 2116 failures.
    for (int i = 0; i < s.icons; ++i)
      for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x) ASSERT_EQ(px->row(y)[47 * i + x] >> 24, 255u) << s.file << " icon " << i;
    UnlockImage(image, 0);
  }
  const census marker = count("images/block.png");
  EXPECT_LE(marker.width, 14);
  EXPECT_LE(marker.height, 14);
  EXPECT_TRUE(marker.hard_alpha) << "drawn without a mask";
}

}  // namespace
