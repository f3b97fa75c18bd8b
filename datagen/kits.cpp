// The kit templates images/kit/<style>.png (shirt, shorts and socks as the
// pre-match screen shows them) and the standard badges
// images/logos/std/<style>.png, one of each per kit style. Both are painted
// only in the sixteen template shades the game recolours to a team's kit
// (four shades, light to dark, of the first and second shirt colour, the
// shorts and the socks), a dark outline and, on the badges, a white and black
// ball. Edges are hard: a recoloured pixel must match its template shade
// exactly, and the game draws with an alpha threshold anyway. The background
// is the badge mask colour at alpha 0 and fills the top-left pixel, which
// the shadow maker takes as the background.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "datagen/generators.h"
#include "datagen/kit_styles.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr int style_count = kit_style_count;
constexpr auto style_names = kit_style_names;
using style = kit_style;

enum part { first_colour, second_colour, shorts_colour, socks_colour };
constexpr int shade_count = 4;
constexpr std::array<std::array<uint32_t, shade_count>, 4> template_shades = {{
    {0xFFE20020u, 0xFFBF001Bu, 0xFF9C0016u, 0xFF790011u},
    {0xFF01FFC6u, 0xFF00C79Bu, 0xFF008B6Cu, 0xFF006A52u},
    {0xFFF6FF00u, 0xFFCDD400u, 0xFFA3A900u, 0xFF7A7E00u},
    {0xFF0097EEu, 0xFF0088D6u, 0xFF0079BFu, 0xFF006AA7u},
}};

constexpr uint32_t background = argb(0, 0xFF, 0x33, 0x99);
constexpr uint32_t outline_colour = rgb(0x161616);
constexpr uint32_t ball_white = rgb(0xF4F4F4);
constexpr uint32_t ball_black = rgb(0x202020);

// Light levels 0..1 become shades 0 (lightest) .. 3 at these steps.
constexpr std::array<double, 3> shade_steps = {0.80, 0.50, 0.27};

int shade_of_light(double light) {
  int s = 0;
  while (s < 3 && light <= shade_steps[size_t(s)]) ++s;
  return s;
}

uint32_t template_pixel(part p, double light) { return template_shades[size_t(p)][size_t(shade_of_light(light))]; }

using point = std::pair<double, double>;

bool inside_polygon(const std::vector<point>& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const auto [xi, yi] = pts[i];
    const auto [xj, yj] = pts[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

double segment_distance(double px, double py, point a, point b) {
  const double vx = b.first - a.first, vy = b.second - a.second;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((px - a.first) * vx + (py - a.second) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - a.first - t * vx, py - a.second - t * vy);
}

// Signed side of a point against the line a->b (positive to its left).
double side_of(double px, double py, point a, point b) {
  return (b.first - a.first) * (py - a.second) - (b.second - a.second) * (px - a.first);
}

// A mask of painted pixels and the distance (in pixels, up to a cap) from
// each to the nearest unpainted one, for rim shading and the outline.
struct Mask {
  int w, h;
  std::vector<int> on;
  Mask(int width, int height) : w(width), h(height), on(size_t(width * height), 0) {}
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y * w + x)] != 0; }
  // Chamfer distance to the outside, capped.
  std::vector<int> depth(int cap) const {
    std::vector<int> d(on.size(), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) d[size_t(y * w + x)] = at(x, y) ? cap : 0;
    for (int pass = 0; pass < cap; ++pass) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          int& v = d[size_t(y * w + x)];
          if (v == 0) continue;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = x + dx, ny = y + dy;
              const int n = (nx < 0 || ny < 0 || nx >= w || ny >= h) ? 0 : d[size_t(ny * w + nx)];
              v = std::min(v, n + 1);
            }
        }
      }
    }
    return d;
  }
};

// The pixels whose centres lie inside the polygon.
Mask polygon_mask(const std::vector<point>& shape, int w, int h) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.on[size_t(y * w + x)] = inside_polygon(shape, x + 0.5, y + 0.5) ? 1 : 0;
  return m;
}

// Every unpainted pixel within `width` of a painted one becomes outline.
void outline(Canvas& c, int width) {
  Mask m(c.w, c.h);
  for (int i = 0; i < c.w * c.h; ++i) m.on[size_t(i)] = (c.px[size_t(i)] >> 24) != 0 ? 1 : 0;
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      if (m.at(x, y)) continue;
      bool near = false;
      for (int dy = -width; dy <= width && !near; ++dy)
        for (int dx = -width; dx <= width && !near; ++dx)
          if (dx * dx + dy * dy <= width * width + 1 && m.at(x + dx, y + dy)) near = true;
      if (near) c.set(x, y, outline_colour);
    }
  }
}

// ---- the shirt's pattern -----------------------------------------------------

// Where a point of the shirt lies: u across from the centre line, v down from
// the collar; sleeve -1 left, +1 right, 0 the body; reach how far out along
// the sleeve (0 at the armhole).
struct shirt_point {
  double u, v;
  int sleeve;
  double reach;
};

bool stripe(double value, double width, double offset = 0) {
  return (int(std::floor((value + offset) / width + 1000.0)) % 2) != 0;
}

// Which shirt colour the pattern of the style gives at a point.
part pattern(int s, const shirt_point& p) {
  const double u = p.u, v = p.v;
  const bool second = [&] {
    switch (s) {
      case col_sleeves:
        return p.sleeve != 0;
      case vertical:
        return p.sleeve == 0 && stripe(u, 15, 7.5);
      case horizontal:
        return stripe(v, 17);
      case check:
        return stripe(u, 18, 9) != stripe(v, 18);
      case vert_halves:
        return u >= 0;
      case strip:
        return p.sleeve == 0 && std::fabs(u) < 19;
      case spice: {
        // Small diamonds in a staggered grid.
        const double gx = 20, gy = 18;
        const int row = int(std::floor(v / gy + 1000.0));
        const double cx = (std::floor((u + (row % 2) * gx / 2) / gx) + 0.5) * gx - (row % 2) * gx / 2;
        const double cy = (std::floor(v / gy) + 0.5) * gy;
        return std::fabs(u - cx) + std::fabs(v - cy) < 5.5;
      }
      case armband:
        return p.sleeve != 0 && p.reach > 9 && p.reach < 19;
      case large_strips:
        return p.sleeve == 0 && stripe(u, 32, 16);
      case diagonal:
        return segment_distance(u, v, {-62, -4}, {64, 150}) < 17;
      case band:
        return v > 38 && v < 64;
      case line:
        return v > 48 && v < 55;
      case two_stripes:
        return p.sleeve == 0 && std::fabs(u) > 16 && std::fabs(u) < 29;
      case double_stripe:
        return (v > 34 && v < 45) || (v > 53 && v < 64);
      case big_check:
        return (u < 0) != (v < 62);
      case big_v:
        return p.sleeve == 0 && (segment_distance(u, v, {-60, -2}, {0, 72}) < 9 ||
                                 segment_distance(u, v, {60, -2}, {0, 72}) < 9);
      case cross:
        return std::fabs(u + 14) < 10 || (v > 46 && v < 64);
      case diagonal_half:
        return side_of(u, v, {70, -10}, {-70, 140}) < 0;
      default:
        return false;
    }
  }();
  return second ? second_colour : first_colour;
}

// Trimmed collar and cuffs: in the second colour, or the first where the
// pattern already makes that part second. Coloured sleeves and armbands
// keep their cuffs plain, so the sleeve design stands on its own.
bool has_trim(int s) { return s != col_sleeves && s != armband; }

// ---- the kit template --------------------------------------------------------

constexpr int kit_w = 200;
constexpr int kit_h = 296;
constexpr double centre_x = 100;
constexpr double collar_y = 12;

const std::vector<point> shirt_outline = {
    {80, 10},  {120, 10}, {150, 18}, {193, 60}, {173, 90}, {156, 74},
    {158, 150}, {42, 150}, {44, 74},  {27, 90},  {7, 60},   {50, 18},
};
// Armholes: the seams between the body and each sleeve.
constexpr point left_shoulder{50, 18}, left_armpit{44, 74};
constexpr point right_shoulder{150, 18}, right_armpit{156, 74};
// The cuff edges at the sleeves' ends.
constexpr point left_cuff_a{7, 60}, left_cuff_b{27, 90};
constexpr point right_cuff_a{193, 60}, right_cuff_b{173, 90};
constexpr double neck_rx = 21, neck_ry = 15;  // the scoop of the neckline
constexpr double trim_width = 4.5;

const std::vector<point> shorts_outline = {
    {54, 160}, {146, 160}, {153, 226}, {105, 226}, {100, 211}, {95, 226}, {47, 226},
};
constexpr double shorts_top = 160;
constexpr std::array<double, 2> leg_centres = {76, 124};

constexpr double sock_top = 236, sock_bottom = 292, sock_half_width = 15;
constexpr std::array<double, 2> sock_centres = {77, 123};

void paint_shirt(Canvas& c, int s) {
  Mask m(kit_w, kit_h);
  for (int y = 0; y < kit_h; ++y)
    for (int x = 0; x < kit_w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const bool in_neck = py >= collar_y - 2 &&
                           std::pow((px - centre_x) / neck_rx, 2) + std::pow((py - collar_y + 2) / neck_ry, 2) < 1;
      m.on[size_t(y * kit_w + x)] = inside_polygon(shirt_outline, px, py) && !in_neck ? 1 : 0;
    }
  const std::vector<int> depth = m.depth(4);
  for (int y = 0; y < kit_h; ++y) {
    for (int x = 0; x < kit_w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const bool neck_back = inside_polygon(shirt_outline, px, py) && !m.at(x, y);
      if (neck_back) {
        // The inside of the back seen through the neckline.
        c.set(x, y, template_pixel(first_colour, 0.1));
        continue;
      }
      if (!m.at(x, y)) continue;
      shirt_point p{px - centre_x, py - collar_y, 0, 0};
      if (side_of(px, py, left_shoulder, left_armpit) > 0) {
        p.sleeve = -1;
        p.reach = segment_distance(px, py, left_shoulder, left_armpit);
      } else if (side_of(px, py, right_shoulder, right_armpit) < 0) {
        p.sleeve = 1;
        p.reach = segment_distance(px, py, right_shoulder, right_armpit);
      }
      part colour = pattern(s, p);
      const double neck = std::hypot((px - centre_x) / (neck_rx + trim_width), (py - collar_y + 2) / (neck_ry + trim_width));
      const bool collar = neck < 1 || py < collar_y + 1.5;
      const bool cuff = (p.sleeve < 0 && segment_distance(px, py, left_cuff_a, left_cuff_b) < trim_width + 1) ||
                        (p.sleeve > 0 && segment_distance(px, py, right_cuff_a, right_cuff_b) < trim_width + 1);
      if (has_trim(s) && (collar || cuff)) colour = colour == first_colour ? second_colour : first_colour;
      if (!has_trim(s) && collar) colour = second_colour;

      // Light from the upper left on a body that rounds away at its sides.
      const double nx = (px - centre_x) / 62.0;
      double light = 0.70 - 0.20 * nx - 0.10 * (py - collar_y) / 140.0;
      if (p.sleeve != 0) light -= 0.06 + 0.06 * p.sleeve;
      // Folds running from the armpits towards the middle, lit above.
      for (const auto& [a, b] : {std::pair<point, point>{{52, 82}, {84, 122}}, {{148, 82}, {116, 122}}}) {
        const double d = segment_distance(px, py, a, b);
        if (d < 1.6) light -= 0.30;
        else if (d < 4.0 && side_of(px, py, a, b) * (a.first < centre_x ? 1 : -1) > 0) light += 0.14;
      }
      const int rim = depth[size_t(y * kit_w + x)];
      if (rim <= 2) light += (px < centre_x ? 0.10 : -0.28);
      if (collar || cuff) light -= 0.05;
      c.set(x, y, template_pixel(colour, light));
    }
  }
}

void paint_shorts(Canvas& c) {
  const Mask m = polygon_mask(shorts_outline, kit_w, kit_h);
  const std::vector<int> depth = m.depth(4);
  for (int y = 0; y < kit_h; ++y) {
    for (int x = 0; x < kit_w; ++x) {
      if (!m.at(x, y)) continue;
      const double px = x + 0.5, py = y + 0.5;
      const double leg = px < centre_x ? leg_centres[0] : leg_centres[1];
      double light = 0.68 - 0.22 * (px - leg) / 28.0;
      const double from_top = py - shorts_top;
      if (from_top < 7) light = from_top < 2 ? 0.85 : 0.42;  // the waistband
      if (std::fabs(px - centre_x) < 1.5 && from_top > 9 && from_top < 48) light -= 0.30;  // the front seam
      if (depth[size_t(y * kit_w + x)] <= 2) light += (px < leg ? 0.10 : -0.28);
      c.set(x, y, template_pixel(shorts_colour, light));
    }
  }
}

void paint_socks(Canvas& c) {
  for (const double sc : sock_centres) {
    for (int y = int(sock_top); y < int(sock_bottom); ++y) {
      for (int x = int(sc - sock_half_width); x < int(sc + sock_half_width); ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double nx = (px - sc) / sock_half_width;
        // A rounded toe.
        if (py > sock_bottom - 8 && std::hypot(nx, (py - (sock_bottom - 8)) / 8.0) > 1) continue;
        double light = 0.70 - 0.32 * nx;
        const double from_top = py - sock_top;
        if (from_top < 12) light += from_top < 3 ? 0.12 : (from_top > 8 ? -0.30 : 0);  // the turned-down top
        if (std::fabs(nx) > 0.84) light += nx < 0 ? 0.08 : -0.25;
        c.set(x, y, template_pixel(socks_colour, light));
      }
    }
  }
}

Canvas kit_template(int s) {
  Canvas c(kit_w, kit_h, background);
  paint_shirt(c, s);
  paint_shorts(c);
  paint_socks(c);
  outline(c, 2);
  return c;
}

// ---- the standard badges ------------------------------------------------------

constexpr int badge_w = 48;
constexpr int badge_h = 58;
// The shield, inside the outline.
const std::vector<point> shield_outline = {
    {3, 3}, {45, 3}, {45, 30}, {41, 42}, {33, 50}, {24, 55}, {15, 50}, {7, 42}, {3, 30},
};
constexpr double rim_width = 3.5;
constexpr double ball_cx = 24, ball_cy = 28, ball_r = 8.5;
// The patterns are drawn for a shirt about this many times the badge's field.
constexpr double badge_pattern_scale = 0.36;

constexpr double pi = 3.14159265358979323846;
constexpr double pentagon_r = 3.8;
constexpr double patch_distance = 8.8;
constexpr double patch_r = 3.3;

// A white ball with a black pentagon in the middle and the patches round it
// cut by its edge.
void paint_ball(Canvas& c) {
  std::vector<point> pentagon;
  for (int k = 0; k < 5; ++k) {
    const double a = -pi / 2 + k * 2 * pi / 5;
    pentagon.push_back({ball_cx + pentagon_r * std::cos(a), ball_cy + pentagon_r * std::sin(a)});
  }
  for (int y = 0; y < badge_h; ++y) {
    for (int x = 0; x < badge_w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double r = std::hypot(px - ball_cx, py - ball_cy);
      if (r > ball_r + 1.2) continue;
      if (r > ball_r) {
        c.set(x, y, outline_colour);
        continue;
      }
      bool dark = inside_polygon(pentagon, px, py);
      for (int k = 0; k < 5; ++k) {
        const double a = pi / 2 + k * 2 * pi / 5;
        if (std::hypot(px - ball_cx - patch_distance * std::cos(a), py - ball_cy - patch_distance * std::sin(a)) <
            patch_r)
          dark = true;
      }
      c.set(x, y, dark ? ball_black : ball_white);
    }
  }
}

Canvas standard_badge(int s) {
  Canvas c(badge_w, badge_h, background);
  const Mask m = polygon_mask(shield_outline, badge_w, badge_h);
  const std::vector<int> depth = m.depth(5);
  for (int y = 0; y < badge_h; ++y) {
    for (int x = 0; x < badge_w; ++x) {
      if (!m.at(x, y)) continue;
      const double px = x + 0.5, py = y + 0.5;
      const int d = depth[size_t(y * badge_w + x)];
      if (d <= int(rim_width)) {
        // A bevelled rim in the shorts colour, lit from the upper left.
        const double light = px + py < 30 ? 0.9 : (px > 30 || py > 40 ? 0.35 : 0.6);
        c.set(x, y, template_pixel(shorts_colour, light));
        continue;
      }
      const shirt_point p{(px - 24) / badge_pattern_scale, (py - 7) / badge_pattern_scale, 0, 0};
      const part colour = pattern(s, p);
      double light = 0.68 - 0.2 * (px - 24) / 20.0 - 0.12 * (py - 8) / 45.0;
      if (d == int(rim_width) + 1) light -= 0.3;  // the rim's shadow on the field
      c.set(x, y, template_pixel(colour, light));
    }
  }
  paint_ball(c);
  outline(c, 1);
  return c;
}

}  // namespace

void generate_kits(const path& game_dir) {
  for (int s = 0; s < style_count; ++s) {
    const std::string name = std::string(style_names[size_t(s)]) + ".png";
    const Canvas kit = kit_template(s);
    write_png_rgba(game_dir / "images/kit" / name, kit.w, kit.h, kit.px);
    const Canvas badge = standard_badge(s);
    write_png_rgba(game_dir / "images/logos/std" / name, badge.w, badge.h, badge.px);
  }
}

}  // namespace datagen
