// A real window on the SDL backend: a tiled pattern, masked and tinted
// sprites, a half-transparent panel and text, until a key is pressed. The
// Xvfb check photographs it.
#include <cmath>
#include <string>

#include "platform/core/timing.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/platform_main.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTile = 32;
constexpr int kSprite = 24;
// The tile's first square, which the check finds at (10, 10).
constexpr std::uint32_t kGrassLight = 0xFF2E8B57;
constexpr std::uint32_t kGrassDark = 0xFF267A4B;

TImage make_tile() {
  TImage tile = CreateImage(kTile, kTile);
  TPixmap pm = LockImage(tile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      WritePixel(pm, x, y, static_cast<int>(((x < kTile / 2) == (y < kTile / 2)) ? kGrassLight : kGrassDark));
  UnlockImage(tile);
  return tile;
}

// A white ball with a grey rim; the corners are transparent.
TImage make_sprite() {
  TImage sprite = CreateImage(kSprite, kSprite);
  TPixmap pm = LockImage(sprite);
  const double r = kSprite / 2.0;
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) {
      double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
      if (d < r - 2)
        WritePixel(pm, x, y, static_cast<int>(0xFFFFFFFFu));
      else if (d < r)
        WritePixel(pm, x, y, static_cast<int>(0xFF606060u));
    }
  UnlockImage(sprite);
  return sprite;
}

void demo() {
  Graphics(kWidth, kHeight);
  HideMouse();
  TImage tile = make_tile();
  TImage sprite = make_sprite();
  TTimerPtr timer = CreateTimer(40);
  FlushKeys();
  for (int frame = 0;; ++frame) {
    WaitTimer(timer);
    SetColor(255, 255, 255);
    TileImage(tile);
    for (int i = 0; i < 60; ++i) {
      SetColor(128 + (i * 37) % 128, 128 + (i * 59) % 128, 128 + (i * 83) % 128);
      float x = 100 + (i % 12) * 70 + 20 * std::sin((frame + i * 7) * 0.05f);
      DrawImage(sprite, x, 200 + (i / 12) * 60);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(0.5f);
    SetColor(0, 0, 64);
    DrawRect(600, 500, 380, 220);
    SetBlend(MASKBLEND);
    SetAlpha(1);
    SetColor(255, 255, 0);
    DrawText("Display check: press any key to quit", 610, 510);
    SetColor(255, 255, 255);
    for (int line = 0; line < 15; ++line)
      DrawText("Line " + std::to_string(line + 1) + " of the platform font, 12 pixels apart", 610, 530 + line * 12);
    DrawLine(600, 499, 979, 499);
    Flip();
    for (int key = 1; key < 256; ++key)
      if (KeyHit(key)) return;
  }
}

}  // namespace

int main(int argc, char** argv) { return platform::run_program(argc, argv, demo); }
