// The colour-swap list of the match images: the kit and skin ramps and what
// they leave alone, the pixel recolourings (whole pixels, the first value of
// a pixel deciding, the last entry winning), the recoloured copy that keeps
// each pixel's alpha, and the bounds-checked pixel read.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/toolkit/utility_module.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"
#include "render/colour_mapping.h"

namespace {

constexpr int opaque = int(0xFF000000u);

class ColourMapping : public ::testing::Test {
 protected:
  void SetUp() override {
    // The swap list is a global shared by the tests. Clearing it lets them check that entries past
    // the written ones are still empty.
    for (auto& entry : colors) entry.reset();
    for (int c = 0; c < kit_colour_count; ++c) {
      // The value encodes colour and shade, so each table entry is recognisable: colour 9, shade 1
      // is 0x090001.
      for (int s = 0; s < kit_colour_shades; ++s) col[std::size_t(c)][std::size_t(s)] = 0x010000 * c + s;
    }
    for (int t = 0; t < skin_tones; ++t) {
      for (int s = 0; s < 3; ++s) skin_color[std::size_t(t)][std::size_t(s)] = 0x000100 * t + 0x40 + s;
    }
    for (int side = 0; side < 2; ++side) {
      team[std::size_t(side)] = std::make_shared<t_team>();
      for (auto& k : kit[std::size_t(side)]) k.reset();
    }
    auto worn = std::make_shared<t_kit>();
    worn->first = 5;
    worn->second = 5;
    worn->shorts = 9;
    worn->socks = 22;
    // A default kit at index 0 beside the worn one at index 2, so taking the first kit instead of
    // the one at kit_index would show.
    kit[1][0] = std::make_shared<t_kit>();
    kit[1][2] = worn;
    team[1]->kit_index = 2;
  }

  static void set(int i, int from, int to) {
    colors[std::size_t(i)] = std::make_shared<t_color>();
    colors[std::size_t(i)]->from = from;
    colors[std::size_t(i)]->to = to;
  }

  // Makes a pixmap one row high, with pixel x taken from element x.
  static TPixmap pixmap_of(const std::vector<std::uint32_t>& pixels) {
    TPixmap p = CreatePixmap(int(pixels.size()), 1);
    for (std::size_t x = 0; x < pixels.size(); ++x) WritePixel(p, int(x), 0, int(pixels[x]));
    return p;
  }
  static std::vector<std::uint32_t> pixels_of(const TPixmap& p) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < p->height(); ++y) {
      for (int x = 0; x < p->width(); ++x) out.push_back(std::uint32_t(ReadPixel(p, x, y)));
    }
    return out;
  }
};

TEST_F(ColourMapping, KitRampsOfTheWornKitFromTheGivenEntryOn) {
  set(0, 0x111111, 0x222222);
  set(1, 0x333333, 0x444444);
  // Starting at entry 2, four ramps of four shades fill 2 to 17. The result, 18, is the next free
  // entry, where the skin ramp can begin.
  EXPECT_EQ(set_kit_colors2(1, 2), 18);
  EXPECT_EQ(colors[0]->from, 0x111111) << "entries before the start stay";
  EXPECT_EQ(colors[1]->to, 0x444444);
  EXPECT_FALSE(colors[18]) << "nor is anything after the ramps written";

  // Four shades each for first, second, shorts and socks, in that order.
  const int templates[16] = {0xE20020, 0xBF001B, 0x9C0016, 0x790011, 0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52,
                             0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00, 0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7};
  const int colours[4] = {5, 5, 9, 22};  // first and second alike: both shirt ramps take its shades
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(colors[std::size_t(2 + i)]->from, templates[i]) << i;
    // i / 4 picks the part and i % 4 the shade. For i = 9 that is the shorts, colour 9, shade 1.
    EXPECT_EQ(colors[std::size_t(2 + i)]->to, col[std::size_t(colours[i / 4])][std::size_t(i % 4)]) << i;
  }
}

TEST_F(ColourMapping, SkinRampOfThePlayer) {
  player[0][3] = std::make_shared<t_player>();
  player[0][3]->skin = 7;
  player[0][4] = std::make_shared<t_player>();
  player[0][4]->skin = 2;
  EXPECT_EQ(set_skin_colors(0, 3, 18), 21);
  // Both calls start at entry 18, so the second overwrites the three entries of the first instead
  // of adding to them.
  EXPECT_EQ(set_skin_colors(0, 4, 18), 21) << "the same entries again: the last player counts";
  const int templates[3] = {0xFF6300, 0xB54200, 0x631800};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(colors[std::size_t(18 + i)]->from, templates[i]);
    EXPECT_EQ(colors[std::size_t(18 + i)]->to, skin_color[2][std::size_t(i)]);
  }
  EXPECT_FALSE(colors[21]);
}

TEST_F(ColourMapping, PixmapRecolouringComparesWholePixelsOnce) {
  const std::uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u, blue = 0xFF0000FFu, faint_red = 0x80FF0000u;
  // faint_red has the same colour as red but another alpha, so it shows whether the alpha takes
  // part in the comparison.
  const std::vector<std::uint32_t> start = {red, green, faint_red, 0xFF123456u};
  TPixmap p = pixmap_of(start);
  set(0, int(red), int(green));
  set(1, int(green), int(blue));
  set(2, int(0xFF123456u), int(0xFF000001u));
  set(3, int(0xFF123456u), int(0xFF000002u));
  replace_pixmap_colors(p, 0);
  EXPECT_EQ(pixels_of(p), start) << "no entries, no change";

  // Entry 0 turns red to green and entry 1 turns green to blue. Each pixel is matched by the value
  // it had at the start, so red does not go on to blue. The last pixel matches entries 2 and 3,
  // and entry 3 decides.
  replace_pixmap_colors(p, 4);
  EXPECT_EQ(pixels_of(p), (std::vector<std::uint32_t>{green, blue, faint_red, 0xFF000002u}))
      << "red becomes green and stays green; the alpha must match too; the last entry wins";

  replace_pixmap_colors(p, 1);
  EXPECT_EQ(ReadPixel(p, 1, 0), int(blue)) << "entries from n on never count";
}

TEST_F(ColourMapping, ImageRecolouringWorksOnFrameZero) {
  // Two frames that start with the same red pixel. Only frame 0 may change.
  TImage image = CreateImage(2, 1, 2);
  WritePixel(LockImage(image, 0), 0, 0, int(0xFFFF0000u));
  WritePixel(LockImage(image, 1), 0, 0, int(0xFFFF0000u));
  set(0, int(0xFFFF0000u), int(0xFF00FF00u));
  replace_image_colors(image, 1);
  EXPECT_EQ(ReadPixel(LockImage(image, 0), 0, 0), int(0xFF00FF00u));
  EXPECT_EQ(ReadPixel(LockImage(image, 1), 0, 0), int(0xFFFF0000u));
}

TEST_F(ColourMapping, RecolouredCopyKeepsEachPixelsAlpha) {
  TImage image = CreateImage(4, 1);
  // The entries set below hold plain RGB values without alpha, so here the match goes by colour
  // alone. 0x40907130 becomes 0x402A2A2A and keeps its alpha of 0x40.
  const std::vector<std::uint32_t> start = {0xFF907130u, 0x40907130u, 0xFF715930u, 0xFF999999u};
  for (int x = 0; x < 4; ++x) WritePixel(LockImage(image), x, 0, int(start[std::size_t(x)]));
  set(0, 0x907130, 0x2A2A2A);
  set(1, 0x715930, 0x1A1A1A);
  set(2, 0x715930, 0x090909);
  TImage copy = copy_and_render_hair_skin(image, 3);
  ASSERT_TRUE(copy);
  // The result must be another image, because the source is compared with its old pixels
  // afterwards and has to be unchanged.
  EXPECT_NE(copy, image);
  EXPECT_EQ(pixels_of(LockImage(copy)), (std::vector<std::uint32_t>{0xFF2A2A2Au, 0x402A2A2Au, 0xFF090909u, 0xFF999999u}));
  EXPECT_EQ(pixels_of(LockImage(image)), start) << "the source stays as it was";
}

TEST_F(ColourMapping, PixelReadDropsTheAlphaAndIsZeroOutside) {
  TPixmap p = pixmap_of({0xFFFF0000u, 0x7F00FF00u});
  EXPECT_EQ(read_pixel(p, 0, 0), 0xFF0000);
  EXPECT_EQ(read_pixel(p, 1, 0), 0x00FF00);
  // The pixmap is 2 x 1, so (2, 0) and (0, 1) are the first positions past its right and bottom
  // edges.
  for (auto [x, y] : {std::pair{-1, 0}, std::pair{2, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{5000, 5000}}) {
    EXPECT_EQ(read_pixel(p, x, y), 0) << x << "," << y;
  }
  // A null pixmap reads as 0, just like a position outside, so 0 alone does not tell black from no
  // pixel.
  EXPECT_EQ(read_pixel(nullptr, 0, 0), 0);
}

}  // namespace
