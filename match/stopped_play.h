#pragma once
// The building blocks of every loop of the match: the recording tail that ends
// each physics sub-step, the input of a tick, the bench keys and the Esc
// test. Every stopped-play sequence (kick-off, goal, corner, goal kick,
// throw-in, keeper holding the ball, half time, full time, bench, walk-on and
// line-up) writes its own loops from them; open play uses them too.
#include <functional>

// The camera arguments of one axis for the recording tail (render/camera.h).
struct camera_call {
  int mode = 0;
  int speed = 0;
  int target = 0;
  int restricted = 0;  // camerax only
};

// The recording tail: frame := next_frame(), the ball and the figures into
// the new entry, then vcamera_x[frame] := trunc(camerax(x...)) and
// vcamera_y[frame] := trunc(cameray(y...)).
void record_sub_step(const camera_call& x, const camera_call& y);

// Called at the end of every recorded sub-step, after its camera entry, by
// record_sub_step and by the loops that record without it (the keeper holding
// the ball advances the ring itself, the bench overwrites the entry at frame).
// It runs the sub-step observer, when there is one.
void sub_step_recorded();
// A test or benchmark's look at every sub-step; empty in the game.
extern std::function<void()> sub_step_observer;

// KeyDown of Esc. A stopped-play loop that sees it sets quit_match and
// returns at once.
bool esc_held();
// The input of open play for a side: update_input_buffer, then read_input
// for a player-coach side, computer for every other one.
void played_input(int side);
// Both sides' history shifted; then every side whose control is not the
// computer's reads its device, so a coach-only side can open its bench.
void human_input();
// bench(0) when side 0's fire 2 is held (as shifted in the tick before),
// then bench(1) likewise.
void bench_keys();
