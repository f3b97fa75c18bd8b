/*
 * Drives play from the opening kick-off to full time. Each pass of match_loop waits on the timer,
 * adds the waited ticks to the clock, plays them and draws one picture. A tick reads keys and
 * sticks, lets the carrier or a kick set the ball's speed and direction, then runs twelve
 * sub-steps that move ball and players and test ends, touchlines and time. Restarts are called
 * from inside the sub-step that finds them, so the code after such a call meets a moved ball and
 * perhaps changed ends.
 */
#include "match/match_loop.h"

#include <array>
#include <cstdint>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_collisions.h"
#include "match/ball_physics.h"
#include "match/corner.h"
#include "match/goal.h"
#include "match/goal_kick.h"
#include "match/goalkeeper.h"
#include "match/half_time.h"
#include "match/keeper_contact.h"
#include "match/kick.h"
#include "match/kick_off.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/possession.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "match/throw_in.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "render/camera.h"
#include "render/function_keys.h"
#include "render/render_game.h"
#include "render/replay.h"
#include "render/scorers.h"

namespace {

// The pitch: goal lines at y = +-640, the ball over one from 644 on, a
// throw-in beyond x = 514.
constexpr int goal_line = 640;
constexpr int over_the_line = 644;
constexpr int touchline = 514;
// The goal: the ball passes between the posts when its x, truncated, lies in
// -71..71, and under the crossbar at height 33 or less.
constexpr int goal_half_width = 71;
constexpr int crossbar_height = 33;
// The goal mouth of the near-miss sound.
constexpr int mouth_depth = 20;
constexpr int mouth_half_width = 91;
constexpr int mouth_height = 43;
// The zones in front of the goals, where play is never stopped for time.
constexpr int goal_front_columns = 1;
constexpr int end_zone_row = 3;

// Carrying: the ball takes the carrier's speed, a little more close to him,
// and the stick's direction within reach.
constexpr double carry_close = 7.0;
constexpr double carry_reach = 8.0;
constexpr float carry_boost = 0.01666667f;

constexpr int debug_key_pause_ms = 100;
constexpr int chant_period_ms = 16000;
constexpr int chant_window_ms = 2000;
constexpr float channel_volume_step = 0.1f;  // of t_match_settings.sound_volume
constexpr int full_brightness = 255;

constexpr camera_call follow_x{camera_follow, 0, 0, 1};
constexpr camera_call follow_y{camera_follow, 0, 0, 0};

// The near-miss latches of the ends at negative and positive y.
std::array<bool, 2> near_miss_latch{};
// Set when the woodwork of an end counts a shot, clear again once the ball
// has left that goal mouth: a ball held against a post touches it every
// sub-step, and one attempt must count as one shot, not hundreds.
std::array<bool, 2> woodwork_latch{};

int side_sign(int side) { return 1 - 2 * side; }

float match_volume() { return float(double(channel_volume_step) * match_settings->sound_volume); }

void crowd_chant() {
  if (settings->audio == 0) return;
  // A chant may start only in the first 2 s of each 16 s: at 33000 ms the remainder is 1000 and it
  // may, at 35000 it is 3000 and it may not. Without Abs a negative remainder would pass at once.
  if (Abs(MilliSecs() % chant_period_ms) >= chant_window_ms) return;
  if (ChannelPlaying(channel->chant) != 0) return;
  SetChannelVolume(channel->chant, float(double(channel_volume_step) * match_settings->sound_volume * settings->chants));
  PlaySound(sound->chant, channel->chant);
}

void keys_of_the_tick() {
  if (KeyDown(vk::escape) != 0) quit_match = 1;
  if (KeyDown('R') != 0) replay();
  if (KeyDown(vk::left_alt) != 0 && KeyDown('D') != 0) {
    debug = debug == 0 ? 1 : 0;
    Delay(debug_key_pause_ms);
    FlushKeys();
  }
  read_function_keys();
  if (KeyDown(vk::plus) != 0) {
    slow = slow + slow_step > slow_limit ? slow_limit : slow + slow_step;
    Delay(debug_key_pause_ms);
    FlushKeys();
  }
  if (KeyDown(vk::minus) != 0 && slow > 0) {
    slow -= slow_step;
    Delay(debug_key_pause_ms);
    FlushKeys();
  }
  if (slow != 0) {
    Delay(slow);
    // This wait takes the ticks that built up during the delay, so they are neither played later
    // nor added to the clock.
    WaitTimer(timer);
    frames = 1;
  }
}

void input_of_the_tick() {
  for (int side = 0; side < side_count; ++side) {
    played_input(side);
    p[side]->direction = trunc_int(ATan2(p[side]->y, p[side]->x));
  }
}

void carry_ball(int side) {
  const t_input& in = *p[side];
  if (ball->possession != side_sign(side) || (in.x == 0 && in.y == 0) || contr[side] <= 0) return;
  const auto& carrier = player[side][std::size_t(contr[side])];
  if (!carrier) return;
  // The carrier's speed applies at any distance, the other two by reach: at 7.5 the ball still
  // turns with the stick but gets no boost, at 9 it does neither.
  ball->speed = carrier->current_speed;
  const double d = dist(carrier->x, carrier->y, ball->x, ball->y);
  if (d <= carry_close) ball->speed = float(double(ball->speed) + double(carry_boost));
  if (d <= carry_reach) ball->direction = float(in.direction);
}

void touchline_test() {
  if (Abs(double(ball->x)) <= touchline) return;
  match_status->phase = phase_throw_in;
  // The throw goes to the side that did not play the ball last: last_side 1 (team 0) gives index
  // 1, -1 gives 0.
  throw_in((ball->last_side + 1) / 2);
}

void open_play_sub_step() {
  update_ball();
  if (ball->z > ball->max_z) ball->max_z = ball->z;
  goalkeeper_collision();
  if (ball->y < 0) end_block(-1);
  // Reads y afresh, so after a restart at the negative end this block can run in the same
  // sub-step.
  if (ball->y > 0) end_block(1);
  touchline_test();
  time_test();
  update_players(1);
  // near1 must be up to date before control_switch copies it into contr.
  find_nearest(0);
  find_nearest(1);
  control_switch(0);
  control_switch(1);
  update_poss(0);
  update_poss(1);
  update_ball_zone();
  update_tactics(0);
  near_players();
  goalkeeper_position();
  record_sub_step(follow_x, follow_y);
}

bool over_line(int e) { return e < 0 ? ball->y <= -over_the_line : ball->y >= over_the_line; }

bool in_goal_mouth(int e) {
  return Abs(double(ball->y) - double(goal_line * e)) < mouth_depth &&
         is_in(trunc_int(ball->x), -mouth_half_width, mouth_half_width) != 0 && ball->z < mouth_height;
}

void near_miss(int e) {
  bool& latch = near_miss_latch[e < 0 ? 0 : 1];
  if (!in_goal_mouth(e)) {
    latch = false;
    // The woodwork latch is cleared only here during play, which is why end_block calls near_miss
    // whatever its decision was.
    woodwork_latch[e < 0 ? 0 : 1] = false;
    return;
  }
  if (latch) return;
  latch = true;
  if (settings->audio == 0) return;
  SetChannelVolume(channel->missgoal, match_volume());
  PlaySound(sound->missgoal, channel->missgoal);
}

}  // namespace

void reset_near_miss_latches() {
  near_miss_latch = {};
  woodwork_latch = {};
}

// Only reads the state. The meaning of restart depends on the outcome: the sign of the side
// kicking off after a goal, the end for a corner, the team index for a goal kick.
end_decision decide_end(int e) {
  end_decision d;
  d.attacker = team_side == e ? 0 : 1;
  if (!over_line(e)) return d;
  // Truncation lets x = 71.9 count as 71, inside the posts, while z gets no such rounding: 33.1 is
  // over the bar.
  if (is_in(trunc_int(ball->x), -goal_half_width, goal_half_width) != 0 && ball->z <= crossbar_height) {
    d.outcome = end_outcome::goal;
    d.restart = -e * team_side;
  } else if (ball->last_side * team_side == -e) {
    d.outcome = end_outcome::corner;
    d.restart = e;
  } else {
    d.outcome = end_outcome::goal_kick;
    d.restart = (ball->last_side + 1) / 2;
  }
  return d;
}

void end_block(int e) {
  collision_flagposts(e);
  const int attacker = team_side == e ? 0 : 1;
  bool& woodwork = woodwork_latch[e < 0 ? 0 : 1];
  // goal_woods stands before the latch test so that it is called every time; swapped, a set latch
  // would skip the call.
  if (goal_woods(e) != 0 && !woodwork) {
    stats[attacker]->shots += 1;
    woodwork = true;
  }
  const end_decision d = decide_end(e);
  switch (d.outcome) {
    case end_outcome::goal:
      match_status->phase = phase_goal;
      stats[d.attacker]->goals += 1;
      stats[d.attacker]->shots += 1;
      // Must precede kick_off, which overwrites the ball's last team and player with the taker.
      add_scorer(d.attacker);
      goal(e);
      // The kick-off goes to the side that conceded, by the ends as they
      // stand once the goal sequence is over.
      kick_off(-e * team_side);
      break;
    case end_outcome::corner:
      match_status->phase = phase_corner;
      corner(e);
      break;
    case end_outcome::goal_kick:
      match_status->phase = phase_goal_kick;
      goal_kick(d.restart);
      break;
    case end_outcome::none:
      break;
  }
  near_miss(e);
}

bool half_may_end() {
  const bool before_a_goal = Abs(ball->zone_x) <= goal_front_columns && Abs(ball->zone_y) == end_zone_row;
  // The ball must also be moving towards halfway: y going from 302 to 300 lets the half end, 300
  // to 302 or a ball lying still does not.
  return !before_a_goal && Abs(double(ball->y)) < Abs(double(ball->prev_y));
}

void time_test() {
  const t_match_status& status = *match_status;
  if (status.half == 1) {
    // With length 180000 and nothing carried, the first half may end past 90000. If it ends at
    // 93000, half_time carries 3000 and the second half runs past 183000, again 90000 long.
    if (double(status.clock) > double(0.5f) * status.length + status.carried && half_may_end()) {
      half_time();
      // half_time has already negated coin_toss, so the other side kicks off.
      kick_off(coin_toss);
      match_status->phase = phase_in_play;
    }
  } else if (status.half == 2) {
    if (std::int64_t(status.clock) > std::int64_t(status.length) + status.carried && half_may_end()) {
      match_status->phase = phase_full_time;
      // On a completed play-out full_time sets half to 0, so the remaining sub-steps of this pass
      // cannot end the match a second time.
      full_time();
    }
  }
}

void control_switch(int side) {
  const int sign = side_sign(side);
  const t_input& in = *p[side];
  // A press may pick the keeper too; the automatic change below takes him only if his own side
  // played the ball last.
  if (ball->possession != sign && in.fire1 != 0 && in.kick_state == 0) contr[side] = near1[side];
  if (contr[side] <= 0) return;
  const auto& controlled = player[side][std::size_t(contr[side])];
  if (!controlled || out_of_screen(trunc_int(controlled->x), trunc_int(controlled->y)) == 0) return;
  if (near1[side] == goalkeeper_slot && ball->last_side != sign) return;
  contr[side] = near1[side];
}

void open_play_tick() {
  keys_of_the_tick();
  input_of_the_tick();
  carry_ball(0);
  carry_ball(1);
  // Kicks come after carrying so that a kick's speed and direction replace the carried ones.
  ball_passkick(0);
  ball_passkick(1);
  for (int step = 0; step < sub_steps_per_tick; ++step) {
    open_play_sub_step();
    if (quit_match != 0) break;
  }
}

void open_play_pass() {
  match_status->phase = phase_in_play;
  crowd_chant();
  frames = WaitTimer(timer);
  // One tick is 25 ms, so 3 waited ticks add 75; the 64-bit product cannot overflow before the
  // division.
  match_status->clock += int(std::int64_t(frames) * ms_per_second / match_timer_hz);
  // A copy is needed because slow motion sets frames to 1 during a tick, which would cut the loop
  // short.
  const int ticks = frames;
  for (int tick = 0; tick < ticks; ++tick) {
    open_play_tick();
    if (quit_match != 0) break;
  }
  // Counted once per pass, however many ticks it played.
  if (ball->possession == 1) stats[0]->possession += 1;
  if (ball->possession == -1) stats[1]->possession += 1;
  render_game(0, full_brightness, 1);
}

void match_loop() {
  reset_near_miss_latches();
  while (match_status->phase != phase_full_time && quit_match != 1) open_play_pass();
}
