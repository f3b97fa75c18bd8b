// Painting helpers of the menu backgrounds: colours in real numbers, a
// deterministic random source, soft light, bokeh and the markings of a
// football pitch seen from above or in perspective.
#pragma once

#include <cstdint>

#include "datagen/writers.h"

namespace datagen::scenery {

// A colour with channels 0..255 in real numbers, so shading can add and
// scale without clipping until it is stored.
struct Shade {
  double r = 0, g = 0, b = 0;
};
Shade shade_of(uint32_t rgb24);
Shade mix(const Shade& a, const Shade& b, double t);  // t 0 gives a, 1 gives b
Shade scale(const Shade& a, double k);
Shade add(const Shade& a, const Shade& b);
uint32_t pack(const Shade& s);  // opaque 0xFFRRGGBB, clipped

// The same numbers on every run: a 64-bit linear congruential generator.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 6364136223846793005ull + 1442695040888963407ull) {}
  double unit();                        // 0 <= x < 1
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n);                     // 0..n-1

 private:
  uint64_t state_;
};

// A picture being painted: one Shade per pixel.
struct Picture {
  int w = 0, h = 0;
  std::vector<Shade> px;
  Picture(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height)) {}
  Shade& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
  void write(const path& file) const;  // JPEG
};

// Vertical gradient through stops at the given rows (ascending).
struct Stop {
  double y;
  uint32_t colour;
};
void vertical_gradient(Picture& pic, const std::vector<Stop>& stops, int y0, int y1);

// Adds light around a point: colour times strength, falling off as a
// Gaussian of the given radius, stretched by aspect (width over height).
void glow(Picture& pic, double cx, double cy, double radius, uint32_t colour, double strength,
          double aspect = 1.0);
// Out-of-focus discs, mixed over the picture: count discs inside the box,
// radii in [r0, r1], colours from the palette, each with the given opacity
// range and a brighter rim, as a camera lens draws them.
void bokeh(Picture& pic, Random& rnd, int count, double x0, double y0, double x1, double y1,
           double r0, double r1, const std::vector<uint32_t>& palette, double a0, double a1);
// Darkens towards the corners: strength 0 none, 1 black corners.
void vignette(Picture& pic, double strength);
// Fine film grain, the same on every run, so gradients do not band.
void grain(Picture& pic, Random& rnd, double amount);
// Rays of light fanning out from a point above the picture.
void light_rays(Picture& pic, double cx, double cy, int rays, double spread_deg, uint32_t colour,
                double strength, Random& rnd);

// Distance in metres from a point of the pitch (x across, y along, centre
// spot at 0,0; 68 m by 105 m) to the nearest white line.
double pitch_line_distance(double x, double y);
inline constexpr double pitch_half_width = 34.0;
inline constexpr double pitch_half_length = 52.5;
inline constexpr double line_half_width = 0.06;  // metres

// Grass at a point of the ground in metres: mowing stripes along y with a
// faint cross pattern, a darker surround beyond the lines.
Shade grass(double x, double y, const Shade& light, const Shade& dark);

}  // namespace datagen::scenery
