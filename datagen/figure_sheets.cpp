// Body, shadow and collision sheets: every cell is one pose of the figure
// model (figure_poses.cpp) rendered once; the 19 outfield sheets differ only
// in the pattern their shirts take from the same geometry.
#include "datagen/figure_sheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "datagen/kit_styles.h"

namespace datagen {

namespace {

using figure::cell_image;
using figure::material;
using figure::model;
using figure::sheet_kind;
using figure::shirt_point;

constexpr int sheet_w = figure::sheet_columns * figure::cell_size;
constexpr int sheet_h = figure::sheet_rows * figure::cell_size;

constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }

constexpr uint32_t outline_colour = 0x16161C;
constexpr uint32_t boot_colours[2] = {0x4C4C56, 0x25252B};
constexpr uint32_t glove_colours[3] = {0xF4F4EE, 0xC2C8C0, 0x8A908A};
constexpr uint32_t eye_colour = 0x241A16;

std::vector<uint32_t> body_palette() {
  std::vector<uint32_t> p(body_entry::count);
  p[body_entry::background] = sprite_background;
  p[body_entry::ground] = opaque(ground_template);
  p[body_entry::ground_night] = opaque(ground_night_template);
  for (int ramp = 0; ramp < 4; ++ramp)
    for (int s = 0; s < 4; ++s) p[size_t(body_entry::shirt_1 + 4 * ramp + s)] = opaque(kit_templates[ramp][s]);
  for (int s = 0; s < 3; ++s) p[size_t(body_entry::skin + s)] = opaque(skin_templates[s]);
  p[body_entry::outline] = opaque(outline_colour);
  p[body_entry::boot_light] = opaque(boot_colours[0]);
  p[body_entry::boot_dark] = opaque(boot_colours[1]);
  for (int s = 0; s < 3; ++s) p[size_t(body_entry::glove_light + s)] = opaque(glove_colours[s]);
  p[body_entry::eye] = opaque(eye_colour);
  return p;
}

// ---- shirt patterns at the figure's size -----------------------------------
// The torso is about seven pixels across and seven high, so each style keeps
// only what reads at that size: stripes and bands a pixel or two wide.

bool striped(double v, double width, double offset = 0) {
  return (int(std::floor((v + offset) / width + 1000.0)) % 2) != 0;
}

double segment_distance(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  const double t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
  return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

bool second_colour(int style, const shirt_point& s) {
  // Pixels of the torso in its own measure: about 3.5 across each half, 6.6 down.
  const double x = s.across * 3.5, y = s.down * 6.6;
  if (s.sleeve != 0) {
    switch (style) {
      case col_sleeves: return true;
      case vert_halves: return s.sleeve > 0;
      case armband: return s.reach > 0.45 && s.reach < 0.85;
      case plain: return s.reach > 0.8;
      case horizontal: return s.reach > 0.5;
      case big_check: return s.sleeve > 0;
      case diagonal_half: return s.sleeve < 0;
      default: return false;
    }
  }
  switch (style) {
    case plain: return y < 0.9 && std::fabs(x) < 1.8;
    case col_sleeves: return false;
    case vertical: return striped(x, 1.2, 0.6);
    case horizontal: return striped(y, 1.7);
    case check: return striped(x, 1.6, 0.8) != striped(y, 1.7);
    case vert_halves: return x >= 0;
    case strip: return std::fabs(x) < 1.3;
    case spice: {
      const int row = int(std::floor(y / 1.8));
      const double gx = x + (row % 2) * 1.2 + 10.0;
      return std::fmod(gx, 2.4) < 1.0 && std::fmod(y, 1.8) < 0.9;
    }
    case armband: return false;
    case large_strips: return striped(x, 2.4, 1.2);
    case diagonal: return segment_distance(x, y, -3.6, 0, 3.6, 6.6) < 1.05;
    case band: return y > 2.0 && y < 4.0;
    case line: return y > 2.7 && y < 3.7;
    case two_stripes: return std::fabs(x) > 0.9 && std::fabs(x) < 2.1;
    case double_stripe: return (y > 1.4 && y < 2.6) || (y > 3.7 && y < 4.9);
    case big_check: return (x < 0) != (y < 3.3);
    case big_v: return segment_distance(x, y, -3.6, 0, 0, 3.8) < 0.85 || segment_distance(x, y, 3.6, 0, 0, 3.8) < 0.85;
    case cross: return (x > -1.9 && x < -0.6) || (y > 2.3 && y < 3.6);
    case diagonal_half: return x + 0.9 * (y - 3.3) < 0;
    default: return false;
  }
}

// The keeper wears a jersey of his own: the second shirt colour with the
// first on the shoulders and the cuffs, so he stands apart from his side.
bool keeper_second_colour(const shirt_point& s) {
  if (s.sleeve != 0) return s.reach < 0.3 || s.reach > 0.9;
  return s.down > 0.2;
}

uint8_t entry_of(const figure::pixel& p, sheet_kind kind, int style) {
  using namespace body_entry;
  switch (p.m) {
    case material::none:
      if (p.outline) return outline;
      if (p.ground) return ground;
      if (p.ground_rim) return ground_night;
      return background;
    case material::shirt: {
      const bool second = kind == sheet_kind::keeper ? keeper_second_colour(p.shirt) : second_colour(style, p.shirt);
      return uint8_t((second ? shirt_2 : shirt_1) + p.shade);
    }
    case material::shorts: return uint8_t(shorts + p.shade);
    case material::socks: return uint8_t(socks + p.shade);
    case material::skin: return uint8_t(skin + std::min(p.shade, 2));
    case material::boot: return p.shade < 2 ? boot_light : boot_dark;
    case material::glove: return uint8_t(glove_light + std::min(p.shade, 2));
    case material::eye: return eye;
    default: return outline;
  }
}

struct sheet_cells {
  std::array<std::optional<model>, figure::sheet_columns * figure::sheet_rows> models;
  std::array<std::optional<cell_image>, figure::sheet_columns * figure::sheet_rows> images;
};

const sheet_cells& cells_of(sheet_kind kind) {
  static std::array<std::optional<sheet_cells>, 2> cache;
  std::optional<sheet_cells>& slot = cache[kind == sheet_kind::keeper ? 1 : 0];
  if (!slot) {
    slot.emplace();
    const figure::outfit o = kind == sheet_kind::keeper ? figure::outfit::keeper : figure::outfit::outfield;
    for (int row = 0; row < figure::sheet_rows; ++row) {
      for (int col = 0; col < figure::sheet_columns; ++col) {
        const std::optional<figure::pose> p = figure::body_pose(kind, row, col);
        if (!p) continue;
        const size_t at = size_t(row * figure::sheet_columns + col);
        slot->models[at] = figure::build(*p, o);
        slot->images[at] = figure::render(*slot->models[at], figure::cell_size, figure::cell_size,
                                          figure::feet_x, figure::feet_y);
      }
    }
  }
  return *slot;
}

// Sun and floodlights: a point at height z throws its shadow this far on
// the screen. The sun matches the ball's shadow (right by z/2, down by z/4).
constexpr double light_offsets[shadow_lights][2] = {{0.5, 0.25}, {-0.5, 0.25}, {0.5, -0.25}, {-0.5, -0.25}};

}  // namespace

indexed_image body_sheet(sheet_kind kind, int style) {
  indexed_image out;
  out.w = sheet_w;
  out.h = sheet_h;
  out.index.assign(size_t(sheet_w) * size_t(sheet_h), body_entry::background);
  out.palette = body_palette();
  const sheet_cells& cells = cells_of(kind);
  for (int row = 0; row < figure::sheet_rows; ++row) {
    for (int col = 0; col < figure::sheet_columns; ++col) {
      const std::optional<cell_image>& img = cells.images[size_t(row * figure::sheet_columns + col)];
      if (!img) continue;
      for (int y = 0; y < img->h; ++y)
        for (int x = 0; x < img->w; ++x)
          out.index[size_t(row * figure::cell_size + y) * size_t(sheet_w) + size_t(col * figure::cell_size + x)] =
              entry_of(img->at(x, y), kind, style);
    }
  }
  return out;
}

indexed_image shadow_sheet(sheet_kind kind, int light) {
  indexed_image out;
  out.w = sheet_w;
  out.h = sheet_h;
  out.index.assign(size_t(sheet_w) * size_t(sheet_h), 0);
  out.palette = {sprite_background, opaque(shadow_template)};
  const sheet_cells& cells = cells_of(kind);
  for (int row = 0; row < figure::sheet_rows; ++row) {
    for (int col = 0; col < figure::sheet_columns; ++col) {
      const std::optional<model>& m = cells.models[size_t(row * figure::sheet_columns + col)];
      if (!m) continue;
      const std::vector<uint8_t> s =
          figure::shadow(*m, figure::cell_size, figure::cell_size, figure::feet_x, figure::feet_y,
                         light_offsets[light][0], light_offsets[light][1]);
      for (int y = 0; y < figure::cell_size; ++y)
        for (int x = 0; x < figure::cell_size; ++x)
          out.index[size_t(row * figure::cell_size + y) * size_t(sheet_w) + size_t(col * figure::cell_size + x)] =
              s[size_t(y * figure::cell_size + x)];
    }
  }
  return out;
}

// The column of the keeper's own position in a cell, and how far to each
// side of it the body gathers the ball instead of deflecting it.
constexpr int keeper_centre_x = 24;
constexpr int gather_half_width = 3;
// The rows of the keeper running and standing, before the tackles and dives.
constexpr int upright_rows = 3;

std::vector<uint32_t> collision_sheet() {
  std::vector<uint32_t> out(size_t(collision_sheet_size) * size_t(collision_sheet_size), opaque(0));
  const sheet_cells& cells = cells_of(sheet_kind::keeper);
  constexpr int n = figure::cell_size;
  for (int row = 0; row < figure::sheet_rows; ++row) {
    for (int col = 0; col < figure::sheet_columns; ++col) {
      const std::optional<cell_image>& img = cells.images[size_t(row * figure::sheet_columns + col)];
      if (!img) continue;
      // Body and hands as the cell shows them, grown by the ball's radius so
      // that the drawn ball touches what it hits; the hands catch, and so
      // does the middle of an upright keeper's body, where he gathers a ball
      // struck straight at him or rolled to his feet (a diving body only
      // knocks it away); the band beyond the hands
      // parries, the rest of the body deflects.
      const bool upright = row < upright_rows;
      std::vector<int> kind(size_t(n * n), 0);  // 0 none, 1 body, 2 hands or middle
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          const figure::pixel& p = img->at(x, y);
          if (p.m == material::glove) kind[size_t(y * n + x)] = 2;
          else if (p.m != material::none) kind[size_t(y * n + x)] = upright && std::abs(x - keeper_centre_x) <= gather_half_width ? 2 : 1;
        }
      auto near = [&](int x, int y, int want, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy > reach * reach + reach) continue;
            const int qx = x + dx, qy = y + dy;
            if (qx < 0 || qy < 0 || qx >= n || qy >= n) continue;
            if (kind[size_t(qy * n + qx)] == want) return true;
          }
        return false;
      };
      // The game tests the ball a pixel and a half below the centre it
      // draws, so the contact map lies one pixel lower than the sprite.
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
          uint32_t c = 0;
          const int sy = y - 1;
          if (near(x, sy, 2, 2)) c = collision_catch;
          else if (near(x, sy, 2, 4)) c = collision_parry;
          else if (near(x, sy, 1, 1) || near(x, y, 1, 1)) c = collision_deflect;
          out[size_t(row * n + y) * size_t(collision_sheet_size) + size_t(col * n + x)] = opaque(c);
        }
      }
    }
  }
  return out;
}

}  // namespace datagen
