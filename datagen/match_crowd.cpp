// The crowd: five pictures of seated spectators, images/stadium/tile_a.png ..
// tile_e.png (a and b face the field from the north stand, c shows backs in
// the south stand, d and e sit in the west and east stands), and their
// placements on the stand steps, images/stadium/crowd.txt. Fans wear the
// shirt templates, which the match recolours to the home side's first kit;
// the others wear plain clothes. A placement's level says from which crowd
// size on it is shown: the front rows at the middle of the long stands fill
// first, the corners and back rows last.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "datagen/crowd.h"
#include "datagen/match_stadium.h"

namespace datagen {

namespace {

constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }
constexpr uint32_t clear = sprite_background;

constexpr uint32_t skins[] = {0xF0C4A0, 0xD89C74, 0xB07850, 0x7C5034, 0x4E3222};
constexpr uint32_t hairs[] = {0x2A2220, 0x4A3222, 0x7A5430, 0xC8A060, 0x8C8C8C, 0x1A1A1C};
constexpr uint32_t clothes[] = {0x2C3440, 0x6C7078, 0xD8D8D0, 0x5A4032, 0x34506C, 0x8A7A5C, 0x202024};
constexpr uint32_t outline = 0x1A1A20;

uint32_t hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

struct spectator {
  bool fan;          // in the team's shirt
  int ramp;          // 0 first colour, 1 second
  uint32_t cloth, skin, hair;
  bool arms_up, scarf;
};

spectator draw_spectator(uint32_t seed, int keenness) {
  spectator s;
  const uint32_t h = hash(seed, 17);
  s.fan = int(h % 100) < keenness;
  s.ramp = (h >> 8) % 4 == 0 ? 1 : 0;
  s.cloth = clothes[(h >> 11) % std::size(clothes)];
  s.skin = skins[(h >> 14) % std::size(skins)];
  s.hair = hairs[(h >> 17) % std::size(hairs)];
  s.arms_up = (h >> 20) % 7 == 0;
  s.scarf = s.fan && (h >> 23) % 5 == 0;
  return s;
}

uint32_t shirt(const spectator& s, int shade) {
  if (s.fan) return opaque(crowd_kit_templates[s.ramp][shade]);
  const uint32_t c = s.cloth;
  const int k = shade == 0 ? 110 : (shade == 1 ? 100 : 80);
  auto ch = [&](int sh) { return uint32_t(std::min(255, int((c >> sh) & 0xFF) * k / 100)) << sh; };
  return opaque(ch(16) | ch(8) | ch(0));
}

struct tile {
  int w, h;
  std::vector<uint32_t> px;
  void set(int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y * w + x)] = c;
  }
};

// Seen from the front: hair, face, shirt; `bottom` is the row the shirt ends on.
void front_view(tile& t, const spectator& s, int x, int bottom) {
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 4; ++i) t.set(x + i, bottom - k, shirt(s, i == 0 ? 0 : (i == 3 ? 2 : 1)));
  t.set(x + 1, bottom - 4, opaque(s.skin));
  t.set(x + 2, bottom - 4, opaque(s.skin));
  t.set(x + 1, bottom - 5, opaque(s.skin));
  t.set(x + 2, bottom - 5, opaque(s.skin));
  t.set(x + 1, bottom - 6, opaque(s.hair));
  t.set(x + 2, bottom - 6, opaque(s.hair));
  if (s.arms_up) {
    t.set(x, bottom - 5, opaque(s.skin));
    t.set(x + 3, bottom - 5, opaque(s.skin));
    t.set(x, bottom - 6, opaque(s.skin));
    t.set(x + 3, bottom - 6, opaque(s.skin));
  }
  if (s.scarf)
    for (int i = -1; i < 5; ++i) t.set(x + i, bottom - 7, opaque(crowd_kit_templates[1 - s.ramp][i % 2 == 0 ? 0 : 1]));
}

// Seen from behind: the back of the head over the shirt.
void back_view(tile& t, const spectator& s, int x, int bottom) {
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 4; ++i) t.set(x + i, bottom - k, shirt(s, i == 0 ? 0 : (i == 3 ? 2 : 1)));
  for (int k = 4; k < 7; ++k) {
    t.set(x + 1, bottom - k, opaque(s.hair));
    t.set(x + 2, bottom - k, opaque(s.hair));
  }
  if (s.arms_up) {
    t.set(x, bottom - 6, opaque(s.skin));
    t.set(x + 3, bottom - 6, opaque(s.skin));
  }
}

// Seen from above in a side stand, looking toward +x (or -x): shoulders and
// head, the face on the side toward the field.
void side_view(tile& t, const spectator& s, int x, int y, int look) {
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 4; ++i) t.set(x + i, y + k, shirt(s, k == 0 ? 0 : (k == 2 ? 2 : 1)));
  const int face = look > 0 ? x + 3 : x;
  const int back = look > 0 ? x + 1 : x + 2;
  for (int i = 0; i < 2; ++i) {
    t.set(back + (look > 0 ? i : -i), y - 2, opaque(s.hair));
    t.set(back + (look > 0 ? i : -i), y - 1, opaque(s.hair));
  }
  t.set(face, y - 2, opaque(s.skin));
  t.set(face, y - 1, opaque(s.skin));
  if (s.arms_up) t.set(face, y - 3, opaque(s.skin));
}

// The dark edge round every spectator, where it borders the clear ground.
void edge(tile& t) {
  std::vector<uint32_t> out = t.px;
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) {
      if (t.px[size_t(y * t.w + x)] != clear) continue;
      const bool below = y > 0 && t.px[size_t((y - 1) * t.w + x)] != clear;
      const bool right = x > 0 && t.px[size_t(y * t.w + x - 1)] != clear;
      if (below || right) out[size_t(y * t.w + x)] = opaque(outline);
    }
  t.px = out;
}

tile make_tile(int which) {
  const bool side = which >= 3;
  tile t{side ? crowd_side_w : crowd_long_w, side ? crowd_side_h : crowd_long_h, {}};
  t.px.assign(size_t(t.w * t.h), clear);
  const int keenness = which == 1 ? 85 : 65;
  int n = 0;
  if (!side) {
    for (int row = 0; row < 2; ++row)
      for (int seat = 0; seat < crowd_long_w / 4; ++seat) {
        const spectator s = draw_spectator(uint32_t(which * 1000 + n++), keenness);
        if (hash(uint32_t(which), uint32_t(n)) % 9 == 0) continue;  // an empty seat
        const int bottom = crowd_first_bottom + row * step_pitch;
        if (which == 2) back_view(t, s, seat * 4, bottom);
        else front_view(t, s, seat * 4, bottom);
      }
  } else {
    const int look = which == 3 ? 1 : -1;
    for (int col = 0; col < 2; ++col)
      for (int seat = 0; seat < crowd_side_h / 5; ++seat) {
        const spectator s = draw_spectator(uint32_t(which * 1000 + n++), keenness);
        if (hash(uint32_t(which), uint32_t(n)) % 9 == 0) continue;
        // The seats lie on the far side of each step from the field.
        side_view(t, s, col * step_pitch + (look > 0 ? 1 : 5), seat * 5 + 3, look);
      }
  }
  edge(t);
  return t;
}

struct placement {
  int x, y, picture;
  double priority;
  int level = 0;
};

std::vector<placement> placements() {
  std::vector<placement> out;
  for (const stand_area& a : stand_areas()) {
    if (a.side <= 1) {
      const int rows = (a.y1 - a.y0) / (2 * step_pitch);
      for (int k = 0; k < rows; ++k) {
        // North: counted from the front row upward; south: from the front down.
        const int y = a.side == 0 ? a.y1 - 2 * step_pitch * (k + 1) - crowd_long_offset : a.y0 + 2 * step_pitch * k;
        for (int x = a.x0 + 2; x + crowd_long_w <= a.x1; x += crowd_long_w) {
          const double from_middle = std::abs(x + crowd_long_w / 2 - centre_px) / 620.0;
          const int picture = a.side == 1 ? 2 : int(hash(uint32_t(x), uint32_t(y)) % 3 == 0);
          out.push_back({x, y, picture, from_middle + 0.28 * k + (a.side == 1 ? 0.12 : 0.0)});
        }
      }
    } else {
      const int cols = (a.x1 - a.x0) / (2 * step_pitch);
      for (int k = 0; k < cols; ++k) {
        const int x = a.side == 2 ? a.x1 - 2 * step_pitch * (k + 1) : a.x0 + 2 * step_pitch * k;
        for (int y = a.y0 + 4; y + crowd_side_h <= a.y1; y += crowd_side_h) {
          if (in_tunnel(x, y) || in_tunnel(x, y + crowd_side_h) || in_tunnel(x + crowd_side_w, y + crowd_side_h / 2))
            continue;
          const double from_middle = std::abs(y + crowd_side_h / 2 - centre_py) / 720.0;
          out.push_back({x, y, a.side == 2 ? 3 : 4, 0.45 + from_middle + 0.3 * k});
        }
      }
    }
  }
  // Levels 0..10 by priority, each level a like share of the seats, with a
  // little noise so the edge of a crowd is ragged.
  std::vector<size_t> order(out.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](size_t i) { return out[i].priority + 0.12 * double(hash(uint32_t(out[i].x), uint32_t(out[i].y)) % 1000) / 1000.0; };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
  for (size_t r = 0; r < order.size(); ++r) out[order[r]].level = int(r * crowd_levels / order.size());
  // File order is drawing order: the back rows first, so nearer heads overlap.
  std::stable_sort(out.begin(), out.end(), [](const placement& a, const placement& b) { return a.y < b.y; });
  return out;
}

std::string field(const std::string& text) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%6s", text.c_str());
  return buf;
}

}  // namespace

std::vector<uint32_t> crowd_tile(int which, int& w, int& h) {
  const tile t = make_tile(which);
  w = t.w;
  h = t.h;
  return t.px;
}

std::vector<std::string> crowd_lines() {
  std::vector<std::string> lines{"     x     y   pic level"};
  for (const placement& p : placements())
    lines.push_back(field(std::to_string(p.x)) + field(std::to_string(p.y)) + field(std::string(1, char('a' + p.picture))) +
                    field(std::to_string(p.level)));
  return lines;
}

}  // namespace datagen
