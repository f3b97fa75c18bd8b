#include "match/throw_in.h"

#include "match/centre_spot.h"

// Stand-in until it is built: play goes on from the centre spot.
int throw_in(int /*side*/) {
  ball_to_centre_spot();
  return 0;
}
