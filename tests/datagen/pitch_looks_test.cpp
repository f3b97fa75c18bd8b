// What a player must be able to read on the pitch in each of its 27 palettes:
// the lines against the grass, the white drawn over the ground (the score
// board's names, messages, flakes), the sprites' shadows, the night's
// floodlit look, and the snowflakes over snow. Luminance is relative
// luminance (sRGB, linear light); a contrast ratio is (L1 + 0.05) / (L2 + 0.05).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/match_stadium.h"
#include "indexed_png.h"

namespace {

using generated::game_dir;
namespace entry = datagen::stadium_entry;

constexpr auto& pitches = datagen::pitch_names;
constexpr auto& lights = datagen::light_suffixes;
constexpr int night = int(datagen::light::night);
constexpr uint32_t overlay_white = 0xFCFCFC;  // the glyph colour of the overlay fonts

std::vector<uint32_t> palette(int pitch, int light) {
  return generated::pitch_palette_colours(std::string(pitches[size_t(pitch)]) + std::string(lights[size_t(light)]));
}

double channel(uint32_t c, int shift) { return double((c >> shift) & 0xFF); }
double linear(double v) {
  v /= 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double luminance(uint32_t c) {
  return 0.2126 * linear(channel(c, 16)) + 0.7152 * linear(channel(c, 8)) + 0.0722 * linear(channel(c, 0));
}
double contrast(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` laid over `under` at `alpha`, as the renderer blends.
uint32_t over(uint32_t under, uint32_t top, double alpha) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double v = channel(under, shift) + (channel(top, shift) - channel(under, shift)) * alpha;
    out |= uint32_t(std::lround(v)) << shift;
  }
  return out;
}
// CIE 1976 colour difference: about 2 is just seen, 10 and more at a glance.
double delta_e(uint32_t a, uint32_t b) {
  auto lab = [](uint32_t c) {
    const double r = linear(channel(c, 16)), g = linear(channel(c, 8)), bl = linear(channel(c, 0));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.9505;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  };
  const auto p = lab(a), q = lab(b);
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The field's ground: everything between the lines a player reads them on.
const int field_entries[] = {entry::grass_a, entry::grass_b, entry::rough_a,  entry::rough_b,
                             entry::wear_bare, entry::wear_thin};
// Where the overlays may stand: the field, the run-off and what lies beyond.
const int ground_entries[] = {entry::grass_a,    entry::grass_b,    entry::rough_a,   entry::rough_b,
                              entry::wear_bare,  entry::wear_thin,  entry::surround_a, entry::surround_b,
                              entry::shade_a,    entry::shade_b,    entry::walk_light, entry::walk_dark,
                              entry::outside,    entry::lane_a,     entry::lane_b};
const int stand_entries[] = {entry::tread, entry::riser, entry::step_edge, entry::seat_1, entry::seat_2};

// Pixels of each entry in the stadium image.
const std::vector<long>& entry_pixels() {
  static const std::vector<long> counts = [] {
    const generated::Indexed img = generated::read_indexed(game_dir() / "images/stadium/generic2.png");
    std::vector<long> n(img.palette.size(), 0);
    for (uint8_t e : img.px) ++n[e];
    return n;
  }();
  return counts;
}

// Pixel-weighted mean luminance of the image's pixels in these entries (the
// lines counted with the field).
template <typename Entries>
double mean_luminance(const std::vector<uint32_t>& colours, const Entries& entries, bool with_lines) {
  double sum = 0.0, pixels = 0.0;
  auto add = [&](int e) {
    sum += luminance(colours.at(size_t(e))) * double(entry_pixels().at(size_t(e)));
    pixels += double(entry_pixels().at(size_t(e)));
  };
  for (int e : entries) add(e);
  if (with_lines) add(entry::lines);
  return sum / pixels;
}

TEST(PitchLooks, LinesStandOutOfTheGroundInEveryLight) {
  for (int p = 0; p < int(pitches.size()); ++p)
    for (int l = 0; l < int(lights.size()); ++l) {
      const std::vector<uint32_t> c = palette(p, l);
      ASSERT_EQ(c.size(), size_t(entry::count));
      const double least = l == night ? 2.5 : 1.5;
      for (int e : field_entries)
        EXPECT_GE(contrast(c[entry::lines], c[size_t(e)]), least) << pitches[size_t(p)] << lights[size_t(l)] << " entry " << e;
    }
}

TEST(PitchLooks, WhiteOverlaysReadOverTheGround) {
  for (int p = 0; p < int(pitches.size()); ++p)
    for (int l = 0; l < int(lights.size()); ++l) {
      const std::vector<uint32_t> c = palette(p, l);
      for (int e : ground_entries)
        EXPECT_GE(contrast(overlay_white, c[size_t(e)]), 1.5) << pitches[size_t(p)] << lights[size_t(l)] << " entry " << e;
    }
}

// At night the field is clearly darker than under the sun, the stands
// darker still; the lamps shine.
TEST(PitchLooks, NightIsFloodlit) {
  for (int p = 0; p < int(pitches.size()); ++p) {
    SCOPED_TRACE(std::string(pitches[size_t(p)]));
    const std::vector<uint32_t> day = palette(p, 0), dark = palette(p, night);
    const double field_day = mean_luminance(day, field_entries, true);
    const double field_night = mean_luminance(dark, field_entries, true);
    EXPECT_LE(field_night, 0.70 * field_day);
    EXPECT_GE(field_night, 0.35 * field_day) << "the floodlights light the field";
    const double stands_day = mean_luminance(day, stand_entries, false);
    const double stands_night = mean_luminance(dark, stand_entries, false);
    EXPECT_LE(stands_night / stands_day, 0.5 * field_night / field_day);
    EXPECT_LE(stands_night, 0.3 * field_night);
    EXPECT_GE(luminance(dark[entry::lamp]), 0.8);
  }
}

// A figure's shadow is its sheet's template in the pitch colour (2 by day,
// 1 at night) laid at 0.7 over the ground: it must stay a visible patch.
TEST(PitchLooks, ShadowsShowOnTheField) {
  constexpr double shadow_alpha = 0.7;
  for (int p = 0; p < int(pitches.size()); ++p)
    for (int l = 0; l < int(lights.size()); ++l) {
      const std::vector<uint32_t> c = palette(p, l);
      const uint32_t shadow = c[l == night ? entry::pitch_1 : entry::pitch_2];
      for (int e : {entry::grass_a, entry::grass_b}) {
        const uint32_t ground = c[size_t(e)];
        EXPECT_GE(delta_e(over(ground, shadow, shadow_alpha), ground), 8.0) << pitches[size_t(p)] << lights[size_t(l)] << " entry " << e;
      }
    }
}

// Every flake has a core brighter and a rim darker than the snow it falls
// on, as the match lays it (alpha 0.7 times the pixel's own).
TEST(PitchLooks, SnowflakesShowOverSnow) {
  const generated::Image flakes = generated::decode_png(game_dir() / "images/snow.png");
  ASSERT_EQ(flakes.w, 9);
  ASSERT_EQ(flakes.h, 3);
  constexpr double snow_alpha = 0.7;
  for (int p : {7, 8})
    for (int l = 0; l < int(lights.size()); ++l) {
      const std::vector<uint32_t> c = palette(p, l);
      for (int e : {entry::grass_a, entry::grass_b}) {
        const uint32_t snow = c[size_t(e)];
        for (int cell = 0; cell < 3; ++cell) {
          double brighter = 1.0, darker = 1.0;
          for (int y = 0; y < 3; ++y)
            for (int x = 3 * cell; x < 3 * cell + 3; ++x) {
              const uint32_t px = flakes.at(x, y);
              const uint32_t seen = over(snow, px & 0xFFFFFFu, snow_alpha * double(px >> 24) / 255.0);
              (luminance(seen) > luminance(snow) ? brighter : darker) =
                  std::max(luminance(seen) > luminance(snow) ? brighter : darker, contrast(seen, snow));
            }
          EXPECT_GE(brighter, 1.2) << pitches[size_t(p)] << lights[size_t(l)] << " cell " << cell << ": no white core";
          EXPECT_GE(darker, 1.5) << pitches[size_t(p)] << lights[size_t(l)] << " cell " << cell << ": no rim";
        }
      }
    }
}

}  // namespace
