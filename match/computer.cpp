#include "match/computer.h"

#include <cstddef>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "match/possession.h"
#include "platform/core/mathdeg.h"

namespace {

// With the ball the side drifts towards the middle once the ball is half a
// step of this width off it.
constexpr double drift_step = 77.0;
// The shooting band: the ball's depth towards the goal attacked, up to the
// goal line.
constexpr int band_from = 379;
constexpr int band_to = 640;
// Fire is held while a team-mate stands this close to the carrier's running
// direction (exclusive).
constexpr int pass_cone = 12;
// A loose ball's bearing is cut toward zero to a multiple of this.
constexpr double bearing_cut = 20.0;

int side_sign(int side) { return 1 - 2 * side; }

const t_player* who(int side, int slot) {
  if (slot < 0 || slot >= player_slots) return nullptr;
  return player[std::size_t(side)][std::size_t(slot)].get();
}

void request(t_input& in, int x, int y, int fire1) {
  in.raw_x = x;
  in.raw_y = y;
  in.raw_fire1 = fire1;
  in.raw_fire2 = 0;
}

// The pad direction nearest to the bearing: an axis is pushed within 60
// degrees of it.
void stick(t_input& in, double bearing, int fire1) { request(in, F2Int(Cos(bearing)), F2Int(Sin(bearing)), fire1); }

double bearing_to_ball(const t_player& from) {
  return ATan2(double(ball->y) - double(from.y), double(ball->x) - double(from.x));
}

int ball_sign_x() { return int(Sgn(double(ball->x))); }
int ball_sign_y() { return int(Sgn(double(ball->y))); }

void with_the_ball(t_input& in, int side, int attack) {
  const int x = -Sgn(F2Int(double(ball->x) / drift_step));
  int fire = 0;
  if (is_in(trunc_int(double(attack) * double(ball->y)), band_from, band_to) != 0) {
    fire = 1;
  } else if (contr[std::size_t(side)] == goalkeeper_slot) {
    fire = 1;
  } else if (Abs(facing_player_angle(side)) < pass_cone) {
    fire = 1;
  }
  request(in, x, attack, fire);
}

void open_play(t_input& in, int side, int attack) {
  const int sign = side_sign(side);
  if (ball->possession == sign) {
    with_the_ball(in, side, attack);
    return;
  }
  const t_player* nearest = who(side, near1[std::size_t(side)]);
  if (!nearest) {
    request(in, 0, 0, 0);
    return;
  }
  const int fire = contr[std::size_t(side)] == 0 ? 1 : 0;
  const double b = bearing_to_ball(*nearest);
  if (ball->possession == 0) {
    stick(in, b - Mod(b, bearing_cut), fire);
  } else {
    stick(in, b, fire);
  }
}

void thrower_to_second_nearest(t_input& in, int side) {
  const t_player* a = who(side, near1[std::size_t(side)]);
  const t_player* b = who(side, near2[std::size_t(side)]);
  if (!a || !b) {
    request(in, 0, 0, 1);
    return;
  }
  stick(in, ATan2(double(b->y) - double(a->y), double(b->x) - double(a->x)), 1);
}

}  // namespace

int computer(int side) {
  t_input& in = *p[std::size_t(side)];
  const int attack = team_side * side_sign(side);
  switch (match_status->phase) {
    case phase_throw_in:
      thrower_to_second_nearest(in, side);
      break;
    case phase_goal_kick:
      request(in, 0, attack, 1);
      break;
    case phase_corner:
      request(in, -ball_sign_x(), -ball_sign_y(), 1);
      break;
    case phase_goal:
      request(in, ball_sign_x(), -ball_sign_y(), 0);
      break;
    case phase_keeper_holds:
      request(in, 0, -ball_sign_y(), 1);
      break;
    default:
      open_play(in, side, attack);
      break;
  }
  return 0;
}
