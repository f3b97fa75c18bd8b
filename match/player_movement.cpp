#include "match/player_movement.h"

// Stand-in until it is built: nobody moves.
int update_players(int /*bounded*/) { return 0; }
