#include "render/palette_swap.h"

// Stand-in until it is built: the palette stays.
int swap_png_palette(const TStream& /*stream*/, const TBank& /*bank*/, const std::u16string& /*path*/) { return 0; }
