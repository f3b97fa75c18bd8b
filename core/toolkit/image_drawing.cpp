/*
 * Wraps the platform's 2D calls to take packed colours, skip images that are off the screen and
 * draw single cells of a sheet.
 */
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"

namespace {
constexpr int white = 255;
}  // namespace

void draw_image(const TImage& image, int x, int y) {
  // Widened before adding, because x plus the width could overflow an int for positions far off
  // the screen.
  const long long right = static_cast<long long>(x) + ImageWidth(image);
  const long long bottom = static_cast<long long>(y) + ImageHeight(image);
  const bool can_show = x <= GraphicsWidth() && y <= GraphicsHeight() && right >= 0 && bottom >= 0;
  if (!can_show) return;
  SetColor(white, white, white);
  DrawImage(image, float(x), float(y), 0);
}

void draw_image_rect(const TImage& image, int x, int y, int sx, int sy, int width, int height, int frame) {
  int saved_x = 0;
  int saved_y = 0;
  int saved_w = 0;
  int saved_h = 0;
  GetViewport(saved_x, saved_y, saved_w, saved_h);
  SetViewport(x, y, width, height);
  // The whole frame is shifted so that the wanted cell lands on (x, y), and the viewport cuts off
  // the rest: cell (247, 17) drawn at (300, 50) puts the frame at (53, 33).
  DrawImage(image, float(x - sx), float(y - sy), frame);
  SetViewport(saved_x, saved_y, saved_w, saved_h);
}

void tile_image(const TImage& image) {
  SetColor(white, white, white);
  TileImage(image, 0, 0, 0);
}

void set_color(int colour) { SetColor(red(colour), green(colour), blue(colour)); }

void set_mask_color(int colour) { SetMaskColor(red(colour), green(colour), blue(colour)); }
