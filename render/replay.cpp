#include "render/replay.h"

#include <algorithm>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/stopped_play.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "render/playback.h"
#include "render/render_globals.h"

namespace {

constexpr int slow_motion_key = 'R';
constexpr int pause_key = 'P';

// A steering stick: 12 entries a frame for each step across, 2 for each step
// along (up is forward), and 8 more along where both are pushed, so that a
// diagonal plays at one and a half or half the normal pace.
constexpr int steer_across = 12;
constexpr int steer_along = -2;
constexpr int steer_diagonal = 8;

struct playback {
  int start = 0;  // frame when the replay began: the newest entry
  int n = 0;      // entries past start, 1..3072 once the first step is taken
  bool slow = false;
  bool leave = false;
  int steering = 0;
  bool first = true;
  int previous_r = 0;
  int previous_p = 0;
};

void fade_out(int replay_flag) {
  for (int i = fade_frames - 1; i >= 0; --i) show_playback_frame(replay_flag, fade_step * i);
}

void fade_in(int replay_flag) {
  for (int i = 0; i < fade_frames; ++i) show_playback_frame(replay_flag, fade_step * i);
}

// Fire 2 hands the playback to a side's stick and gives it back. The waits
// for the release and the timer keep the press from acting twice and drop the
// ticks that passed meanwhile.
void take_over(int device) {
  wait_fire2_released(device);
  WaitTimer(timer);
  frames = 1;
}

void steering_switch(playback& pb) {
  if (replay_advanced == 0) {
    // Both sides are asked in turn, so fire 2 of both hands it to side 1.
    for (int side = 0; side < side_count; ++side) {
      const int device = p[side]->device;
      if (fire2_input(device) == 0) continue;
      take_over(device);
      replay_advanced = 1;
      pb.steering = side;
    }
  } else {
    const int device = p[pb.steering]->device;
    if (fire2_input(device) == 0) return;
    take_over(device);
    replay_advanced = 0;
  }
}

// The steering side's input is read exactly as a match tick reads it, so its
// history and filtering carry on when the match resumes.
int steered_step(int side) {
  played_input(side);
  t_input& in = *p[side];
  in.direction = trunc_int(ATan2(in.y, in.x));
  replay_speedx = in.x + 1;
  replay_speedy = in.y + 1;
  return steer_across * in.x + steer_along * in.y + steer_diagonal * Abs(in.x) * in.y;
}

int step(playback& pb) {
  if (replay_advanced != 0) return steered_step(pb.steering);
  return pb.slow ? slow_playback_step : playback_step;
}

void play(playback& pb) {
  for (;;) {
    pause_on_p(pb.previous_p);
    if (key_pressed(slow_motion_key, pb.previous_r)) pb.slow = !pb.slow;
    if (leave_requested()) pb.leave = true;
    steering_switch(pb);
    pb.n = std::clamp(pb.n + step(pb), 1, replay_frames);
    frame = (pb.start + pb.n) % replay_frames;
    show_playback_frame(pb.first ? first_recorded_frame : recorded_frame, unfaded);
    pb.first = false;
    // Unsteered, the newest entry ends the playback; a steering side may
    // hold it there until it leaves.
    if (pb.n == replay_frames && replay_advanced == 0) return;
    if (pb.leave) return;
  }
}

}  // namespace

int replay() {
  playback pb;
  pb.start = frame;
  FlushKeys();
  flushjoys();
  replay_advanced = 0;
  // Taken after the flush: the R that started the replay reads as up until it
  // is pressed again, so it does not switch slow motion on.
  pb.previous_r = KeyDown(slow_motion_key);
  pb.previous_p = KeyDown(pause_key);

  fade_out(live_frame);
  frame = (pb.start + 1) % replay_frames;
  fade_in(recorded_frame);
  play(pb);
  // A playback that reached the newest entry shows the live picture already.
  const bool at_live_picture = pb.n == replay_frames;
  if (!at_live_picture) fade_out(recorded_frame);
  frame = pb.start;
  replay_advanced = 0;
  if (!at_live_picture) fade_in(live_frame);
  WaitTimer(timer);
  frames = 1;
  // The flush at the start hid the keys held then; the match reads them as
  // they are now, so an R still held starts the next replay at the next tick.
  RestoreHeldKeys();
  return 0;
}
