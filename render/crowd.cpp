#include "render/crowd.h"

// Stand-in until it is built: no crowd is placed.
int load_crowd(const std::u16string& /*path*/) { return 0; }
