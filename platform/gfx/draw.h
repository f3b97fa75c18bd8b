#pragma once
// The 2D drawing calls: our own software renderer into one 32-bit ARGB
// framebuffer, the same in every backend.
//
// Colour, alpha, blend mode, mask colour and viewport are global state. Every
// image, rectangle, line, pixel and glyph is tinted by the current colour
// (per channel, c * tint / 255, rounded). Blend modes:
//   SOLIDBLEND  the source colour replaces the screen pixel, alpha ignored;
//   MASKBLEND   the same where the source alpha is at least 0.5 (128 of 255),
//               nothing elsewhere; the global alpha is not used;
//   ALPHABLEND  out = src * a + dst * (1 - a) with a = source alpha * global
//               alpha, both on the 0..255 scale and rounded at each step.
// Real coordinates become pixels by truncation toward zero, everywhere.
#include <string_view>

#include "platform/gfx/image.h"

constexpr int SOLIDBLEND = 1;
constexpr int MASKBLEND = 2;
constexpr int ALPHABLEND = 3;

void SetColor(int red, int green, int blue);  // each clamped to 0..255
void GetColor(int& red, int& green, int& blue);
void SetAlpha(float alpha);  // clamped to 0..1
float GetAlpha();
void SetBlend(int mode);  // an unknown mode is ignored
int GetBlend();
// Used by masked loads and recorded by CreateImage.
void SetMaskColor(int red, int green, int blue);
void GetMaskColor(int& red, int& green, int& blue);
// Replaces the old viewport; drawing is clipped to it and to the screen.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);

void Plot(float x, float y);
void DrawLine(float x1, float y1, float x2, float y2);  // both end points drawn
void DrawRect(float x, float y, float width, float height);  // filled
void DrawImage(const TImage& image, float x, float y, int frame = 0);  // top-left at (x, y)
// Copies side by side over the viewport, on a grid through (x, y).
void TileImage(const TImage& image, float x = 0, float y = 0, int frame = 0);

// The platform's own font: a fixed 6 x 12 pixel cell per character, top-left
// at (x, y). 8-bit text is Latin-1; characters without a glyph show as a box.
void DrawText(std::u16string_view text, float x, float y);
void DrawText(std::string_view text, float x, float y);
int TextWidth(std::u16string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::u16string_view text);
int TextHeight(std::string_view text);
