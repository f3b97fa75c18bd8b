#include "render/replay.h"

// Stand-in until it is built: nothing is played back.
int replay() { return 0; }
