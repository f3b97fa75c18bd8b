#include "match/half_time.h"

// Stand-in until it is built: the half does not end.
int half_time() { return 0; }

// Stand-in until it is built: the match does not end.
int full_time() { return 0; }
