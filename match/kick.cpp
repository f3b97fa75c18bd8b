#include "match/kick.h"

#include <cstddef>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_sound.h"
#include "match/match_globals.h"
#include "match/possession.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/audio.h"

namespace {

constexpr int kick_idle = 0;
constexpr int kick_charging = 1;
constexpr int kick_made = -1;

// The charge windows, in ticks since the press.
constexpr int early_window_from = 5;  // exclusive
constexpr int middle_window_from = 8;
constexpr int late_window_from = 10;

// A pass: its base speed, faster with the distance to the team-mate up to a
// cap, lifted by the ball's height at the press, and bent towards a
// team-mate who stands close to the kicker's running direction.
constexpr float pass_speed = 0.44f;
constexpr float pass_speed_per_unit = 0.002f;
constexpr float pass_speed_cap = 1.55f;
constexpr float pass_lift_per_height = 0.01f;
constexpr int pass_bend_limit = 23;  // exclusive

// Shots, lobs and high balls; a shot in range adds the kicker's shooting to
// its speed and takes his finishing off its lift.
constexpr float shot_speed = 0.66f;
constexpr float shot_lift = 0.42f;
constexpr float shot_speed_per_skill = 0.015f;
constexpr float shot_lift_per_skill = 0.015f;
constexpr float late_shot_lift_per_skill = 0.01f;
constexpr float lob_speed = 0.68f;
constexpr float lob_lift = 0.54f;
constexpr float high_speed = 0.76f;
constexpr float high_lift = 0.74f;
constexpr float lift_per_height = 0.005f;
constexpr int skill_level_mask = 7;

// In range: the ball within this distance of the goal line the side attacks
// (the single-precision value nearest 1280/3), and the kick at most this far
// off the direction of attack.
constexpr int goal_line = 640;
constexpr float shooting_distance = 426.66666f;
constexpr int aim_tolerance = 45;

// A kick starts only with the ball lower than this.
constexpr float press_height = 5.0f;
constexpr float press_volume_share = 0.5f;

// The after-touch runs for 14 calls after the press; the late curl from the
// 9th on.
constexpr int aftertouch_off = 0;
constexpr int aftertouch_armed = 1;
constexpr int aftertouch_curling = 2;
constexpr int aftertouch_late = 3;
constexpr int late_curl_after = 8;
constexpr int aftertouch_last = 13;

int side_sign(int side) { return 1 - 2 * side; }

bool pushed(const t_input& in) { return in.x != 0 || in.y != 0; }

// The stick's angle from the kick direction, 0..359 in steps of 45.
int relative_stick(const t_input& in) { return ((in.kick_direction - in.direction) + 360) % 360; }

bool forward(int rel) { return rel == 0 || rel == 45 || rel == 315; }
bool sideways(int rel) { return rel == 90 || rel == 270; }
bool back(int rel) { return rel >= 135 && rel <= 225; }

bool in_range(int side, int kick_direction) {
  const int attack = team_side * side_sign(side);
  const int aim = Abs((kick_direction - 180 + 90 * attack) % 360);
  return double(goal_line) - Abs(double(ball->y)) < double(shooting_distance) && int(Sgn(double(ball->y))) == attack &&
         (aim <= aim_tolerance || aim >= 360 - aim_tolerance);
}

int skill_level(int skill) { return skill & skill_level_mask; }

void play_kick(double share) {
  if (settings->audio == 0 || !sound || !channel) return;
  SetChannelVolume(channel->kick, float(double(sound_volume_step) * match_sound_level() * share));
  PlaySound(sound->kick, channel->kick);
}

void finish(t_input& in, int side) {
  in.kick_state = kick_made;
  contr[std::size_t(side)] = 0;
}

void pass(t_input& in, int side, const t_player* kicker) {
  t_ball& b = *ball;
  b.speed = pass_speed;
  const int mate = facing_player(side);
  const t_player* target = mate != 0 ? player[std::size_t(side)][std::size_t(mate)].get() : nullptr;
  if (target && kicker) {
    const double d = dist(kicker->x, kicker->y, target->x, target->y);
    b.speed = float(double(pass_speed) * Min(1.0 + double(pass_speed_per_unit) * d, double(pass_speed_cap)));
  }
  b.vz = float(double(pass_lift_per_height) * in.kick_height);
  b.direction = float(in.kick_direction);
  const int a = facing_player_angle(side);
  if (Abs(a) < pass_bend_limit) b.direction = float(double(b.direction) + a);
  finish(in, side);
}

// Shot values with the in-range skills; the lift per finishing level differs
// by window. The height term goes only onto an out-of-range shot, except in
// the early window, where it goes onto both.
void shot(const t_input& in, int side, const t_player* kicker, double lift_per_skill, bool height_always) {
  t_ball& b = *ball;
  const double height = double(lift_per_height) * in.kick_height;
  if (kicker && in_range(side, in.kick_direction)) {
    b.speed = float(double(shot_speed) + double(shot_speed_per_skill) * skill_level(kicker->shooting));
    b.vz = float(double(shot_lift) - lift_per_skill * skill_level(kicker->finishing));
    if (height_always) b.vz = float(double(b.vz) + height);
  } else {
    b.speed = shot_speed;
    b.vz = float(double(shot_lift) + height);
  }
}

void lob(const t_input& in, float speed, float lift) {
  ball->speed = speed;
  ball->vz = float(double(lift) + double(lift_per_height) * in.kick_height);
}

void charging(t_input& in, int side, const t_player* kicker) {
  ball->direction = float(in.kick_direction);
  if (in.fire1 == 0) pass(in, side, kicker);
  const int rel = relative_stick(in);
  const bool stick = pushed(in);
  if (in.charge > early_window_from && in.charge <= middle_window_from) {
    // The kick stays charging: held on, the shot is put on the ball again
    // every tick of the window, wherever the ball has gone.
    if (forward(rel) && stick) shot(in, side, kicker, double(shot_lift_per_skill), true);
  } else if (in.charge > middle_window_from && in.charge <= late_window_from) {
    if (forward(rel) && stick) {
      shot(in, side, kicker, double(shot_lift_per_skill), false);
      finish(in, side);
    }
    if ((sideways(rel) && stick) || !stick) {
      lob(in, lob_speed, lob_lift);
      finish(in, side);
    }
  } else if (in.charge > late_window_from) {
    if (forward(rel) && stick) {
      shot(in, side, kicker, double(late_shot_lift_per_skill), false);
      ball->direction = float(in.kick_direction);
    }
    if ((sideways(rel) && stick) || !stick) {
      lob(in, lob_speed, lob_lift);
      ball->direction = float(in.kick_direction);
    }
    if (back(rel) && stick) {
      lob(in, high_speed, high_lift);
      ball->direction = float(in.kick_direction);
    }
    play_kick(1.0);
    finish(in, side);
  }
}

void aftertouch(t_input& in) {
  in.aftertouch_ticks += 1;
  const int rel = relative_stick(in);
  const bool stick = pushed(in);
  t_ball& b = *ball;
  if (in.aftertouch_state == aftertouch_late && in.aftertouch_ticks > late_curl_after && stick) {
    if (rel == 135) b.spin = float(double(b.spin) - 1.0);
    if (rel == 225) b.spin = float(double(b.spin) + 1.0);
  }
  if (in.aftertouch_state == aftertouch_curling) {
    if (rel >= 45 && rel <= 90 && stick) b.spin = float(double(b.spin) - 1.0);
    if (rel >= 270 && rel <= 315 && stick) b.spin = float(double(b.spin) + 1.0);
    if (back(rel)) in.aftertouch_state = aftertouch_late;
  }
  if (in.aftertouch_state == aftertouch_armed) {
    if (((in.kick_direction - in.direction) + 360) % 180 != 0 && stick) in.aftertouch_state = aftertouch_curling;
  }
  if (in.aftertouch_ticks > aftertouch_last) {
    in.aftertouch_state = aftertouch_off;
    in.aftertouch_ticks = 0;
  }
}

}  // namespace

void drop_pending_kicks() {
  for (int side = 0; side < side_count; ++side) {
    p[std::size_t(side)]->kick_state = 0;
    p[std::size_t(side)]->charge = 0;
  }
}

int ball_passkick(int side) {
  t_input& in = *p[std::size_t(side)];
  const int sign = side_sign(side);
  const int nearest = near1[std::size_t(side)];
  const t_player* kicker =
      nearest > 0 && nearest < player_slots ? player[std::size_t(side)][std::size_t(nearest)].get() : nullptr;

  if (in.kick_state == kick_charging) charging(in, side, kicker);
  if (in.aftertouch_state >= aftertouch_armed) aftertouch(in);

  if (in.fire1 != 0 && ball->possession == sign && ball->z < press_height && in.kick_state == kick_idle &&
      pushed(in)) {
    in.kick_direction = in.direction;
    in.kick_height = trunc_int(ball->z);
    in.kick_state = kick_charging;
    play_kick(double(press_volume_share));
    in.aftertouch_state = aftertouch_armed;
    in.aftertouch_ticks = 0;
    ball->spin = 0.0f;
  }

  in.charge += in.kick_state;
  if (in.charge == 0) in.kick_state = kick_idle;
  if (ball->possession != sign) {
    in.kick_state = kick_idle;
    in.charge = 0;
  }
  return 0;
}
