#include "match/kick_off.h"

// Stand-in until it is built: play goes on at once.
int kick_off(int /*side*/) { return 0; }
