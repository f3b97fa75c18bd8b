// Simplified flags of every nation of the flags table, of the six
// confederations and of an unknown nation, drawn at any size from a few
// primitives (stripes, crosses, discs, stars, polygons). Built to stay
// recognisable down to the 20 x 10 cells of the flag sheet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datagen/writers.h"

namespace datagen {

// Nation codes in flag-sheet order: the contents of images/flags_t.txt.
// Every nation with a national team comes first (alphabetically), so all
// of them lie within the positions the squad editor steps through.
std::vector<std::string> flag_table_codes();

// Position that a code has in the flags table, or -1.
int flag_index(std::string_view code);

// The number of a flag-sheet cell that shows the unknown-nation flag.
constexpr int unknown_flag_index = 256;

// True for nation codes of the flags table and the confederation codes
// (UEF, CNC, CNM, CAF, AFC, OFC).
bool has_flag_design(std::string_view code);

// The flag of a nation or confederation code, w x h pixels, opaque.
// An unknown code gives the neutral unknown-nation flag.
Canvas render_flag(std::string_view code, int w, int h);

// The flag's main colours (0xRRGGBB) by the area they cover, largest
// first; colours covering less than a twentieth are left out.
std::vector<uint32_t> flag_colours(std::string_view code);

}  // namespace datagen
