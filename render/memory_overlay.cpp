#include "render/memory_overlay.h"

// Stand-in until it is built: no line is shown.
int memory(const std::u16string& /*label*/) { return 0; }
