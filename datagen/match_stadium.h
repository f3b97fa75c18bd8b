// The match's stadium image images/stadium/generic2.png and its pitch
// palettes. The game replaces the image's palette entry by entry from a
// palette file, so the image is painted in palette entries that stand for
// parts of the stadium (grass stripes, lines, boards, stands...), and each of
// the 27 palettes gives every entry its colour for one pitch and light.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "datagen/figure_sheets.h"

namespace datagen {

// World to image pixels: the centre spot is at (846, 918).
constexpr int stadium_w = 1700;
constexpr int stadium_h = 1800;
constexpr int centre_px = 846;
constexpr int centre_py = 918;

// Palette entries. 0..3 are the pitch colours the sprites' ground and shadow
// pixels take, 4 the lines; the game sets these five itself when a palette
// file leaves them out. The worn grass is painted in entries of its own, so
// that a palette can dim it with the rest of the field.
namespace stadium_entry {
enum : uint8_t {
  pitch_1, pitch_2, pitch_3, pitch_4, lines,
  grass_a, grass_b,          // the mown stripes of the field
  rough_a, rough_b,          // patches in each stripe: mud, frost, straw... by pitch type
  surround_a, surround_b,    // the stripes beyond the lines
  shade_a, shade_b,          // beyond the lines in the stands' shadow
  board_edge, board_top, board_1, board_2, board_3, board_4, board_5, board_6,
  walk_light, walk_dark,
  tread, riser, step_edge, seat_1, seat_2,
  roof_light, roof_dark, roof_edge,
  pylon_light, pylon_dark, lamp, lamp_glow,
  outside,
  tunnel, lane_a, lane_b,
  dugout_floor, dugout_wall, dugout_seat, dugout_roof,
  camera_body, camera_light, camera_lens, tripod,
  wear_bare, wear_thin,      // worn grass: bare ground, thinning grass (by day pitch colours 3 and 4)
  count,
};
}

// The image's own palette: the key colours of the first five entries, then a
// daylight look of everything else (the game never shows these colours).
std::vector<uint32_t> stadium_own_palette();

// The stadium image as palette entries, row by row.
std::vector<uint8_t> stadium_indices();

constexpr int pitch_types = 9;
constexpr std::array<std::string_view, pitch_types> pitch_names = {
    "frozen", "muddy", "wet", "soft", "normal", "dry", "hard", "snowed", "white"};
enum class light { sunny, cloudy, night };
constexpr std::array<std::string_view, 3> light_suffixes = {"_sunny", "_cloudy", "_night"};

// The pitch colours 1..4 of the game's grass table, per pitch type.
constexpr uint32_t grass_table_colours[pitch_types][4] = {
    {0x58584C, 0x3C3C34, 0x887454, 0x989884}, {0x5C3800, 0x442C00, 0x543C08, 0x9C6B02},
    {0x486C00, 0x3C5800, 0x647C00, 0x84AC30}, {0x3C5800, 0x2C4400, 0x5C5800, 0x549424},
    {0x486C00, 0x3C5800, 0x7C8000, 0x80A82C}, {0x486C00, 0x3C5800, 0x847800, 0x84B030},
    {0x684C00, 0x463C00, 0x506400, 0xA87B00}, {0x58584C, 0x3C3C34, 0x887454, 0x989884},
    {0x3C5800, 0x2C4400, 0x5C5800, 0x549424},
};

// The colours of every entry for a pitch type and light (0xRRGGBB).
std::array<uint32_t, stadium_entry::count> pitch_palette(int pitch, light l);

// The jumper's colours, the same in the stadium image and in jumper.png.
constexpr uint32_t jumper_colours[4] = {0x2E3036, 0x6A6E78, 0x9CC8E8, 0x1C1C20};

// Where the objects behind the goal lines stand (their left edge), world units.
constexpr int jumper_x = 92;
constexpr int jumper_y = 684;
constexpr int jumper_ground_row = 40;  // the row of jumper.png on the ground

// The jumper as palette entries of the stadium (0 clear), 12 x 44 pixels.
constexpr int jumper_w = 12;
constexpr int jumper_h = 44;
std::vector<uint8_t> jumper_pattern();

// Stand areas for the crowd, image pixels.
struct stand_area {
  int x0, y0, x1, y1;
  int side;  // 0 north, 1 south, 2 west, 3 east
};
std::vector<stand_area> stand_areas();
// Rows (north and south stands) or columns (west and east) of the steps.
constexpr int step_pitch = 10;
// The players' tunnel, which the crowd leaves free.
bool in_tunnel(int x, int y);

}  // namespace datagen
