// The stadium image: the field with its lines and mown stripes at the
// geometry the engine plays on, the run-off beyond the lines with the benches
// and the players' tunnel, the advertising boards along the outer walls that
// the ball bounces off, a walkway, and the stands with floodlight towers in
// the corners. Everything is painted in palette entries (match_stadium.h).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "datagen/match_stadium.h"

namespace datagen {

namespace {

using namespace stadium_entry;

// World geometry (units = image pixels).
constexpr int touchline_x = 514;
constexpr int goal_line_y = 640;
constexpr int box_x = 286, box_y = 466;
constexpr int area_x = 126, area_y = 582;
constexpr int spot_y = 524;
constexpr double circle_rx = 130, circle_ry = 97;   // the view shortens lengths along the pitch
constexpr double corner_rx = 14, corner_ry = 11;
constexpr int wall_left = -565, wall_right = 572, wall_top = -700, wall_bottom = 698;
constexpr int bench_x = -546;
constexpr int bench_tops[2] = {-166, 70};
constexpr int bench_length = 76;
constexpr int tunnel_half_width = 26;
constexpr int tunnel_mouth_x = 748;  // beyond the half-time line, x 530..730
constexpr int stripe_rows = 64;

// Image layout beyond the walls: boards, a walkway, then the stands.
constexpr int board_side = 9, board_north_depth = 13, board_south_depth = 7;
constexpr int walk_width = 28;

inline int px(int wx) { return centre_px + wx; }
inline int py(int wy) { return centre_py + wy; }

constexpr int west_board = centre_px + wall_left - board_side;   // first column of the west boards
constexpr int east_board = centre_px + wall_right + 1;           // first column of the east boards
constexpr int north_board = centre_py + wall_top - board_north_depth;
constexpr int south_board = centre_py + wall_bottom + 1;
constexpr int west_stand_end = west_board - walk_width;          // the west stand lies left of this column
constexpr int east_stand_start = east_board + board_side + walk_width;
constexpr int north_stand_end = north_board - walk_width;
constexpr int south_stand_start = south_board + board_south_depth + walk_width;
constexpr int roof_depth = 14;

uint32_t noise_hash(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ uint32_t(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x85EBCA6Bu;
  h ^= h >> 16;
  return h;
}
double noise01(int x, int y, int seed) { return double(noise_hash(x, y, seed) & 0xFFFF) / 65536.0; }

// Smooth value noise with a cell size of `scale` pixels.
double smooth_noise(double x, double y, double scale, int seed) {
  const double fx = x / scale, fy = y / scale;
  const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  const double a = noise01(ix, iy, seed), b = noise01(ix + 1, iy, seed);
  const double c = noise01(ix, iy + 1, seed), d = noise01(ix + 1, iy + 1, seed);
  return (a + (b - a) * s(tx)) + ((c + (d - c) * s(tx)) - (a + (b - a) * s(tx))) * s(ty);
}

struct canvas {
  std::vector<uint8_t> px = std::vector<uint8_t>(size_t(stadium_w) * size_t(stadium_h), outside);
  void set(int x, int y, uint8_t e) {
    if (x >= 0 && y >= 0 && x < stadium_w && y < stadium_h) px[size_t(y) * stadium_w + size_t(x)] = e;
  }
  uint8_t get(int x, int y) const { return px[size_t(y) * stadium_w + size_t(x)]; }
  // Columns x0..x1-1, rows y0..y1-1.
  void rect(int x0, int y0, int x1, int y1, uint8_t e) {
    for (int y = std::max(y0, 0); y < std::min(y1, stadium_h); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, stadium_w); ++x) set(x, y, e);
  }
};

// ---- the grass -------------------------------------------------------------

bool on_field(int x, int y) {
  const int wx = x - centre_px, wy = y - centre_py;
  return wx >= -touchline_x && wx <= touchline_x && wy >= -goal_line_y && wy <= goal_line_y;
}

void paint_grass(canvas& c) {
  for (int y = north_board + board_north_depth; y < south_board; ++y) {
    const int band = int(std::floor(double(y - py(-goal_line_y)) / stripe_rows));
    const bool second = ((band % 2) + 2) % 2 == 1;
    for (int x = west_board + board_side; x < east_board; ++x) {
      uint8_t e = second ? surround_b : surround_a;
      if (on_field(x, y)) {
        // Blotches of the pitch's own character over the whole field.
        const double n = smooth_noise(x, y, 38, 7) * 0.7 + smooth_noise(x, y, 11, 8) * 0.3;
        const bool rough = n > 0.66 || (n > 0.6 && noise01(x, y, 9) < (n - 0.6) * 12);
        e = rough ? (second ? rough_b : rough_a) : (second ? grass_b : grass_a);
      }
      // The stands to the north and west throw their shade on the run-off.
      const bool shaded = !on_field(x, y) && (y < py(wall_top) + 26 || x < px(wall_left) + 24);
      if (shaded) e = second ? shade_b : shade_a;
      c.set(x, y, e);
    }
  }
}

// Worn grass where play is heaviest: the goalmouths, the penalty spots and
// the centre spot.
void paint_wear(canvas& c) {
  struct patch {
    double wx, wy, rx, ry, strength;
  };
  const patch patches[] = {
      {0, -626, 60, 20, 1.0}, {0, 626, 60, 20, 1.0}, {0, -spot_y, 14, 9, 0.8}, {0, spot_y, 14, 9, 0.8},
      {0, 0, 26, 16, 0.6},    {0, -590, 110, 40, 0.4}, {0, 590, 110, 40, 0.4},
  };
  for (int y = py(-goal_line_y) - 30; y <= py(goal_line_y) + 30; ++y) {
    for (int x = px(-touchline_x) - 30; x <= px(touchline_x) + 30; ++x) {
      const double wx = x - centre_px + 0.5, wy = y - centre_py + 0.5;
      double wear = 0;
      for (const patch& p : patches) {
        const double d = std::hypot((wx - p.wx) / p.rx, (wy - p.wy) / p.ry);
        wear = std::max(wear, p.strength * (1 - d));
      }
      if (wear <= 0) continue;
      const double n = smooth_noise(x, y, 7, 3) * 0.6 + smooth_noise(x, y, 3, 4) * 0.4;
      const double v = wear + (n - 0.5) * 0.8;
      // Bare in the middle of a patch, thinning grass round it.
      if (v > 0.72) c.set(x, y, wear_bare);
      else if (v > 0.4 && noise01(x, y, 5) < (v - 0.4) * 2.2) c.set(x, y, wear_thin);
    }
  }
}

// ---- the lines -------------------------------------------------------------

// A line two pixels wide just inside world coordinate `at` (its edge).
void vline(canvas& c, int at, int wy0, int wy1) {
  const int x0 = at > 0 ? px(at) - 1 : px(at);
  c.rect(x0, py(wy0), x0 + 2, py(wy1) + 1, lines);
}
void hline(canvas& c, int at, int wx0, int wx1) {
  const int y0 = at > 0 ? py(at) - 1 : py(at);
  c.rect(px(wx0), y0, px(wx1) + 1, y0 + 2, lines);
}

// A ring along an ellipse, two pixels wide, kept where `keep` holds.
template <class Keep>
void ellipse_ring(canvas& c, double cx, double cy, double rx, double ry, Keep keep) {
  for (int y = int(cy - ry - 3); y <= int(cy + ry + 3); ++y)
    for (int x = int(cx - rx - 3); x <= int(cx + rx + 3); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double r = std::sqrt(dx * dx + dy * dy);
      // Distance to the curve in pixels, roughly.
      const double g = std::hypot(dx / rx, dy / ry);
      const double d = g > 0 ? (r - 1) / g / std::max(r, 1e-6) * r : 1e9;
      if (d > -2.0 && d <= 0.0 && keep(x - centre_px, y - centre_py)) c.set(x, y, lines);
    }
}

void disc(canvas& c, double cx, double cy, double r, uint8_t e) {
  for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
    for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) c.set(x, y, e);
}

void paint_lines(canvas& c) {
  vline(c, -touchline_x, -goal_line_y, goal_line_y);
  vline(c, touchline_x, -goal_line_y, goal_line_y);
  hline(c, -goal_line_y, -touchline_x, touchline_x);
  hline(c, goal_line_y, -touchline_x, touchline_x);
  c.rect(px(-touchline_x), py(0) - 1, px(touchline_x) + 1, py(0) + 1, lines);
  disc(c, centre_px + 0.5, centre_py, 2.6, lines);
  ellipse_ring(c, centre_px + 0.5, centre_py, circle_rx, circle_ry, [](int, int) { return true; });
  for (int s : {-1, 1}) {
    // Penalty box and goal area.
    vline(c, -box_x, s < 0 ? -goal_line_y : box_y, s < 0 ? -box_y : goal_line_y);
    vline(c, box_x, s < 0 ? -goal_line_y : box_y, s < 0 ? -box_y : goal_line_y);
    hline(c, s * box_y, -box_x, box_x);
    vline(c, -area_x, s < 0 ? -goal_line_y : area_y, s < 0 ? -area_y : goal_line_y);
    vline(c, area_x, s < 0 ? -goal_line_y : area_y, s < 0 ? -area_y : goal_line_y);
    hline(c, s * area_y, -area_x, area_x);
    disc(c, centre_px + 0.5, py(s * spot_y) + 0.5, 2.0, lines);
    // The arc outside the box.
    ellipse_ring(c, centre_px + 0.5, py(s * spot_y) + 0.5, circle_rx, circle_ry,
                 [s](int, int wy) { return s < 0 ? wy > -box_y + 1 : wy < box_y - 1; });
    // Corner arcs.
    for (int sx : {-1, 1}) {
      const double cx = px(sx * touchline_x) + (sx < 0 ? 0.0 : 1.0);
      const double cy = py(s * goal_line_y) + (s < 0 ? 0.0 : 1.0);
      ellipse_ring(c, cx, cy, corner_rx, corner_ry, [sx, s](int wx, int wy) {
        return sx * wx <= touchline_x && s * wy <= goal_line_y;
      });
    }
  }
}

// ---- beside the field --------------------------------------------------------

// The dugouts: a shelter with its seat along the west boards; the
// substitutes sit at x = -546 from its top end down, the coach at the top.
void paint_dugouts(canvas& c) {
  for (int top : bench_tops) {
    const int y0 = py(top) - 10, y1 = py(top + bench_length) + 8;
    const int x0 = px(wall_left) + 2, x1 = px(bench_x) + 12;
    c.rect(x0, y0, x1, y1, dugout_floor);
    c.rect(x0, y0, x0 + 5, y1, dugout_wall);
    c.rect(x0 + 5, y0 + 2, x0 + 9, y1 - 2, dugout_seat);
    c.rect(x0, y0, x1, y0 + 3, dugout_wall);
    c.rect(x0, y1 - 3, x1, y1, dugout_wall);
    c.rect(x1 - 1, y0, x1, y1, dugout_roof);
    // The technical area, a dashed line on the grass.
    const int ax = px(-touchline_x) - 9;
    for (int y = y0 - 14; y < y1 + 14; ++y)
      if ((y / 4) % 2 == 0) c.rect(ax, y, ax + 1, y + 1, lines);
    for (int x = x1; x < ax; ++x) {
      if ((x / 4) % 2 == 0) {
        c.set(x, y0 - 14, lines);
        c.set(x, y1 + 13, lines);
      }
    }
  }
}

// The players' tunnel on the east side at the halfway line: a lane through
// the boards and the stand to the tunnel's mouth.
void paint_tunnel(canvas& c) {
  const int y0 = py(-tunnel_half_width), y1 = py(tunnel_half_width);
  for (int y = y0; y < y1; ++y)
    for (int x = px(touchline_x) + 14; x < stadium_w; ++x) c.set(x, y, ((x / 6) % 2) ? lane_b : lane_a);
  // The mouth under the stand, its roof edge and the dark inside.
  const int mouth = px(tunnel_mouth_x);
  c.rect(mouth, y0 - 6, stadium_w, y1 + 6, roof_edge);
  c.rect(mouth + 3, y0 - 3, stadium_w, y1 + 3, tunnel);
  c.rect(mouth, y0 - 6, mouth + 3, y1 + 6, roof_light);
}

// The advertising boards, in panels of six colours with a light emblem
// on each; the east boards open for the tunnel.
uint8_t panel_at(int along, int across, int height) {
  const int k = along / 72, u = along % 72;
  const uint8_t back = uint8_t(board_1 + k % 5);
  const bool emblem = k % 2 == 0 ? (u > 20 && u < 52 && across > height / 2 - 2 && across < height / 2 + 1)
                                 : std::hypot(u - 36.0, (across - height / 2.0) * 1.6) < 3.2;
  if (u == 0) return board_edge;
  return emblem ? uint8_t(board_6) : back;
}

void paint_boards(canvas& c) {
  for (int y = north_board; y < north_board + board_north_depth; ++y) {
    const int r = y - north_board;
    for (int x = west_board; x < east_board + board_side; ++x)
      c.set(x, y, r < 2 ? uint8_t(board_top) : (r >= board_north_depth - 2 ? uint8_t(board_edge) : panel_at(x - west_board, r - 2, 9)));
  }
  for (int y = south_board; y < south_board + board_south_depth; ++y) {
    const int r = y - south_board;
    for (int x = west_board; x < east_board + board_side; ++x) c.set(x, y, r < 2 ? board_top : board_edge);
  }
  for (int y = north_board; y < south_board + board_south_depth; ++y) {
    for (int k = 0; k < board_side; ++k) {
      const uint8_t face = panel_at(y - north_board, k, board_side);
      c.set(west_board + k, y, k < 3 ? uint8_t(board_edge) : (k < 5 ? uint8_t(board_top) : face));
      c.set(east_board + board_side - 1 - k, y, k < 3 ? uint8_t(board_edge) : (k < 5 ? uint8_t(board_top) : face));
    }
  }
  for (int y = py(-tunnel_half_width); y < py(tunnel_half_width); ++y)
    for (int x = east_board; x < east_board + board_side; ++x) c.set(x, y, ((x / 6) % 2) ? lane_b : lane_a);
}

void paint_walkway(canvas& c) {
  auto paving = [](int a, int b) { return (a % 24 == 0 || b % 48 == 0) ? walk_dark : walk_light; };
  for (int y = north_stand_end; y < south_stand_start; ++y)
    for (int x = west_stand_end; x < east_stand_start; ++x) {
      const bool inside = x >= west_board && x < east_board + board_side && y >= north_board &&
                          y < south_board + board_south_depth;
      if (!inside) c.set(x, y, paving(x, y));
    }
}

// A step seen face on (north stand): its seats on the tread, then the riser.
uint8_t north_step(int x, int r) {
  if (r < 4) return x % 4 == 3 ? seat_2 : seat_1;
  if (r == 4) return step_edge;
  return riser;
}
// A step seen from behind (south stand): the drop, then the seats.
uint8_t south_step(int x, int r) {
  if (r < 2) return step_edge;
  if (r < 4) return tread;
  return x % 4 == 3 ? seat_2 : seat_1;
}
// A step along the side stands: seats, the riser at a slant, the drop.
uint8_t side_step(int y, int r) {
  if (r < 6) return y % 4 == 3 ? seat_2 : seat_1;
  if (r < 8) return riser;
  return step_edge;
}

void paint_stands(canvas& c) {
  // North, rising away up the screen.
  for (int y = 0; y < north_stand_end; ++y) {
    const int from_front = north_stand_end - 1 - y;
    const int r = step_pitch - 1 - from_front % step_pitch;
    for (int x = west_stand_end; x < east_stand_start; ++x) c.set(x, y, y < roof_depth ? uint8_t(y < 3 ? roof_edge : roof_dark) : north_step(x, r));
  }
  // South, rising toward the camera.
  for (int y = south_stand_start; y < stadium_h; ++y) {
    const int r = (y - south_stand_start) % step_pitch;
    for (int x = west_stand_end; x < east_stand_start; ++x)
      c.set(x, y, y >= stadium_h - roof_depth ? uint8_t(y >= stadium_h - 3 ? roof_edge : roof_light) : south_step(x, r));
  }
  // West and east, rising away from the pitch.
  for (int y = north_stand_end; y < south_stand_start; ++y) {
    for (int x = 0; x < west_stand_end; ++x) {
      const int r = (west_stand_end - 1 - x) % step_pitch;
      c.set(x, y, x < roof_depth ? uint8_t(x < 3 ? roof_edge : roof_dark) : side_step(y, step_pitch - 1 - r));
    }
    for (int x = east_stand_start; x < stadium_w; ++x) {
      const int r = (x - east_stand_start) % step_pitch;
      c.set(x, y, x >= stadium_w - roof_depth ? uint8_t(x >= stadium_w - 3 ? roof_edge : roof_light) : side_step(y, step_pitch - 1 - r));
    }
  }
}

// The corners: concrete with a floodlight tower, its lamps above its foot.
void paint_corners(canvas& c) {
  struct corner {
    int x0, y0, x1, y1;
  };
  const corner corners[] = {{0, 0, west_stand_end, north_stand_end},
                            {east_stand_start, 0, stadium_w, north_stand_end},
                            {0, south_stand_start, west_stand_end, stadium_h},
                            {east_stand_start, south_stand_start, stadium_w, stadium_h}};
  for (const corner& k : corners) {
    for (int y = k.y0; y < k.y1; ++y)
      for (int x = k.x0; x < k.x1; ++x) c.set(x, y, (x % 32 == 0 || y % 32 == 0) ? walk_dark : walk_light);
    const int fx = (k.x0 + k.x1) / 2, fy = (k.y0 + k.y1) / 2 + 30;
    // The lattice mast.
    for (int y = fy - 70; y <= fy; ++y)
      for (int x = fx - 4; x <= fx + 4; ++x) {
        const bool edge = x == fx - 4 || x == fx + 4;
        const bool brace = (x - fx + (y % 8)) % 8 == 0 || (x - fx - (y % 8)) % 8 == 0;
        if (edge || brace) c.set(x, y, edge ? pylon_dark : pylon_light);
      }
    c.rect(fx - 8, fy, fx + 9, fy + 6, pylon_dark);
    // The lamp bank.
    const int lx0 = fx - 26, ly0 = fy - 92;
    c.rect(lx0 - 2, ly0 - 2, lx0 + 54, ly0 + 22, pylon_dark);
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 9; ++i) {
        c.rect(lx0 + 6 * i, ly0 + 5 * j, lx0 + 6 * i + 5, ly0 + 5 * j + 4, lamp);
        c.set(lx0 + 6 * i + 1, ly0 + 5 * j + 1, lamp_glow);
        c.set(lx0 + 6 * i + 2, ly0 + 5 * j + 1, lamp_glow);
      }
  }
}

void paint_jumpers(canvas& c) {
  const std::vector<uint8_t> j = jumper_pattern();
  for (int sy : {-1, 1})
    for (int sx : {-1, 1}) {
      const int x0 = px(sx * jumper_x), y0 = py(sy * jumper_y) - jumper_ground_row;
      for (int y = 0; y < jumper_h; ++y)
        for (int x = 0; x < jumper_w; ++x)
          if (j[size_t(y * jumper_w + x)] != 0) c.set(x0 + x, y0 + y, j[size_t(y * jumper_w + x)]);
    }
}

}  // namespace

std::vector<uint8_t> jumper_pattern() {
  // A television camera on a tall tripod: B body, L its lit top, o the lens,
  // t the tripod and the dark edge.
  static constexpr const char* camera[] = {
      "            ", "   tttttt   ", "  tLLLLLLt  ", " tLLLLLLLLt ", " tBBBBBBBBt ", " tBoooBBBBt ",
      " tBoooBBBBt ", " tBBoBBBBBt ", " tBBBBBBBBt ", "  tttttttt  ", "     tt     ", "    tttt    ",
  };
  std::vector<uint8_t> out(size_t(jumper_w) * size_t(jumper_h), 0);
  auto entry = [](char ch) -> uint8_t {
    switch (ch) {
      case 'B': return camera_body;
      case 'L': return camera_light;
      case 'o': return camera_lens;
      case 't': return tripod;
      default: return 0;
    }
  };
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < jumper_w; ++x) out[size_t(y * jumper_w + x)] = entry(camera[y][x]);
  // Three legs from the head down to the ground row.
  for (int y = 12; y <= jumper_ground_row; ++y) {
    const double t = double(y - 12) / (jumper_ground_row - 12);
    for (double foot : {0.5, 5.5, 10.5}) {
      const int x = int(std::floor(5.5 + (foot - 5.5) * t));
      out[size_t(y * jumper_w + std::clamp(x, 0, jumper_w - 1))] = tripod;
    }
  }
  return out;
}

std::vector<uint8_t> stadium_indices() {
  canvas c;
  paint_stands(c);
  paint_corners(c);
  paint_walkway(c);
  paint_grass(c);
  paint_wear(c);
  paint_lines(c);
  paint_dugouts(c);
  paint_tunnel(c);
  paint_boards(c);
  paint_jumpers(c);
  return c.px;
}

std::vector<stand_area> stand_areas() {
  return {
      {west_stand_end, roof_depth, east_stand_start, north_stand_end, 0},
      {west_stand_end, south_stand_start, east_stand_start, stadium_h - roof_depth, 1},
      {roof_depth, north_stand_end, west_stand_end, south_stand_start, 2},
      {east_stand_start, north_stand_end, stadium_w - roof_depth, south_stand_start, 3},
  };
}

bool in_tunnel(int x, int y) {
  return x >= east_board && y >= py(-tunnel_half_width) - 8 && y < py(tunnel_half_width) + 8;
}

}  // namespace datagen
