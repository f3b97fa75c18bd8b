#include "match/goal_kick.h"

// Stand-in until it is built: play goes on at once.
int goal_kick(int /*side*/) { return 0; }
