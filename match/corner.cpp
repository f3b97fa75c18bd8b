#include "match/corner.h"

#include "match/centre_spot.h"

// Stand-in until it is built: play goes on from the centre spot.
int corner(int /*end*/) {
  ball_to_centre_spot();
  return 0;
}
