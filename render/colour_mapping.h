#pragma once
// The colour-swap list for the match images (kit and skin ramps) and the
// recolouring helpers of pixmaps and images. Entries of colors compare as
// whole pixels (0xAARRGGBB) in replace_pixmap_colors and replace_image_colors,
// by their colour alone in copy_and_render_hair_skin; n counts the leading
// entries that apply.
#include "core/types.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"

// Entry i (0..255) of colors, made when it holds none yet.
t_color& colour_swap(int i);
void set_colour_swap(int i, int from, int to);

// Fills entries start .. start + 15 with the four ramps of the side's worn
// kit: the shirt's first and second colour, the shorts and the socks, each
// template shade to the matching shade of col. Gives start + 16.
int set_kit_colors2(int side, int start);
// Fills entries start .. start + 2 with the skin ramp of player[side][slot].
// Gives start + 3.
int set_skin_colors(int side, int slot, int start);
// Every pixel equal to an entry's from takes its to; the pixel's first value
// decides, and the last matching entry wins.
int replace_pixmap_colors(const TPixmap& pixmap, int n);
// replace_pixmap_colors on frame 0.
int replace_image_colors(const TImage& image, int n);
// A new one-frame copy of frame 0 in which a pixel whose colour matches an
// entry's from takes its to (the last matching entry wins) with the pixel's
// own alpha.
TImage copy_and_render_hair_skin(const TImage& image, int n);
// The pixel's colour as 0xRRGGBB; 0 outside the pixmap, which the keepers'
// collision test reads as no contact.
int read_pixel(const TPixmap& pixmap, int x, int y);
