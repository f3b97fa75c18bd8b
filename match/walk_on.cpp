#include "match/walk_on.h"

// Stand-in until it is built: the players stay where the start of play put
// them and the first kick-off follows at once.
void walk_on_and_line_up() {}

// Stand-in until it is built: the match returns at once.
void end_of_match() {}
