// The things on the pitch that are not players: the goals (goal-top-a.png
// and goal-top-b.png for the upper goal, goal-btm.png for the lower), the
// corner flag in its 17 wind frames (flagpost.png), the balls (ball.png,
// ballsnow.png) and the camera behind each goal line (jumper.png). The goals
// are drawn from their world geometry with the engine's own projection
// (a point (x, y, z) lies at pixel (x + 846, y + 918 - z)): posts at x = +-71
// one unit behind the goal line, the crossbar at height 33, the net's section
// an ellipse 22 deep at the ground and 33 high at the line. Holes in the nets
// are clear (alpha 0, the mask colour), so players show through.
#include <algorithm>
#include <array>
#include <cmath>

#include "datagen/generators.h"
#include "datagen/match_objects.h"
#include "datagen/match_stadium.h"

namespace datagen {

namespace {

constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }
constexpr uint32_t clear = sprite_background;
constexpr double pi = 3.14159265358979323846;

constexpr double post_x = 71;
constexpr double post_behind = 1;
constexpr double bar_z = 33;
constexpr double post_radius = 1.5;
constexpr double net_depth = 22;
constexpr double mesh = 4.2;  // the net's holes, world units

constexpr uint32_t post_light = 0xF6F6F4, post_middle = 0xD6D8DA, post_dark = 0x9A9EA4;
constexpr uint32_t net_light = 0xECEFF0, net_dark = 0xB8BEC4;
constexpr uint32_t frame_colour = 0x7E848C;
constexpr uint32_t edge_colour = 0x26282C;

struct sprite {
  int x0, y0;  // image pixel of the sprite's top-left corner
  Canvas c;
  void put(double ix, double iy, uint32_t colour) {
    const int x = int(std::floor(ix)) - x0, y = int(std::floor(iy)) - y0;
    if (c.inside(x, y)) c.set(x, y, colour);
  }
};

double image_x(double wx) { return centre_px + wx + 0.5; }
double image_y(double wy, double z) { return centre_py + wy - z + 0.5; }

// The net of the goal at end s (+1 lower, -1 upper); `back_only` keeps the
// strands of the back at the ground, `skip_back` leaves them out.
void draw_net(sprite& s, int end, bool back_only, bool skip_back) {
  const double line = 640.0 * end;
  auto strand = [&](double wx, double d, double z, uint32_t colour) {
    const bool back = d > 14 && z < 12;
    if ((back_only && !back) || (skip_back && back)) return;
    s.put(image_x(wx), image_y(line + end * d, z), opaque(colour));
  };
  // The curved back: strands across at steps of the angle, and down it at
  // steps of x.
  for (double phi = 0; phi <= 90.01; phi += 90.0 / 8) {
    const double d = net_depth * std::cos(phi * pi / 180), z = bar_z * std::sin(phi * pi / 180);
    for (double wx = -post_x; wx <= post_x; wx += 0.3) strand(wx, d, z, phi < 40 ? net_dark : net_light);
  }
  for (double wx = -post_x; wx <= post_x + 0.01; wx += mesh)
    for (double phi = 0; phi <= 90; phi += 0.5) {
      const double d = net_depth * std::cos(phi * pi / 180), z = bar_z * std::sin(phi * pi / 180);
      strand(wx, d, z, phi < 40 ? net_dark : net_light);
    }
  // The side nets inside the curve.
  for (int side : {-1, 1}) {
    for (double z = 0; z <= bar_z; z += mesh)
      for (double d = 0; d * d * 2.25 + z * z <= bar_z * bar_z; d += 0.3) strand(side * post_x, d, z, net_dark);
    for (double d = 0; d <= net_depth; d += mesh)
      for (double z = 0; d * d * 2.25 + z * z <= bar_z * bar_z; z += 0.3) strand(side * post_x, d, z, net_dark);
  }
}

// The frame: the net's supports along the curve at each side and the
// ground bar at the back.
void draw_supports(sprite& s, int end) {
  const double line = 640.0 * end;
  for (int side : {-1, 1})
    for (double phi = 0; phi <= 90; phi += 0.4) {
      const double d = net_depth * std::cos(phi * pi / 180), z = bar_z * std::sin(phi * pi / 180);
      s.put(image_x(side * post_x), image_y(line + end * d, z), opaque(frame_colour));
    }
  for (double wx = -post_x; wx <= post_x; wx += 0.3) s.put(image_x(wx), image_y(line + end * net_depth, 0), opaque(frame_colour));
}

void draw_posts_and_bar(sprite& s, int end) {
  const double y = 641.0 * end;
  for (int side : {-1, 1}) {
    const double cx = image_x(side * post_x);
    for (double z = 0; z <= bar_z; z += 0.5)
      for (int k = -1; k <= 1; ++k) s.put(cx + k, image_y(y, z), opaque(k < 0 ? post_light : (k == 0 ? post_middle : post_dark)));
  }
  for (double wx = -post_x - post_radius; wx <= post_x + post_radius; wx += 0.5)
    for (int k = -1; k <= 1; ++k) s.put(image_x(wx), image_y(y, bar_z) + k, opaque(k < 0 ? post_light : (k == 0 ? post_middle : post_dark)));
}

// A dark edge round the posts and bar where they meet clear pixels.
void edge_posts(sprite& s) {
  Canvas out = s.c;
  auto post = [&](int x, int y) {
    const uint32_t p = s.c.get(x, y);
    return p == opaque(post_light) || p == opaque(post_middle) || p == opaque(post_dark);
  };
  for (int y = 0; y < s.c.h; ++y)
    for (int x = 0; x < s.c.w; ++x) {
      if ((s.c.get(x, y) >> 24) != 0) continue;
      if (post(x - 1, y) || post(x + 1, y) || post(x, y - 1) || post(x, y + 1)) out.set(x, y, opaque(edge_colour));
    }
  s.c = out;
}

sprite new_sprite(int x0, int y0, int w, int h) { return {x0, y0, Canvas(w, h, clear)}; }

// ---- the corner flag ----------------------------------------------------------

constexpr int flag_cell_w = 36, flag_cell_h = 30;
constexpr int flag_foot_x = 18, flag_foot_y = 28;
constexpr int pole_height = 21;
constexpr uint32_t flag_light = 0xFFD23C, flag_dark = 0xE08A14, flag_red = 0xD83A28;
constexpr uint32_t pole_white = 0xF2F2F0, pole_red = 0xD03030;

void draw_flag_cell(Canvas& c, int cell, int direction, int phase) {
  const int x0 = cell * flag_cell_w;
  // The pole, red and white bands.
  for (int z = 0; z <= pole_height; ++z) {
    const uint32_t band = (z / 4) % 2 == 0 ? pole_white : pole_red;
    c.set(x0 + flag_foot_x, flag_foot_y - z, opaque(band));
  }
  const double top_x = flag_foot_x + 0.5, top_y = flag_foot_y - pole_height + 0.5;
  constexpr double length = 11, drop = 7;
  if (direction < 0) {
    // Still air: the flag hangs down the pole.
    for (int y = 0; y < 9; ++y)
      for (int x = 1; x <= 2 + (y > 2 && y < 7 ? 1 : 0); ++x)
        c.set(x0 + flag_foot_x + x, int(top_y) + y, opaque(x == 1 ? flag_dark : (y % 3 == 0 ? flag_red : flag_light)));
    return;
  }
  // Blowing along 45 * direction degrees; the part of the flag further away
  // shows shorter, and the two frames swing it a little to either side so
  // that a flag blowing toward or away from the camera still shows.
  const double a = direction * 45.0 * pi / 180;
  const double swing = phase == 0 ? 0.35 : -0.35;
  const double ux = std::cos(a) - std::sin(a) * swing, uy = (std::sin(a) + std::cos(a) * swing) * 0.6;
  const bool towards_camera = std::sin(a) > 0.1;
  auto pole = [&] {
    for (int z = 0; z <= pole_height; ++z)
      c.set(x0 + flag_foot_x, flag_foot_y - z, opaque((z / 4) % 2 == 0 ? pole_white : pole_red));
  };
  if (towards_camera) pole();
  for (double t = 0; t <= 1.0; t += 0.02) {
    const double wave = std::sin((t * 2.2 + phase * 0.5) * pi) * 1.2 * t;
    const double fx = top_x + ux * length * t, fy = top_y + uy * length * t + wave;
    const double h = drop * (1 - 0.35 * t);
    for (double v = 0; v < h; v += 0.5) {
      const bool lit = std::cos((t * 2.2 + phase * 0.5) * pi) > 0;
      const uint32_t colour = (int(v) / 2 + int(t * 4)) % 2 == 0 ? (lit ? flag_light : flag_dark) : flag_red;
      c.set(x0 + int(std::floor(fx)), int(std::floor(fy + v)), opaque(colour));
    }
  }
  if (!towards_camera) pole();
}

void edge_all(Canvas& c, int x0, int w) {
  Canvas out = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      if ((c.get(x, y) >> 24) != 0) continue;
      bool near = false;
      for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (x + dx >= x0 && x + dx < x0 + w && (c.get(x + dx, y + dy) >> 24) != 0) near = true;
      if (near) out.set(x, y, opaque(edge_colour));
    }
  c = out;
}

// ---- the ball -----------------------------------------------------------------

constexpr int ball_cell = 8;
constexpr double ball_cx = 3.5, ball_cy = 3.2, ball_r = 3.3;

// Patch centres of a football on the unit sphere (the twelve pentagons).
std::array<std::array<double, 3>, 12> pentagons() {
  std::array<std::array<double, 3>, 12> p{};
  const double g = (1 + std::sqrt(5.0)) / 2;
  const double v[12][3] = {{0, 1, g},  {0, -1, g},  {0, 1, -g},  {0, -1, -g}, {1, g, 0},  {-1, g, 0},
                           {1, -g, 0}, {-1, -g, 0}, {g, 0, 1},   {-g, 0, 1},  {g, 0, -1}, {-g, 0, -1}};
  for (int i = 0; i < 12; ++i) {
    const double l = std::sqrt(v[i][0] * v[i][0] + v[i][1] * v[i][1] + v[i][2] * v[i][2]);
    p[size_t(i)] = {v[i][0] / l, v[i][1] / l, v[i][2] / l};
  }
  return p;
}

void draw_ball_frame(Canvas& c, int frame, uint32_t light, uint32_t middle, uint32_t patch) {
  const auto centres = pentagons();
  const double turn = frame * pi / 8;  // a quarter turn over the four frames
  for (int y = 0; y < ball_cell; ++y)
    for (int x = 0; x < ball_cell; ++x) {
      const double dx = (x + 0.5 - ball_cx) / ball_r, dy = (y + 0.5 - ball_cy) / ball_r;
      const double rr = dx * dx + dy * dy;
      if (rr > 1) continue;
      const double dz = std::sqrt(1 - rr);
      // Turn the sphere about the x axis as it rolls.
      const double ny = dy * std::cos(turn) - dz * std::sin(turn);
      const double nz = dy * std::sin(turn) + dz * std::cos(turn);
      bool dark = false;
      for (const auto& p : centres)
        if (dx * p[0] + ny * p[1] + nz * p[2] > 0.9) dark = true;
      const double lit = -0.55 * dx - 0.55 * dy + 0.63 * dz;
      uint32_t colour = lit > 0.35 ? light : middle;
      if (dark) colour = patch;
      c.set(frame * ball_cell + x, y, opaque(colour));
    }
}

Canvas ball_image(uint32_t light, uint32_t middle, uint32_t patch) {
  Canvas c(5 * ball_cell, ball_cell, clear);
  for (int f = 0; f < 4; ++f) draw_ball_frame(c, f, light, middle, patch);
  for (int f = 0; f < 4; ++f) edge_all(c, f * ball_cell, ball_cell);
  // The shadow: a dark core and a softer rim in the two ground templates.
  for (int y = 0; y < ball_cell; ++y)
    for (int x = 0; x < ball_cell; ++x) {
      const double d = std::hypot((x + 0.5 - 3.5) / 3.2, (y + 0.5 - 4.0) / 2.1);
      if (d <= 0.7) c.set(4 * ball_cell + x, y, opaque(ball_shadow_core));
      else if (d <= 1.0) c.set(4 * ball_cell + x, y, opaque(ball_shadow_rim));
    }
  return c;
}

}  // namespace

// The upper goal's pieces at (774, 228) and (778, 246), the lower goal's
// front at (774, 1522).
void write_goals(const path& images) {
  sprite a = new_sprite(goal_top_a_x, goal_top_a_y, goal_top_a_w, goal_top_a_h);
  draw_net(a, -1, false, true);
  draw_supports(a, -1);
  draw_posts_and_bar(a, -1);
  edge_posts(a);
  write_png_rgba(images / "goal-top-a.png", a.c.w, a.c.h, a.c.px);

  sprite b = new_sprite(goal_top_b_x, goal_top_b_y, goal_top_b_w, goal_top_b_h);
  draw_net(b, -1, true, false);
  write_png_rgba(images / "goal-top-b.png", b.c.w, b.c.h, b.c.px);

  sprite bottom = new_sprite(goal_bottom_x, goal_bottom_y, goal_bottom_w, goal_bottom_h);
  draw_posts_and_bar(bottom, 1);
  edge_posts(bottom);
  draw_supports(bottom, 1);
  draw_net(bottom, 1, false, false);
  write_png_rgba(images / "goal-btm.png", bottom.c.w, bottom.c.h, bottom.c.px);
}

void write_flagpost(const path& images) {
  Canvas c(flag_cells * flag_cell_w, flag_cell_h, clear);
  draw_flag_cell(c, 0, -1, 0);
  for (int d = 0; d < 8; ++d) {
    draw_flag_cell(c, 1 + 2 * d, d, 0);
    draw_flag_cell(c, 2 + 2 * d, d, 1);
  }
  for (int k = 0; k < flag_cells; ++k) edge_all(c, k * flag_cell_w, flag_cell_w);
  write_png_rgba(images / "flagpost.png", c.w, c.h, c.px);
}

void write_balls(const path& images) {
  const Canvas ball = ball_image(0xFAFAF6, 0xC8CCD0, 0x26282E);
  write_png_rgba(images / "ball.png", ball.w, ball.h, ball.px);
  // On snow: an orange ball with dark patches.
  const Canvas snow = ball_image(0xFF9A2E, 0xD86A14, 0x2A1E1A);
  write_png_rgba(images / "ballsnow.png", snow.w, snow.h, snow.px);
}

void write_jumper(const path& images) {
  const std::vector<uint8_t> pattern = jumper_pattern();
  Canvas c(jumper_w, jumper_h, clear);
  for (int y = 0; y < jumper_h; ++y)
    for (int x = 0; x < jumper_w; ++x) {
      const uint8_t e = pattern[size_t(y * jumper_w + x)];
      if (e != 0) c.set(x, y, opaque(jumper_colours[e - stadium_entry::camera_body]));
    }
  write_png_rgba(images / "jumper.png", c.w, c.h, c.px);
}

}  // namespace datagen
