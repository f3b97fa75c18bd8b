// The colours of the stadium's palette entries for every pitch type and
// light. The four pitch colours of the grass table stand unchanged in entries
// 0..3 (the shades the sprites' ground and shadow pixels take), so a figure's
// shadow is the pitch's own shadow colour. Each pitch type has its own grass
// and lines: frost, mud, snow...; the light changes the rest: a clouded sky
// dulls and flattens everything, and at night the floodlights leave the field
// lit in a cooler light, clearly darker than by day, the run-off dimmer and
// the stands in the dark.
//
// What reads over what (relative luminance, contrast ratios as (L1 + 0.05) /
// (L2 + 0.05)): the lines stand at least 1.5 against every grass entry in
// every light, 2.5 at night; the white drawn over the pitch (names, flakes,
// messages) at least 1.5 against the ground, which is why even fresh snow is
// a pale blue-grey here and never white; at night the field's mean luminance
// is about 0.6 of the sunny field's, and the sprites' shadows (pitch colour
// 1, fixed by the grass table) stay apart from the grass by hue as much as
// by day: the floodlit grass is cooler, the shadow colour warm.
#include <algorithm>
#include <cmath>

#include "datagen/match_stadium.h"

namespace datagen {

namespace {

using namespace stadium_entry;

struct grass_look {
  uint32_t a, b, lines;
  uint32_t rough;  // the blotches over the field, mixed into both stripes
  double rough_share;
};
// Sunny stripes, line colour and blotches per pitch type.
constexpr grass_look grass_looks[pitch_types] = {
    {0xB6C6C0, 0xA8B9B4, 0xF2F6F8, 0xBCCACE, 0.7},  // frozen: frost over pale grass
    {0x5C7A2E, 0x52702A, 0xE2E4D2, 0x6E5026, 0.8},  // muddy: tired grass round brown mud
    {0x4A8C2C, 0x3F7E26, 0xF0F4E8, 0x3A7A2A, 0.5},  // wet: dark and glossy, puddled
    {0x4C8630, 0x437A2B, 0xEAF0DC, 0x5C7A30, 0.4},  // soft
    {0x5E9E32, 0x54902D, 0xEAF0DC, 0x68A636, 0.35}, // normal: a little uneven
    {0x86A63C, 0x7B9936, 0xF0F0DC, 0xB0AC58, 0.6},  // dry: yellowing, straw in places
    {0xA69A50, 0x998D49, 0xF4F0E0, 0xB48A4A, 0.7},  // hard: baked earth
    // Snowed: trodden snow with the grass showing through, the lines swept
    // clear down to the grass.
    {0xC4CCD6, 0xBAC3CF, 0x46683E, 0x8E9C84, 0.55},
    // White: fresh snow in soft drifts, the lines painted blue.
    {0xC6CED8, 0xBCC5D0, 0x2E56AC, 0xCAD2DC, 0.5},
};

// Everything beyond the grass, by daylight.
struct surroundings {
  uint32_t board_edge, board_top, boards[6];
  uint32_t walk_light, walk_dark;
  uint32_t tread, riser, step_edge, seat_1, seat_2;
  uint32_t roof_light, roof_dark, roof_edge;
  uint32_t pylon_light, pylon_dark, lamp, lamp_glow;
  uint32_t outside;
  uint32_t tunnel, lane_a, lane_b;
  uint32_t dugout_floor, dugout_wall, dugout_seat, dugout_roof;
};

constexpr surroundings daylight = {
    0x1E2228, 0xD8DCE0, {0x2350A8, 0xC8282C, 0xE8B820, 0x1E7A48, 0x2A3142, 0xF4F4F0},
    0xB4B0A6, 0x98948A,
    0x8E8C86, 0x6C6A66, 0x464644, 0x2F5FA8, 0x244C88,
    0xC4C8CC, 0x8C9096, 0x50545A,
    0xA0A4A8, 0x50545A, 0xC4C8CC, 0xE4E8EC,
    0x3A4A2C,
    0x0E0E10, 0x3E7A3A, 0x357034,
    0x3A3E44, 0xB8BCC4, 0x2A5AA0, 0xCCDCEC,
};

struct rgb3 {
  double r, g, b;
};
rgb3 split(uint32_t c) { return {double((c >> 16) & 0xFF), double((c >> 8) & 0xFF), double(c & 0xFF)}; }
uint32_t join(rgb3 c) {
  auto ch = [](double v) { return uint32_t(std::clamp(int(std::lround(v)), 0, 255)); };
  return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}
uint32_t scale(uint32_t c, double k) {
  const rgb3 v = split(c);
  return join({v.r * k, v.g * k, v.b * k});
}
uint32_t mix(uint32_t a, uint32_t b, double t) {
  const rgb3 x = split(a), y = split(b);
  return join({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
uint32_t grey_of(uint32_t c) {
  const rgb3 v = split(c);
  const double g = 0.3 * v.r + 0.59 * v.g + 0.11 * v.b;
  return join({g, g, g});
}
// Relative luminance (sRGB primaries, linear light), 0..1.
double luminance(uint32_t c) {
  auto lin = [](double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const rgb3 v = split(c);
  return 0.2126 * lin(v.r) + 0.7152 * lin(v.g) + 0.0722 * lin(v.b);
}
// Dulled by a clouded sky: darker, less saturated.
uint32_t clouded(uint32_t c) { return scale(mix(c, grey_of(c), 0.22), 0.84); }
// Beyond the floodlights' reach: dark and blue.
uint32_t in_the_dark(uint32_t c, double k) { return mix(scale(c, k), 0x0A1020, 0.25); }

bool snowy(int pitch) { return pitch == 7 || pitch == 8; }

// Under the floodlights: the colour seen in a cooler light (red taken down,
// blue brought up by `cool`), then darkened until its luminance is `share` of
// the daylight colour's. The grass table's warm shadow colours then stand
// apart from the cool grass by hue, where luminance alone would lose them.
uint32_t floodlit(uint32_t c, double share, double cool) {
  const rgb3 v = split(c);
  const rgb3 tinted{v.r * (1.0 - 0.65 * cool), v.g, v.b * (1.0 + cool)};
  const double want = share * luminance(c);
  double lo = 0.0, hi = 2.0;
  for (int i = 0; i < 40; ++i) {
    const double k = 0.5 * (lo + hi);
    (luminance(join({tinted.r * k, tinted.g * k, tinted.b * k})) < want ? lo : hi) = k;
  }
  return join({tinted.r * lo, tinted.g * lo, tinted.b * lo});
}
// Shares of the sunny luminance at night, and how much cooler the light.
constexpr double night_field_share = 0.58;
constexpr double night_run_off_share = 0.36;
constexpr double night_swept_share = 0.4;  // the swept lines of a snowed pitch
constexpr double night_cool = 0.3;
constexpr double night_cool_on_snow = 0.1;

surroundings surroundings_for(int pitch) {
  surroundings s = daylight;
  if (snowy(pitch)) {
    // Snow beyond the pitch too, in the same grey-blue that leaves room for
    // the white drawn over it.
    s.walk_light = 0xC8D0D8;
    s.walk_dark = 0xB0BAC6;
    s.outside = 0xBEC8D2;
    s.roof_light = 0xD0D8E0;
    s.roof_dark = 0xB4BEC8;
    s.tread = 0xB8C0C8;
    s.lane_a = 0xC0C8D2;
    s.lane_b = 0xB6C0CC;
  } else if (pitch == 0) {
    s.outside = 0x7E8E86;
    s.walk_light = 0xC4C8C8;
    s.walk_dark = 0xA8ADAE;
    s.roof_light = 0xD8DEE2;
  } else if (pitch == 1 || pitch == 2) {
    s.walk_light = 0x9C988E;
    s.walk_dark = 0x848076;
    s.outside = 0x32402A;
  } else if (pitch == 6) {
    s.outside = 0x6A6A3C;
  }
  return s;
}

}  // namespace

std::array<uint32_t, stadium_entry::count> pitch_palette(int pitch, light l) {
  std::array<uint32_t, count> c{};
  for (int i = 0; i < 4; ++i) c[size_t(pitch_1 + i)] = grass_table_colours[pitch][i];
  const grass_look g = grass_looks[pitch];
  const surroundings s = surroundings_for(pitch);
  c[lines] = g.lines;
  c[grass_a] = g.a;
  c[grass_b] = g.b;
  c[rough_a] = mix(g.a, g.rough, g.rough_share);
  c[rough_b] = mix(g.b, g.rough, g.rough_share);
  // Worn grass by day is the grass table's; on snow it is trodden snow, the
  // ground showing through, so that the lines keep their contrast there too.
  c[wear_bare] = grass_table_colours[pitch][2];
  c[wear_thin] = grass_table_colours[pitch][3];
  if (snowy(pitch)) {
    c[wear_bare] = mix(g.b, c[wear_bare], 0.2);
    c[wear_thin] = mix(g.a, c[wear_thin], 0.1);
  }
  c[surround_a] = scale(g.a, 0.95);
  c[surround_b] = scale(g.b, 0.95);
  c[shade_a] = scale(mix(g.a, 0x203860, 0.12), 0.74);
  c[shade_b] = scale(mix(g.b, 0x203860, 0.12), 0.74);
  c[board_edge] = s.board_edge;
  c[board_top] = s.board_top;
  for (int i = 0; i < 6; ++i) c[size_t(board_1 + i)] = s.boards[i];
  c[walk_light] = s.walk_light;
  c[walk_dark] = s.walk_dark;
  c[tread] = s.tread;
  c[riser] = s.riser;
  c[step_edge] = s.step_edge;
  c[seat_1] = s.seat_1;
  c[seat_2] = s.seat_2;
  c[roof_light] = s.roof_light;
  c[roof_dark] = s.roof_dark;
  c[roof_edge] = s.roof_edge;
  c[pylon_light] = s.pylon_light;
  c[pylon_dark] = s.pylon_dark;
  c[lamp] = s.lamp;
  c[lamp_glow] = s.lamp_glow;
  c[outside] = s.outside;
  c[tunnel] = s.tunnel;
  c[lane_a] = s.lane_a;
  c[lane_b] = s.lane_b;
  c[dugout_floor] = s.dugout_floor;
  c[dugout_wall] = s.dugout_wall;
  c[dugout_seat] = s.dugout_seat;
  c[dugout_roof] = s.dugout_roof;
  for (int i = 0; i < 4; ++i) c[size_t(camera_body + i)] = jumper_colours[i];

  // Entries that keep their colour in every light: the pitch colours of the
  // sprites and the camera behind the goal (its sprite is drawn unchanged).
  auto keeps = [](int i) { return i <= pitch_4 || (i >= camera_body && i <= tripod); };
  if (l == light::cloudy) {
    for (int i = 0; i < count; ++i)
      if (!keeps(i)) c[size_t(i)] = clouded(c[size_t(i)]);
    // No sun, no mown-stripe sheen and no shadows from the stands.
    c[grass_b] = mix(c[grass_a], c[grass_b], 0.55);
    c[rough_b] = mix(c[rough_a], c[rough_b], 0.55);
    c[surround_b] = mix(c[surround_a], c[surround_b], 0.55);
    c[shade_a] = c[surround_a];
    c[shade_b] = c[surround_b];
  } else if (l == light::night) {
    const double cool = snowy(pitch) || pitch == 0 ? night_cool_on_snow : night_cool;
    for (int i = 0; i < count; ++i) {
      if (keeps(i)) continue;
      const bool field = (i >= grass_a && i <= rough_b) || i == wear_bare || i == wear_thin;
      const bool run_off = i >= surround_a && i <= shade_b;
      const bool boards = i >= board_edge && i <= board_6;
      const bool lit = i == lamp || i == lamp_glow;
      if (field) c[size_t(i)] = floodlit(c[size_t(i)], night_field_share, cool);
      else if (run_off) c[size_t(i)] = floodlit(c[size_t(i)], night_run_off_share, cool);
      else if (boards) c[size_t(i)] = scale(c[size_t(i)], 0.92);  // lit from within
      else if (!lit && i != lines) c[size_t(i)] = in_the_dark(c[size_t(i)], 0.42);
    }
    // The mown stripes show more under floodlights than under the sun.
    c[grass_b] = mix(c[grass_a], c[grass_b], 1.2);
    c[rough_b] = mix(c[rough_a], c[rough_b], 1.2);
    c[shade_a] = c[surround_a];
    c[shade_b] = c[surround_b];
    // Painted lines glare in the light; swept ones are the dark grass.
    if (pitch == 7) c[lines] = floodlit(g.lines, night_swept_share, cool);
    else if (pitch == 8) c[lines] = scale(g.lines, 0.8);
    else c[lines] = mix(g.lines, 0xF4F8FF, 0.6);
    c[lamp] = 0xFFF6D8;
    c[lamp_glow] = 0xFFFFFF;
    c[outside] = snowy(pitch) ? 0x1C2432 : 0x080C12;
    c[tunnel] = 0x040406;
  }
  return c;
}

std::vector<uint32_t> stadium_own_palette() {
  // The stadium's key colours: the game maps these five onto the pitch
  // colours and the line colour when a palette file does not list them.
  constexpr uint32_t keys[5] = {0x080063, 0x080031, 0x10008C, 0x1800CE, 0xFFFFFF};
  const std::array<uint32_t, count> day = pitch_palette(4, light::sunny);
  // Every entry keeps a colour of its own, so that the image decoded by any
  // reader still tells the entries apart.
  std::vector<uint32_t> out(count);
  for (int i = 0; i < count; ++i) {
    uint32_t c = 0xFF000000u | (i < 5 ? keys[i] : day[size_t(i)]);
    while (std::find(out.begin(), out.begin() + i, c) != out.begin() + i) c = (c & 0xFFFFFF00u) | ((c + 1) & 0xFFu);
    out[size_t(i)] = c;
  }
  return out;
}

}  // namespace datagen
