#include "render/statistics_table.h"

// Stand-in until it is built: no table is drawn.
int draw_statistics(int /*brightness*/) { return 0; }
