#include "match/stopped_play.h"

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "match/bench.h"
#include "match/computer.h"
#include "match/match_globals.h"
#include "match/replay_ring.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "render/camera.h"

std::function<void()> sub_step_observer;

void record_sub_step(const camera_call& x, const camera_call& y) {
  frame = next_frame();
  update_ball_vectors();
  update_team_vectors();
  vcamera_x[frame] = trunc_int(double(camerax(x.mode, x.speed, x.target, x.restricted)));
  vcamera_y[frame] = trunc_int(double(cameray(y.mode, y.speed, y.target)));
  sub_step_recorded();
}

void sub_step_recorded() {
  if (sub_step_observer) sub_step_observer();
}

bool esc_held() { return KeyDown(vk::escape) != 0; }

void played_input(int side) {
  update_input_buffer(side);
  if (team[side]->control == control_player_coach) {
    read_input(side);
  } else {
    computer(side);
  }
}

void human_input() {
  update_input_buffer(0);
  update_input_buffer(1);
  for (int side = 0; side < side_count; ++side) {
    if (team[side]->control != control_computer) read_input(side);
  }
}

void bench_keys() {
  if (p[0]->fire2 != 0) bench(0);
  if (p[1]->fire2 != 0) bench(1);
}
