#include "menus/button_draw.h"

#include <cmath>
#include <cstdlib>

#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/input.h"

namespace {

constexpr float face_alpha = 0.9f;
constexpr float opaque = 1.0f;
constexpr int caption_colour = 0xFFFFFF;

// The selection frame: its grey runs from the top down to the bottom and
// back once a period of the scaled clock.
constexpr float border_pulse_rate = 0.4f;
constexpr double border_pulse_period = 200;
constexpr double border_pulse_half = 100;
constexpr double border_pulse_floor = 100;
constexpr int border_dark_offset = 50;

// The bevel's eight lines, each with both end points; the first four in the
// light colour, the last four in the dark one.
void bevel_light(int x, int y, int w, int h) {
  DrawLine(x, y, x + w - 1, y);
  DrawLine(x + 1, y + 1, x + w - 2, y + 1);
  DrawLine(x, y + 1, x, y + h - 1);
  DrawLine(x + 1, y + 2, x + 1, y + h - 2);
}

void bevel_dark(int x, int y, int w, int h) {
  DrawLine(x + w - 2, y + 2, x + w - 2, y + h - 2);
  DrawLine(x + w - 1, y + 1, x + w - 1, y + h - 1);
  DrawLine(x + 2, y + h - 2, x + w - 2, y + h - 2);
  DrawLine(x + 1, y + h - 1, x + w - 1, y + h - 1);
}

// Face and bevel, then the state the captions and later drawing expect:
// mask blending, alpha 1, white.
void button_body(const t_button& b) {
  SetBlend(ALPHABLEND);
  SetAlpha(face_alpha);
  if (b.main_color != 0) {
    set_color(b.main_color);
    DrawRect(b.x, b.y, b.width, b.height);
  }
  if (b.light_color != 0) {
    set_color(b.light_color);
    bevel_light(b.x, b.y, b.width, b.height);
    set_color(b.dark_color);
    bevel_dark(b.x, b.y, b.width, b.height);
  }
  SetBlend(MASKBLEND);
  SetAlpha(opaque);
  set_color(caption_colour);
}

}  // namespace

int draw_button(int n) {
  switch (bt[n]->font) {
    case font_large:
      draw_button14u(n, img_ucode14);
      break;
    case font_small:
      draw_button10u(n, img_ucode10);
      break;
    default:
      break;
  }
  return 0;
}

int draw_button14u(int n, const TImage& sheet) {
  const t_button& b = *bt[n];
  button_body(b);
  text14u(b.caption_text, trunc_int(b.x + 0.5 * b.width), trunc_int(b.y + 0.5 * (b.height - large_glyph_height)),
          sheet, align_centre);
  return 0;
}

int draw_button10u(int n, const TImage& sheet) {
  const t_button& b = *bt[n];
  button_body(b);
  const int ty = trunc_int(b.y + std::ceil(0.5 * (b.height - small_caption_height)));
  switch (b.align) {
    case align_right:
      text10u(b.caption_text, b.x + b.width - small_caption_inset, ty, sheet, align_right);
      break;
    case align_centre:
      text10u(b.caption_text, trunc_int(b.x + std::floor(0.5 * b.width)), ty, sheet, align_centre);
      break;
    case align_left:
      text10u(b.caption_text, b.x + small_caption_inset, ty, sheet, align_left);
      break;
    default:
      break;
  }
  return 0;
}

int draw_border(int x, int y, int w, int h, int first, int second) {
  set_color(first);
  bevel_light(x, y, w, h);
  set_color(second);
  bevel_dark(x, y, w, h);
  return 0;
}

border_greys animated_border_greys(int millisecs) {
  // The clock's magnitude in double; the most negative reading has none in int.
  const double t = std::fabs(static_cast<double>(millisecs));
  const double scaled = static_cast<double>(border_pulse_rate) * t;
  const int g = trunc_int(std::fabs(std::fmod(scaled, border_pulse_period) - border_pulse_half) + border_pulse_floor);
  return {g, g - border_dark_offset};
}

int draw_animated_border(int x, int y, int w, int h) {
  const border_greys g = animated_border_greys(MilliSecs());
  draw_border(x, y, w, h, rgb(g.light, g.light, g.light), rgb(g.dark, g.dark, g.dark));
  return 0;
}

int mouse_on_button(int n) {
  const t_button& b = *bt[n];
  const int px = MouseX();
  const int py = MouseY();
  return (b.x <= px && px <= b.x + b.width && b.y <= py && py <= b.y + b.height) ? 1 : 0;
}
