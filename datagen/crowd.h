// The crowd pictures and their placement file (match_crowd.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/figure_sheets.h"

namespace datagen {

constexpr int crowd_pictures = 5;
constexpr int crowd_levels = 11;  // placements carry levels 0..10
// Pictures a..c lie along the north and south stands, d and e along the west
// and east ones; each holds two steps of seats.
constexpr int crowd_long_w = 64, crowd_long_h = 20;
constexpr int crowd_side_w = 20, crowd_side_h = 64;
// The row a long picture's first row of spectators sits on, and how far a
// north picture starts above its steps.
constexpr int crowd_first_bottom = 9;
constexpr int crowd_long_offset = 6;
inline constexpr auto& crowd_kit_templates = kit_templates;

// Picture 0..4 (a..e) as 0xAARRGGBB.
std::vector<uint32_t> crowd_tile(int which, int& w, int& h);
// The lines of crowd.txt: a heading, then x, y, letter, level in fixed
// columns of six.
std::vector<std::string> crowd_lines();

}  // namespace datagen
