// A typical frame on the software renderer: a full-screen tiled background,
// 60 masked sprites (some tinted), 30 lines of text and a half-transparent
// panel, presented on the test backend. 7 runs, min and median reported.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/gfx/platform_gfx.h"
#include "platform/headless/headless.h"
#include "repeats.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

TImage make_tile() {
  TImage tile = CreateImage(64, 64);
  TPixmap pm = LockImage(tile);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      WritePixel(pm, x, y, static_cast<int>(0xFF000000u | ((40 + (x ^ y) % 16) << 16) | ((120 + y % 32) << 8) | 60));
  UnlockImage(tile);
  return tile;
}

// A figure-sized sprite: an opaque body with transparent surroundings and a
// soft edge.
TImage make_sprite() {
  TImage sprite = CreateImage(32, 40, 1, MASKEDIMAGE | DYNAMICIMAGE);
  TPixmap pm = LockImage(sprite);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 32; ++x) {
      double d = std::hypot((x - 15.5) / 16.0, (y - 19.5) / 20.0);
      std::uint32_t a = d < 0.8 ? 255u : d < 1.0 ? 100u : 0u;
      WritePixel(pm, x, y, static_cast<int>((a << 24) | 0xC8A070u));
    }
  UnlockImage(sprite);
  return sprite;
}

void draw_frame(const TImage& tile, const TImage& sprite, int frame) {
  SetBlend(MASKBLEND);
  SetAlpha(1);
  SetColor(255, 255, 255);
  TileImage(tile, static_cast<float>(-(frame % 64)), 0);
  for (int i = 0; i < 60; ++i) {
    if (i % 3 == 0)
      SetColor(255, 200, 200);
    else
      SetColor(255, 255, 255);
    DrawImage(sprite, static_cast<float>((i * 97 + frame) % (kWidth - 32)), static_cast<float>((i * 53) % (kHeight - 40)));
  }
  SetBlend(ALPHABLEND);
  SetAlpha(0.5f);
  SetColor(0, 0, 40);
  DrawRect(312, 234, 400, 300);
  SetBlend(MASKBLEND);
  SetAlpha(1);
  SetColor(255, 255, 255);
  for (int line = 0; line < 30; ++line)
    DrawText(u"Team sheet line " + std::u16string(1, static_cast<char16_t>(u'A' + line % 26)) +
                 u": 10 Forward  7 7 6 5 4 3 2  price 1500000",
             20, static_cast<float>(20 + line * 12));
  Flip();
}

void BM_TypicalFrame(benchmark::State& state) {
  headless::init(kWidth, kHeight);
  TImage tile = make_tile();
  TImage sprite = make_sprite();
  int frame = 0;
  for (auto _ : state) {
    draw_frame(tile, sprite, frame++);
    benchmark::DoNotOptimize(headless::framebuffer().pixels[0]);
  }
}
BENCHMARK(BM_TypicalFrame)->Apply(bench::repeated);

}  // namespace

BENCHMARK_MAIN();
