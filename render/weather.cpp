/*
 * Draws the match's rain, snow or fog from the current ring index, keeping no drops from one frame
 * to the next. draw_weather reads kind and strength from match_settings and hands over to one
 * painter, which sets its own blend mode and alpha and finishes through end_blending. Rain and
 * snow first restart a private generator and then draw numbers from it in a fixed order, so the
 * order and number of those calls are part of the pattern.
 */
#include "render/weather.h"

#include <cstddef>

#include "core/front_records.h"
#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "platform/core/random.h"
#include "platform/gfx/draw.h"
#include "render/camera.h"
#include "render/render_globals.h"

namespace {

constexpr int pattern_seed = 1;
// The drifts advance once per 12 ring entries; 3072 / 12 = 256 = mod_w, so
// they come back to their start just as the ring index wraps.
constexpr int entries_per_step = 12;

constexpr float rain_alpha = 0.6f;
constexpr int drops_per_strength = 40;
constexpr int rain_cell_size = 30;
constexpr int rain_phase_cells = 3;  // cells 0..2 follow the drop's phase
constexpr int rain_last_cell = 3;    // cell 3 ends its cycle
constexpr float rain_hidden_share = 0.3f;
constexpr float rain_ending_share = 0.9f;
constexpr int rain_fall_per_step = 4;

constexpr float snow_alpha = 0.7f;
constexpr int flakes_per_strength = 30;
constexpr int snow_cell = 3;
constexpr int snow_cells = 3;
constexpr double snow_sway = 30;
constexpr double full_turn = 360;
constexpr int last_angle = 359;
constexpr int snow_fall_per_step = 2;
constexpr int snow_skipped_cell_draw = 2;  // a draw per tile that only moves the generator on

constexpr float fog_alpha_per_strength = 0.25f;
constexpr int fog_down_factor = 2;  // the fog drifts down twice as fast as right

// The generator of the weather pattern: the same drops in every frame.
platform::RandomGenerator& pattern() {
  static platform::RandomGenerator generator;
  return generator;
}

void start_pattern() {
  pattern().seed(pattern_seed);
  pattern().range(1, 1);
}

void draw_at_pitch_pixel(const TImage& image, int px, int py, int sx, int size) {
  draw_image_rect(image, drawx(float(px), centre_spot_x), drawy(float(py), centre_spot_y), sx, 0, size, size, 0);
}

// Blend mode and alpha are shared drawing state; without this step whatever is drawn next would be
// blended like the weather.
void end_blending() {
  SetBlend(MASKBLEND);
  SetAlpha(1.0f);
}

void draw_rain(int strength) {
  SetBlend(ALPHABLEND);
  SetAlpha(rain_alpha);
  start_pattern();
  const int drift_x = F2Int(frame / double(entries_per_step));
  const int fall = rain_fall_per_step * (frame / entries_per_step);
  for (int d = 1; d <= drops_per_strength * strength; ++d) {
    // All three numbers are drawn before a hidden drop is skipped. Each drop thus uses the same
    // amount of the sequence, and later drops keep their places while this one appears and
    // vanishes.
    const int rx = pattern().range(0, mod_w - 1);
    const int ry = pattern().range(0, mod_h - 1);
    const int rp = pattern().range(0, mod_h - 1);
    // The phase moves on by one per ring entry and rp gives each drop its own start. The 3072
    // entries hold six whole cycles of 512, so the wrap breaks no cycle.
    const int cell = rain_cell((rp + frame) % mod_h);
    if (cell < 0) continue;
    // drift_x is at most 256, so adding mod_w first keeps the remainder from going negative.
    const int x = (rx + mod_w - drift_x) % mod_w;
    const int y = (ry + fall) % mod_h;
    for (int c = 0; c <= mod_x; ++c) {
      for (int r = 0; r <= mod_y; ++r) {
        draw_at_pitch_pixel(img_rain, x + mod_w * (c - 1), y + mod_h * (r - 1), rain_cell_size * cell, rain_cell_size);
      }
    }
  }
  end_blending();
}

void draw_snow(int strength) {
  SetBlend(ALPHABLEND);
  SetAlpha(snow_alpha);
  start_pattern();
  // Over the whole ring the flakes fall 2 * 256 = 512 pixels, exactly one tile, so they are back
  // at their start when the index wraps.
  const int fall = snow_fall_per_step * (frame / entries_per_step);
  const double turn = double(frame) * full_turn / replay_frames;
  for (int d = 1; d <= flakes_per_strength * strength; ++d) {
    const int sx = pattern().range(0, mod_w - 1);
    const int sy = pattern().range(0, mod_h - 1);
    // The result is dropped, but the call takes its place in the sequence; without it the
    // following flakes would land elsewhere.
    pattern().range(0, mod_h - 1);
    const int cell = d % snow_cells;
    const int sp = pattern().range(0, last_angle);
    const double sway = Mod(double(sx + mod_w) + snow_sway * Sin(turn + sp), mod_w);
    const int y = (sy + fall) % mod_h;
    for (int c = 0; c <= mod_x; ++c) {
      for (int r = 0; r <= mod_y; ++r) {
        const int px = trunc_int(sway + mod_w * (c - 1));
        pattern().range(0, snow_skipped_cell_draw);
        draw_at_pitch_pixel(img_snow, px, y + mod_h * (r - 1), snow_cell * cell, snow_cell);
      }
    }
  }
  end_blending();
}

// One tile over the whole screen, its grid anchored to the centre spot so
// that it scrolls with the pitch.
void draw_fog(int strength) {
  SetBlend(ALPHABLEND);
  SetAlpha(fog_alpha_per_strength * float(strength));
  // At strength 0 the fog is fully transparent and changes no pixel.
  if (fog_w > 0 && fog_h > 0 && strength != 0) {
    const std::size_t f = std::size_t(frame);
    // Puts the grid's start between one and two tiles left of the screen, also when the difference
    // is negative. With a tile of 100 and a difference of -70 the remainder is 30 and the start
    // -170. The drift adds less than one tile, so the left edge stays covered.
    const int ox = ((((centre_spot_x - vcamera_x[f]) % fog_w) + 2 * fog_w) % fog_w) - 2 * fog_w;
    const int oy = ((((centre_spot_y - vcamera_y[f]) % fog_h) + 2 * fog_h) % fog_h) - 2 * fog_h;
    const int drift_x = (frame / entries_per_step) % fog_w;
    const int drift_y = (fog_down_factor * frame / entries_per_step) % fog_h;
    for (int x = ox; x < ox + screen_w + 2 * fog_w; x += fog_w) {
      for (int y = oy; y < oy + screen_h + 2 * fog_h; y += fog_h) {
        DrawImage(img_fog, float(x + drift_x), float(y + drift_y));
      }
    }
  }
  end_blending();
}

}  // namespace

// With mod_h at 512, phases 0 to 153 give -1, 154 to 170 cell 0, 171 to 341 cell 1, 342 to 460
// cell 2 and 461 to 511 cell 3. Cell 0 is brief because the hidden share takes most of the first
// third.
int rain_cell(int phase) {
  if (!(phase > double(rain_hidden_share) * mod_h)) return -1;
  if (phase > double(rain_ending_share) * mod_h) return rain_last_cell;
  return (rain_phase_cells * phase) / mod_h;
}

void draw_weather() {
  const int strength = match_settings->weather_strength;
  switch (match_settings->weather) {
    case weather_rain:
      draw_rain(strength);
      break;
    case weather_snow:
      draw_snow(strength);
      break;
    case weather_fog:
      draw_fog(strength);
      break;
    default:
      break;
  }
}
