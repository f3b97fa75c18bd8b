#include "match/player_movement.h"

#include <cmath>
#include <cstddef>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"

namespace {

// Off the target by this much (offsets rounded half away from zero), a player
// runs at his approach speed; farther than this squared distance, at the
// sum of the approach and the run shares of his top speed.
constexpr int arrived = 1;
constexpr int close_squared = 16;
constexpr float approach_share = 0.25f;
constexpr float run_share = 0.6f;
// The controlled player is a little slower with the ball at his feet.
constexpr float carrying_loss = 0.05f;

// The goalkeeper in his own goal area (its depth from the goal line counted
// toward the centre spot) moves at half speed.
constexpr int goal_area_half_width = 126;
constexpr int goal_area_front = 582;
constexpr int goal_area_back = 640;
constexpr float goal_area_share = 0.5f;
// A save animation moves the keeper sideways at this much of his key frame's
// lateral speed, times the dive's factor.
constexpr float dive_speed_scale = 0.003f;

// A figure leaving the pitch is parked here, out of view, once he stops.
constexpr float parked_x = -946.0f;

// Facing sectors of 45 degrees; the run cycle's four rows.
constexpr double sector_degrees = 45.0;
constexpr int sectors = 8;
constexpr double run_rows = 4.0;
constexpr double run_speed_per_row = 12.0;
constexpr float standing_row = 1.0f;

// The pitch bounds: across, and along by the part of the goal line the
// figure stands at (the goal mouth, the posts, beside the goals).
constexpr float bound_x = 560.0f;
constexpr int bound_goal_line = 640;
constexpr int mouth_half_width = 65;
constexpr int posts_half_width = 77;
constexpr int beside_goals_margin = 50;
constexpr int mouth_margin = 5;

int side_sign(int side) { return 1 - 2 * side; }

bool in_save_animation(int anim_state) { return anim_state >= anim_dive_low_long_left && anim_state <= anim_jump; }

const t_kframe* key_frame_of(const t_player& who) {
  if (who.kframe < 0 || who.kframe >= kframe_slots) return nullptr;
  return kframe[std::size_t(who.kframe)].get();
}

const t_anim* animation_of(const t_player& who) {
  if (who.anim < 0 || who.anim >= save_animation_count) return nullptr;
  return anim[std::size_t(who.anim)].get();
}

void steer_by_stick(t_player& who, int side) {
  const t_input& in = *p[side];
  if (in.kick_state == 1) {
    who.current_speed = float(Max(0.0, double(who.current_speed) - double(who.charge_slowdown)));
    who.direction = float(in.kick_direction);
  } else if (in.x == 0 && in.y == 0) {
    who.current_speed = 0.0f;
  } else {
    const int carrying = ball->possession == side_sign(side) ? 1 : 0;
    who.current_speed = float(double(who.top_speed) * (1.0 - double(carrying_loss) * carrying));
    who.direction = float(ATan2(in.y, in.x));
  }
}

// Returns true while the player is still on his way.
bool run_to_target(t_player& who, int dx, int dy) {
  if (Abs(dx) >= arrived || Abs(dy) >= arrived) {
    const double squared = double(dx) * dx + double(dy) * dy;
    const double share = squared > close_squared ? double(approach_share) + double(run_share) : double(approach_share);
    who.current_speed = float(double(who.top_speed) * share);
    who.direction = float(Mod(ATan2(dy, dx) + 360.0, 360.0));
    return true;
  }
  // Waiting at his place, he watches the ball.
  who.current_speed = 0.0f;
  who.direction = float(ATan2(double(ball->y) - double(who.y), double(ball->x) - double(who.x)));
  return false;
}

void goalkeeper_speed(t_player& who, int side) {
  if (who.anim_state == anim_normal) {
    const int depth = trunc_int(double(-team_side * side_sign(side)) * who.y);
    if (Abs(double(who.x)) < goal_area_half_width && is_in(depth, goal_area_front, goal_area_back) != 0) {
      who.current_speed = float(double(who.current_speed) * double(goal_area_share));
    }
  } else if (in_save_animation(who.anim_state)) {
    const t_kframe* k = key_frame_of(who);
    if (!k) return;
    who.current_speed = float(double(dive_speed_scale) * Abs(double(k->lateral_speed)) * who.dive_factor);
    who.direction = float(90.0 + 90.0 * Sgn(double(k->lateral_speed)));
  }
}

// The key frame's facing and sprite row; at the end of its time the next key
// frame, or after the last one the end of the save.
void play_key_frame(t_player& who) {
  const t_kframe* k = key_frame_of(who);
  const t_anim* a = animation_of(who);
  if (!k || !a) {
    who.anim_state = anim_normal;
    return;
  }
  who.facing = float(who.y < 0.0f ? k->facing_a : k->facing_b);
  who.run_frame = float(k->frame);
  who.kframe_steps += 1;
  if (who.kframe_steps > double(k->duration) * match_timer_hz * sub_steps_per_tick) {
    who.kframe_steps = 0;
    if (who.kframe + 1 - a->first_kframe == a->frame_count) {
      who.anim_state = anim_normal;
    } else {
      who.kframe += 1;
    }
  }
}

int facing_sector(const t_player& who) {
  return F2Int(Mod(double(who.direction) + 360.0, 360.0) / sector_degrees) % sectors;
}

float next_run_frame(const t_player& who) {
  return float(Mod(double(who.run_frame) + 1.0 + double(who.current_speed) / run_speed_per_row, run_rows) - 1.0);
}

// The sector and the run cycle are worked out only where they are shown: a
// keeper's save plays its key frames, a figure standing on the bench faces
// the pitch, and a standing figure shows the standing row.
void face_and_step(t_player& who, bool goalkeeper) {
  if (goalkeeper && in_save_animation(who.anim_state)) {
    play_key_frame(who);
    return;
  }
  const bool standing = who.current_speed <= 0.0f;
  who.facing = standing && who.anim_state == anim_bench ? 0.0f : float(facing_sector(who));
  who.run_frame = standing ? standing_row : next_run_frame(who);
}

void keep_inside(t_player& who) {
  if (who.x <= -bound_x) who.x = -bound_x;
  if (who.x >= bound_x) who.x = bound_x;
  const int across = trunc_int(Abs(double(who.x)));
  // Masks, not branches: where a figure stands across is no pattern the
  // processor could guess from one figure to the next. A difference shifted
  // right by 31 is all ones where it is negative (across is at most 560).
  const int beside = beside_goals_margin & ((posts_half_width - across) >> 31);
  const int in_mouth = mouth_margin & ((across - mouth_half_width) >> 31);
  const int limit = bound_goal_line + beside + in_mouth;
  if (who.y <= -limit) who.y = float(-limit);
  if (who.y >= limit) who.y = float(limit);
}

// One figure's sub-step; true while he is not controlled and not yet at his
// target.
bool move_player(t_player& who, int side, int slot, int bounded) {
  const int dx = F2Int(double(who.target_x) - double(who.x));
  const int dy = F2Int(double(who.target_y) - double(who.y));
  bool on_the_way = false;
  if (slot == contr[std::size_t(side)]) {
    steer_by_stick(who, side);
  } else {
    on_the_way = run_to_target(who, dx, dy);
  }
  const bool goalkeeper = slot == goalkeeper_slot;
  if (goalkeeper) goalkeeper_speed(who, side);

  // Standing still, the step is x + 0 * cos: x itself whenever x is not a
  // zero (whose sign the sum could change) and the angle is finite. About
  // half the figures stand still at any time, and their facing changes with
  // every step of the ball, so this spares the trigonometry for them.
  const bool standing = who.current_speed == 0.0f && std::isfinite(who.direction) && who.x != 0.0f && who.y != 0.0f;
  if (!standing) {
    who.x = float(who.x + double(who.current_speed) * Cos(who.direction));
    who.y = float(who.y + double(who.current_speed) * Sin(who.direction));
  }
  if (who.anim_state == anim_leaving && who.current_speed == 0.0f) {
    who.x = parked_x;
    who.target_x = parked_x;
  }
  face_and_step(who, goalkeeper);
  if (bounded == 1 && who.anim_state != anim_leaving) keep_inside(who);
  return on_the_way;
}

}  // namespace

int update_players(int bounded) {
  const int last = used_slots();
  bool moving = false;
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= last && slot < player_slots; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who) continue;
      if (move_player(*who, side, slot, bounded)) moving = true;
    }
  }
  return moving ? 1 : 0;
}
