#include "match/goalie.h"

// Stand-in until it is built: the ball is never held.
int goalie(int /*k*/) { return 0; }
