#include "match/ball_collisions.h"

// Stand-in until it is built: nothing is hit.
int goal_woods(int /*end*/) { return 0; }

// Stand-in until it is built: the flags are not there.
int collision_flagposts(int /*end*/) { return 0; }

// Stand-in until it is built: the objects behind the goal lines are not there.
int collision_jumpers(int /*end*/) { return 0; }
