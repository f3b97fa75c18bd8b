#pragma once
// The frame of every loop of the match while play is stopped (walk-on,
// line-up, kick-off, goal, corner, goal kick, throw-in, the keeper holding the
// ball, half time, full time, the bench), and the building blocks that open
// play shares with it: the recording tail, the input of a tick, the bench keys
// and the Esc test.
//
// A pass waits once on the match timer, runs a tick for every period that
// elapsed (its head, the loop's own tick steps, then 12 physics sub-steps that
// each end in the recording tail) and draws one frame. The match clock stands
// still. A sequence describes each of its loops as a stopped_frame and hands
// it to the loop form it uses:
//
//   int moving = 1;
//   stopped_frame walk{waiting_head(), {}, [&] { moving = update_players(1); },
//                      camera_follow_x, camera_follow_y};
//   if (!walking_loop(walk, moving)) return 0;  // Esc: return at once
//
//   stopped_frame take{taking_head_for(side), [&] { aim_and_kick(); }, [] { update_ball(); },
//                      camera_follow_x, camera_follow_y};
//   if (!taking_loop(take, [] { return ball_left_the_spot(); })) return 0;
//   match_status->phase = phase_in_play;
//
// Every loop form returns false when Esc ended it under a head that returns
// (quit_match is then 1, and nothing of the tick after the Esc test ran: no
// sub-step, no draw); the routine must return at once, cleaning nothing up.
// A routine that another one called (the bench inside a set piece) returns
// on Esc into its caller's head, which goes on with the rest of that tick.
#include <array>
#include <cstdint>
#include <functional>

#include "core/globals.h"

// ---------------------------------------------------------------- recording

// The camera arguments of one axis for the recording tail (render/camera.h).
struct camera_call {
  int mode = 0;
  int speed = 0;
  int target = 0;
  int restricted = 0;  // camerax only
};

// The cameras the stopped-play loops name: held (the view of the previous
// entry), settling on the ball slowly, following it at the faster catch-up
// (y also at speed 2, the goal's walk back). camerax gets the restricted
// range in all of them.
inline constexpr camera_call camera_hold_x{0, 0, 0, 1};
inline constexpr camera_call camera_hold_y{0, 0, 0, 0};
inline constexpr camera_call camera_settle_x{1, 0, 0, 1};
inline constexpr camera_call camera_settle_y{1, 0, 0, 0};
inline constexpr camera_call camera_follow_x{1, 1, 0, 1};
inline constexpr camera_call camera_follow_y{1, 1, 0, 0};
inline constexpr camera_call camera_follow_fast_y{1, 2, 0, 0};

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

// ------------------------------------------------------------ tick pieces

// KeyDown of Esc. A stopped-play loop that sees it sets quit_match and
// returns at once.
bool esc_held();
// The replay key: R held plays the instant replay of the ring; the loop then
// goes on where it stood.
void replay_on_key();
// The input of open play for a side: update_input_buffer, then read_input
// for a player-coach side, computer for every other one.
void played_input(int side);
// Both sides' history shifted; then every side whose control is not the
// computer's reads its device, so a coach-only side can open its bench.
void human_input();
// bench(0) when side 0's fire 2 is held (as shifted in the tick before),
// then bench(1) likewise.
void bench_keys();
// Fire 1 of either side's device, read from the device itself: what ends the
// walk-on, the half-time interval and the post-match wait. A computer side
// has no device and never presses it.
bool fire1_of_either_device();
// Joysticks and keys flushed and both sides' input buffers emptied, so that
// nothing held or pressed before a restart acts on it.
void clear_match_input();
// Milliseconds since a MilliSecs() reading, also across the clock's wrap.
std::int64_t elapsed_ms(int since);

// ------------------------------------------------------------- tick heads

enum class head_kind {
  // Esc, R, bench keys, both sides' human input, function keys: the loops in
  // which players walk to their places or the ball plays out; also the
  // kick-off's taking loop.
  waiting,
  // Esc, R, bench keys (kick-off, corner, goal kick only), function keys,
  // then the played input of the sides named: a set piece being taken.
  taking,
  // Esc, R, function keys; no bench, no input.
  bare,
  // Nothing: no key is tested and no input read (record-only passes).
  none,
};

struct tick_head {
  head_kind kind = head_kind::waiting;
  bool replay_key = true;  // R plays the instant replay
  bool bench_keys = true;  // waiting and taking heads
  // Taking head: the sides whose played input runs, side 0 first.
  std::array<bool, side_count> played{};
  // Esc held: quit_match := 1 and the pass stops there; false lets the pass
  // run to its end and draw (the walk-on and the line-up).
  bool esc_returns = true;

  constexpr tick_head without_replay_key() const {
    tick_head h = *this;
    h.replay_key = false;
    return h;
  }
  constexpr tick_head without_bench_keys() const {
    tick_head h = *this;
    h.bench_keys = false;
    return h;
  }
  constexpr tick_head finishing_the_pass_on_esc() const {
    tick_head h = *this;
    h.esc_returns = false;
    return h;
  }
};

constexpr tick_head waiting_head() { return {}; }
// The taker's side alone (throw-in and the keeper's release: add
// without_bench_keys()).
constexpr tick_head taking_head_for(int side) {
  tick_head h{head_kind::taking};
  h.played[std::size_t(side)] = true;
  return h;
}
// Both sides (corner, goal kick).
constexpr tick_head taking_head_for_both() {
  tick_head h{head_kind::taking};
  h.played = {true, true};
  return h;
}
constexpr tick_head bare_head() { return {head_kind::bare, true, false}; }
constexpr tick_head no_head() { return {head_kind::none, false, false}; }

// Runs one tick's head; false when Esc stopped it (see esc_returns).
bool run_tick_head(const tick_head& head);

// -------------------------------------------------------- frame and passes

// One loop's frame. tick runs after the head in every tick (the kick-off's
// aim and kick); sub_step runs in each of the 12 sub-steps before the
// recording tail, which reads camera_x and camera_y anew every sub-step, so a
// body may change them as it goes. Either function may be empty.
struct stopped_frame {
  tick_head head;
  std::function<void()> tick;
  std::function<void()> sub_step;
  camera_call camera_x = camera_follow_x;
  camera_call camera_y = camera_follow_y;
};

// frames := WaitTimer(timer), then that many ticks (the count fixed when the
// wait returns, whatever a replay does to frames). No draw. False when Esc
// stopped it.
bool stopped_ticks(stopped_frame& f);
// render_game(0, 255, 1): the live frame, presented at once.
void draw_stopped_frame();
// A whole pass: the ticks, then the draw unless Esc stopped them.
bool stopped_pass(stopped_frame& f);

// --------------------------------------------------------------- loop forms

// Walking loop: passes while moving, the result of the loop's last
// update_players (which the sub-step body stores there), is 1; the first pass
// always runs. With settle_view it also goes on while the camera entry at
// frame differs from the one at oldframe (half time's walk back).
bool walking_loop(stopped_frame& f, const int& moving, bool settle_view = false);
// Taking loop: at the top of every pass, before the wait, done() is asked;
// true ends the loop (the caller then finishes the set piece), otherwise a
// pass runs.
bool taking_loop(stopped_frame& f, const std::function<bool()>& done);
// Counted loop: passes while fewer than sub_steps sub-steps have run in it,
// tested between passes (the play-outs of half and full time: 1440).
bool counted_loop(stopped_frame& f, int sub_steps);
// Timed wait: record-only passes of f's sub-step body and cameras (its head
// is not used), until, tested before each pass, fire 1 of either device, Esc
// (which only ends the wait: quit_match stays as it is) or more than ms
// milliseconds.
void timed_wait(stopped_frame& f, int ms);
// One pass without a head: f's sub-step body and cameras, and the draw.
void record_only_pass(stopped_frame& f);
// The extra wait some sequences spend between two loops: one WaitTimer whose
// elapsed ticks are not run (frames := 1).
void skip_elapsed_ticks();
