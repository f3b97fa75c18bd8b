#include "match/keeper_contact.h"

// Stand-in until it is built: the keepers never touch the ball.
int goalkeeper_collision() { return 0; }
