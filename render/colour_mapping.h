#pragma once
// The colour-swap list for the match images (kit and skin ramps) and the
// recolouring helpers of pixmaps and images.
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"

// Fills entries start .. start + 15 with the worn kit's four ramps.
int set_kit_colors2(int side, int start);
// Fills entries start .. start + 2 with the skin ramp of player[side][slot].
int set_skin_colors(int side, int slot, int start);
int replace_pixmap_colors(const TPixmap& pixmap, int n);
int replace_image_colors(const TImage& image, int n);
// A recoloured copy through entries 0 .. n - 1.
TImage copy_and_render_hair_skin(const TImage& image, int n);
// The pixel's colour as 0xRRGGBB.
int read_pixel(const TPixmap& pixmap, int x, int y);
