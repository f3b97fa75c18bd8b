/*
 * Builds one match picture on a single canvas by painting from back to front, so whatever is drawn
 * later covers what is already there. draw_scene crops the recoloured stadium to the camera
 * window, lays the shadows, then gathers ball, players, upper goal, flags and coaches into a list
 * of items sorted by depth. The lower goal's front and the weather come after the sorted list and
 * so lie over all of it. Items hold bare pointers to images owned by draw_scene, which must stay
 * alive and unmoved until the list is drawn.
 */
#include "datagen/contact_scene.h"

#include <algorithm>
#include <cmath>

#include "core/builtin_tables.h"
#include "core/hair_map.h"
#include "datagen/kit_styles.h"
#include "datagen/match_objects.h"
#include "datagen/match_stadium.h"

namespace datagen {

namespace {

// Compared with alpha stripped: draw_rect skips a pixel of this colour even when it is opaque.
constexpr uint32_t clear_mask = 0x00F700;

// Mixes channel by channel and rounds to nearest: 100 under 200 at alpha 0.7 gives 30 + 140 = 170.
// The source's own alpha byte is ignored, so the caller must fold it into alpha beforehand; the
// result is opaque.
uint32_t blend(uint32_t dst, uint32_t src, double alpha) {
  auto ch = [&](int s) {
    const double v = double((dst >> s) & 0xFF) * (1 - alpha) + double((src >> s) & 0xFF) * alpha;
    return uint32_t(std::clamp(int(v + 0.5), 0, 255)) << s;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// Mask blending: a pixel shows when its alpha is at least a half.
void draw_rect(Canvas& dst, const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = src.get(sx + x, sy + y);
      if ((p >> 24) >= 128 && (p & 0xFFFFFFu) != clear_mask) dst.set(dx + x, dy + y, p | 0xFF000000u);
    }
}

constexpr double shadow_alpha = 0.7;  // as the match lays shadows

// Alpha blending at the given alpha times each pixel's own, as the match
// lays shadows and weather.
void blend_rect(Canvas& dst, const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, double alpha) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = src.get(sx + x, sy + y);
      const double a = double(p >> 24) / 255.0 * alpha;
      // The target is read as well as written, so positions outside the canvas are dropped before
      // the read.
      if (a > 0 && dst.inside(dx + x, dy + y)) dst.set(dx + x, dy + y, blend(dst.get(dx + x, dy + y), p, a));
    }
}

// One drawable of the depth list: a source rectangle, its place on the canvas and the row it sorts
// by. A null hair ends the drawing after the image; keeper, column and row serve just the hair
// lookup.
struct item {
  double key;
  int order;
  const Canvas* image;
  const Canvas* hair = nullptr;
  int x, y, sx, sy, w, h;
  bool keeper = false;
  int column = 0, row = 0;
};

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3, and positions mirrored about the
// centre spot stay mirrored.
int f2int(double v) { return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

// Rain and snow over the picture: drops scattered over tiles of 256 x 512
// pitch pixels that repeat over the whole ground, drawn at the match's
// transparency (the drops' places are this sheet's own, the look the
// match's: rain cells by the drop's phase, snowflakes swaying).
void draw_weather(Canvas& c, const path& images, const scene& s) {
  if ((s.weather != 1 && s.weather != 2) || s.strength <= 0) return;
  constexpr int tile_w = 256, tile_h = 512;
  const bool rain = s.weather == 1;
  const Canvas cells = load_png(images / (rain ? "rain.png" : "snow.png"));
  const int cell = rain ? 30 : 3;
  const double alpha = rain ? 0.6 : 0.7;
  // The seed is fixed, so the same scene gives the same drops on each run. Adding or removing a
  // call of next shifts the places of all later drops.
  uint32_t state = 0x5EEDu;
  auto next = [&state](int n) {
    state = state * 1664525u + 1013904223u;
    return int((state >> 8) % uint32_t(n));
  };
  const int drops = (rain ? 40 : 30) * s.strength;
  for (int d = 1; d <= drops; ++d) {
    const int x0 = next(tile_w), y0 = next(tile_h), phase = (next(tile_h) + s.frame) % tile_h;
    int k = d % 3;
    if (rain) {
      // With 512 phases, rain is hidden up to 153; then 154 to 170 show cell 0, 171 to 341 cell 1,
      // 342 to 460 cell 2, and later phases cell 3. Snow keeps the cell chosen from the drop's
      // number.
      if (phase <= int(0.3 * tile_h)) continue;
      k = phase > int(0.9 * tile_h) ? 3 : 3 * phase / tile_h;
    }
    // Rain drifts left one pixel per 12 frames. A snowflake swings up to 30 pixels to either side
    // from its own random start angle, one swing taking 3072 frames.
    const double sway = rain ? -s.frame / 12.0 : 30.0 * std::sin((s.frame * 360.0 / 3072 + next(360)) * 3.14159265358979 / 180);
    const int fall = (rain ? 4 : 2) * (s.frame / 12);
    // The repeats start one tile before the ground's origin, so drops are also there when the
    // camera window begins at a negative position.
    for (int tx = -1; tx <= 7; ++tx)
      for (int ty = -1; ty <= 4; ++ty) {
        // The remainder is taken twice because % keeps the sign in C++: x0 10 with sway -50 gives
        // -40, which becomes 216 within the tile.
        const int px = ((x0 + int(sway)) % tile_w + tile_w) % tile_w + tile_w * tx - s.camx;
        const int py = (y0 + fall) % tile_h + tile_h * ty - s.camy;
        blend_rect(c, cells, cell * k, 0, cell, cell, px, py, alpha);
      }
  }
}

}  // namespace

// The pitch, the light and each player's style, skin and hair colour index tables directly, so
// they must be valid indexes; light runs from 0 to 2.
Canvas draw_scene(const path& game_dir, const scene& s) {
  static const char* lights[] = {"_sunny", "_cloudy", "_night"};
  const bool night = s.light == 2;
  const uint32_t* pc = grass_table_colours[s.pitch];
  const uint32_t ground = night ? pc[0] : pc[1];
  const std::string pal = std::string(pitch_names[size_t(s.pitch)]) + lights[s.light];
  const Canvas stadium = stadium_under(game_dir, pal, s.crowd_limit, kit_map(s.crowd_kit));
  Canvas c = crop(stadium, s.camx, s.camy, s.w, s.h);
  // World to canvas: the rounded world position is moved to the stadium's centre, then the camera
  // corner and the image's anchor offset are taken off. Rounding before the subtraction keeps
  // figures steady against the ground as the camera moves.
  auto dx = [&](double wx, int offset) { return f2int(wx) + centre_px - s.camx - offset; };
  auto dy = [&](double wy, int offset) { return f2int(wy) + centre_py - s.camy - offset; };

  // The ball, its ground colours swapped.
  const path images = game_dir / "images";
  const bool snow = s.pitch == 7 || s.pitch == 8;
  const Canvas ball = recolour(load_png(images / (snow ? "ballsnow.png" : "ball.png")),
                               {{ball_shadow_rim, pc[0]}, {ball_shadow_core, night ? pc[0] : pc[1]}});
  // Height moves the shadow right by about half and down by about a quarter of itself. At ball_z 9
  // the offsets 2 and 3 become -2 and 0, so it lies 4 pixels right and 3 down from its place at
  // rest.
  blend_rect(c, ball, 32, 0, 8, 8, dx(s.ball_x, int(2 - s.ball_z / 2)), dy(s.ball_y, int(3 - s.ball_z / 4)), shadow_alpha);

  // Figure sheets per player, recoloured as the match does.
  std::vector<Canvas> bodies, hairs;
  bodies.reserve(s.players.size());
  hairs.reserve(s.players.size());
  for (const scene_player& p : s.players) {
    colour_map m = kit_map(p.kit);
    for (int k = 0; k < 3; ++k) m[skin_templates[k]] = uint32_t(skin_color_table[size_t(p.skin)][size_t(k)]);
    m[ground_template] = ground;
    // By day the value 0 makes recolour clear these pixels; by night they take a ground colour.
    m[ground_night_template] = night ? pc[0] : 0;
    const std::string sheet = p.keeper ? "keeper" : kit_style_names[size_t(p.style)];
    bodies.push_back(recolour(load_png(images / "player" / (sheet + ".png")), m));
    colour_map h;
    for (int k = 0; k < 3; ++k) h[hair_templates[k]] = uint32_t(hair_color_table[size_t(p.hair_colour)][size_t(k)]);
    // This hair code takes two shades from a row chosen by hair colour and skin together. The
    // third template is dropped from the map, so its pixels keep the colour they have in the
    // sheet.
    if (p.hair_code == 201) {
      const int r = shaved_row_table[size_t(p.hair_colour)][size_t(p.skin)];
      h[hair_templates[0]] = uint32_t(shaved_color_table[size_t(r)][0]);
      h[hair_templates[1]] = uint32_t(shaved_color_table[size_t(r)][1]);
      h.erase(hair_templates[2]);
    }
    hairs.push_back(recolour(load_png(images / "player/hair" / (std::to_string(p.hair_code) + ".png")), h));
  }
  std::vector<Canvas> shadows;  // player, keeper for each light in use
  const colour_map shadow_colour{{shadow_template, ground}};
  // At night there are four shadow pairs, otherwise one. Player sheets sit at even places and the
  // keeper's follows at the odd one, which the loop below relies on. All shadows are laid before
  // any figure, so none darkens a player.
  for (int i = 0; i < (night ? 4 : 1); ++i) {
    shadows.push_back(recolour(load_png(images / "player/shadows" / ("player_" + std::to_string(i) + ".png")), shadow_colour));
    shadows.push_back(recolour(load_png(images / "player/shadows" / ("keeper_" + std::to_string(i) + ".png")), shadow_colour));
  }
  for (const scene_player& p : s.players)
    for (size_t i = 0; i < shadows.size(); i += 2)
      blend_rect(c, shadows[i + (p.keeper ? 1 : 0)], 50 * p.column, 50 * p.row, 50, 50, dx(p.x, 24), dy(p.y, 34), shadow_alpha);

  // The depth-sorted figures.
  const Canvas goal_a = load_png(images / "goal-top-a.png");
  const Canvas goal_b = load_png(images / "goal-top-b.png");
  const Canvas flag = load_png(images / "flagpost.png");
  std::vector<Canvas> coaches;
  for (const Kit& k : s.coach_kits) coaches.push_back(recolour(load_png(images / "coach.png"), kit_map(k)));
  std::vector<item> list;
  int order = 0;
  {
    const int x = dx(s.ball_x, 3), y = dy(s.ball_y, int(s.ball_z + 5));
    // The key adds back the height that y took off, so a high ball keeps its depth: at ball_z 9, y
    // is 14 above the ground row and the key 16 below that, 2 past the row. The ball therefore
    // covers a player standing on the same row.
    list.push_back({double(y + int(s.ball_z + 7)), order++, &ball, nullptr, x, y, 8 * s.ball_frame, 0, 8, 8});
  }
  for (size_t i = 0; i < s.players.size(); ++i) {
    const scene_player& p = s.players[i];
    const int x = dx(p.x, 24), y = dy(p.y, 34);
    // Adding 34 undoes the anchor offset, so players sort by the row of their ground position and
    // not by the top of their cell. The vectors of bodies and hairs no longer grow here, so the
    // pointers stay good.
    list.push_back({double(y + 34), order++, &bodies[i], &hairs[i], x, y, 50 * p.column, 50 * p.row, 50, 50, p.keeper,
                    p.column, p.row});
  }
  // The goal pieces have fixed stadium positions. This one sorts at stadium row 278, so figures on
  // smaller rows are drawn before it and end up behind it.
  list.push_back({double(228 - s.camy + 50), order++, &goal_a, nullptr, 774 - s.camx, 228 - s.camy, 0, 0, 146, 52});
  list.push_back({double(246 - s.camy + 9), order++, &goal_b, nullptr, 778 - s.camx, 246 - s.camy, 0, 0, 138, 11});
  for (int i : {-1, 1})
    for (int j : {-1, 1}) {
      const int x = dx(510 * i, 18), y = dy(640 * j, 28);
      list.push_back({double(y + 28), order++, &flag, nullptr, x, y, 36 * s.flag_frame, 0, 36, 30});
    }
  const int coach_y[2] = {-166, 70};
  for (int k = 0; k < 2; ++k) {
    const int x = dx(-546, 13), y = dy(coach_y[k], 25);
    list.push_back({double(y + 25), order++, &coaches[size_t(k)], nullptr, x, y, 0, 0, 29, 29});
  }
  // Stable, so items with equal keys keep the order in which they were pushed.
  std::stable_sort(list.begin(), list.end(), [](const item& a, const item& b) { return a.key < b.key; });
  for (const item& it : list) {
    draw_rect(c, *it.image, it.sx, it.sy, it.w, it.h, it.x, it.y);
    if (!it.hair) continue;
    // The hair map is a flat table of records, found by body row and column, with keeper poses 8
    // columns further on. A record gives the hair cell and its offset within the body cell.
    const int at = (it.row * body_sheet_columns + it.column + (it.keeper ? 8 : 0)) * hair_map_fields;
    const int hc = hair_map_table[size_t(at)], hr = hair_map_table[size_t(at + 1)];
    const int hx = hair_map_table[size_t(at + 2)], hy = hair_map_table[size_t(at + 3)];
    // An offset of 0, 0 marks a pose without hair. Hair cells are 20 pixels wide and high but lie
    // 21 apart, so the spare line between them must not be copied.
    if (hx != 0 || hy != 0) draw_rect(c, *it.hair, 21 * hc, 21 * hr, 20, 20, it.x + hx, it.y + hy);
  }
  const Canvas goal_btm = load_png(images / "goal-btm.png");
  draw_rect(c, goal_btm, 0, 0, goal_btm.w, goal_btm.h, 774 - s.camx, 1522 - s.camy);
  draw_weather(c, images, s);
  return c;
}

}  // namespace datagen
