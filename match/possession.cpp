#include "match/possession.h"

// Stand-in until it is built: near1 and near2 stay as they are.
int find_nearest(int /*side*/) { return 0; }

// Stand-in until it is built: nobody wins or loses the ball.
int update_poss(int /*side*/) { return 0; }

// Stand-in until it is built: nobody runs onto the ball's line.
int near_players() { return 0; }

// Stand-in until it is built: no team-mate is found.
int facing_player(int /*side*/) { return 0; }

// Stand-in until it is built: the angle is 0.
int facing_player_angle(int /*side*/) { return 0; }
