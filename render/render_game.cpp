#include "render/render_game.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "match/match_globals.h"
#include "menus/match_conditions.h"
#include "platform/core/list.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "render/camera.h"
#include "render/depth_sort.h"
#include "render/indicators.h"
#include "render/overlays.h"
#include "render/render_globals.h"
#include "render/rosters.h"
#include "render/statistics_table.h"
#include "render/weather.h"

namespace {

constexpr int still_view_pause_ms = 8;
constexpr float shadow_alpha = 0.7f;

// ball.png: the shadow cell lies 32 px into the image, right of the four
// ball frames.
constexpr int ball_cell = 8;
constexpr int ball_shadow_sx = 32;
constexpr double ball_shadow_hot_x = 2;
constexpr double ball_shadow_hot_y = 3;
constexpr int ball_hot_x = 3;
constexpr double ball_hot_y = 5;

// Body and shadow sheets: 50 x 50 cells, the feet at (24, 34).
constexpr int body_cell = 50;
constexpr int body_hot_x = 24;
constexpr int body_hot_y = 34;

// The front of the lower goal, in pitch-image pixels.
constexpr int lower_goal_x = 774;
constexpr int lower_goal_y = 1522;

// The crossbar: 33 high, its posts at about world x -73 and +73, on the goal
// lines at y -640 and +640; its strip on the screen is 3 px high and lies 36
// px above the goal line.
constexpr double crossbar_height = 33;
constexpr int crossbar_left = -73;
constexpr int crossbar_right = 73;
constexpr int crossbar_shadow_reach = -81;  // a shadow left of this misses the bar
constexpr int goal_line_y = 640;
constexpr int crossbar_strip_rise = 36;
constexpr int crossbar_strip_height = 3;

// The net's envelope behind the lower goal line: a ball closer than this to
// the top of the bar, with its distance behind the line stretched by 1.5, is
// inside the net and stays under the goal front.
constexpr double net_depth_stretch = 1.5;

// The objects that stand behind each goal line: world x -92 and 92, their row
// 40 on y -684 and 684.
constexpr int jumper_x = 92;
constexpr int jumper_y = 684;
constexpr int jumper_hot_y = 40;

// The camera has come to rest, a 4-byte constant.
constexpr float camera_at_rest = 0.000002f;
constexpr int white = 0xFFFFFF;

// Step 3: the crowd of this match's size, in list order, not depth-sorted.
void draw_crowd(int camx, int camy) {
  if (!crowd_list) return;
  for (const auto& c : *crowd_list) {
    if (!c || c->level > crowd_limit || c->image < 0 || c->image >= crowd_sprites) continue;
    DrawImage(img_crowd[std::size_t(c->image)], float(c->x - camx), float(c->y - camy));
  }
}

// Steps 4 to 7: the ball's shadow, then every figure's, at alpha 0.7; four
// under every player at night (the sun's and three floodlights').
void draw_shadows(float bx, float by, double bz) {
  SetBlend(ALPHABLEND);
  SetAlpha(shadow_alpha);
  draw_image_rect(img_ball, drawx(bx, trunc_int(ball_shadow_hot_x - bz / 2)),
                  drawy(by, trunc_int(ball_shadow_hot_y - bz / 4)), ball_shadow_sx, 0, ball_cell, ball_cell, 0);
  const int sheets = match_settings->time == time_night ? shadow_sheets : 1;
  const std::size_t f = std::size_t(frame);
  const int last = std::min(used_slots(), replay_slots - 1);
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= last; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      const auto& r = vplayer[std::size_t(side)][f][std::size_t(slot)];
      if (!who || !r) continue;
      const auto& kind = who->role == 0 ? img_keeper_shadows : img_player_shadows;
      const int x = drawx(r->x, body_hot_x);
      const int y = drawy(r->y, body_hot_y);
      for (int sheet = 0; sheet < sheets; ++sheet) {
        draw_image_rect(kind[std::size_t(sheet)], x, y, body_cell * r->sprite_col, body_cell * r->sprite_row,
                        body_cell, body_cell, 0);
      }
    }
  }
  SetBlend(MASKBLEND);
  SetAlpha(1.0f);
}

// Step 10: the part of the ball's shadow that falls on the crossbar of the
// goal at the end of the ball's half, through a 3-pixel viewport.
void draw_crossbar_shadow(float bx, float by, double bz) {
  if (!(bz > crossbar_height)) return;
  const int ix = trunc_int((double(bx) - ball_shadow_hot_x) + (bz - crossbar_height) / 2);
  const int iy = trunc_int(((double(by) - ball_shadow_hot_y) + (bz - crossbar_height) / 4) - crossbar_height);
  if (ix < crossbar_shadow_reach || ix > crossbar_right) return;
  int vx = 0;
  int vy = 0;
  int vw = 0;
  int vh = 0;
  GetViewport(vx, vy, vw, vh);
  const double end = Sgn(double(by));
  SetViewport(drawx(float(std::max(crossbar_left, ix)), 0), drawy(float(end * goal_line_y), crossbar_strip_rise),
              std::min(ball_cell, crossbar_right - ix), crossbar_strip_height);
  DrawImage(img_ball, float(drawx(float(ix - ball_shadow_sx), 0)), float(drawy(float(iy), 0)));
  SetViewport(vx, vy, vw, vh);
}

// Step 11: a ball beyond the lower goal line and outside the net's envelope
// shows over the goal front, where the figure list drew it.
void draw_ball_over_lower_goal(float bx, float by, double bz, int bf) {
  if (!(by > goal_line_y)) return;
  const double behind = net_depth_stretch * (double(by) - goal_line_y);
  if (!(std::sqrt(behind * behind + bz * bz) > crossbar_height)) return;
  draw_image_rect(img_ball, drawx(bx, ball_hot_x), drawy(by, trunc_int(bz + ball_hot_y)), ball_cell * bf, 0,
                  ball_cell, ball_cell, 0);
}

// Step 12: each pair of objects behind a goal line is drawn over the figures
// only while the ball is further up the screen than the pair.
void draw_objects_behind_goal_lines(float by) {
  for (int end : {-1, 1}) {
    if (!(by < float(end * jumper_y))) continue;
    for (int side : {-1, 1}) {
      DrawImage(img_jumper, float(drawx(float(side * jumper_x), 0)), float(drawy(float(end * jumper_y), jumper_hot_y)));
    }
  }
}

// Steps 1 to 12: the pitch and everything on it, in the frame's grey level.
void draw_pitch_and_figures(int brightness) {
  const std::size_t f = std::size_t(frame);
  const int camx = vcamera_x[f];
  const int camy = vcamera_y[f];
  const float bx = vball_x[f];
  const float by = vball_y[f];
  const double bz = vball_z[f];
  SetColor(brightness, brightness, brightness);
  draw_image_rect(img_pitch, 0, 0, camx, camy, screen_w, screen_h, 0);
  draw_crowd(camx, camy);
  draw_shadows(bx, by, bz);
  draw_zvector();
  DrawImage(img_goal_btm, float(lower_goal_x - camx), float(lower_goal_y - camy));
  draw_crossbar_shadow(bx, by, bz);
  draw_ball_over_lower_goal(bx, by, bz, vball_f[f]);
  draw_objects_behind_goal_lines(by);
}

// Steps 15 to 20: what is laid over the picture; live play only but for the
// indicators, which show the replay sign.
void draw_overlays(int replay, int brightness) {
  const int phase = match_status->phase;
  const int half = match_status->half;
  for (int side = 0; side < side_count; ++side) {
    if (contr[std::size_t(side)] > 0 && replay == 0) draw_number(side, contr[std::size_t(side)]);
  }
  draw_indicators(replay);
  if (replay == 0 && half != 0 && phase != phase_in_play && phase != phase_goal && phase != phase_walk_on) {
    draw_score_board(brightness);
  }
  draw_message();
  if (half == 0 && (phase == phase_half_time || phase == phase_full_time) && replay == 0 &&
      hypo(camera->vx, camera->vy) < double(camera_at_rest)) {
    set_color(white);
    draw_statistics(brightness);
  }
  if (phase == phase_walk_on && replay == 0) draw_rosters(brightness);
}

}  // namespace

int render_game(int replay, int brightness, int flip) {
  // The sprite list is read by nothing but the drawing of the figures, and it
  // is built afresh each frame: a frame without pixels needs none.
  if (render_pixels != 0) {
    fill_zvector();
    order_zvector();
    draw_pitch_and_figures(brightness);
  }
  if (debug != 0) flushmem();
  if (render_pixels != 0) {
    draw_weather();
    draw_overlays(replay, brightness);
  }
  expire_message();
  flushmem();
  if (flip != 0) Flip(-1);
  if (vcamera_x[std::size_t(oldframe)] == vcamera_x[std::size_t(frame)] &&
      vcamera_y[std::size_t(oldframe)] == vcamera_y[std::size_t(frame)]) {
    Delay(still_view_pause_ms);
  }
  return 0;
}
