#include "match/goal.h"

#include "match/centre_spot.h"

// Stand-in until it is built: no celebration; the ball goes back to the
// centre spot for the kick-off.
int goal(int /*end*/) {
  ball_to_centre_spot();
  return 0;
}
