#include "render/depth_sort.h"

// Stand-in until it is built: the list keeps its order.
int order_zvector() { return 0; }

// Stand-in until it is built: no figure is drawn.
void draw_figures() {}
