#pragma once
// The look of the menus: bevelled buttons with a slightly see-through face
// and a caption in one of the two glyph fonts, a two-pixel frame, the pulsing
// grey frame round the selected button, and whether the pointer is on a
// button. Buttons are those of bt; colours are 0xRRGGBB.
#include "platform/gfx/image.h"

// Glyph height of the large font and line height of the small one, as the
// captions are placed by them.
inline constexpr int large_glyph_height = 22;
inline constexpr int small_caption_height = 18;
// Distance of an aligned small caption from the button's side.
inline constexpr int small_caption_inset = 10;

// Button n by its font: the large or the small renderer with the menu fonts;
// any other font draws nothing.
int draw_button(int n);
// Button n with its caption centred in the large font of the sheet.
int draw_button14u(int n, const TImage& sheet);
// Button n with its caption in the small font, placed by its align.
int draw_button10u(int n, const TImage& sheet);
// A two-pixel frame inside the rectangle: first on top and left, second on
// the bottom and right. The blend state is left as it is.
int draw_border(int x, int y, int w, int h, int first, int second);
// draw_border in two greys that pulse with the clock.
int draw_animated_border(int x, int y, int w, int h);
// The greys of the pulsing frame at a clock reading: light (top, left) and
// the same 50 darker.
struct border_greys {
  int light;
  int dark;
};
border_greys animated_border_greys(int millisecs);
// 1 when the platform's pointer lies on button n, edges included: the area
// reaches one pixel past the drawn face on the right and at the bottom.
int mouse_on_button(int n);
