#include "match/throw_in.h"

// Stand-in until it is built: play goes on at once.
int throw_in(int /*side*/) { return 0; }
