#include "match/bench.h"

// Stand-in until it is built: the bench never opens.
int bench(int /*side*/) { return 0; }
