#pragma once
// The small helpers that every screen and the match lean on: colour packing,
// rounding, distances, range and name-text tests, the debug memory figure, a
// translucent rectangle, a pulsing colour and waiting for released keys.
// Callers rely on their results to the bit.
#include <cmath>
#include <string>

#include "core/toolkit/list_helpers.h"
#include "platform/core/mathdeg.h"

// Packed colours are 0xRRGGBB in a signed 32-bit integer, with an alpha byte
// above them where one is needed (0xAARRGGBB, the pixel format of pixmaps).
// rgb does no masking: components outside 0..255 spill into their neighbours.
int rgb(int r, int g, int b);
int red(int colour);
int green(int colour);
int blue(int colour);
int set_alpha(int colour, int alpha);  // the colour with its top byte replaced

// A 16-bit two's-complement value read as 0..65535, made signed.
int short2c2(int value);
// Rounds half away from zero: 2.5 gives 3, -2.5 gives -3. Inline, with the
// two below, as the match calls them millions of times a minute.
// Zero and NaN round to 0 as the magnitude does.
inline int F2Int(double x) {
  const int whole = trunc_int(std::fabs(x) + 0.5);
  return x < 0 ? -whole : whole;
}
inline double hypo(double a, double b) { return std::sqrt(a * a + b * b); }
inline double dist(double x1, double y1, double x2, double y2) { return hypo(x2 - x1, y2 - y1); }
int is_in(int value, int lo, int hi);  // 1 when lo <= value <= hi

// 1 plus the line feeds among every character of the text but the last.
int rows_counter(const std::u16string& text);
// 1 when the character code may be typed into a name.
int is_char(int code);
// The character as a name editor stores it: a-z and 224..255 move down by 32.
std::u16string upper_case(int code);

// The text of a byte count on the debug memory line ("2.5 MB", "1 kB", ...).
std::u16string megabytes(double bytes);

// A translucent filled rectangle from (x1, y1) to (x2, y2) in a packed colour;
// the blend mode and alpha go back to mask blending at 1.0 afterwards, the
// drawing colour stays the given colour.
void fade_rect(int x1, int y1, int x2, int y2, float alpha, int colour);
// A colour pulsing between 20% and 80% of the way from first to second, with a
// period of 600 ms of the millisecond clock.
int sweep_color(int first, int second);

// Returns once no key and neither joystick's first fire button is held, so that
// the press just acted on does not act again.
void wait_nokey();
