#include "match/goalie.h"

#include <cstddef>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/kick.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/possession.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "platform/core/mathdeg.h"

namespace {

// The penalty box of an end: |x| below 286 and, measured from the centre
// line toward that end, 466 to the goal line at 640.
constexpr double box_half_width = 286.0;
constexpr int box_front = 466;
constexpr int goal_line = 640;

// The ball lies this far in front of the keeper, in his hands.
constexpr double hands_reach = 4.0;
constexpr double sector_degrees = 45.0;
constexpr int sectors = 8;
// Facing 2e + 4: away from the own goal at the end e.
constexpr int facing_per_end = 2;
constexpr int facing_centre = 4;

// Sub-steps of the fixed pause and of the window in which the keeper's side
// may kick the ball out of his hands.
constexpr int pause_sub_steps = 240;
constexpr int release_sub_steps = 720;

// The kick out of the hands.
constexpr float release_speed = 0.66f;
constexpr float release_lift = 0.42f;

int sub_steps_since(int start) { return (frame - start + replay_frames) % replay_frames; }

void ball_in_hands(const t_player& keeper, double degrees) {
  ball->x = float(double(keeper.x) + hands_reach * Cos(degrees));
  ball->y = float(double(keeper.y) + hands_reach * Sin(degrees));
}

// The opponent nearest the ball still in the keeper's box at the end e.
bool opponent_in_box(int other, int e) {
  const int slot = near1[std::size_t(other)];
  if (slot <= 0 || slot >= player_slots) return false;
  const t_player* who = player[std::size_t(other)][std::size_t(slot)].get();
  if (!who) return false;
  return Abs(double(who->x)) < box_half_width && is_in(trunc_int(double(e) * double(who->y)), box_front, goal_line) != 0;
}

// One tick of the release window for the keeper's side k at the end e: the
// aim from the stick, the ball turned with the keeper, and the release flag
// from fire 1 of a tick with the stick pushed.
void release_tick(int k, int e, t_player& keeper, int& release) {
  t_input& in = *p[std::size_t(k)];
  in.direction = trunc_int(ATan2(in.y, in.x));
  if (in.x == 0 && in.y == 0) return;
  // Nothing goes back toward the own goal line: such a push, or a sideways
  // one, kicks away from the goal, on the side of the push.
  if (in.y == e) in.y = 0;
  if (in.y == 0) in.direction = trunc_int(ATan2(-e, in.x));
  keeper.facing = float((F2Int(in.direction / sector_degrees) + sectors) % sectors);
  ball_in_hands(keeper, sector_degrees * double(keeper.facing));
  release = in.fire1;
}

}  // namespace

int goalie(int k) {
  const int other = 1 - k;
  t_player* keeper_ptr = player[std::size_t(k)][goalkeeper_slot].get();
  stats[std::size_t(other)]->shots += 1;
  match_status->phase = phase_keeper_holds;
  ball->possession = 1 - 2 * k;
  ball->last_side = ball->possession;
  for (int side = 0; side < side_count; ++side) contr[std::size_t(side)] = 0;
  drop_pending_kicks();
  const int e = trunc_int(Sgn(double(ball->y)));
  ball->zone_x = ball->zone_y = 0;
  ball->near_zone_x = ball->near_zone_y = 0;
  ball->zone_fx = ball->zone_fy = 0.0f;
  update_tactics(0);
  reset_input_buffer(k);
  reset_input_buffer(other);
  ball->last_team = k;
  ball->last_player = goalkeeper_slot;
  // The hold needs the keeper who caught the ball; a side without one plays
  // on at once.
  if (!keeper_ptr) {
    match_status->phase = phase_in_play;
    return 0;
  }
  t_player& keeper = *keeper_ptr;

  // The box clears and the save ends; the ball stays in the hands.
  stopped_frame hold{bare_head(), {},
                     [&keeper, other] {
                       update_players(1);
                       ball_in_hands(keeper, double(keeper.direction));
                       find_nearest(other);
                     },
                     camera_hold_x, camera_settle_y};
  while (opponent_in_box(other, e) || keeper.anim_state > 0) {
    ball->z = ball->speed = ball->vz = ball->spin = 0.0f;
    if (!stopped_pass(hold)) return 0;
  }

  keeper.facing = float(facing_per_end * e + facing_centre);
  ball_in_hands(keeper, sector_degrees * double(keeper.facing));
  reset_input_buffer(0);
  reset_input_buffer(1);

  stopped_frame pause{bare_head(), {}, [] { update_players(1); }, camera_follow_x, camera_follow_y};
  int start = frame;
  while (sub_steps_since(start) < pause_sub_steps) {
    if (!stopped_pass(pause)) return 0;
  }

  int release = 0;
  start = frame;
  stopped_frame window{taking_head_for(k).without_bench_keys(), [&] { release_tick(k, e, keeper, release); },
                       [] { update_players(1); }, camera_follow_x, camera_follow_y};
  while (release == 0 && sub_steps_since(start) < release_sub_steps) {
    if (!stopped_pass(window)) return 0;
  }

  if (release != 0) {
    ball->speed = release_speed;
    ball->vz = release_lift;
    ball->direction = float(p[std::size_t(k)]->direction);
  } else {
    contr[std::size_t(k)] = goalkeeper_slot;
  }
  match_status->phase = phase_in_play;
  return 0;
}
