/*
 * Defines the shared tables; the first init call empties them, so values filled in earlier are
 * lost.
 */
#include "core/toolkit/utility_module.h"

#include "core/globals.h"

std::array<int, glyph_count> ucode_10{};
std::array<int, glyph_count> ucode_14{};
array2<int, kit_colour_count, kit_colour_shades> col{};
std::array<std::shared_ptr<t_color>, colour_swap_size> colors;
std::array<std::uint32_t, crc_table_size> crc_table{};

void init_utility_module() {
  static bool done = false;
  if (done) return;
  // Set first, so a nested call returns at once.
  done = true;
  init_common_module();
  ucode_10 = {};
  ucode_14 = {};
  col = {};
  colors = {};
  crc_table = {};
}
