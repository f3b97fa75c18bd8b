#include "match/bench_panels.h"

// Stand-in until it is built: nothing is drawn.
int draw_bench_players(int /*side*/, int /*cursor*/, int /*b*/) { return 0; }

// Stand-in until it is built: nothing is drawn.
int draw_formation(int /*side*/, int /*cursor*/, int /*waiting*/, int /*mark*/, int /*b*/) { return 0; }

// Stand-in until it is built: nothing is drawn.
int draw_tactics_switch(int /*side*/, int /*choice*/, int /*b*/) { return 0; }
