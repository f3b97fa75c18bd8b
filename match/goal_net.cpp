#include "match/goal_net.h"

#include "core/match_globals.h"
#include "platform/core/mathdeg.h"

namespace {

// Behind the line the net is an ellipse in y and z: 22 back at the ground,
// 33 up at the line. A ball reaching it from inside is stopped to a tenth
// with its motion along the pitch turned back and quartered; beyond 36 it
// has gone through.
constexpr float depth_scale = 1.5f;
constexpr double net_reach = 33.0;
constexpr double through_the_net = 36.0;
// The side netting at |x| = 71, and the dead ball beyond 72.
constexpr float side_net = 71.0f;
constexpr float beside_the_goal = 72.0f;
constexpr float pace_kept = 10.0f;
constexpr double turned_part = 4.0;

double net_distance(double y, double z, int end) {
  const double along = double(depth_scale) * (y - double(goal_net_line) * end);
  return Sqr(Pow(along, 2.0) + Pow(z, 2.0));
}

void side_netting(t_ball& b) {
  const double direction = b.direction;
  b.speed = float(double(b.speed) / double(pace_kept));
  b.direction = float(ATan2(Sin(direction), -Cos(direction) / turned_part));
  b.spin = 0.0f;
}

void dead_ball(t_ball& b) {
  b.speed = 0.0f;
  b.z = 0.0f;
}

}  // namespace

void goal_net(int end) {
  t_ball& b = *ball;
  if (net_distance(b.y, b.z, end) >= net_reach && net_distance(b.prev_y, b.prev_z, end) < net_reach) {
    const double direction = b.direction;
    b.speed = float(double(b.speed) / double(pace_kept));
    b.vz = 0.0f;
    b.direction = float(ATan2(-Sin(direction) / turned_part, Cos(direction)));
    b.spin = 0.0f;
  }
  if (b.prev_x > -side_net && b.x <= -side_net) side_netting(b);
  if (b.prev_x < side_net && b.x >= side_net) side_netting(b);
  if (net_distance(b.y, b.z, end) > through_the_net) dead_ball(b);
  if (b.x < -beside_the_goal) dead_ball(b);
  if (b.x > beside_the_goal) dead_ball(b);
}
