// The icons of the pre-match presentation: the strips light.png (day, night,
// random), pitches.png (the nine pitch kinds and random) and weather.png
// (sunny, cloudy, wind, rain, snow and fog at two strengths each, random),
// each a row of 46 x 46 icons 47 pixels apart, and the worn-kit marker
// block.png. The screen loads them without a mask, so every icon is an
// opaque little picture and the marker's edge is a hard alpha edge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "datagen/generators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr int icon_size = 46;
// The extra pixel is the gap between neighbours. A strip leaves it off after the last icon, so
// three icons take 47 * 3 - 1 = 140 columns.
constexpr int icon_pitch = 47;
constexpr double pi = 3.14159265358979323846;
constexpr uint32_t clear = argb(0, 0, 0, 0);
constexpr uint32_t white = rgb(0xFFFFFF);
constexpr uint32_t icon_frame = argb(0x90, 0x10, 0x10, 0x18);

// Any alpha already in the colour is dropped. The new one must lie in 0..255, because higher bits
// are shifted out: 256 would give 0.
uint32_t with_alpha(uint32_t colour, int alpha) { return (uint32_t(alpha) << 24) | (colour & 0xFFFFFFu); }

// Mixes red, green and blue each on its own, rounding and clamping so that a t outside 0..1 cannot
// spill into the next channel. The alpha of both inputs is ignored and the result is opaque.
uint32_t lerp(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int shift) {
    const double x = double((a >> shift) & 0xFF) + (double((b >> shift) & 0xFF) - double((a >> shift) & 0xFF)) * t;
    return uint32_t(std::lround(std::clamp(x, 0.0, 255.0)));
  };
  return 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// The same numbers on every run.
struct Dice {
  // A linear congruential generator that relies on unsigned 64-bit wrap-around. Each draw moves
  // the state on, so adding or removing a draw changes all the later ones from the same Dice.
  uint64_t state;
  // The multiplication spreads the small seeds used below far apart, and the + 1 keeps seed 0 from
  // starting at state 0.
  explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double unit() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The top 53 bits are as many as a double holds exactly, so the result can be 0 but never
    // reaches 1.
    return double(state >> 11) / double(1ull << 53);
  }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
};

// The last row gets exactly the bottom colour, since t runs from 0 to 1 over c.h - 1 steps. That
// divisor means the canvas must be at least two rows high.
void vertical_gradient(Canvas& c, uint32_t top, uint32_t bottom) {
  for (int y = 0; y < c.h; ++y) {
    const uint32_t colour = lerp(top, bottom, double(y) / double(c.h - 1));
    for (int x = 0; x < c.w; ++x) c.set(x, y, colour);
  }
}

// Call this after everything else is painted, or later shapes would run over the border.
void finish_icon(Canvas& c) { c.frame(0, 0, c.w, c.h, icon_frame); }

// ---- shapes ------------------------------------------------------------------

void sun(Canvas& c, double cx, double cy, double r) {
  // Eight rays 45 degrees apart, turned by 22.5 degrees so that none lies on an axis. With r = 9
  // they reach from 12 to 17 pixels out, which leaves a gap around the disc.
  for (int k = 0; k < 8; ++k) {
    const double a = k * pi / 4 + pi / 8;
    c.line_aa(cx + (r + 3) * std::cos(a), cy + (r + 3) * std::sin(a), cx + (r + 8) * std::cos(a),
              cy + (r + 8) * std::sin(a), 2.4, rgb(0xFFC21A));
  }
  // The darker disc is one pixel larger, so it shows as a rim once the lighter one covers it. The
  // pale highlight sits up and to the left.
  c.disc(cx, cy, r + 1, rgb(0xFFB000));
  c.disc(cx, cy, r, rgb(0xFFD84A));
  c.disc(cx - r * 0.3, cy - r * 0.3, r * 0.45, with_alpha(0xFFF3B0, 0xA0));
}

// A cloud of overlapping puffs over a flat base, shaded from below.
void cloud(Canvas& c, double cx, double cy, double scale, uint32_t light, uint32_t dark) {
  struct puff {
    double x, y, r;
  };
  const std::vector<puff> puffs = {{-9, 2, 6.5}, {-2, -3, 8.5}, {7, -1, 7}, {12, 3, 5}, {-13, 4, 4.5}};
  // All the dark puffs come before any light one. Drawn in pairs, the shadow of one puff would
  // fall across the face of its neighbour.
  for (const puff& p : puffs) c.disc(cx + p.x * scale, cy + p.y * scale + 1.5 * scale, p.r * scale, dark);
  for (const puff& p : puffs) c.disc(cx + p.x * scale, cy + p.y * scale, p.r * scale, light);
  // Fills the hollows between the round undersides, so the cloud ends in a straight base just
  // above the dark line.
  c.rect(int(cx - 13 * scale), int(cy + 4 * scale), int(26 * scale), int(4 * scale), light);
  c.line_aa(cx - 13 * scale, cy + 8.5 * scale, cx + 15 * scale, cy + 8.5 * scale, 1.5 * scale, dark);
}

// A question mark of the given height centred on (cx, cy).
void question_mark(Canvas& c, double cx, double cy, double height, uint32_t colour) {
  // All measures scale with the height. At 30 the hook has a radius of 6.6 about a point 8.4 above
  // cy, the stem ends 3.6 below cy and the dot sits 11.4 below it.
  const double r = height * 0.22;
  const double top = cy - height / 2 + r;
  std::vector<std::pair<double, double>> path;
  // With y pointing down, a growing angle runs from the left end over the top and down the right
  // side. The sweep is 243 degrees and stops at the lower right, from where the next point pulls
  // the stroke back to the middle.
  for (int k = 0; k <= 16; ++k) {
    const double a = pi * (1.0 + 1.35 * k / 16.0);
    path.push_back({cx + r * std::cos(a), top + r * std::sin(a)});
  }
  path.push_back({cx, cy + height * 0.12});
  const double width = height * 0.14;
  for (size_t i = 0; i + 1 < path.size(); ++i)
    c.line_aa(path[i].first, path[i].second, path[i + 1].first, path[i + 1].second, width, colour);
  c.disc(cx, cy + height * 0.38, width * 0.62, colour);
}

// The random choice: a question mark on a dark violet ground.
Canvas random_icon() {
  Canvas c(icon_size, icon_size);
  vertical_gradient(c, rgb(0x6A5AA8), rgb(0x3A2F6E));
  // A translucent copy 1.5 pixels down and to the right goes first and serves as the shadow of the
  // white mark.
  question_mark(c, 24.5, 24.5, 30, with_alpha(0x1A1233, 0x90));
  question_mark(c, 23, 23, 30, white);
  finish_icon(c);
  return c;
}

// ---- light.png -------------------------------------------------------------------

Canvas day_icon() {
  Canvas c(icon_size, icon_size);
  vertical_gradient(c, rgb(0x3E9BEA), rgb(0xA9DCFF));
  sun(c, 23, 23, 9);
  finish_icon(c);
  return c;
}

Canvas night_icon() {
  Canvas c(icon_size, icon_size);
  const uint32_t top = rgb(0x081338), bottom = rgb(0x23336E);
  vertical_gradient(c, top, bottom);
  Dice dice(11);
  for (int k = 0; k < 14; ++k) {
    const double x = dice.range(3, 43), y = dice.range(3, 40);
    c.disc(x, y, dice.range(0.5, 1.1), with_alpha(0xFFFFFF, int(dice.range(150, 255))));
  }
  c.disc(25, 21, 11, rgb(0xF6F0C4));
  // The shadow that cuts the crescent, in the sky's colour at that height.
  for (int y = 0; y < icon_size; ++y) {
    // Distances are taken from pixel centres, hence the + 0.5. The cut repeats the formula of
    // vertical_gradient, so it matches the sky row by row; change one and the other must follow.
    // It also wipes out stars inside the circle.
    for (int x = 0; x < icon_size; ++x) {
      const double d = std::hypot(x + 0.5 - 30.5, y + 0.5 - 17);
      if (d < 9.5) c.set(x, y, lerp(top, bottom, double(y) / double(icon_size - 1)));
    }
  }
  c.disc(17.5, 26, 1.6, with_alpha(0xD8CF9A, 0xC0));
  c.disc(21, 31, 1.1, with_alpha(0xD8CF9A, 0xC0));
  finish_icon(c);
  return c;
}

// ---- pitches.png ------------------------------------------------------------------

struct grass_look {
  uint32_t light, dark;  // the mowing stripes
  uint32_t line;         // the markings
};

// A corner of a pitch seen from above: mowing stripes, the halfway line and
// part of the centre circle.
Canvas grass_tile(const grass_look& g) {
  Canvas c(icon_size, icon_size);
  for (int y = 0; y < icon_size; ++y) {
    // Bands of eight rows, starting with light: rows 0 to 7 are light, 8 to 15 dark, and the short
    // last band from row 40 is dark.
    for (int x = 0; x < icon_size; ++x) c.set(x, y, ((y / 8) % 2) == 0 ? g.light : g.dark);
  }
  c.line_aa(0, 30.5, icon_size, 30.5, 2.0, g.line);
  // Centred on the halfway line. With radius 11 and half the line width it just reaches the right
  // edge, 34 + 11 + 1 = 46.
  c.ring(34, 30.5, 11, 2.0, g.line);
  c.disc(34, 30.5, 1.8, g.line);
  return c;
}

void speckle(Canvas& c, uint64_t seed, int count, double r0, double r1, uint32_t colour) {
  Dice dice(seed);
  for (int k = 0; k < count; ++k) c.disc(dice.range(2, 44), dice.range(2, 44), dice.range(r0, r1), colour);
}

// The index is the icon's column in pitches.png, so the order of the cases is the layout of the
// file. Index 9, like any other value outside 0..8, gives the random icon.
Canvas pitch_icon(int kind) {
  switch (kind) {
    case 0: {  // frozen
      Canvas c = grass_tile({rgb(0x9CC5BE), rgb(0x88B3AC), with_alpha(0xFFFFFF, 0xE0)});
      speckle(c, 21, 60, 0.4, 0.9, with_alpha(0xFFFFFF, 0xC0));
      c.line_aa(6, 8, 16, 14, 1.0, with_alpha(0xE8FFFF, 0xD0));
      c.line_aa(16, 14, 22, 11, 1.0, with_alpha(0xE8FFFF, 0xD0));
      c.line_aa(28, 40, 38, 36, 1.0, with_alpha(0xE8FFFF, 0xD0));
      finish_icon(c);
      return c;
    }
    case 1: {  // muddy
      Canvas c = grass_tile({rgb(0x5F8A38), rgb(0x557D31), rgb(0xE6E6D8)});
      Dice dice(31);
      for (int k = 0; k < 6; ++k) {
        const double x = dice.range(6, 40), y = dice.range(6, 40), r = dice.range(3, 6);
        c.disc(x, y, r, with_alpha(0x6B4A2B, 0xE0));
        // A lighter, smaller disc up and to the right breaks the round outline and makes the patch
        // look lumpy.
        c.disc(x + r * 0.6, y - r * 0.3, r * 0.7, with_alpha(0x7D5833, 0xE0));
      }
      finish_icon(c);
      return c;
    }
    case 2: {  // wet
      Canvas c = grass_tile({rgb(0x2E8036), rgb(0x286F2F), rgb(0xF2F2F2)});
      Dice dice(41);
      for (int k = 0; k < 4; ++k) {
        // A puddle is three overlapping discs 3.5 pixels apart with radii 2.7, 3.5 and 2.7, which
        // merge into a flat oval. The short white line above its middle is the glint.
        const double x = dice.range(8, 38), y = dice.range(6, 40);
        for (int i = 0; i < 3; ++i)
          c.disc(x + (i - 1) * 3.5, y, 3.5 - std::abs(i - 1) * 0.8, with_alpha(0x8FCDF0, 0xB0));
        c.line_aa(x - 3, y - 1.2, x + 1, y - 1.2, 1.0, with_alpha(0xFFFFFF, 0xD0));
      }
      finish_icon(c);
      return c;
    }
    case 3: {  // soft
      Canvas c = grass_tile({rgb(0x48AE4E), rgb(0x3E9A44), rgb(0xF4F4F4)});
      Dice dice(51);
      for (int k = 0; k < 26; ++k) {
        // Each tuft is two blades from one root, a dark one leaning left and a light one leaning
        // right. Roots start at y = 4 because the blades rise up to 3.2 pixels.
        const double x = dice.range(3, 43), y = dice.range(4, 44);
        c.line_aa(x, y, x - 1.2, y - 3.2, 1.0, with_alpha(0x2E7A33, 0xD0));
        c.line_aa(x, y, x + 1.4, y - 2.8, 1.0, with_alpha(0x6CCB70, 0xD0));
      }
      finish_icon(c);
      return c;
    }
    case 4: {  // normal
      Canvas c = grass_tile({rgb(0x4DB04F), rgb(0x3F9A42), rgb(0xFFFFFF)});
      finish_icon(c);
      return c;
    }
    case 5: {  // dry
      Canvas c = grass_tile({rgb(0xA3BA4C), rgb(0x93A942), rgb(0xFAFAF0)});
      speckle(c, 61, 16, 1.0, 2.6, with_alpha(0xC9B562, 0xC0));
      finish_icon(c);
      return c;
    }
    case 6: {  // hard
      Canvas c = grass_tile({rgb(0xB9A45C), rgb(0xAA9551), rgb(0xF6F2E4)});
      Dice dice(71);
      // Cracks in the baked ground, each a short zigzag with a branch.
      for (int k = 0; k < 4; ++k) {
        // Cracks start about ten columns apart. Each of the four steps goes down by 2.5 to 4.5
        // pixels while x wanders either way, so from y = 22 at most the end stays above row 40.
        double x = 6 + k * 10 + dice.range(-2, 2), y = dice.range(5, 22);
        for (int s = 0; s < 4; ++s) {
          const double nx = x + dice.range(-3, 3), ny = y + dice.range(2.5, 4.5);
          c.line_aa(x, y, nx, ny, 0.9, with_alpha(0x5E4B22, 0xE0));
          if (s == 1) c.line_aa(nx, ny, nx + 3.5, ny + 1.5, 0.8, with_alpha(0x5E4B22, 0xC0));
          x = nx;
          y = ny;
        }
      }
      finish_icon(c);
      return c;
    }
    case 7: {  // snowed: snow lying on the grass, the markings cleared
      Canvas c = grass_tile({rgb(0x4DA052), rgb(0x43904A), rgb(0xFFFFFF)});
      Dice dice(81);
      for (int y = 0; y < icon_size; ++y)
        for (int x = 0; x < icon_size; ++x) {
          // Three slow waves add up to a value between -3 and 3. Snow lies wherever it exceeds
          // -0.9, so grass shows only in smooth hollows; raising the threshold bares more of it.
          const double n = std::sin(x * 0.37 + 1.3) + std::sin(y * 0.43 + x * 0.11) + std::sin((x + y) * 0.21);
          if (n > -0.9) c.set(x, y, lerp(rgb(0xEAF2F6), rgb(0xD6E3EA), (y % 8) / 8.0));
        }
      // The snow has overwritten the white markings, so they are laid again in orange. The
      // coordinates must match those in grass_tile, or the old lines would show beside the new
      // ones in bare spots.
      c.line_aa(0, 30.5, icon_size, 30.5, 2.0, rgb(0xE3662A));
      c.ring(34, 30.5, 11, 2.0, rgb(0xE3662A));
      finish_icon(c);
      return c;
    }
    case 8: {  // white: deep snow, orange markings
      Canvas c = grass_tile({rgb(0xF4F8FA), rgb(0xE4ECF1), rgb(0xE3662A)});
      speckle(c, 91, 20, 0.4, 0.8, with_alpha(0xB8CAD6, 0xA0));
      finish_icon(c);
      return c;
    }
    default:
      return random_icon();
  }
}

// ---- weather.png ------------------------------------------------------------------

Canvas sky_icon(uint32_t top, uint32_t bottom) {
  // Only the ground is painted here; the caller adds its shapes and then calls finish_icon.
  Canvas c(icon_size, icon_size);
  vertical_gradient(c, top, bottom);
  return c;
}

void wind_streaks(Canvas& c, int count) {
  // One height per streak, so count must not exceed four.
  const double rows[] = {12, 21, 30, 37};
  for (int k = 0; k < count; ++k) {
    const double y = rows[k];
    // Even streaks run from 5 to 36 and odd ones from 10 to 33, so their ends are staggered.
    const double x0 = 5 + (k % 2) * 5, x1 = 36 - (k % 2) * 3;
    double px = x0, py = y;
    for (int s = 1; s <= 12; ++s) {
      const double x = x0 + (x1 - x0) * s / 12.0;
      const double yy = y + 1.8 * std::sin((x - x0) * 0.18);
      c.line_aa(px, py, x, yy, 2.0, white);
      px = x;
      py = yy;
    }
    // A curl at the end, turning up and back.
    const double cx = px, cy = py - 3.5;
    // The centre lies 3.5 above the end of the streak, so the angle pi / 2, straight down, is that
    // very point and the curl joins without a gap. Falling angles lead right, up and back to the
    // left through three quarters of a turn.
    for (int s = 1; s <= 8; ++s) {
      const double a = pi / 2 - s * (1.5 * pi) / 8;
      const double x = cx + 3.5 * std::cos(a), yy = cy + 3.5 * std::sin(a);
      c.line_aa(px, py, x, yy, 2.0, white);
      px = x;
      py = yy;
    }
  }
}

void rain(Canvas& c, int count, uint64_t seed) {
  Dice dice(seed);
  for (int k = 0; k < count; ++k) {
    // Drops share out 31 columns and are then jittered: four of them start near 8, 15.75, 23.5 and
    // 31.25. The lowest start, 35, plus the fall of 7 ends at row 42, inside the frame.
    const double x = 8 + (k * 31.0 / count) + dice.range(-1.5, 1.5), y = dice.range(27, 35);
    c.line_aa(x, y, x - 2.5, y + 7, 1.8, rgb(0x9FD8FF));
  }
}

void snowflake(Canvas& c, double x, double y, double r) {
  // Three full strokes through the centre, 60 degrees apart, make the six arms.
  for (int k = 0; k < 3; ++k) {
    const double a = k * pi / 3;
    c.line_aa(x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 1.2, white);
  }
}

void fog_bands(Canvas& c, int bands, int alpha) {
  for (int k = 0; k < bands; ++k) {
    // The bands spread evenly from row 10 to row 38: three lie at 10, 24 and 38, six lie 5.6
    // apart. The max avoids a division by zero for a single band.
    const double y = 10 + k * (28.0 / std::max(1, bands - 1));
    // Even bands run from 4 to 36 and odd ones from 10 to 42.
    c.line_aa(4 + (k % 2) * 6, y, 42 - ((k + 1) % 2) * 6, y, 4.0, with_alpha(0xF2F4F6, alpha));
  }
}

// The index is the icon's column in weather.png. Where a kind has two strengths the stronger one
// has the higher, odd index, and index 10 falls through to the random icon.
Canvas weather_icon(int index) {
  const uint32_t blue_top = rgb(0x3E9BEA), blue_bottom = rgb(0xA9DCFF);
  const uint32_t grey_top = rgb(0x6E7F92), grey_bottom = rgb(0xA8B6C4);
  const uint32_t storm_top = rgb(0x3D4756), storm_bottom = rgb(0x6F7D8E);
  switch (index) {
    case 0: {  // sunny
      Canvas c = sky_icon(blue_top, blue_bottom);
      sun(c, 23, 23, 9);
      finish_icon(c);
      return c;
    }
    case 1: {  // cloudy
      Canvas c = sky_icon(grey_top, grey_bottom);
      // The smaller, darker cloud goes first, so the large one overlaps it and looks nearer.
      cloud(c, 16, 16, 0.7, rgb(0xD9E0E8), rgb(0x8E9BAA));
      cloud(c, 25, 25, 1.0, rgb(0xF4F7FA), rgb(0xA9B4C1));
      finish_icon(c);
      return c;
    }
    case 2:
    case 3: {  // wind 1, wind 2
      Canvas c = sky_icon(rgb(0x5AAAE6), rgb(0xB6E0FA));
      wind_streaks(c, index == 2 ? 2 : 4);
      finish_icon(c);
      return c;
    }
    case 4:
    case 5: {  // rain 1, rain 2
      const bool heavy = index == 5;
      Canvas c = heavy ? sky_icon(storm_top, storm_bottom) : sky_icon(grey_top, grey_bottom);
      // Painted before the cloud, so that the base of the cloud covers the tops of drops that
      // touch it.
      rain(c, heavy ? 9 : 4, heavy ? 7 : 5);
      cloud(c, 23, 17, 1.05, heavy ? rgb(0xB7C0CB) : rgb(0xEEF2F6), heavy ? rgb(0x6D7886) : rgb(0x9AA7B5));
      // Heavy rain gets five more drops in front of the cloud. They have a seed of their own, so
      // their offsets do not repeat those of the first nine.
      if (heavy) rain(c, 5, 9);
      finish_icon(c);
      return c;
    }
    case 6:
    case 7: {  // snow 1, snow 2
      const bool heavy = index == 7;
      Canvas c = sky_icon(heavy ? rgb(0x5E6E80) : grey_top, heavy ? rgb(0x98A6B6) : grey_bottom);
      cloud(c, 23, 15, 1.0, rgb(0xF2F5F8), rgb(0xA2AEBB));
      Dice dice(heavy ? 17 : 13);
      const int flakes = heavy ? 9 : 4;
      // The four light flakes form one row, the nine heavy ones a row of five and a row of four.
      // It must stay above 1, as per_row - 1 is a divisor below.
      const int per_row = heavy ? 5 : 4;
      for (int k = 0; k < flakes; ++k) {
        const int row = k / per_row;
        // The heavy rows have a spacing of 7.5 and the second is shifted by 4, so its flakes at
        // 12, 19.5, 27 and 34.5 hang between those of the first at 8, 15.5, 23, 30.5 and 38,
        // before the jitter.
        const double x = 8 + (k % per_row) * (30.0 / (per_row - 1)) + row * 4 + dice.range(-1, 1);
        const double y = (heavy ? 30 + row * 8 : 34) + dice.range(-1.5, 1.5);
        snowflake(c, x, y, heavy ? 2.4 : 3.0);
      }
      finish_icon(c);
      return c;
    }
    case 8:
    case 9: {  // fog 1, fog 2
      const bool thick = index == 9;
      Canvas c = sky_icon(rgb(0x8D9AA6), rgb(0xC3CBD2));
      // A stand of trees fading into the mist.
      for (int k = 0; k < 5; ++k) {
        const double x = 6 + k * 8.5;
        // The treetops alternate between rows 22 and 26 over a common base at 36. Thick fog makes
        // the trees fainter, and the bands then pass in front of them.
        c.polygon({{x, 36}, {x + 4, 22 + (k % 2) * 4}, {x + 8, 36}}, with_alpha(0x4E5E58, thick ? 0x50 : 0x90));
      }
      fog_bands(c, thick ? 6 : 3, thick ? 0xD8 : 0xB0);
      if (thick) {
        // A veil of about 38 percent opacity over trees and bands alike. It comes before
        // finish_icon so that the border keeps its full strength.
        for (int y = 0; y < icon_size; ++y)
          for (int x = 0; x < icon_size; ++x) c.blend(x, y, with_alpha(0xD5DBE0, 0x60));
      }
      finish_icon(c);
      return c;
    }
    default:
      return random_icon();
  }
}

// ---- the strips and the marker ------------------------------------------------------

void write_strip(const path& file, int count, const std::function<Canvas(int)>& icon) {
  // Starts fully transparent, and since only icon pixels are written below, the gap columns stay
  // that way.
  Canvas strip(icon_pitch * count - 1, icon_size, clear);
  for (int i = 0; i < count; ++i) {
    // Each icon is drawn once, in column order, and must be at least icon_size on both sides
    // because that square is read from it. Setting the top byte while copying makes every icon
    // pixel opaque, whatever alpha the drawing left.
    const Canvas one = icon(i);
    for (int y = 0; y < icon_size; ++y)
      for (int x = 0; x < icon_size; ++x) strip.set(icon_pitch * i + x, y, one.get(x, y) | 0xFF000000u);
  }
  write_png_rgba(file, strip.w, strip.h, strip.px);
}

// The worn-kit marker: a white stud with a dark rim, 14 x 14.
void write_marker(const path& file) {
  constexpr int size = 14;
  Canvas c(size, size, clear);
  // The discs shrink and move up and to the left, which leaves the dark rim outside and puts the
  // brightest part where the light falls.
  c.disc(7, 7, 6.6, rgb(0x202020));
  c.disc(7, 7, 5.2, rgb(0xE8E8E8));
  c.disc(6.2, 6.2, 3.6, rgb(0xFFFFFF));
  c.disc(5.4, 5.2, 1.4, rgb(0xFFFFFF));
  // Smooth edges are forced to one side or the other: alpha 0x80 and above becomes fully opaque,
  // 0x7F and below becomes clear. This has to follow the last disc, or its soft edge would remain.
  for (uint32_t& p : c.px) p = (p >> 24) >= 0x80 ? (p | 0xFF000000u) : clear;
  write_png_rgba(file, c.w, c.h, c.px);
}

}  // namespace

// The counts passed here have to agree with the cases of the drawing functions: nine pitches and
// ten kinds of weather, plus one random icon each. A larger count would only add more random icons
// at the end, a smaller one would cut columns off.
void generate_presentation_images(const path& game_dir) {
  const path images = game_dir / "images";
  write_strip(images / "light.png", 3, [](int i) {
    switch (i) {
      case 0:
        return day_icon();
      case 1:
        return night_icon();
      default:
        return random_icon();
    }
  });
  write_strip(images / "pitches.png", 10, pitch_icon);
  write_strip(images / "weather.png", 11, weather_icon);
  write_marker(images / "block.png");
}

}  // namespace datagen
