#include "render/depth_sort.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/globals.h"
#include "core/hair_map.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/image_helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "render/camera.h"
#include "render/render_globals.h"

namespace {

// ball.png: frames of 8 x 8 side by side; the hot spot is the ball's ground
// point three pixels in, five below its height.
constexpr int ball_cell = 8;
constexpr int ball_hot_x = 3;
constexpr double ball_hot_y = 5;
constexpr double ball_depth = 7;

// Body sheets: 50 x 50 cells, the feet at (24, 34).
constexpr int body_cell = 50;
constexpr int body_hot_x = 24;
constexpr int body_hot_y = 34;

// Hair sheets: 20 x 20 cells on a 21-pixel pitch.
constexpr int hair_cell = 20;
constexpr int hair_pitch = 21;

// The upper goal: piece A stands on the goal line (pitch row 278), piece B,
// the back of the net, 23 rows further up.
struct goal_piece {
  TImage* image;
  int x, y;  // pitch-image pixels of the top-left corner
  int depth;
  int width, height;
};
const goal_piece goal_pieces[] = {
    {&img_goal_top_a, 774, 228, 50, 146, 52},
    {&img_goal_top_b, 778, 246, 9, 138, 11},
};

// The corner flags at world (+-510, +-640), hot spot (18, 28).
constexpr int flag_x = 510;
constexpr int flag_y = 640;
constexpr int flag_hot_x = 18;
constexpr int flag_hot_y = 28;
constexpr int flag_cell_w = 36;
constexpr int flag_cell_h = 30;
constexpr int flag_slowest_shift = 4;
constexpr int strongest_wind = 2;

// coach.png: 29 x 29 cells, hot spot (13, 25).
constexpr int coach_cell = 29;
constexpr int coach_hot_x = 13;
constexpr int coach_hot_y = 25;

// The next entry of the list, or none when the list is full.
t_zeta* next_entry(int& filled) {
  if (filled >= zeta_size || filled >= zeta_max_size) return nullptr;
  return vzeta[std::size_t(filled++)].get();
}

void put(int& filled, float x, float y, int depth, const TImage& image, const TImage& overlay, int keeper, int col,
         int row, int width, int height) {
  t_zeta* e = next_entry(filled);
  if (!e) return;
  e->x = x;
  e->y = y;
  e->depth = depth;
  e->image = image;
  e->overlay = overlay;
  e->keeper = keeper;
  e->sprite_col = col;
  e->sprite_row = row;
  e->sprite_width = width;
  e->sprite_height = height;
}

float sort_key(const t_zeta& e) { return e.y + float(e.depth); }

void draw_hair(const t_zeta& e) {
  const int column = e.sprite_col + body_sheet_facings * e.keeper;
  if (column < 0 || column >= body_sheet_columns || e.sprite_row < 0 || e.sprite_row >= body_sheet_rows) return;
  const auto& place = hair_map[std::size_t(column)][std::size_t(e.sprite_row)];
  const int hx = place[2];
  const int hy = place[3];
  if (hx == 0 && hy == 0) return;
  draw_image_rect(e.overlay, trunc_int(double(e.x) + hx), trunc_int(double(e.y) + hy), hair_pitch * place[0],
                  hair_pitch * place[1], hair_cell, hair_cell, 0);
}

}  // namespace

int flag_frame(int ring_index) {
  const int strength = wind->strength;
  if (strength <= 0) return 0;
  const int shift = flag_slowest_shift - std::min(strength, strongest_wind);
  return ((ring_index >> shift) % 2) + 1 + 2 * wind->direction;
}

void fill_zvector() {
  const int limit = std::min(zeta_size, zeta_max_size);
  for (int i = 0; i < limit; ++i) {
    if (!vzeta[std::size_t(i)]) vzeta[std::size_t(i)] = std::make_shared<t_zeta>();
    vzeta[std::size_t(i)]->image.reset();
    vzeta[std::size_t(i)]->overlay.reset();
  }
  const std::size_t f = std::size_t(frame);
  const int camx = vcamera_x[f];
  const int camy = vcamera_y[f];
  int filled = 0;

  const double bz = vball_z[f];
  put(filled, float(drawx(vball_x[f], ball_hot_x)), float(drawy(vball_y[f], trunc_int(bz + ball_hot_y))),
      trunc_int(bz + ball_depth), img_ball, nullptr, 0, vball_f[f], 0, ball_cell, ball_cell);

  const int last = used_slots();
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= last && slot < player_slots; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who || slot >= replay_slots) continue;
      const auto& r = vplayer[std::size_t(side)][f][std::size_t(slot)];
      if (!r) continue;
      put(filled, float(drawx(r->x, body_hot_x)), float(drawy(r->y, body_hot_y)), body_hot_y, who->img_body,
          who->img_hair, who->role == 0 ? 1 : 0, r->sprite_col, r->sprite_row, body_cell, body_cell);
    }
  }

  for (const goal_piece& g : goal_pieces) {
    put(filled, float(g.x - camx), float(g.y - camy), g.depth, *g.image, nullptr, 0, 0, 0, g.width, g.height);
  }

  const int flag = flag_frame(frame);
  for (int i : {-1, 1}) {
    for (int j : {-1, 1}) {
      put(filled, float(drawx(float(flag_x * i), flag_hot_x)), float(drawy(float(flag_y * j), flag_hot_y)),
          flag_hot_y, img_flagpost, nullptr, 0, flag, 0, flag_cell_w, flag_cell_h);
    }
  }

  for (const auto& c : coach) {
    if (!c) continue;
    put(filled, float(drawx(float(c->x), coach_hot_x)), float(drawy(float(c->y), coach_hot_y)), coach_hot_y,
        c->image, nullptr, 0, c->sprite_col, c->sprite_row, coach_cell, coach_cell);
  }
}

// A bubble sort: the list changes little from one frame to the next, so one
// or two passes settle it, and only a strictly smaller key moves forward.
int order_zvector() {
  const int n = std::min(zeta_size, zeta_max_size);
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 0; i + 1 < n; ++i) {
      auto& a = vzeta[std::size_t(i)];
      auto& b = vzeta[std::size_t(i + 1)];
      if (!a || !b) continue;
      if (sort_key(*b) < sort_key(*a)) {
        std::swap(a, b);
        exchanged = true;
      }
    }
  }
  return 0;
}

void draw_zvector() {
  const int n = std::min(zeta_size, zeta_max_size);
  for (int i = 0; i < n; ++i) {
    const auto& e = vzeta[std::size_t(i)];
    if (!e || !e->image) continue;
    draw_image_rect(e->image, trunc_int(e->x), trunc_int(e->y), e->sprite_col * e->sprite_width,
                    e->sprite_row * e->sprite_height, e->sprite_width, e->sprite_height, 0);
    if (e->overlay) draw_hair(*e);
  }
}
