#include "match/goal_kick.h"

#include "match/centre_spot.h"

// Stand-in until it is built: play goes on from the centre spot.
int goal_kick(int /*side*/) {
  ball_to_centre_spot();
  return 0;
}
