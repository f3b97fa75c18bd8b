/*
 * Paints by changing a Picture in place, so the order of calls shapes the result: light added
 * before a darkening step is darkened with it. Channels stay real numbers and may leave 0..255
 * until Picture::write packs them, which lets strong light keep its full value through later
 * steps. The painters that need chance take a Random by reference and move its state on, so one
 * more draw in one of them changes what the next paints. The pitch functions keep no state and
 * work in metres, leaving projection to the caller.
 */
#include "datagen/menu_scenery.h"

#include <algorithm>
#include <cmath>

namespace datagen::scenery {

namespace {

constexpr int jpeg_quality = 90;
constexpr double pi = 3.14159265358979323846;

// Pitch dimensions in metres beyond the outer lines.
constexpr double centre_circle_radius = 9.15;
constexpr double penalty_area_half_width = 20.16;
constexpr double penalty_area_depth = 16.5;
constexpr double goal_area_half_width = 9.16;
constexpr double goal_area_depth = 5.5;
constexpr double penalty_spot_distance = 11.0;
constexpr double spot_radius = 0.2;
constexpr double stripe_length = 5.25;  // twenty mowing stripes end to end

// Projects the point onto the line and clamps the position t to the segment, so points beyond an
// end measure to that end. A segment of zero length falls back to its first point.
double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

Shade shade_of(uint32_t rgb24) {
  return {double((rgb24 >> 16) & 0xFF), double((rgb24 >> 8) & 0xFF), double(rgb24 & 0xFF)};
}

Shade mix(const Shade& a, const Shade& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Shade scale(const Shade& a, double k) { return {a.r * k, a.g * k, a.b * k}; }

Shade add(const Shade& a, const Shade& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

// Rounds before clamping, so summed light of 300.4 becomes 255 and a channel that noise pushed to
// -2 becomes 0 instead of spilling into its neighbours.
uint32_t pack(const Shade& s) {
  auto channel = [](double v) { return uint32_t(std::clamp(std::lround(v), 0l, 255l)); };
  return 0xFF000000u | (channel(s.r) << 16) | (channel(s.g) << 8) | channel(s.b);
}

// The state wraps modulo 2^64. Its top 53 bits fit a double exactly, so the quotient cannot round
// up to 1.
double Random::unit() {
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  return double(state_ >> 11) / double(1ull << 53);
}

// n must be at least 1; for 0 the result would be -1.
int Random::below(int n) { return std::min(n - 1, int(unit() * n)); }

void Picture::write(const path& file) const {
  std::vector<uint32_t> argb(px.size());
  std::transform(px.begin(), px.end(), argb.begin(), pack);
  write_jpeg(file, w, h, argb, jpeg_quality);
}

// Needs at least one stop. Rows above the first take its colour, rows below the last keep the
// last. With stops at 0, 420 and 768, row 594 lies in the second span: (594 - 420) / 348 = 0.5, an
// even mix.
void vertical_gradient(Picture& pic, const std::vector<Stop>& stops, int y0, int y1) {
  for (int y = std::max(y0, 0); y < std::min(y1, pic.h); ++y) {
    Shade c = shade_of(stops.front().colour);
    for (size_t i = 1; i < stops.size(); ++i) {
      if (y <= stops[i].y) {
        const double span = stops[i].y - stops[i - 1].y;
        const double t = span > 0 ? std::clamp((y - stops[i - 1].y) / span, 0.0, 1.0) : 1.0;
        c = mix(shade_of(stops[i - 1].colour), shade_of(stops[i].colour), t);
        break;
      }
      c = shade_of(stops[i].colour);
    }
    for (int x = 0; x < pic.w; ++x) pic.at(x, y) = c;
  }
}

void glow(Picture& pic, double cx, double cy, double radius, uint32_t colour, double strength,
          double aspect) {
  const Shade light = scale(shade_of(colour), strength);
  // At three radii the Gaussian has dropped to exp(-4.5), about 0.011, so pixels farther out are
  // skipped.
  const double reach = radius * 3.0;
  const int xa = std::max(0, int(cx - reach * aspect));
  const int xb = std::min(pic.w, int(cx + reach * aspect) + 1);
  const int ya = std::max(0, int(cy - reach));
  const int yb = std::min(pic.h, int(cy + reach) + 1);
  for (int y = ya; y < yb; ++y) {
    for (int x = xa; x < xb; ++x) {
      const double dx = (x - cx) / aspect;
      const double dy = y - cy;
      const double k = std::exp(-(dx * dx + dy * dy) / (2.0 * radius * radius));
      pic.at(x, y) = add(pic.at(x, y), scale(light, k));
    }
  }
}

void bokeh(Picture& pic, Random& rnd, int count, double x0, double y0, double x1, double y1,
           double r0, double r1, const std::vector<uint32_t>& palette, double a0, double a1) {
  for (int i = 0; i < count; ++i) {
    // Separate statements fix the order of the draws, which the evaluation order of function
    // arguments would not. The palette must not be empty.
    const double cx = rnd.range(x0, x1);
    const double cy = rnd.range(y0, y1);
    const double r = rnd.range(r0, r1);
    const double alpha = rnd.range(a0, a1);
    const Shade c = shade_of(palette[size_t(rnd.below(int(palette.size())))]);
    const int xa = std::max(0, int(cx - r - 1));
    const int xb = std::min(pic.w, int(cx + r + 2));
    const int ya = std::max(0, int(cy - r - 1));
    const int yb = std::min(pic.h, int(cy + r + 2));
    for (int y = ya; y < yb; ++y) {
      for (int x = xa; x < xb; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
        if (cover <= 0) continue;
        // Lens discs are a little brighter at the rim.
        const double rim = 0.75 + 0.25 * std::pow(std::clamp(d / r, 0.0, 1.0), 3.0);
        Shade& p = pic.at(x, y);
        // The disc keeps 35% of what lies below and adds its own colour. At the rim, 100 under a
        // colour of 200 aims at 235; with an opacity of 0.5 it ends at 167.5.
        p = mix(p, add(scale(p, 0.35), scale(c, rim)), alpha * cover);
      }
    }
  }
}

void vignette(Picture& pic, double strength) {
  const double cx = pic.w * 0.5;
  const double cy = pic.h * 0.5;
  // Half the diagonal, so d is 0 in the centre and 1 at the corners.
  const double norm = std::hypot(cx, cy);
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const double d = std::hypot(x - cx, y - cy) / norm;
      pic.at(x, y) = scale(pic.at(x, y), 1.0 - strength * std::pow(d, 2.2));
    }
  }
}

void grain(Picture& pic, Random& rnd, double amount) {
  for (auto& p : pic.px) {
    // One number for all three channels changes brightness without tinting. An amount of 5 gives
    // at most 2.5 either way.
    const double n = (rnd.unit() - 0.5) * amount;
    p = add(p, {n, n, n});
  }
}

void light_rays(Picture& pic, double cx, double cy, int rays, double spread_deg, uint32_t colour,
                double strength, Random& rnd) {
  std::vector<double> angle(static_cast<size_t>(rays));
  std::vector<double> width(static_cast<size_t>(rays));
  std::vector<double> power(static_cast<size_t>(rays));
  for (int i = 0; i < rays; ++i) {
    // Spaces the rays evenly over the spread around 90 degrees, which points down because y grows
    // downwards. Eleven rays over 110 degrees start at 35 and step by 11, before the jitter; a
    // single ray takes the middle.
    const double t = rays > 1 ? double(i) / (rays - 1) : 0.5;
    angle[size_t(i)] = (90.0 + (t - 0.5) * spread_deg + rnd.range(-2.0, 2.0)) * pi / 180.0;
    width[size_t(i)] = rnd.range(1.2, 3.2) * pi / 180.0;
    power[size_t(i)] = rnd.range(0.5, 1.0);
  }
  const Shade light = shade_of(colour);
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const double a = std::atan2(y - cy, x - cx);
      const double dist = std::hypot(x - cx, y - cy);
      double k = 0;
      for (int i = 0; i < rays; ++i) {
        const double d = (a - angle[size_t(i)]) / width[size_t(i)];
        // Overlapping rays add up. The angles are compared without wrapping, which suits a source
        // above the picture, where they stay between 0 and 180 degrees.
        k += power[size_t(i)] * std::exp(-d * d);
      }
      const double fade = std::exp(-dist / (pic.h * 0.9));
      pic.at(x, y) = add(pic.at(x, y), scale(light, strength * k * fade));
    }
  }
}

double pitch_line_distance(double x, double y) {
  // Folds the point into one quarter of the pitch, so each symmetric marking is measured once.
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  const double w = pitch_half_width;
  const double l = pitch_half_length;
  double d = 1e9;
  // Outer lines and the halfway line.
  d = std::min(d, segment_distance(ax, ay, w, 0, w, l));
  d = std::min(d, segment_distance(ax, ay, 0, l, w, l));
  // Past the touchline this sum exceeds the true distance, but the outer line's end at (w, 0) is
  // nearer and wins.
  d = std::min(d, std::fabs(y) + (ax > w ? ax - w : 0));
  // Centre circle and spot.
  d = std::min(d, std::fabs(std::hypot(x, y) - centre_circle_radius));
  d = std::min(d, std::max(0.0, std::hypot(x, y) - spot_radius));
  // Penalty and goal areas of the nearer end (the pitch is symmetric).
  const double pa = l - penalty_area_depth;
  d = std::min(d, segment_distance(ax, ay, penalty_area_half_width, pa, penalty_area_half_width, l));
  d = std::min(d, segment_distance(ax, ay, 0, pa, penalty_area_half_width, pa));
  const double ga = l - goal_area_depth;
  d = std::min(d, segment_distance(ax, ay, goal_area_half_width, ga, goal_area_half_width, l));
  d = std::min(d, segment_distance(ax, ay, 0, ga, goal_area_half_width, ga));
  // Penalty spot and the arc outside the penalty area.
  const double sy = l - penalty_spot_distance;
  d = std::min(d, std::max(0.0, std::hypot(ax, ay - sy) - spot_radius));
  // The circle round the spot counts only for points short of the area's front line at 36 m, which
  // leaves the arc outside it.
  if (ay < pa) d = std::min(d, std::fabs(std::hypot(ax, ay - sy) - centre_circle_radius));
  // Corner arcs.
  if (ax <= w && ay <= l) d = std::min(d, std::fabs(std::hypot(ax - w, ay - l) - 1.0));
  return d;
}

Shade grass(double x, double y, const Shade& light, const Shade& dark) {
  // Floor keeps stripes equally wide below zero too. At y = 3, 55.5 / 5.25 gives stripe 10, light;
  // at y = 6 it is 11, dark.
  const int stripe = int(std::floor((y + pitch_half_length) / stripe_length));
  Shade g = (stripe % 2 == 0) ? light : dark;
  // A faint second mowing direction gives the chequered look of a cut pitch.
  const int cross = int(std::floor((x + pitch_half_width) / (stripe_length * 1.6)));
  g = scale(g, (cross % 2 == 0) ? 1.0 : 0.965);
  // The half metre of margin keeps mown grass under and just beyond the outer lines; farther out
  // one flat colour replaces both patterns.
  const bool outside = std::fabs(x) > pitch_half_width + 0.5 || std::fabs(y) > pitch_half_length + 0.5;
  if (outside) g = scale(mix(light, dark, 0.5), 0.82);
  return g;
}

}  // namespace datagen::scenery
