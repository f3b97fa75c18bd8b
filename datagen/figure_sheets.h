// The match's figure sheets, built in memory from the figure model: the
// outfield body sheets of the 19 kit styles and the keeper's, their shadow
// sheets, the keeper's collision sheet and the hair sheets. The generator
// writes them; the contact sheets show them recoloured.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/figure_poses.h"

namespace datagen {

struct indexed_image {
  int w = 0, h = 0;
  std::vector<uint8_t> index;
  std::vector<uint32_t> palette;  // 0xAARRGGBB
};

constexpr uint32_t sprite_background = 0x0000F700u;  // the match's mask colour, clear

// Palette entries of the body sheets, in file order.
namespace body_entry {
enum : uint8_t {
  background, ground, ground_night,
  shirt_1, shirt_2 = shirt_1 + 4, shorts = shirt_2 + 4, socks = shorts + 4, skin = socks + 4,
  outline = skin + 3, boot_light, boot_dark, glove_light, glove_middle, glove_dark, eye,
  count,
};
}

// The template colours the game recolours, light to dark.
constexpr uint32_t ground_template = 0x005600;
constexpr uint32_t ground_night_template = 0x286311;
constexpr uint32_t kit_templates[4][4] = {
    {0xE20020, 0xBF001B, 0x9C0016, 0x790011},
    {0x01FFC6, 0x00C79B, 0x008B6C, 0x006A52},
    {0xF6FF00, 0xCDD400, 0xA3A900, 0x7A7E00},
    {0x0097EE, 0x0088D6, 0x0079BF, 0x006AA7},
};
constexpr uint32_t skin_templates[3] = {0xFF6300, 0xB54200, 0x631800};
constexpr uint32_t hair_templates[3] = {0x907130, 0x715930, 0x514030};
constexpr uint32_t shadow_template = 0x404040;

// The body sheet of a kit style (0..18), or the keeper's (style ignored).
indexed_image body_sheet(figure::sheet_kind kind, int style);

// Shadow sheets: 0 the sun from the top left, 1..3 the other floodlights.
constexpr int shadow_lights = 4;
indexed_image shadow_sheet(figure::sheet_kind kind, int light);

// The keeper's collision sheet (1200 x 1200, 0xAARRGGBB).
constexpr int collision_sheet_size = 1200;
constexpr uint32_t collision_deflect = 0xC000C0;
constexpr uint32_t collision_catch = 0xC00000;
constexpr uint32_t collision_parry = 0x0000C0;
std::vector<uint32_t> collision_sheet();

// The hair sheet of a hair code (8 x 10 cells of 20 x 20 on a 21-pixel pitch).
constexpr int hair_cell = 20;
constexpr int hair_pitch = 21;
constexpr int hair_columns = 8;
constexpr int hair_rows = 10;
indexed_image hair_sheet(int code);

// The coach's six frames in a row of 29 x 29 cells (0xAARRGGBB).
constexpr int coach_cell = 29;
std::vector<uint32_t> coach_image();

}  // namespace datagen
