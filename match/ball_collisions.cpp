#include "match/ball_collisions.h"

#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_sound.h"
#include "platform/core/mathdeg.h"

namespace {

// The goal of end s: the posts stand one unit behind the goal line, the
// crossbar runs along it at height 33.
constexpr double post_x = 71.0;
constexpr double post_line = 641.0;
constexpr double goal_line = 640.0;
constexpr double crossbar_height = 33.0;
constexpr double crossbar_half_length = 73.0;
constexpr double post_height = 35.0;
constexpr double wood_reach = 5.0;   // from a post's or the bar's axis
constexpr double joint_reach = 6.0;  // where a post meets the bar
constexpr float wood_speed_kept = 0.5f;

constexpr double flag_x = 510.0;
constexpr double flag_height = 21.0;
constexpr double jumper_x = 92.0;
constexpr double jumper_line = 684.0;
constexpr double jumper_height = 42.0;
constexpr double upright_reach = 5.0;
constexpr float upright_speed_kept = 0.3f;
constexpr float upright_volume_share = 0.5f;  // of the woodwork's volume

double wood_volume() { return double(sound_volume_step) * match_sound_level(); }
double upright_volume() { return wood_volume() * double(upright_volume_share); }

// The direction the ball really travelled in this sub-step, curl and wind
// included.
double motion_angle(const t_ball& b) {
  return ATan2(double(b.y) - double(b.prev_y), double(b.x) - double(b.prev_x));
}

bool touches(const t_ball& b, double cx, double cy, double reach, double height) {
  return dist(b.x, b.y, cx, cy) <= reach && b.z <= height;
}

void back_to_start(t_ball& b) {
  b.spin = 0.0f;
  b.x = b.prev_x;
  b.y = b.prev_y;
}

// Off an upright at (cx, cy): the motion mirrored about the line from the
// upright to the ball, so a ball that runs straight at it comes straight back.
void rebound_from_upright(t_ball& b, double cx, double cy, float kept) {
  const double theta = motion_angle(b);
  const double psi = ATan2(double(b.y) - cy, double(b.x) - cx);
  b.speed = float(double(kept) * b.speed);
  b.direction = float(Mod(2.0 * psi - theta + 180.0, 360.0));
  back_to_start(b);
}

bool at_joint(const t_ball& b, double s) {
  return s * b.y < goal_line && dist(b.y, b.z, goal_line * s, crossbar_height) <= joint_reach &&
         (dist(b.x, b.y, -post_x, post_line * s) <= joint_reach || dist(b.x, b.y, post_x, post_line * s) <= joint_reach);
}

bool at_crossbar(const t_ball& b, double s) {
  return dist(b.y, b.z, goal_line * s, crossbar_height) <= wood_reach && -crossbar_half_length < b.x &&
         b.x < crossbar_half_length;
}

// The joint sends the ball back along y and keeps its motion along x.
void rebound_from_joint(t_ball& b) {
  const double theta = motion_angle(b);
  b.speed = float(double(wood_speed_kept) * b.speed);
  b.direction = float(Mod(360.0 - theta, 360.0));
  back_to_start(b);
}

// The bar mirrors the motion in the (y, z) plane about the line from its axis
// to the ball, at half the speed in that plane; the motion along x goes on.
void rebound_from_crossbar(t_ball& b, double s) {
  const double theta = motion_angle(b);
  const double vx = b.speed * Cos(theta);
  const double vy = b.speed * Sin(theta);
  const double phi = ATan2(double(b.z) - crossbar_height, double(b.y) - goal_line * s);
  const double m = Sqr(vy * vy + double(b.vz) * b.vz);
  const double alpha = ATan2(b.vz, vy);
  const double beta = 2.0 * phi - alpha + 180.0;
  const double new_vy = double(wood_speed_kept) * m * Cos(beta);
  b.vz = float(double(wood_speed_kept) * m * Sin(beta));
  b.speed = float(Sqr(vx * vx + new_vy * new_vy));
  b.direction = float(ATan2(new_vy, vx));
  b.spin = 0.0f;
  b.y = b.prev_y;
  b.z = b.prev_z;
}

// Two uprights at x = -cx and +cx on the line y = cy, the first tested first.
void pair_of_uprights(double cx, double cy, double height) {
  t_ball& b = *ball;
  for (const double x : {-cx, cx}) {
    if (!touches(b, x, cy, upright_reach, height)) continue;
    rebound_from_upright(b, x, cy, upright_speed_kept);
    play_bounce_when_free(upright_volume());
  }
}

}  // namespace

int goal_woods(int end) {
  t_ball& b = *ball;
  const double s = end;
  if (at_joint(b, s)) {
    rebound_from_joint(b);
  } else if (at_crossbar(b, s)) {
    rebound_from_crossbar(b, s);
  } else if (touches(b, -post_x, post_line * s, wood_reach, post_height)) {
    rebound_from_upright(b, -post_x, post_line * s, wood_speed_kept);
  } else if (touches(b, post_x, post_line * s, wood_reach, post_height)) {
    rebound_from_upright(b, post_x, post_line * s, wood_speed_kept);
  } else {
    return 0;
  }
  play_bounce_when_free(wood_volume());
  return 1;
}

int collision_flagposts(int end) {
  pair_of_uprights(flag_x, goal_line * end, flag_height);
  return 0;
}

int collision_jumpers(int end) {
  pair_of_uprights(jumper_x, jumper_line * end, jumper_height);
  return 0;
}
