#include "match/tactics_zones.h"

// Stand-in until it is built: the ball's zone stays as it is.
int update_ball_zone() { return 0; }

// Stand-in until it is built: no tactical targets are given.
int update_tactics(int /*mode*/) { return 0; }

// Stand-in until it is built: nobody is sent to the layout.
int set_starting_positions(int /*k*/) { return 0; }
