#pragma once
// Pixel operations on frame 0 of an image, kit recolouring, and drawing
// shortcuts on top of the platform's 2D calls. Pixel values are 0xAARRGGBB;
// packed colours 0xRRGGBB.
//
// draw_image (when it draws) and tile_image leave the drawing colour white:
// code that draws in colour afterwards sets its colour again.
#include "core/kit.h"
#include "core/toolkit/utility_module.h"
#include "core/types.h"
#include "platform/gfx/image.h"

// Image flags of copies and badges: masked and dynamic.
inline constexpr int masked_dynamic_image = MASKEDIMAGE | DYNAMICIMAGE;

// The template shades of kit and badge images and of the match's player
// sheets, light to dark, per part, as opaque pixels: first and second shirt
// colour, shorts, socks.
inline constexpr int kit_parts = 4;
inline constexpr array2<int, kit_parts, kit_colour_shades> kit_template_pixels = {{
    {int(0xFFE20020u), int(0xFFBF001Bu), int(0xFF9C0016u), int(0xFF790011u)},
    {int(0xFF01FFC6u), int(0xFF00C79Bu), int(0xFF008B6Cu), int(0xFF006A52u)},
    {int(0xFFF6FF00u), int(0xFFCDD400u), int(0xFFA3A900u), int(0xFF7A7E00u)},
    {int(0xFF0097EEu), int(0xFF0088D6u), int(0xFF0079BFu), int(0xFF006AA7u)},
}};

// Every pixel equal to old_pixel in all 32 bits becomes new_pixel.
void replace_image_color(const TImage& image, int old_pixel, int new_pixel);
// Paints a kit or badge template in the kit's colours: each of the 16 opaque
// template shades becomes the matching shade of col, opaque. A colour number
// outside col leaves its part's template shades as they are.
void render_kit(const TImage& image, const t_kit& kit);
// Every pixel whose colour differs from the top-left pixel's takes the shadow
// colour and keeps its own alpha.
void image2shadow(const TImage& image, int shadow);
// A new masked, dynamic image with frame 0's pixels; none for no image.
TImage copy_image(const TImage& image);

// Draws frame 0 in its own colours at (x, y) when any of it can be on screen.
void draw_image(const TImage& image, int x, int y);
// Draws the width x height cell at (sx, sy) of the frame with its corner at
// (x, y), in the current colour; the caller's viewport is restored afterwards.
void draw_image_rect(const TImage& image, int x, int y, int sx, int sy, int width, int height, int frame);
// Covers the viewport with copies of frame 0 in white, aligned on (0, 0).
void tile_image(const TImage& image);

// The drawing colour and the mask colour from a packed colour; bits above 23
// are ignored. The mask colour stays in force for later masked loads and
// image creations.
void set_color(int colour);
void set_mask_color(int colour);
