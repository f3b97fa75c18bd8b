#include "match/goal.h"

// Stand-in until it is built: nothing is celebrated.
int goal(int /*end*/) { return 0; }
