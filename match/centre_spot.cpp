/*
 * Resets the ball's position and previous position together, so their difference is zero.
 */
#include "match/centre_spot.h"

#include "core/match_globals.h"

void ball_to_centre_spot() {
  t_ball& b = *ball;
  b.x = b.y = b.z = 0.0f;
  b.prev_x = b.prev_y = b.prev_z = 0.0f;
  b.speed = b.vz = b.spin = 0.0f;
  b.possession = 0;
}
