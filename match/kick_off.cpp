#include "match/kick_off.h"

#include <cstddef>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_physics.h"
#include "match/kick.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/possession.h"
#include "match/stopped_play.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"

namespace {

// The taker first stands this far beside the ball, across the pitch, on the
// side where the layout put him; aiming, he steps behind it on the aim's line.
constexpr int beside_the_ball = 6;
constexpr double behind_the_ball_x = 7.0;
constexpr double behind_the_ball_y = 5.0;
// Play is on once the ball is this far from the centre spot.
constexpr float kicked_off = 10.0f;
// A side no human plays kicks off by itself after this wait, with a square
// pass along the taker's facing.
constexpr int automatic_kick_ms = 1000;
constexpr float automatic_kick_speed = 0.44f;
constexpr float sector_degrees = 45.0f;
constexpr int sectors = 8;
// Sector 4 + 2 team_side: the facing given between the stages.
constexpr int halfway_sector = 4;
constexpr int sector_per_team_side = 2;
constexpr double half_turn = 180.0;
constexpr double full_turn = 360.0;

t_player* taker(int t) {
  const int slot = near1[std::size_t(t)];
  if (slot <= 0 || slot >= player_slots) return nullptr;
  return player[std::size_t(t)][std::size_t(slot)].get();
}

// The kick-off's own tick steps for the kicking team t, whose own goal lies
// at the y sign g: the aim, the stick rule, the automatic kick, the kick.
void taking_tick(int t, int g, int start) {
  t_input& in = *p[std::size_t(t)];
  const int control = team[std::size_t(t)]->control;
  if (control == control_player_coach) in.direction = trunc_int(ATan2(in.y, in.x));
  if ((in.x != 0 || in.y != 0) && in.kick_state == 0) {
    // Nothing is aimed back at the own goal: that part of the push is
    // dropped, and a push straight back only turns the taker upfield.
    if (in.y == g) in.y = 0;
    int d = trunc_int(ATan2(in.y, in.x));
    if (in.x == 0 && in.y == 0) d = trunc_int(Mod(ATan2(g, 0) + half_turn, full_turn));
    in.direction = d;
    if (t_player* who = taker(t)) {
      who->target_x = float(double(ball->x) - behind_the_ball_x * Cos(d));
      who->target_y = float(double(ball->y) - behind_the_ball_y * Sin(d));
      who->facing = float((F2Int(d / double(sector_degrees)) + sectors) % sectors);
    }
  }
  if (control != control_player_coach && elapsed_ms(start) > automatic_kick_ms) {
    if (const t_player* who = taker(t)) {
      ball->direction = float(double(sector_degrees) * double(who->facing));
      ball->speed = automatic_kick_speed;
    }
  }
  ball_passkick(t);
}

}  // namespace

int kick_off(int side) {
  const int t = (1 - side) / 2;
  const int g = -team_side * side;

  // A side may have begun charging a kick in the tick its opponents scored or
  // the half ended; released in the first tick of play, it would go off as a
  // pass at the ball it never had (and, with the keeper ignoring his own
  // side's balls, often into the net).
  drop_pending_kicks();
  match_status->phase = phase_kick_off;
  ball->possession = side;
  ball->last_side = side;
  find_nearest(t);
  if (t_player* who = taker(t)) {
    // The kicking side keeps possession through the kick, so nothing else
    // names the taker as the last to touch the ball: a shot straight in from
    // the kick-off would otherwise go to whoever touched it before the last
    // goal, as an own goal of the other side.
    ball->last_team = t;
    ball->last_player = near1[std::size_t(t)];
    who->target_x = float(double(ball->x) + double(beside_the_ball * team_side * side));
    who->target_y = ball->y;
  }

  int moving = 1;
  stopped_frame walk{waiting_head(), {}, [&moving] { moving = update_players(1); }, camera_follow_x, camera_follow_y};
  if (!walking_loop(walk, moving)) return 0;

  clear_match_input();
  if (t_player* who = taker(t)) who->facing = float(halfway_sector + sector_per_team_side * team_side);
  reset_input_buffer(0);
  reset_input_buffer(1);
  const int start = MilliSecs();

  stopped_frame take{waiting_head(), [t, g, start] { taking_tick(t, g, start); },
                     [] {
                       update_ball();
                       update_players(1);
                       find_nearest(0);
                       find_nearest(1);
                     },
                     camera_follow_x, camera_follow_y};
  const auto ball_played = [] { return dist(ball->x, ball->y, 0, 0) >= double(kicked_off); };
  if (!taking_loop(take, ball_played)) return 0;
  match_status->phase = phase_in_play;
  return 0;
}
