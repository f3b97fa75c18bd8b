#include "render/overlays.h"

// Stand-in until it is built: no number is drawn.
int draw_number(int /*side*/, int /*slot*/) { return 0; }

// Stand-in until it is built: no clock is drawn.
int draw_time() { return 0; }

// Stand-in until it is built: no frame is drawn.
int draw_frame(int /*x*/, int /*y*/, int /*w*/, int /*h*/) { return 0; }
