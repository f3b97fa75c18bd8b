#include "render/colour_mapping.h"

namespace {
constexpr int rgb_mask = 0xFFFFFF;
}  // namespace

// Stand-in until it is built: nothing is written; returns start + 16 as the
// real mapping will.
int set_kit_colors2(int /*side*/, int start) { return start + 16; }

// Stand-in until it is built: nothing is written; returns start + 3 as the real
// mapping will.
int set_skin_colors(int /*side*/, int /*slot*/, int start) { return start + 3; }

// Stand-in until it is built: nothing is recoloured.
int replace_pixmap_colors(const TPixmap& /*pixmap*/, int /*n*/) { return 0; }

// Stand-in until it is built: nothing is recoloured.
int replace_image_colors(const TImage& /*image*/, int /*n*/) { return 0; }

// Stand-in until it is built: the image itself is returned.
TImage copy_and_render_hair_skin(const TImage& image, int /*n*/) { return image; }

// Outside the pixmap the platform reads 0, which the keeper's collision test
// takes as no contact.
int read_pixel(const TPixmap& pixmap, int x, int y) { return ReadPixel(pixmap, x, y) & rgb_mask; }
