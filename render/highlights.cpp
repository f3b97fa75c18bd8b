#include "render/highlights.h"

// Stand-in until it is built: no clip is stored.
int record_action() { return 0; }

// Stand-in until it is built: no clip is shown.
int view_highlights() { return 0; }
