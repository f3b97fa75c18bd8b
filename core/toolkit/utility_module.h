#pragma once
// The utility module's tables: glyph widths, kit colours, the colour-swap list
// and the CRC-32 table. init_utility_module creates them empty; start-up fills
// them.
#include <array>
#include <cstdint>
#include <memory>

#include "core/types.h"

inline constexpr int glyph_count = 1536;
inline constexpr int kit_colour_count = 23;
inline constexpr int kit_colour_shades = 4;
inline constexpr int colour_swap_size = 256;
inline constexpr int crc_table_size = 256;

extern std::array<int, glyph_count> ucode_10;  // glyph widths of the small font
extern std::array<int, glyph_count> ucode_14;  // and of the large one
extern array2<int, kit_colour_count, kit_colour_shades> col;  // kit colours, light to dark
// The shared colour-swap list: a recolouring fills entries 0..n-1 and applies
// only those; later entries keep what an earlier caller wrote.
extern std::array<std::shared_ptr<t_color>, colour_swap_size> colors;
extern std::array<std::uint32_t, crc_table_size> crc_table;

// Makes sure the shared types' module is up, then creates the tables; later
// calls return at once.
void init_utility_module();
