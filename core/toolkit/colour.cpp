#include <cstdint>

#include "core/toolkit/helpers.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"
#include "platform/gfx/draw.h"

namespace {
// The pulse of sweep_color: phase = (rate x clock) mod period, and the share of
// the way from the first colour to the second is (floor + |phase - mid|) / 100.
// The rate is the double 0.2, not a widened float: only then does every
// multiple of 600 ms give phase 0 exactly, so the pulse keeps its period.
constexpr double sweep_rate = 0.2;
constexpr double sweep_period = 120.0;
constexpr double sweep_mid = 60.0;
constexpr double sweep_floor = 20.0;
constexpr double percent = 100.0;

std::uint32_t bits(int value) { return std::uint32_t(value); }
}  // namespace

int rgb(int r, int g, int b) { return int((bits(r) << 16) | (bits(g) << 8) | bits(b)); }

int red(int colour) { return int((bits(colour) >> 16) & 255u); }
int green(int colour) { return int((bits(colour) >> 8) & 255u); }
int blue(int colour) { return int(bits(colour) & 255u); }

int set_alpha(int colour, int alpha) { return int((bits(colour) & 0x00FFFFFFu) | (bits(alpha) << 24)); }

int sweep_color(int first, int second) {
  const double t = Abs(double(MilliSecs()));
  const double phase = Mod(sweep_rate * t, sweep_period);
  const double f = (sweep_floor + Abs(phase - sweep_mid)) / percent;
  const auto mix = [f](int a, int b) { return trunc_int(a + f * (b - a)); };
  return rgb(mix(red(first), red(second)), mix(green(first), green(second)),
             mix(blue(first), blue(second)));
}

void fade_rect(int x1, int y1, int x2, int y2, float alpha, int colour) {
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetColor(red(colour), green(colour), blue(colour));
  DrawRect(float(x1), float(y1), float(x2 - x1), float(y2 - y1));
  SetBlend(MASKBLEND);
  SetAlpha(1.0f);
}
