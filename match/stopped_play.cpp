/*
 * Drives the match while play is stopped. The loop forms repeat passes, and each pass goes through
 * ticks_of_a_pass, which waits on the timer, runs the head and the loop's own steps, and records
 * every sub-step into the ring. A false from run_tick_head travels up through the pass to the loop
 * form and its caller. The sub-step count is handed down by reference, so counted_loop can add it
 * up over several passes.
 */
#include "match/stopped_play.h"

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "match/bench.h"
#include "match/computer.h"
#include "match/match_globals.h"
#include "match/replay_ring.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "render/camera.h"
#include "render/function_keys.h"
#include "render/render_game.h"
#include "render/replay.h"

namespace {
constexpr int replay_key = 'R';
constexpr int full_brightness = 255;
}  // namespace

std::function<void()> sub_step_observer;

void record_sub_step(const camera_call& x, const camera_call& y) {
  // The index must move first, because the ball, figure and camera writes below all go to the
  // entry at frame.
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

void replay_on_key() {
  if (KeyDown(replay_key) != 0) replay();
}

void played_input(int side) {
  // The history shifts before either source writes the new tick's input, for a computer side too.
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
  // Side 0 is served first, and side 1's button is tested after that bench has closed.
  if (p[0]->fire2 != 0) bench(0);
  if (p[1]->fire2 != 0) bench(1);
}

bool fire1_of_either_device() { return fire1_input(p[0]->device) != 0 || fire1_input(p[1]->device) != 0; }

// Both the devices and the buffers are emptied, as a press may already have been copied from one
// to the other.
void clear_match_input() {
  flushjoys();
  FlushKeys();
  reset_input_buffer(0);
  reset_input_buffer(1);
}

// The result has 64 bits because the difference can reach 4294967295, too large for an int. A
// reading of 2147483647 followed by -2147483648 gives 1.
std::int64_t elapsed_ms(int since) {
  // The clock is a wrapping 32-bit count: the difference modulo 2^32 is the
  // time that passed.
  return std::int64_t(std::uint32_t(MilliSecs()) - std::uint32_t(since));
}

bool run_tick_head(const tick_head& head) {
  if (head.kind == head_kind::none) return true;
  if (esc_held()) {
    // The flag is set under either kind of head. Where esc_returns is false, the rest of the head
    // still runs and the loop has to test quit_match itself.
    quit_match = 1;
    if (head.esc_returns) return false;
  }
  if (head.replay_key) replay_on_key();
  switch (head.kind) {
    case head_kind::waiting:
      // The bench keys come before human_input, so they act on the buffer as the previous tick
      // left it.
      if (head.bench_keys) bench_keys();
      human_input();
      read_function_keys();
      break;
    case head_kind::taking:
      if (head.bench_keys) bench_keys();
      read_function_keys();
      for (int side = 0; side < side_count; ++side) {
        if (head.played[std::size_t(side)]) played_input(side);
      }
      break;
    case head_kind::bare:
      read_function_keys();
      break;
    case head_kind::none:
      break;
  }
  return true;
}

namespace {

// The ticks of a pass under the head given (a record-only pass has none and
// skips the loop's tick steps), counting the sub-steps run.
bool ticks_of_a_pass(stopped_frame& f, const tick_head& head, bool tick_steps, int& sub_steps_run) {
  frames = WaitTimer(timer);
  const int ticks = frames;
  for (int tick = 0; tick < ticks; ++tick) {
    if (!run_tick_head(head)) return false;
    if (tick_steps && f.tick) f.tick();
    for (int step = 0; step < sub_steps_per_tick; ++step) {
      if (f.sub_step) f.sub_step();
      record_sub_step(f.camera_x, f.camera_y);
      // Counted after recording, so a tick stopped by its head adds nothing.
      ++sub_steps_run;
    }
  }
  return true;
}

bool counted_pass(stopped_frame& f, int& sub_steps_run) {
  if (!ticks_of_a_pass(f, f.head, true, sub_steps_run)) return false;
  draw_stopped_frame();
  return true;
}

}  // namespace

bool stopped_ticks(stopped_frame& f) {
  int run = 0;
  return ticks_of_a_pass(f, f.head, true, run);
}

void draw_stopped_frame() { render_game(0, full_brightness, 1); }

bool stopped_pass(stopped_frame& f) {
  int run = 0;
  return counted_pass(f, run);
}

bool walking_loop(stopped_frame& f, const int& moving, bool settle_view) {
  const auto view_moved = [] { return vcamera_x[frame] != vcamera_x[oldframe] || vcamera_y[frame] != vcamera_y[oldframe]; };
  // The body runs before the test, since moving and the two camera entries mean something only
  // once a pass has recorded. The view test compares just the last two sub-steps.
  do {
    if (!stopped_pass(f)) return false;
  } while (moving == 1 || (settle_view && view_moved()));
  return true;
}

bool taking_loop(stopped_frame& f, const std::function<bool()>& done) {
  while (!done()) {
    if (!stopped_pass(f)) return false;
  }
  return true;
}

bool counted_loop(stopped_frame& f, int sub_steps) {
  int run = 0;
  // The count can overshoot, as a pass is never cut short: at 1428 of 1440, a pass of three ticks
  // ends at 1464.
  while (run < sub_steps) {
    if (!counted_pass(f, run)) return false;
  }
  return true;
}

void timed_wait(stopped_frame& f, int ms) {
  const int start = MilliSecs();
  while (!fire1_of_either_device() && !esc_held() && elapsed_ms(start) <= ms) record_only_pass(f);
}

void record_only_pass(stopped_frame& f) {
  int run = 0;
  // The result can be dropped because a head of kind none never stops a pass.
  ticks_of_a_pass(f, no_head(), false, run);
  draw_stopped_frame();
}

void skip_elapsed_ticks() {
  WaitTimer(timer);
  frames = 1;
}
