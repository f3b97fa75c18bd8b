#include "match/goalkeeper.h"

#include <cstddef>

#include "core/globals.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"

namespace {

// Where a keeper waits: his line in front of the goal line, across from the
// ball at this fraction of its x (cut to a multiple of ten first).
constexpr int goal_line = 640;
constexpr int keeper_line = 625;
constexpr double x_step = 10.0;
constexpr double follow_divisor = 4.5;

// The penalty box and the goal area of an end; depths count from the
// centre spot and include both ends.
constexpr int box_half_width = 286;
constexpr int box_front = 466;
constexpr int goal_area_half_width = 126;
constexpr int goal_area_front = 582;
constexpr int goal_area_back = 640;

// Faster than this, a ball in the box is read by its line of travel; slower,
// the keeper comes half way out to it.
constexpr float shot_speed = 0.5f;
constexpr double come_out_share = 0.5;
constexpr int heading_along_x = 0;
constexpr int heading_against_x = 180;

// The reach within which a keeper looks at a ball coming at him, per unit
// of its speed.
constexpr double reach_base = 40.0;
// Gravity that the flight takes off the vertical speed in every sub-step.
constexpr float gravity = 0.0022f;

// The save: a ball arriving lower than this and within the reach of a dive.
constexpr double highest_save = 66.0;
constexpr double dive_reach = 88.0;
// Arriving within this of him, he jumps for a high ball and lets a low one
// come to him.
constexpr double straight_at_him = 8.0;
constexpr double jump_above = 30.0;
// Dive heights: low, mid, high and top, and the long low dive.
constexpr double low_below = 9.0;
constexpr double long_dive_beyond = 70.0;
constexpr double mid_below = 22.0;
constexpr double high_below = 30.0;
constexpr double top_below = 40.0;

// The sideways slide of a dive grows with the distance to cover and the
// ball's speed, up to a cap.
constexpr float factor_per_unit = 0.08f;
constexpr double factor_per_speed = 2.0;
constexpr double largest_factor = 8.0;

int side_sign(int side) { return 1 - 2 * side; }

struct ball_line {
  int heading = 0;     // degrees, truncated
  double reach = 0.0;  // how far ahead a keeper looks
};

// The save animation for a ball that arrives dx to the side of the keeper
// and at height h, or anim_normal when he makes none.
int save_for(double dx, double h) {
  const bool left = dx < 0.0;
  if (Abs(dx) < straight_at_him) return h > jump_above ? anim_jump : anim_normal;
  if (h < low_below) {
    if (Abs(dx) > long_dive_beyond) return left ? anim_dive_low_long_left : anim_dive_low_long_right;
    return left ? anim_dive_low_short_left : anim_dive_low_short_right;
  }
  if (h < mid_below) return left ? anim_dive_mid_left : anim_dive_mid_right;
  if (h < high_below) return left ? anim_dive_high_left : anim_dive_high_right;
  if (h < top_below) return left ? anim_dive_top_left : anim_dive_top_right;
  return anim_normal;
}

// The ball inside the box in front of the goal at end s, coming nearer to it.
void box_rule(t_player& k, int s, const t_ball& b, const ball_line& line) {
  if (Abs(double(b.x)) >= box_half_width) return;
  if (is_in(trunc_int(double(s) * b.y), box_front, goal_line) == 0) return;
  const double goal_y = double(goal_line * s);
  if (dist(b.x, b.y, 0.0, goal_y) >= dist(b.prev_x, b.prev_y, 0.0, goal_y)) return;
  if (b.speed > shot_speed && line.heading != heading_along_x && line.heading != heading_against_x) {
    // Where the ball's line of travel meets his goal line.
    k.target_x = float(double(b.x) + (double(goal_line) - double(s) * b.y) / Tan(double(s * line.heading)));
    k.target_y = float(keeper_line * s);
  } else {
    k.target_x = float(come_out_share * b.x);
    k.target_y = float(s * (double(goal_line) - come_out_share * Abs(double(goal_line) - Abs(double(b.y)))));
  }
}

// In his goal area the keeper goes for the ball itself.
void goal_area_rule(t_player& k, int s, const t_ball& b) {
  if (k.anim_state != anim_normal) return;
  if (Abs(double(b.x)) >= goal_area_half_width) return;
  if (is_in(trunc_int(double(s) * b.y), goal_area_front, goal_area_back) == 0) return;
  k.target_x = b.x;
  k.target_y = b.y;
}

// A ball that has just come within reach of the keeper along the pitch: where
// and how high it will reach him decides the dive or the jump.
void save_decision(t_player& k, int side, int s, const t_ball& b, const ball_line& line) {
  if (Abs(double(b.x)) >= goal_area_half_width) return;
  if (b.possession == side_sign(side)) return;
  if (Abs(double(b.y)) >= goal_line) return;
  if (k.anim_state != anim_normal) return;
  const double r = line.reach;
  if (!(Abs(double(b.prev_y) - double(k.y)) > r && Abs(double(b.y) - double(k.y)) <= r)) return;

  // Infinite along the x axis, where the heading is 0 or 180: no save then.
  const double dx = double(b.x) + double(s) * r / Tan(double(line.heading)) - double(k.x);
  // A ball without sideways motion never arrives: the count saturates.
  const int n = trunc_int(Abs(r / (double(b.speed) * Sin(double(line.heading)))));
  const double steps = double(n);
  double h = Abs(double(b.z) + double(b.vz) * steps - double(gravity) * steps * steps / 2.0);
  if (b.z == 0.0f && b.vz == 0.0f) h = 0.0;
  if (!(h < highest_save && Sqr(dx * dx + h * h) < dive_reach)) return;

  const int state = save_for(dx, h);
  if (state == anim_normal) return;
  k.anim_state = state;
  k.anim = state - 1;
  k.dive_factor =
      float(Min(1.0 + double(factor_per_unit) * Abs(dx) + factor_per_speed * double(b.speed), largest_factor));
  const auto& a = anim[std::size_t(k.anim)];
  k.kframe = a ? a->first_kframe : 0;
  k.kframe_steps = 0;
}

void place_keeper(int side, const ball_line& line) {
  const auto& keeper = player[std::size_t(side)][std::size_t(goalkeeper_slot)];
  if (!keeper) return;
  t_player& k = *keeper;
  const t_ball& b = *ball;
  const int s = -team_side * side_sign(side);
  k.target_x = float((double(b.x) - Mod(double(b.x), x_step)) / follow_divisor);
  k.target_y = float(keeper_line * s);
  box_rule(k, s, b, line);
  goal_area_rule(k, s, b);
  save_decision(k, side, s, b, line);
  k.target_x = float(Min(Max(double(k.target_x), double(-box_half_width)), double(box_half_width)));
}

}  // namespace

void goalkeeper_position() {
  const t_ball& b = *ball;
  ball_line line;
  line.heading = trunc_int(ATan2(double(b.y) - double(b.prev_y), double(b.x) - double(b.prev_x)));
  line.reach = reach_base * (1.0 + double(b.speed));
  for (int side = 0; side < side_count; ++side) place_keeper(side, line);
}
