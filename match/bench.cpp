#include "match/bench.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

#include "core/flags.h"
#include "core/globals.h"
#include "core/input/input.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/tactics_file.h"
#include "core/toolkit/helpers.h"
#include "core/types.h"
#include "match/ball_physics.h"
#include "match/bench_panels.h"
#include "match/bench_places.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/replay_ring.h"
#include "match/stopped_play.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "render/camera.h"
#include "render/function_keys.h"
#include "render/render_game.h"
#include "render/render_globals.h"

namespace {

constexpr int full_brightness = 255;

// The view centre of the bench visit: in front of the benches, a little
// further in on wider displays.
constexpr int bench_view_base_x = -650;
constexpr float bench_view_share_x = 0.45f;
constexpr int bench_view_y = -20;
// The pan to the bench ends within 10 units of its view, the pan back within
// 1 unit of the view the bench was opened from.
constexpr double at_the_bench = 10.0;
constexpr double back_in_view = 1.0;
// The view pans at speed 1 across and along the pitch while the panels are
// open, and faster along it on the way there and back.
constexpr int pan_speed = 1;
constexpr int fast_pan_speed = 2;

// The coach's gestures, in sub-steps.
constexpr int picked_gesture = 250;
constexpr int changed_gesture = 500;

enum panel_kind { bench_panel = 0, formation_panel = 1, tactics_panel = 2 };
constexpr int formation_rows = 11;

struct view {
  int x = 0;
  int y = 0;
};

// What one visit keeps while the panels are open.
struct visit {
  int side = 0;
  int panel = bench_panel;
  int cursor = 0;
  int mark = 0;
  int waiting = 0;  // slot of the substitute on his way to the waiting spot
  int choice = 0;
  bool closing = false;
};

int bench_entries() { return match_settings->bench_size; }

std::shared_ptr<t_player>& in_slot(int side, int slot) { return player[std::size_t(side)][std::size_t(slot)]; }

int row_slot(int side, int row) {
  return tactics_list[std::size_t(team[std::size_t(side)]->tactics)][std::size_t(row)];
}

void gesture(int side, int state, int sub_steps) {
  t_coach& c = *coach[std::size_t(side)];
  c.state = state;
  c.timer = sub_steps;
}

// The two players change slots, and each slot keeps its target: they run to
// each other's places.
void exchange(int side, int a, int b) {
  auto& pa = in_slot(side, a);
  auto& pb = in_slot(side, b);
  if (!pa || !pb) return;
  std::swap(pa, pb);
  std::swap(pa->target_x, pb->target_x);
  std::swap(pa->target_y, pb->target_y);
}

// The substitute on his way on goes back to stand at his seat, and the bench
// cursor is put on his entry.
void send_back_the_waiting(visit& v) {
  if (v.waiting == 0) return;
  const int entry = v.waiting - starters;
  if (const auto& who = in_slot(v.side, v.waiting)) {
    who->anim_state = anim_bench;
    who->target_x = float(standing_substitute_x);
    who->target_y = float(bench_place_y(v.side, entry));
  }
  v.cursor = entry;
  v.waiting = 0;
}

void bench_step(visit& v, int step) {
  const int n = bench_entries();
  if (team[std::size_t(v.side)]->substitutions_made < match_settings->substitutions) {
    v.cursor = rotate(v.cursor, 0, n, step);
  }
  for (int i = 1; i <= n; ++i) {
    const auto& who = in_slot(v.side, starters + i);
    if (who && who->anim_state == anim_bench) who->x = who->target_x = float(bench_x);
  }
  if (v.cursor == 0) return;
  const auto& picked = in_slot(v.side, starters + v.cursor);
  if (picked && picked->anim_state == anim_bench) {
    picked->x = picked->target_x = float(standing_substitute_x);
    gesture(v.side, coach_picked_substitute, picked_gesture);
  }
}

void bench_confirm(visit& v) {
  if (v.cursor == 0) {
    v.panel = formation_panel;
    return;
  }
  const int slot = starters + v.cursor;
  const auto& who = in_slot(v.side, slot);
  if (v.waiting != 0 || !who || who->anim_state == anim_leaving) return;
  who->target_x = float(standing_substitute_x);
  who->target_y = float(waiting_spot_y(v.side));
  who->anim_state = anim_normal;
  v.waiting = slot;
  v.panel = formation_panel;
  v.cursor = easy_subs(v.side, who->role);
}

void formation_confirm(visit& v) {
  if (v.cursor == 0) {
    v.panel = tactics_panel;
    v.choice = team[std::size_t(v.side)]->tactics;
    v.mark = 0;
    send_back_the_waiting(v);
    return;
  }
  const int r = v.cursor;
  if (r == v.mark) {
    v.mark = 0;
  } else if (v.mark == 0 && v.waiting == 0) {
    v.mark = r;
  } else if (v.waiting != 0) {
    const int a = row_slot(v.side, r);
    if (const auto& off = in_slot(v.side, a)) off->anim_state = anim_leaving;
    team[std::size_t(v.side)]->substitutions_made += 1;
    gesture(v.side, coach_substituted, changed_gesture);
    exchange(v.side, a, v.waiting);
    v.waiting = 0;
  } else {
    gesture(v.side, coach_changed_places, changed_gesture);
    exchange(v.side, row_slot(v.side, r), row_slot(v.side, v.mark));
    v.mark = 0;
  }
}

void tactics_confirm(visit& v) {
  t_team& t = *team[std::size_t(v.side)];
  if (v.choice != t.tactics) {
    gesture(v.side, coach_changed_places, changed_gesture);
    t.tactics = v.choice;
    load_tactics(v.side);
  }
  v.panel = bench_panel;
}

void on_step(visit& v, int step) {
  switch (v.panel) {
    case bench_panel:
      bench_step(v, step);
      break;
    case formation_panel:
      v.cursor = rotate(v.cursor, 0, formation_rows, step);
      break;
    default:
      v.choice = (v.choice + tactic_count + step) % tactic_count;
      break;
  }
}

void on_confirm(visit& v) {
  switch (v.panel) {
    case bench_panel:
      bench_confirm(v);
      break;
    case formation_panel:
      formation_confirm(v);
      break;
    default:
      tactics_confirm(v);
      break;
  }
}

void on_leave(visit& v) {
  switch (v.panel) {
    case bench_panel:
      v.closing = true;
      break;
    case formation_panel:
      v.panel = bench_panel;
      v.cursor = 0;
      v.mark = 0;
      send_back_the_waiting(v);
      break;
    default:
      v.panel = bench_panel;
      break;
  }
}

// The three edges of this tick, in this order: a push up or down just let go
// (x, y and fire1 hold the read before this tick's), fire 1 let go, and a new
// push left or right. Holding a direction never repeats.
void panel_input(visit& v) {
  const t_input& in = *p[std::size_t(v.side)];
  if (in.y != 0 && in.raw_y == 0) on_step(v, in.y);
  if (in.fire1 != 0 && in.raw_fire1 == 0) on_confirm(v);
  if (in.raw_x != 0 && in.x == 0) on_leave(v);
}

// One sub-step on the bench: the ball and every figure go on, the entry at
// frame is overwritten rather than a new one begun, so the replay keeps
// nothing of the visit.
void bench_sub_step(bool coaches, const camera_call& x, const camera_call& y) {
  update_ball();
  in_field_keep();
  update_players(1);
  if (coaches) {
    for (const auto& c : coach) {
      if (c) c->update();
    }
  }
  update_ball_vectors();
  update_team_vectors();
  vcamera_x[std::size_t(frame)] = trunc_int(double(camerax(x.mode, x.speed, x.target, x.restricted)));
  vcamera_y[std::size_t(frame)] = trunc_int(double(cameray(y.mode, y.speed, y.target)));
  sub_step_recorded();
}

// The ticks of one pass; false when Esc stopped them.
bool bench_ticks(const std::function<bool()>& head, bool coaches, const camera_call& x, const camera_call& y) {
  frames = WaitTimer(timer);
  const int ticks = frames;
  for (int tick = 0; tick < ticks; ++tick) {
    if (!head()) return false;
    for (int step = 0; step < sub_steps_per_tick; ++step) bench_sub_step(coaches, x, y);
  }
  return true;
}

// The view's left and top edges that centre it on the world point, as far as
// the pitch image lets the view go: a display too wide to centre the bench
// view (1600 and 1680 px) then still ends its pan at the image's edge.
double edge_x_for(int x) {
  return std::clamp(x + centre_spot_x - screen_w / 2, 0, std::max(0, pitch_image_width - screen_w));
}
double edge_y_for(int y) {
  return std::clamp(y + centre_spot_y - screen_h / 2, 0, std::max(0, pitch_image_height - screen_h));
}

double distance_from(const view& v) {
  return hypo(trunc_int(double(camera->x) - edge_x_for(v.x)), trunc_int(double(camera->y) - edge_y_for(v.y)));
}

// Passes under the bare head, drawn and presented, until the first one after
// which the view is nearer to the target than within; false on Esc.
bool pan_to(const view& target, bool coaches, double within) {
  const camera_call x{camera_pan, pan_speed, target.x, 0};
  const camera_call y{camera_pan, fast_pan_speed, target.y, 0};
  const auto head = [] { return run_tick_head(bare_head()); };
  do {
    if (!bench_ticks(head, coaches, x, y)) return false;
    render_game(0, full_brightness, 1);
  } while (!(distance_from(target) < within));
  return true;
}

void draw_panel(const visit& v) {
  switch (v.panel) {
    case bench_panel:
      draw_bench_players(v.side, v.cursor, full_brightness);
      break;
    case formation_panel:
      draw_formation(v.side, v.cursor, v.waiting, v.mark, full_brightness);
      break;
    default:
      draw_tactics_switch(v.side, v.choice, full_brightness);
      break;
  }
}

// The panels until the side leaves the bench panel; false on Esc.
bool run_panels(int side, const view& at_bench) {
  t_coach& c = *coach[std::size_t(side)];
  c.state = coach_standing;
  c.x = open_bench_coach_x;
  visit v;
  v.side = side;
  const camera_call x{camera_pan, pan_speed, at_bench.x, 0};
  const camera_call y{camera_pan, pan_speed, at_bench.y, 0};
  const auto head = [&v] {
    if (esc_held()) {
      quit_match = 1;
      return false;
    }
    replay_on_key();
    human_input();
    // Leaving closes the panels at the next wait: the remaining ticks of
    // the pass still read them.
    panel_input(v);
    read_function_keys();
    return true;
  };
  while (!v.closing) {
    if (!bench_ticks(head, true, x, y)) return false;
    render_game(0, full_brightness, 0);
    if (render_pixels != 0) draw_panel(v);
    Flip(-1);
  }
  return true;
}

}  // namespace

int bench(int side) {
  const int saved_half = match_status->half;
  match_status->half = 0;
  reset_input_buffer(0);
  reset_input_buffer(1);
  contr[0] = 0;
  contr[1] = 0;
  const view at_bench{trunc_int(bench_view_base_x + double(bench_view_share_x) * screen_w), bench_view_y};
  const view way_back{vcamera_x[std::size_t(frame)] - centre_spot_x + screen_w / 2,
                      vcamera_y[std::size_t(frame)] - centre_spot_y + screen_h / 2};

  if (!pan_to(at_bench, false, at_the_bench)) return 0;
  if (!run_panels(side, at_bench)) return 0;

  t_coach& c = *coach[std::size_t(side)];
  c.state = coach_seated;
  c.x = bench_x;
  if (!pan_to(way_back, true, back_in_view)) return 0;
  match_status->half = saved_half;
  return 0;
}
