#include "match/possession.h"

#include <array>
#include <cstddef>
#include <limits>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"

namespace {

// A held ball is lost once the side's nearest player is farther than this
// from it, or once it rises above the height.
constexpr double keep_reach = 10.0;
constexpr float keep_height = 26.0f;
// A loose ball (or the other side's) is won within this reach and below this
// height, by a side that has a controlled player and charges no kick.
constexpr double win_reach = 8.0;
constexpr float win_height = 22.0f;
// The won ball lies this far in front of the winner, along his facing sector.
constexpr double at_the_feet = 4.0;
constexpr double sector_degrees = 45.0;
// A receiver with any ball control kills a ball that climbs slower than this
// and lies lower than the height factor times it.
constexpr int control_touch = 7;
constexpr int control_height_factor = 22;
// Without fire 1 held, the nearest player takes control this close to the ball.
constexpr double auto_control_reach = 7.0;
// An interception runner within this squared distance of the ball's line runs
// at the ball itself.
constexpr double on_the_line = 1.0;

constexpr int first_outfield_slot = 2;

int side_sign(int side) { return 1 - 2 * side; }

t_player* who(int side, int slot) {
  if (slot < 0 || slot >= player_slots) return nullptr;
  return player[std::size_t(side)][std::size_t(slot)].get();
}

double ball_distance(int side, int slot) {
  const t_player* w = who(side, slot);
  if (!w) return std::numeric_limits<double>::infinity();
  return dist(w->x, w->y, ball->x, ball->y);
}

// The signed angle from the reference direction to the bearing (dy, dx), cut
// to whole degrees.
int off_direction(double dy, double dx, double reference) {
  const double theta = ATan2(dy, dx);
  return trunc_int(Mod(theta - reference + 540.0, 360.0) - 180.0);
}

// The slot (when want_slot) or the angle of the team-mate whose bearing from
// (x, y) lies nearest the direction: the goalkeeper is tried first (slot 2
// when the nearest player is the keeper himself), then slots 2..11 without
// the nearest; a tie keeps the earlier one.
int best_team_mate(int side, double x, double y, double direction, bool want_slot) {
  const int skip = near1[std::size_t(side)];
  const int first = skip == goalkeeper_slot ? first_outfield_slot : goalkeeper_slot;
  int best_slot = 0;
  int best_angle = 0;
  bool found = false;
  auto consider = [&](int slot) {
    const t_player* w = who(side, slot);
    if (!w) return;
    const int a = off_direction(double(w->y) - y, double(w->x) - x, direction);
    if (!found || Abs(a) < Abs(best_angle)) {
      best_slot = slot;
      best_angle = a;
      found = true;
    }
  };
  consider(first);
  for (int slot = first_outfield_slot; slot <= starters; ++slot) {
    if (slot != skip) consider(slot);
  }
  return want_slot ? best_slot : best_angle;
}

// The starters' distances to the ball by slot, each worked out once for the
// ranking (which only ever names starters).
using starter_distances = std::array<double, starters + 1>;

starter_distances distances_to_ball(int side) {
  starter_distances d{};
  for (int slot = goalkeeper_slot; slot <= starters; ++slot) d[std::size_t(slot)] = ball_distance(side, slot);
  return d;
}

void rank(int side, int slot, const starter_distances& distance) {
  const auto s = std::size_t(side);
  const double d = distance[std::size_t(slot)];
  if (!(d < distance[std::size_t(near2[s])])) return;
  if (distance[std::size_t(near1[s])] <= d) {
    near2[s] = slot;
  } else {
    near2[s] = near1[s];
    near1[s] = slot;
  }
}

void intercept(t_player& runner) {
  const t_ball& b = *ball;
  const double d = dist(b.x, b.y, runner.x, runner.y);
  const double theta = ATan2(double(runner.y) - double(b.y), double(runner.x) - double(b.x));
  const double a = d * Cos(double(b.direction) - theta);
  if (d * d - a * a <= on_the_line) {
    runner.target_x = b.x;
    runner.target_y = b.y;
  } else {
    runner.target_x = float(double(b.x) + a * Cos(b.direction));
    runner.target_y = float(double(b.y) + a * Sin(b.direction));
  }
}

}  // namespace

int find_nearest(int side) {
  const auto s = std::size_t(side);
  const starter_distances distance = distances_to_ball(side);
  if (distance[3] <= distance[2]) {
    near1[s] = 3;
    near2[s] = 2;
  } else {
    near1[s] = 2;
    near2[s] = 3;
  }
  for (int slot = 4; slot <= starters; ++slot) rank(side, slot, distance);
  if (ball->last_side == side_sign(side)) rank(side, goalkeeper_slot, distance);
  return 0;
}

int facing_player(int side) {
  if (ball->speed == 0.0f) return 0;
  return best_team_mate(side, ball->x, ball->y, ball->direction, true);
}

int facing_player_angle(int side) {
  const t_player* n = who(side, near1[std::size_t(side)]);
  if (!n) return 0;
  return best_team_mate(side, n->x, n->y, n->direction, false);
}

int update_poss(int side) {
  const auto s = std::size_t(side);
  t_player* n = who(side, near1[s]);
  if (!n) return 0;
  t_ball& b = *ball;
  const int sign = side_sign(side);
  const double d = dist(n->x, n->y, b.x, b.y);

  if (b.possession == sign) {
    if (d > keep_reach) b.possession = 0;
    if (b.z > keep_height) b.possession = 0;
  }

  if (contr[s] > 0 && b.possession != sign && p[s]->charge == 0 && d <= win_reach && b.z < win_height) {
    b.possession = sign;
    b.last_side = sign;
    contr[s] = near1[s];
    b.x = float(double(n->x) + at_the_feet * Cos(sector_degrees * double(n->facing)));
    b.y = float(double(n->y) + at_the_feet * Sin(sector_degrees * double(n->facing)));
    b.speed = n->current_speed;
    b.direction = n->direction;
    const int touch = n->ball_control != 0 ? control_touch : 0;
    if (b.vz < touch) b.vz = 0.0f;
    if (b.z < control_height_factor * touch) b.z = 0.0f;
    b.spin = 0.0f;
    b.last_team = side;
    b.last_player = contr[s];
  }

  if (b.possession != sign && p[s]->fire1 == 0 && d <= auto_control_reach) contr[s] = near1[s];
  return 0;
}

int near_players() {
  for (int side = 0; side < side_count; ++side) {
    if (ball->possession == side_sign(side)) continue;
    const int nearest = near1[std::size_t(side)];
    if (nearest != goalkeeper_slot) {
      if (t_player* n = who(side, nearest)) intercept(*n);
    }
    const int f = facing_player(side);
    if (f != 0) {
      if (t_player* runner = who(side, f)) intercept(*runner);
    }
  }
  return 0;
}
