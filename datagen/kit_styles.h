// The 19 kit styles by number, as team files store them, and the stems of
// their image files (kit templates, standard badges, body sheets).
#pragma once

#include <array>

namespace datagen {

constexpr int kit_style_count = 19;
constexpr std::array<const char*, kit_style_count> kit_style_names = {
    "plain",       "col_sleeves", "vertical", "horizontal",    "check",
    "vert_halves", "strip",       "spice",    "armband",       "large_strips",
    "diagonal",    "band",        "line",     "two_stripes",   "double_stripe",
    "big_check",   "big_v",       "cross",    "diagonal_half",
};
enum kit_style {
  plain, col_sleeves, vertical, horizontal, check, vert_halves, strip, spice, armband, large_strips,
  diagonal, band, line, two_stripes, double_stripe, big_check, big_v, cross, diagonal_half,
};

}  // namespace datagen
