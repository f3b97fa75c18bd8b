// The full-screen backgrounds of the menu screens, 1024 x 768 JPEGs: stadium
// views in perspective, pitches from above, a tactics board and softer light
// and bokeh pictures, each with its own colours so every screen is known at a
// glance. Buttons are drawn over them, so the middle stays calm and the
// corners darken.
#include <algorithm>
#include <cmath>
#include <functional>

#include "datagen/generators.h"
#include "datagen/menu_scenery.h"

namespace datagen {

namespace {

using namespace scenery;

constexpr int menu_width = 1024;
constexpr int menu_height = 768;
constexpr double pi = 3.14159265358979323846;
constexpr int samples = 3;  // per axis and pixel in the drawn scenes

// ---- stadium in perspective ------------------------------------------------

struct Stadium {
  // Camera: position in metres (x across, y along the pitch, z up), heading
  // (yaw, degrees from +y towards +x), pitch-down angle, focal length in pixels.
  double cam_x = 0, cam_y = -60, cam_z = 25;
  double yaw = 0, tilt = 12, focal = 760;
  double stand_x = 44, stand_y = 62;  // where the stands begin
  double stand_slope = 0.55, stand_top = 24;
  Shade grass_light, grass_dark;
  Shade haze;            // colour of distance
  double haze_reach = 260;
  double haze_most = 0.5;
  std::vector<uint32_t> crowd;  // shirt colours of the spectators
  double crowd_light = 1.0;
  std::function<Shade(double sx, double sy)> sky;  // above the stands
};

uint64_t hash2(int64_t a, int64_t b) {
  uint64_t h = uint64_t(a) * 0x9E3779B97F4A7C15ull ^ (uint64_t(b) + 0x632BE59BD9B4E019ull);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return h;
}

// The tiered seats seen at (u along the stand, v up the slope), metres.
Shade stand_surface(const Stadium& s, double u, double v) {
  constexpr double row_depth = 0.8;
  constexpr double seat_width = 0.55;
  const int row = int(std::floor(v / row_depth));
  const double in_row = v / row_depth - row;
  const int seat = int(std::floor(u / seat_width + (row % 2) * 0.5));
  const uint64_t h = hash2(seat, row);
  if (in_row < 0.28) return scale(shade_of(0x3A3F48), s.crowd_light * 0.8);  // concrete step
  if ((h & 7) == 0) return scale(shade_of(0x59606C), s.crowd_light);          // empty seat
  Shade c = shade_of(s.crowd[size_t((h >> 8) % s.crowd.size())]);
  const double bright = 0.55 + 0.45 * double((h >> 20) & 255) / 255.0;
  // Heads above the shirts.
  if (in_row > 0.78) c = shade_of(((h >> 32) & 1) ? 0xC89070 : 0x6A4530);
  return scale(c, bright * s.crowd_light);
}

constexpr double roof_height = 5.0;   // fascia above the top row, metres
constexpr double board_height = 0.9;  // advertising boards along the foot of a stand
constexpr double board_length = 7.5;

Shade advertising_board(double u) {
  static constexpr uint32_t boards[] = {0x1565C0, 0xF4F4F4, 0xE53935, 0xFFC107, 0x00897B, 0xF4F4F4};
  const int k = int(std::floor(u / board_length)) + 1000;
  return shade_of(boards[k % 6]);
}

// The underside of the roof: dark, with a row of lamps along its edge.
Shade roof_fascia(const Stadium& s, double u, double above) {
  if (above < 0.6) {
    const double lamp = std::fabs(std::fmod(u + 1000.0, 4.0) - 2.0);
    return lamp < 0.5 ? shade_of(0xFFF4D6) : scale(shade_of(0x9AA3B0), s.crowd_light);
  }
  return scale(shade_of(0x23262E), s.crowd_light);
}

// The colour one ray of the camera finds.
Shade trace(const Stadium& s, double sx, double sy) {
  const double yaw = s.yaw * pi / 180.0;
  const double tilt = s.tilt * pi / 180.0;
  // Camera space: forward along +y, right +x, up +z; tilt looks down.
  const double cx = (sx - menu_width * 0.5) / s.focal;
  const double cz = -(sy - menu_height * 0.5) / s.focal;
  const double fy = std::cos(tilt) - cz * std::sin(tilt);
  const double fz = -std::sin(tilt) + cz * std::cos(tilt);
  const double dx = cx * std::cos(yaw) + fy * std::sin(yaw);
  const double dy = -cx * std::sin(yaw) + fy * std::cos(yaw);
  const double dz = fz;

  double best = 1e18;
  Shade colour = s.sky(sx, sy);
  // Ground inside the stands.
  if (dz < 0) {
    const double t = -s.cam_z / dz;
    const double x = s.cam_x + t * dx;
    const double y = s.cam_y + t * dy;
    if (std::fabs(x) <= s.stand_x && std::fabs(y) <= s.stand_y) {
      best = t;
      const double footprint = t / s.focal;
      Shade g = grass(x, y, s.grass_light, s.grass_dark);
      const double half = std::max(line_half_width, footprint * 0.6);
      if (pitch_line_distance(x, y) < half) g = shade_of(0xF2F5EE);
      colour = g;
    }
  }
  // The four stands, rising from their edges.
  struct Face {
    double ox, oy;  // outward direction
    double edge;
  };
  const Face faces[] = {{0, 1, s.stand_y}, {0, -1, s.stand_y}, {1, 0, s.stand_x}, {-1, 0, s.stand_x}};
  for (const auto& f : faces) {
    const double dn = dx * f.ox + dy * f.oy;       // along the outward direction
    const double on = s.cam_x * f.ox + s.cam_y * f.oy;
    const double denom = s.stand_slope * dn - dz;
    if (std::fabs(denom) < 1e-9) continue;
    const double t = (s.cam_z - s.stand_slope * (on - f.edge)) / denom;
    if (t <= 0 || t >= best) continue;
    const double z = s.cam_z + t * dz;
    if (z < 0 || z > s.stand_top + roof_height) continue;
    const double x = s.cam_x + t * dx;
    const double y = s.cam_y + t * dy;
    const double u = f.ox != 0 ? y : x;
    // Each stand ends where the neighbouring one begins its rise.
    const double reach = (f.ox != 0 ? s.stand_y : s.stand_x) + s.stand_top / s.stand_slope;
    if (std::fabs(u) > reach) continue;
    best = t;
    if (z > s.stand_top) {
      colour = roof_fascia(s, u, z - s.stand_top);
    } else if (z < board_height) {
      colour = advertising_board(u);
    } else {
      colour = stand_surface(s, u, z / s.stand_slope);
    }
  }
  if (best < 1e17) colour = mix(colour, s.haze, std::clamp(best / s.haze_reach, 0.0, s.haze_most));
  return colour;
}

void render_stadium(Picture& pic, const Stadium& s) {
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      Shade sum;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          sum = add(sum, trace(s, x + (i + 0.5) / samples, y + (j + 0.5) / samples));
        }
      }
      pic.at(x, y) = scale(sum, 1.0 / (samples * samples));
    }
  }
}

const std::vector<uint32_t> home_crowd = {0xD62828, 0xF7F7F2, 0xD62828, 0x1D3A8A, 0xF2C230,
                                          0xE85D75, 0x2A9D8F, 0xF7F7F2, 0xB02020};

// ---- pitch from above ------------------------------------------------------

// Screen pixel to pitch metres: the pitch runs across the screen (its length
// along screen x).
struct TopView {
  double centre_x, centre_y;  // metres at the screen centre
  double scale;               // pixels per metre
};

Shade top_surface(const TopView& v, double sx, double sy, const Shade& light, const Shade& dark) {
  const double along = v.centre_x + (sx - menu_width * 0.5) / v.scale;
  const double across = v.centre_y + (sy - menu_height * 0.5) / v.scale;
  Shade g = grass(across, along, light, dark);
  const double half = std::max(line_half_width * 1.6, 0.5 / v.scale);
  if (pitch_line_distance(across, along) < half) g = shade_of(0xF4F6F0);
  return g;
}

void render_top(Picture& pic, const TopView& v, const Shade& light, const Shade& dark) {
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      Shade sum;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          sum = add(sum, top_surface(v, x + (i + 0.5) / samples, y + (j + 0.5) / samples, light, dark));
        }
      }
      pic.at(x, y) = scale(sum, 1.0 / (samples * samples));
    }
  }
}

// A net behind the goal line at the given end, seen from above.
void goal_net(Picture& pic, const TopView& v, double end_x) {
  constexpr double goal_half_width = 3.66;
  constexpr double goal_depth = 2.0;
  constexpr double mesh = 0.25;
  const double dir = end_x < 0 ? -1.0 : 1.0;
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const double along = v.centre_x + (x + 0.5 - menu_width * 0.5) / v.scale;
      const double across = v.centre_y + (y + 0.5 - menu_height * 0.5) / v.scale;
      const double behind = (along - end_x) * dir;
      if (behind < 0 || behind > goal_depth || std::fabs(across) > goal_half_width) continue;
      Shade& p = pic.at(x, y);
      p = scale(p, 0.78);  // the net's shade
      const double mu = std::fmod(behind + 10 * mesh, mesh) / mesh;
      const double mv = std::fmod(across + 10 * mesh, mesh) / mesh;
      const double px = 1.0 / (v.scale * mesh);
      if (mu < px || mv < px) p = mix(p, shade_of(0xE8ECEF), 0.7);
      const bool frame = behind < 0.12 || std::fabs(std::fabs(across) - goal_half_width) < 0.12;
      if (frame) p = shade_of(0xFAFAFA);
    }
  }
}

void ball_from_above(Picture& pic, double cx, double cy, double r) {
  // Its shadow falls towards the lower right, under a sun at the upper left.
  for (int y = int(cy - 3 * r); y < int(cy + 3 * r); ++y) {
    for (int x = int(cx - 3 * r); x < int(cx + 3 * r); ++x) {
      if (x < 0 || y < 0 || x >= pic.w || y >= pic.h) continue;
      const double ds = std::hypot((x - cx - 0.45 * r) / 1.25, y - cy - 0.35 * r);
      const double shadow = std::clamp(r - ds + 1.0, 0.0, 1.0) * 0.45;
      Shade& p = pic.at(x, y);
      p = scale(p, 1.0 - shadow);
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      if (cover <= 0) continue;
      // Panels: five dark patches round a central one.
      double ink = 0;
      const double pr = r * 0.26;
      if (std::hypot(x - cx, y - cy) < pr) ink = 1;
      for (int k = 0; k < 5; ++k) {
        const double a = (k * 72.0 - 90.0) * pi / 180.0;
        if (std::hypot(x - (cx + 0.78 * r * std::cos(a)), y - (cy + 0.78 * r * std::sin(a))) < pr * 0.8) ink = 1;
      }
      const double light = 1.0 - 0.35 * std::clamp(std::hypot(x - (cx - 0.35 * r), y - (cy - 0.35 * r)) / (1.6 * r), 0.0, 1.0);
      const Shade ball = scale(ink > 0 ? shade_of(0x22262C) : shade_of(0xFBFBF8), light);
      p = mix(p, ball, cover);
    }
  }
}

// ---- the eight screens -------------------------------------------------------

// Main menu: the stadium at dusk from high behind one goal, floodlights on.
void main_menu(const path& dir) {
  Picture pic(menu_width, menu_height);
  Stadium s;
  s.cam_y = -80;
  s.cam_z = 26;
  s.tilt = 10;
  s.focal = 820;
  s.stand_top = 15;
  s.grass_light = shade_of(0x4FA83C);
  s.grass_dark = shade_of(0x3E9030);
  s.haze = shade_of(0x8A6FA0);
  s.crowd = home_crowd;
  s.crowd_light = 0.85;
  s.sky = [](double, double sy) {
    const double t = std::clamp(sy / 330.0, 0.0, 1.0);
    return t < 0.55 ? mix(shade_of(0x1B1F4B), shade_of(0x6A3F8C), t / 0.55)
                    : mix(shade_of(0x6A3F8C), shade_of(0xF08A4B), (t - 0.55) / 0.45);
  };
  render_stadium(pic, s);
  // Floodlight banks above the corners of the far stand.
  for (double fx : {110.0, 914.0}) {
    glow(pic, fx, 88, 46, 0xFFF1C8, 0.9);
    glow(pic, fx, 88, 9, 0xFFFFFF, 2.2);
  }
  glow(pic, 512, 220, 260, 0xFFB877, 0.22, 2.4);
  Random rnd(1);
  // Camera flashes in the crowd, out of focus.
  bokeh(pic, rnd, 45, 0, 295, 1024, 375, 2, 6, {0xFFF6E0, 0xFFFFFF, 0xFFD9A0}, 0.25, 0.6);
  vignette(pic, 0.55);
  grain(pic, rnd, 5);
  pic.write(dir / "menu1.jpg");
}

// Friendly set-up: the whole pitch from above in afternoon sun.
void friendly(const path& dir) {
  Picture pic(menu_width, menu_height);
  const TopView v{0, 0, 8.4};
  render_top(pic, v, shade_of(0x5DBB45), shade_of(0x4CA437));
  goal_net(pic, v, -pitch_half_length);
  goal_net(pic, v, pitch_half_length);
  // The shadow of the main stand over the top of the pitch, with a soft edge.
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const double edge = 150 + 0.18 * x;
      const double k = std::clamp((edge - y) / 40.0 + 0.5, 0.0, 1.0);
      pic.at(x, y) = scale(pic.at(x, y), 1.0 - 0.32 * k);
    }
  }
  ball_from_above(pic, 262, 628, 9);
  glow(pic, 860, 620, 260, 0xFFF4D0, 0.12);
  Random rnd(3);
  vignette(pic, 0.6);
  grain(pic, rnd, 4);
  pic.write(dir / "menu3.jpg");
}

// Game options: cool stadium lights out of focus over a blue gradient.
void game_options(const path& dir) {
  Picture pic(menu_width, menu_height);
  vertical_gradient(pic, {{0, 0x07142E}, {420, 0x0E3A66}, {768, 0x0A2240}}, 0, menu_height);
  glow(pic, 300, 180, 300, 0x2E86C1, 0.45, 1.6);
  glow(pic, 820, 560, 260, 0x16A596, 0.35, 1.4);
  Random rnd(4);
  bokeh(pic, rnd, 90, -40, -40, 1064, 808, 20, 70, {0x7FD3FF, 0x3CA0E6, 0xB8F0FF, 0x28C0B0}, 0.06, 0.22);
  bokeh(pic, rnd, 160, 0, 0, 1024, 768, 3, 12, {0xE0F6FF, 0x9EDCFF}, 0.15, 0.5);
  vignette(pic, 0.6);
  grain(pic, rnd, 5);
  pic.write(dir / "menu4.jpg");
}

// Match options: one goal mouth from above, close, a ball on the spot.
void match_options(const path& dir) {
  Picture pic(menu_width, menu_height);
  const TopView v{-24, 0, 15};
  render_top(pic, v, shade_of(0x57B341), shade_of(0x469C33));
  goal_net(pic, v, -pitch_half_length);
  ball_from_above(pic, 512 + (-52.5 + 11 - v.centre_x) * v.scale, 384, 14);
  glow(pic, 180, 120, 320, 0xFFF6DA, 0.18);
  Random rnd(5);
  vignette(pic, 0.65);
  grain(pic, rnd, 4);
  pic.write(dir / "menu5.jpg");
}

// Controls: pitch stripes at an angle under a hard side light, deep teal.
void controls(const path& dir) {
  Picture pic(menu_width, menu_height);
  const double angle = -28 * pi / 180.0;
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      Shade sum;
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          const double px = x + (i + 0.5) / samples;
          const double py = y + (j + 0.5) / samples;
          const double u = px * std::cos(angle) - py * std::sin(angle);
          const double w = px * std::sin(angle) + py * std::cos(angle);
          Shade g = (int(std::floor(u / 96)) % 2 == 0) ? shade_of(0x1F6E5A) : shade_of(0x185C4B);
          // One touchline and a quarter of the centre circle cross the picture.
          if (std::fabs(w - 560) < 3) g = shade_of(0xDDEEE8);
          if (std::fabs(std::hypot(px - 860, py - 700) - 330) < 3) g = shade_of(0xDDEEE8);
          sum = add(sum, g);
        }
      }
      pic.at(x, y) = scale(sum, 1.0 / (samples * samples));
    }
  }
  glow(pic, 0, 0, 420, 0x9BE7D8, 0.28, 1.5);
  Random rnd(7);
  vignette(pic, 0.75);
  grain(pic, rnd, 5);
  pic.write(dir / "menu7.jpg");
}

// Team editing: a tactics board in chalk on dark green baize.
void team_editing(const path& dir) {
  Picture pic(menu_width, menu_height);
  Random rnd(11);
  const Shade baize = shade_of(0x1E4A33);
  for (auto& p : pic.px) p = baize;
  glow(pic, 512, 330, 420, 0x3F8F63, 0.35, 1.5);
  // Chalk: the pitch outline across the board, smudged a little.
  constexpr double board_scale = 8.2;
  const Shade chalk = shade_of(0xE9EFE6);
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const double along = (x + 0.5 - 512) / board_scale;
      const double across = (y + 0.5 - 384) / board_scale;
      const double d = pitch_line_distance(across, along) * board_scale;
      const double k = std::clamp(1.6 - d, 0.0, 1.0) * (0.45 + 0.25 * rnd.unit());
      pic.at(x, y) = mix(pic.at(x, y), chalk, k);
    }
  }
  // Two line-ups in chalk, crosses and rings, and arrows of the runs.
  struct Mark {
    double x, y;
  };
  const Mark home[] = {{-48, 0}, {-36, -22}, {-38, -7}, {-38, 7}, {-36, 22}, {-18, -24},
                       {-20, -8}, {-20, 8},  {-18, 24}, {-6, -9}, {-6, 9}};
  auto to_screen = [&](double along, double across) {
    return std::pair<double, double>{512 + along * board_scale, 384 + across * board_scale};
  };
  Canvas marks(menu_width, menu_height, 0);
  for (const auto& m : home) {
    auto [sx, sy] = to_screen(m.x, m.y);
    marks.ring(sx, sy, 11, 3.2, argb(230, 240, 245, 235));
    auto [ox, oy] = to_screen(-m.x, -m.y);
    marks.line_aa(ox - 9, oy - 9, ox + 9, oy + 9, 3.2, argb(230, 255, 236, 150));
    marks.line_aa(ox - 9, oy + 9, ox + 9, oy - 9, 3.2, argb(230, 255, 236, 150));
  }
  auto arrow = [&](double x0, double y0, double x1, double y1) {
    auto [ax, ay] = to_screen(x0, y0);
    auto [bx, by] = to_screen(x1, y1);
    marks.line_aa(ax, ay, bx, by, 2.6, argb(210, 240, 245, 235));
    const double a = std::atan2(by - ay, bx - ax);
    for (double side : {-1.0, 1.0}) {
      marks.line_aa(bx, by, bx - 16 * std::cos(a + side * 0.45), by - 16 * std::sin(a + side * 0.45), 2.6,
                    argb(210, 240, 245, 235));
    }
  };
  arrow(-18, -24, 6, -28);
  arrow(-20, 8, 10, 2);
  arrow(-6, -9, 20, -4);
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const uint32_t c = marks.get(x, y);
      const double a = double(c >> 24) / 255.0 * (0.75 + 0.25 * rnd.unit());
      if (a > 0) pic.at(x, y) = mix(pic.at(x, y), shade_of(c & 0xFFFFFF), a);
    }
  }
  // A wooden frame round the board.
  constexpr int frame_width = 22;
  for (int y = 0; y < pic.h; ++y) {
    for (int x = 0; x < pic.w; ++x) {
      const int edge = std::min(std::min(x, pic.w - 1 - x), std::min(y, pic.h - 1 - y));
      if (edge >= frame_width) continue;
      const double grain_line = 0.85 + 0.15 * std::sin((x + y * 0.3) * 0.35 + std::sin(y * 0.05) * 3);
      const double bevel = edge < 3 ? 0.7 : (edge > frame_width - 4 ? 0.75 : 1.0);
      pic.at(x, y) = scale(shade_of(0x8A5A33), grain_line * bevel);
    }
  }
  vignette(pic, 0.35);
  grain(pic, rnd, 6);
  pic.write(dir / "menu11.jpg");
}

// Competitions: warm light falling from above onto a pitch, gold confetti.
void competitions(const path& dir) {
  Picture pic(menu_width, menu_height);
  vertical_gradient(pic, {{0, 0x2A0710}, {380, 0x6B1424}, {560, 0x3A2A10}, {768, 0x1B2A12}}, 0, menu_height);
  Random rnd(13);
  light_rays(pic, 512, -120, 11, 110, 0xFFD27A, 0.33, rnd);
  // A perspective of stripes below the light.
  for (int y = 520; y < pic.h; ++y) {
    const double depth = 60000.0 / (y - 470);
    for (int x = 0; x < pic.w; ++x) {
      const double across = (x - 512) * depth / 900;
      const int stripe = int(std::floor((depth + across * 0.0) / 90));
      const Shade g = stripe % 2 == 0 ? shade_of(0x3D7A2A) : shade_of(0x336A22);
      const double t = std::clamp((y - 520) / 60.0, 0.0, 1.0);
      pic.at(x, y) = mix(pic.at(x, y), g, 0.85 * t);
    }
  }
  glow(pic, 512, 330, 150, 0xFFE2A0, 0.45, 1.8);
  bokeh(pic, rnd, 140, 0, 0, 1024, 640, 3, 11, {0xFFD54A, 0xFFF0B0, 0xF2A93B, 0xFFFFFF}, 0.25, 0.7);
  bokeh(pic, rnd, 25, 0, 0, 1024, 768, 30, 80, {0xFFB347, 0xFF7A59}, 0.05, 0.12);
  vignette(pic, 0.6);
  grain(pic, rnd, 5);
  pic.write(dir / "menu13.jpg");
}

// Pre-match presentation: the stadium at night from a corner, under lights.
void presentation(const path& dir) {
  Picture pic(menu_width, menu_height);
  Stadium s;
  s.cam_x = -40;
  s.cam_y = -70;
  s.cam_z = 18;
  s.stand_top = 16;
  s.yaw = 28;
  s.tilt = 9;
  s.focal = 700;
  s.grass_light = shade_of(0x3F9A39);
  s.grass_dark = shade_of(0x33842E);
  s.haze = shade_of(0x1A2740);
  s.haze_reach = 320;
  s.crowd = {0x1D4ED8, 0xF5F5F5, 0x1D4ED8, 0xFACC15, 0xDC2626, 0xF5F5F5};
  s.crowd_light = 0.7;
  s.sky = [](double, double sy) {
    return mix(shade_of(0x03050C), shade_of(0x142044), std::clamp(sy / 300.0, 0.0, 1.0));
  };
  render_stadium(pic, s);
  for (double fx : {160.0, 560.0, 940.0}) {
    glow(pic, fx, 60, 60, 0xCFE3FF, 0.8);
    glow(pic, fx, 60, 10, 0xFFFFFF, 2.4);
  }
  glow(pic, 520, 520, 380, 0xCFE3FF, 0.1, 1.8);
  Random rnd(16);
  bokeh(pic, rnd, 60, 0, 0, 1024, 220, 4, 14, {0xFFFFFF, 0xCFE3FF}, 0.1, 0.35);
  vignette(pic, 0.6);
  grain(pic, rnd, 5);
  pic.write(dir / "menu16.jpg");
}

}  // namespace

void generate_menu_backgrounds(const path& game_dir) {
  const path dir = game_dir / "images";
  main_menu(dir);
  friendly(dir);
  game_options(dir);
  match_options(dir);
  controls(dir);
  team_editing(dir);
  competitions(dir);
  presentation(dir);
}

}  // namespace datagen
