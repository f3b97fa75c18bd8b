#include "render/rosters.h"

// Stand-in until it is built: no board is drawn.
int draw_rosters(int /*brightness*/) { return 0; }
