// Buttons, frames and the pointer test, read back from the framebuffer.
// The glyph sheets here are solid white cells with fixed advances, so every
// caption shows as one white box whose corners give its placement.
#include <cstdint>
#include <string>

#include "core/toolkit/utility_module.h"
#include "menu_fixture.h"
#include "menus/button_draw.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"

namespace menu_test {
namespace {

// The two glyphs of the caption "AB" thus span 32 pixels in the large font and 24 in the small
// one.
constexpr int large_advance = 16;
constexpr int small_advance = 12;

// Makes a sheet of opaque white pixels, so whichever glyph cell is cut out of it draws as a full
// white box.
TImage solid_sheet(int w, int h) {
  TImage sheet = CreateImage(w, h);
  TPixmap px = LockImage(sheet);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) WritePixel(px, x, y, int(0xFFFFFFFFu));
  UnlockImage(sheet);
  return sheet;
}

// Inclusive bounds that start inverted: the first pixel found replaces all four. If none is found
// the value stays equal to Area{}, which is how the cases without a caption are expressed.
struct Area {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool operator==(const Area&) const = default;
};

// Lets a failed comparison print the corners instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Area& b) {
  return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Where the given colour lies on the screen.
Area where(std::uint32_t rgb) {
  const headless::Frame f = headless::framebuffer();
  Area b;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      // Matches the exact colour, so pixels blended with the background are not counted.
      if (f.rgb(x, y) != rgb) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

class ButtonDraw : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    init_utility_module();
    // Fixed advances make caption widths predictable whatever the letters are.
    ucode_14.fill(large_advance);
    ucode_10.fill(small_advance);
    img_ucode14 = solid_sheet(1024, 552);
    img_ucode10 = solid_sheet(832, 408);
    // A black screen leaves the caption as the one white thing on it. The blend, alpha and colour
    // set next are the same state the bevel test expects to find after drawing.
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(MASKBLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
  }

  // Puts a single button in slot 1, the slot draw_button(1) and mouse_on_button(1) use. Align 2
  // gives a small-font button without a caption, which keeps its face free of white.
  static void one_button(int font, int align, int main, int light, int dark, int w, int h, int x, int y) {
    bt[1] = add_button(font, 1, main, light, dark, w, h, x, y);
    bt[1]->caption(u"AB", align);
    btc = 1;
  }
};

constexpr std::uint32_t white = 0xFFFFFF;

struct CaptionCase {
  const char* what;
  int font, align, w, h, x, y;
  // Expected corners, inclusive; {} means nothing white may appear.
  Area caption;
};

class CaptionPlacement : public ButtonDraw, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionPlacement, CaptionLandsWhereTheRuleSays) {
  const CaptionCase& c = GetParam();
  // All three colours are 0, so neither face nor bevel is drawn and the white found is the
  // caption's alone.
  one_button(c.font, c.align, 0, 0, 0, c.w, c.h, c.x, c.y);
  draw_button(1);
  EXPECT_EQ(where(white), c.caption) << c.what;
}

// Small and centred: the middle is 100 + 200 / 2 = 200, so 24 pixels run from 188 to 211. Width
// 201 halves to 100 as well and gives the same place. Right-aligned text ends before 100 + 200 -
// 10 = 290, so it covers 266 to 289; left-aligned text starts at 110 and ends at 133.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionPlacement,
    ::testing::Values(
        // Centre x 272, glyph top 306; two 16-px glyphs.
        CaptionCase{"large, centred", font_large, align_centre, 320, 34, 112, 300, {256, 306, 287, 327}},
        CaptionCase{"large ignores align", font_large, align_left, 320, 34, 112, 300, {256, 306, 287, 327}},
        CaptionCase{"small, height 17: top at y", font_small, align_centre, 200, 17, 100, 200, {188, 200, 211, 215}},
        CaptionCase{"small, height 40: top at y + 11", font_small, align_centre, 200, 40, 100, 200,
                    {188, 211, 211, 226}},
        CaptionCase{"small, odd width centres on the floor", font_small, align_centre, 201, 17, 100, 200,
                    {188, 200, 211, 215}},
        CaptionCase{"small, right: ends 10 inside", font_small, align_right, 200, 17, 100, 200, {266, 200, 289, 215}},
        CaptionCase{"small, left: starts 10 inside", font_small, align_left, 200, 17, 100, 200, {110, 200, 133, 215}},
        CaptionCase{"small, align 2: no caption", font_small, 2, 200, 17, 100, 200, {}},
        CaptionCase{"font 12: nothing", 12, align_centre, 200, 17, 100, 200, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ButtonDraw, FaceAndBevelByTheirColours) {
  constexpr int face = 0xFF0000, light = 0x00FF00, dark = 0x0000FF;
  auto at = [](int x, int y) { return headless::framebuffer().rgb(x, y); };
  // The bevel is drawn at the face's alpha too, so a tenth of the face shows
  // through it.
  auto channel = [&](int x, int y, int shift) { return int((at(x, y) >> shift) & 0xFF); };
  // True if one channel clearly dominates. At 90% alpha a full channel comes to about 229 and the
  // face beneath a bevel adds about 25, hence the limits of 200 for the channel and 40 for the
  // other two together.
  auto only = [&](int x, int y, int shift) {
    return channel(x, y, shift) > 200 && channel(x, y, 16) + channel(x, y, 8) + channel(x, y, 0) -
                                                 channel(x, y, shift) < 40;
  };
  auto greenish = [&](int x, int y) { return only(x, y, 8); };
  auto blueish = [&](int x, int y) { return only(x, y, 0); };
  auto reddish = [&](int x, int y) { return only(x, y, 16); };

  one_button(font_small, 2, face, light, dark, 50, 30, 100, 100);
  draw_button(1);
  // The rectangle covers 100 to 149 by 100 to 129. The light edge is two pixels deep at the top
  // and left and also owns the top right and bottom left corners.
  EXPECT_TRUE(greenish(100, 100) && greenish(101, 101) && greenish(149, 100) && greenish(100, 129));
  // The dark edge takes the right and bottom; (148, 102) is its inner column, just below the light
  // rows.
  EXPECT_TRUE(blueish(149, 129) && blueish(148, 128) && blueish(148, 102));
  EXPECT_TRUE(reddish(102, 102) && reddish(125, 115) && reddish(147, 127));
  EXPECT_LT(at(125, 115) >> 16, 255u) << "the face lets 10% of the background through";

  // The face is translucent, so the previous button has to be cleared or it would show through.
  Cls();
  one_button(font_small, 2, 0, light, dark, 50, 30, 100, 100);
  draw_button(1);
  EXPECT_TRUE(greenish(100, 100) && blueish(149, 129));
  EXPECT_EQ(at(125, 115), 0u) << "no face";

  Cls();
  // A light colour of 0 turns the whole bevel off, even though a dark colour is given.
  one_button(font_small, 2, face, 0, dark, 50, 30, 100, 100);
  draw_button(1);
  EXPECT_TRUE(reddish(100, 100) && reddish(149, 129)) << "no bevel, not even the dark edge";

  EXPECT_EQ(GetBlend(), MASKBLEND);
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  int r, g, b;
  GetColor(r, g, b);
  // The sum reaches 765 just when all three channels are 255.
  EXPECT_EQ(r + g + b, 3 * 255) << "left white for the screen's texts";
}

TEST_F(ButtonDraw, BorderIsTwoPixelsInsideTheRectangle) {
  draw_border(10, 10, 20, 20, 0xC8C8C8, 0x969696);
  auto at = [](int x, int y) { return headless::framebuffer().rgb(x, y); };
  // The 20-pixel square ends at 29. In both rings the light colour keeps the top right and bottom
  // left corners, such as (29, 10) and (28, 11).
  for (auto [x, y] : {std::pair{10, 10}, {29, 10}, {10, 29}, {11, 11}, {28, 11}, {11, 28}}) {
    EXPECT_EQ(at(x, y), 0xC8C8C8u) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{29, 29}, {29, 11}, {11, 29}, {28, 28}, {28, 12}, {12, 28}}) {
    EXPECT_EQ(at(x, y), 0x969696u) << x << "," << y;
  }
  // One pixel inside the two rings and one just past the far corner must both stay black.
  EXPECT_EQ(at(12, 12), 0u);
  EXPECT_EQ(at(30, 30), 0u);
}

TEST(AnimatedBorder, GreysPulseWithTheClock) {
  struct Step {
    int ms, light, dark;
  };
  // The light grey falls from 200 to 100 by 250 ms and is back at 199 by 500, with the dark one 50
  // below it throughout. A negative clock gives the same greys as its positive counterpart. The
  // values are exact, so a change in rounding shows up here.
  for (const Step s : {Step{0, 200, 150}, Step{125, 149, 99}, Step{250, 100, 50}, Step{375, 150, 100},
                       Step{500, 199, 149}, Step{-125, 149, 99}, Step{1000, 199, 149}}) {
    const border_greys g = animated_border_greys(s.ms);
    EXPECT_EQ(g.light, s.light) << s.ms;
    EXPECT_EQ(g.dark, s.dark) << s.ms;
  }
}

TEST_F(ButtonDraw, AnimatedBorderDrawsTheGreysOfNow) {
  // Moves to a point in the pulse where the greys differ from those at 0 ms. They are read before
  // drawing, so the test relies on the clock standing still in between.
  platform::advance_clock(125);
  const border_greys g = animated_border_greys(MilliSecs());
  draw_animated_border(10, 10, 20, 20);
  // Multiplying by 0x010101 copies the grey into all three channels: 149 is 0x95 and becomes
  // 0x959595.
  const std::uint32_t light = std::uint32_t(g.light) * 0x010101u;
  const std::uint32_t dark = std::uint32_t(g.dark) * 0x010101u;
  EXPECT_EQ(headless::framebuffer().rgb(10, 10), light);
  EXPECT_EQ(headless::framebuffer().rgb(29, 29), dark);
}

TEST_F(ButtonDraw, PointerTestIncludesTheFarEdges) {
  one_button(font_large, align_centre, 0, 0, 0, 50, 30, 100, 100);
  struct Point {
    int x, y, on;
  };
  // The last pixel drawn is (149, 129), but the test still accepts x + width and y + height, so
  // (150, 130) is on the button and one further is off.
  for (const Point p : {Point{100, 100, 1}, Point{150, 130, 1}, Point{125, 115, 1}, Point{151, 130, 0},
                        Point{150, 131, 0}, Point{99, 100, 0}, Point{100, 99, 0}}) {
    headless::set_mouse(p.x, p.y);
    EXPECT_EQ(mouse_on_button(1), p.on) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace menu_test
