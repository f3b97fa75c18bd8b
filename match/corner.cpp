#include "match/corner.h"

// Stand-in until it is built: play goes on at once.
int corner(int /*end*/) { return 0; }
