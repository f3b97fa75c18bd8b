// The weather pictures: the wind sign (wind.png, an arrow per direction, a
// second line of it for a strong wind), the four phases of a rain drop
// (rain.png), three snowflakes (snow.png) and a tile of fog that repeats
// seamlessly (fog.png). Rain, snow and fog are laid over the pitch with
// their own transparency.
#include <algorithm>
#include <cmath>

#include "datagen/match_objects.h"

namespace datagen {

namespace {

constexpr uint32_t opaque(uint32_t rgb24) { return 0xFF000000u | rgb24; }
constexpr uint32_t clear = sprite_background;
constexpr double pi = 3.14159265358979323846;

void write_wind(const path& images) {
  constexpr int cell = 30;
  Canvas c(8 * cell, 2 * cell, clear);
  for (int strength = 1; strength <= 2; ++strength)
    for (int d = 0; d < 8; ++d) {
      Canvas icon(cell, cell, clear);
      // A round plate.
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          const double r = std::hypot(x + 0.5 - 15, y + 0.5 - 15);
          if (r <= 14) icon.set(x, y, opaque(r > 12.8 ? 0xA8B0BC : 0x2A3442));
        }
      // The arrow along 45 d degrees (y down the screen), with one or two
      // heads for a light or strong wind.
      const double a = d * pi / 4, ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
      auto dot = [&](double px, double py, double r, uint32_t colour) {
        for (int y = 0; y < cell; ++y)
          for (int x = 0; x < cell; ++x)
            if (std::hypot(x + 0.5 - px, y + 0.5 - py) <= r) icon.set(x, y, opaque(colour));
      };
      for (double t = -8; t <= 7; t += 0.25) dot(15 + ux * t, 15 + uy * t, 1.2, 0xF4F6F8);
      for (int head = 0; head < strength; ++head) {
        const double tip = 9 - head * 6;
        for (double t = 0; t <= 5; t += 0.25) {
          dot(15 + ux * (tip - t) + vx * t, 15 + uy * (tip - t) + vy * t, 1.1, 0xF4F6F8);
          dot(15 + ux * (tip - t) - vx * t, 15 + uy * (tip - t) - vy * t, 1.1, 0xF4F6F8);
        }
      }
      c.draw(icon, d * cell, (strength - 1) * cell);
    }
  write_png_rgba(images / "wind.png", c.w, c.h, c.px);
}

void write_rain(const path& images) {
  constexpr int cell = 30;
  Canvas c(4 * cell, cell, clear);
  const uint32_t drop = argb(210, 0xD4, 0xE4, 0xF4);
  // Phases 0..2: a streak falling (a little to the left, as the rain drifts).
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 9; ++i) {
      const int y = 2 + 8 * k + i, x = k * cell + 17 - k * 2 - i / 4;
      c.set(x, y, i < 2 ? argb(120, 0xD4, 0xE4, 0xF4) : drop);
      if (i > 3) c.set(x + 1, y, argb(90, 0xD4, 0xE4, 0xF4));
    }
  // Phase 3: the splash, a little ring and two droplets thrown up.
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x) {
      const double r = std::hypot((x + 0.5 - 14) / 5.0, (y + 0.5 - 26) / 2.0);
      if (r > 0.7 && r <= 1.05) c.set(3 * cell + x, y, drop);
    }
  c.set(3 * cell + 9, 21, drop);
  c.set(3 * cell + 19, 20, drop);
  write_png_rgba(images / "rain.png", c.w, c.h, c.px);
}

void write_snow(const path& images) {
  Canvas c(9, 3, clear);
  // White cores lit from the top left, each with a thin blue-grey rim on its
  // lower right, so that a flake shows over snow as well as over grass.
  const uint32_t full = argb(255, 0xFA, 0xFC, 0xFF), soft = argb(210, 0xE6, 0xEC, 0xF4);
  const uint32_t rim = argb(210, 0x3C, 0x4A, 0x60), faint_rim = argb(140, 0x3C, 0x4A, 0x60);
  // A star of five, rimmed in its corners.
  c.set(1, 1, full);
  c.set(1, 0, soft);
  c.set(0, 1, soft);
  c.set(2, 1, soft);
  c.set(1, 2, soft);
  c.set(2, 2, rim);
  c.set(0, 2, faint_rim);
  c.set(2, 0, faint_rim);
  // A square of four with its rim below and to the right.
  c.set(3, 0, full);
  c.set(4, 0, soft);
  c.set(3, 1, soft);
  c.set(4, 1, full);
  c.set(5, 1, rim);
  c.set(5, 2, rim);
  c.set(4, 2, rim);
  c.set(3, 2, faint_rim);
  c.set(5, 0, faint_rim);
  // A single small flake.
  c.set(7, 1, full);
  c.set(8, 2, rim);
  c.set(8, 1, faint_rim);
  c.set(7, 2, faint_rim);
  write_png_rgba(images / "snow.png", c.w, c.h, c.px);
}

// Value noise that repeats every `period` cells.
double tiled_noise(double x, double y, int period, int seed) {
  auto h = [&](int i, int j) {
    i = ((i % period) + period) % period;
    j = ((j % period) + period) % period;
    uint32_t v = uint32_t(i) * 0x8DA6B343u ^ uint32_t(j) * 0xD8163841u ^ uint32_t(seed) * 0xCB1AB31Fu;
    v ^= v >> 13;
    v *= 0x85EBCA6Bu;
    v ^= v >> 16;
    return double(v & 0xFFFF) / 65536.0;
  };
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const double tx = x - ix, ty = y - iy;
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  const double a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
  const double top = a + (b - a) * s(tx), bottom = c + (d - c) * s(tx);
  return top + (bottom - top) * s(ty);
}

void write_fog(const path& images) {
  constexpr int size = 256;
  Canvas c(size, size, clear);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      double n = 0, weight = 0, amp = 1;
      for (int octave = 0; octave < 4; ++octave) {
        const int period = 4 << octave;
        n += amp * tiled_noise(double(x) * period / size, double(y) * period / size, period, octave + 11);
        weight += amp;
        amp *= 0.5;
      }
      n /= weight;
      const int alpha = std::clamp(int(std::lround(120 + 220 * (n - 0.35))), 40, 255);
      c.set(x, y, argb(uint8_t(alpha), 0xDE, 0xE2, 0xE6));
    }
  write_png_rgba(images / "fog.png", c.w, c.h, c.px);
}

}  // namespace

void write_weather(const path& images) {
  write_wind(images);
  write_rain(images);
  write_snow(images);
  write_fog(images);
}

}  // namespace datagen
