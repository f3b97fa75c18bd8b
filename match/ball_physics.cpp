#include "match/ball_physics.h"

// Stand-in until it is built: the ball stays where it is.
int update_ball() { return 0; }

// Stand-in until it is built: nothing keeps the ball in.
int in_field_keep() { return 0; }
