/*
 * Software drawing into a row-major array of ARGB pixels. The hard-edged shapes replace the pixels
 * they touch, alpha included, while the smooth shapes and draw go through blend, which mixes by
 * alpha. Smooth edges come from a coverage between 0 and 1 worked out for each pixel, whose centre
 * lies at x + 0.5, y + 0.5. Drawing is clipped to the canvas, so shapes may lie partly or wholly
 * outside it.
 */
#include <algorithm>
#include <cmath>

#include "datagen/writers.h"

namespace datagen {

namespace {

// Coverage of a pixel whose centre lies `inside` pixels within an edge
// (negative: outside); a one-pixel ramp gives smooth edges.
double edge_coverage(double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); }

// 4 x 4 sample points per pixel give polygon edges 17 levels of coverage, 0 to 16 hits.
constexpr int polygon_subsamples = 4;

}  // namespace

// A negative size gives an empty buffer instead of a huge size_t; w and h keep the value passed,
// so the clipped drawing loops find no pixel.
Canvas::Canvas(int width, int height, uint32_t fill_argb)
    : w(width), h(height), px(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), fill_argb) {}

void Canvas::set(int x, int y, uint32_t c) {
  if (inside(x, y)) {
    px[size_t(y) * size_t(w) + size_t(x)] = c;
  }
}

void Canvas::blend(int x, int y, uint32_t c, double coverage) {
  if (!inside(x, y) || coverage <= 0.0) {
    return;
  }
  uint32_t& d = px[size_t(y) * size_t(w) + size_t(x)];
  // White at coverage 0.5 over opaque black: sa is 0.5, oa is 1, and each channel comes to 127.5,
  // rounded to 128.
  double sa = double(c >> 24) / 255.0 * std::min(coverage, 1.0);
  double da = double(d >> 24) / 255.0;
  double oa = sa + da * (1.0 - sa);
  if (oa <= 0.0) {
    return;
  }
  // Weighted by alpha and divided by the resulting alpha, because px holds colours that are not
  // premultiplied.
  auto mix = [&](int shift) {
    double s = double((c >> shift) & 0xFF);
    double t = double((d >> shift) & 0xFF);
    return uint32_t(std::lround((s * sa + t * da * (1.0 - sa)) / oa)) & 0xFF;
  };
  uint32_t a = uint32_t(std::lround(oa * 255.0));
  d = (a << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

void Canvas::fill(uint32_t c) { std::fill(px.begin(), px.end(), c); }

void Canvas::rect(int x0, int y0, int rw, int rh, uint32_t c) {
  for (int y = std::max(y0, 0); y < std::min(y0 + rh, h); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x0 + rw, w); ++x) {
      px[size_t(y) * size_t(w) + size_t(x)] = c;
    }
  }
}

void Canvas::frame(int x0, int y0, int rw, int rh, uint32_t c, int thickness) {
  // Stops once the strips meet: a 5 x 5 frame of thickness 9 runs t = 0, 1, 2 and ends up filled.
  for (int t = 0; t < thickness && 2 * t < rw && 2 * t < rh; ++t) {
    rect(x0 + t, y0 + t, rw - 2 * t, 1, c);
    rect(x0 + t, y0 + rh - 1 - t, rw - 2 * t, 1, c);
    rect(x0 + t, y0 + t, 1, rh - 2 * t, c);
    rect(x0 + rw - 1 - t, y0 + t, 1, rh - 2 * t, c);
  }
}

void Canvas::line(int x0, int y0, int x1, int y1, uint32_t c) {
  int dx = std::abs(x1 - x0);
  // Kept negative so that one err serves both axes: from (0,0) to (3,1) err starts at 2 and the
  // pixels are (0,0), (1,0), (2,1), (3,1).
  int dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1;
  int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) {
      break;
    }
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::line_aa(double x0, double y0, double x1, double y1, double width, uint32_t c) {
  double half = width / 2.0;
  int xa = int(std::floor(std::min(x0, x1) - half - 1));
  int xb = int(std::ceil(std::max(x0, x1) + half + 1));
  int ya = int(std::floor(std::min(y0, y1) - half - 1));
  int yb = int(std::ceil(std::max(y0, y1) + half + 1));
  double vx = x1 - x0;
  double vy = y1 - y0;
  double len2 = vx * vx + vy * vy;
  for (int y = std::max(ya, 0); y <= std::min(yb, h - 1); ++y) {
    for (int x = std::max(xa, 0); x <= std::min(xb, w - 1); ++x) {
      double qx = x + 0.5 - x0;
      double qy = y + 0.5 - y0;
      // The nearest point of the segment, held between its ends, which makes the caps round; a
      // line of no length becomes a dot.
      double t = len2 > 0.0 ? std::clamp((qx * vx + qy * vy) / len2, 0.0, 1.0) : 0.0;
      double dist = std::hypot(qx - t * vx, qy - t * vy);
      blend(x, y, c, edge_coverage(half - dist));
    }
  }
}

void Canvas::disc(double cx, double cy, double r, uint32_t c) {
  for (int y = std::max(int(cy - r - 1), 0); y <= std::min(int(cy + r + 1), h - 1); ++y) {
    for (int x = std::max(int(cx - r - 1), 0); x <= std::min(int(cx + r + 1), w - 1); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      blend(x, y, c, edge_coverage(r - d));
    }
  }
}

void Canvas::ring(double cx, double cy, double r, double width, uint32_t c) {
  double outer = r + width / 2.0;
  double inner = r - width / 2.0;
  for (int y = std::max(int(cy - outer - 1), 0); y <= std::min(int(cy + outer + 1), h - 1); ++y) {
    for (int x = std::max(int(cx - outer - 1), 0); x <= std::min(int(cx + outer + 1), w - 1); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // The lesser of the two edges decides, so a ring thinner than a pixel gets only partial
      // coverage.
      blend(x, y, c, std::min(edge_coverage(outer - d), edge_coverage(d - inner)));
    }
  }
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts, uint32_t c) {
  if (pts.size() < 3) {
    return;
  }
  double minx = pts[0].first, maxx = minx, miny = pts[0].second, maxy = miny;
  for (const auto& [x, y] : pts) {
    minx = std::min(minx, x);
    maxx = std::max(maxx, x);
    miny = std::min(miny, y);
    maxy = std::max(maxy, y);
  }
  const int n = polygon_subsamples;
  for (int y = std::max(int(std::floor(miny)), 0); y <= std::min(int(std::ceil(maxy)), h - 1); ++y) {
    for (int x = std::max(int(std::floor(minx)), 0); x <= std::min(int(std::ceil(maxx)), w - 1); ++x) {
      int hits = 0;
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          double qx = x + (sx + 0.5) / n;
          double qy = y + (sy + 0.5) / n;
          int winding = 0;
          for (size_t i = 0; i < pts.size(); ++i) {
            const auto& [ax, ay] = pts[i];
            const auto& [bx, by] = pts[(i + 1) % pts.size()];
            double side = (bx - ax) * (qy - ay) - (qx - ax) * (by - ay);
            // An edge counts when it crosses the sample's row with the sample on the matching
            // side. The range is half-open in y, so a corner shared by two edges is not counted
            // twice.
            if (ay <= qy && by > qy && side > 0) {
              ++winding;
            } else if (ay > qy && by <= qy && side < 0) {
              --winding;
            }
          }
          // Non-zero rule: either point order fills, and parts that overlap in the same direction
          // stay solid.
          hits += winding != 0 ? 1 : 0;
        }
      }
      blend(x, y, c, double(hits) / double(n * n));
    }
  }
}

void Canvas::draw(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.h; ++sy) {
    for (int sx = 0; sx < src.w; ++sx) {
      // A source pixel of alpha 0 leaves the target as it was, hidden colour included.
      blend(x + sx, y + sy, src.px[size_t(sy) * size_t(src.w) + size_t(sx)]);
    }
  }
}

}  // namespace datagen
