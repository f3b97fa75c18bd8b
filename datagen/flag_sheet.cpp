// The nationality flag sheet images/flags_t.png of the squad lists: flag k
// of the flags table in cell ((k mod 16) x 21, (k div 16) x 11), 20 x 10
// pixels, and the unknown-nation flag in cell 256 (column 0 of line 16),
// which the lists show for a code the table does not hold. Cells of table
// places without a code show the unknown flag as well. The sheet is drawn
// unmasked, so every cell is opaque; the gaps between cells are never drawn.
#include <string>
#include <vector>

#include "datagen/flags.h"
#include "datagen/generators.h"

namespace datagen {

namespace {

constexpr int sheet_columns = 16;
constexpr int pitch_x = 21;
constexpr int pitch_y = 11;
constexpr int cell_w = 20;
constexpr int cell_h = 10;
constexpr int table_places = 256;
constexpr int sheet_cells = unknown_flag_index + 1;
constexpr int sheet_lines = (sheet_cells + sheet_columns - 1) / sheet_columns;
// The mask colour the sheet is loaded with, in the gaps.
constexpr uint32_t gap = argb(0, 0xFF, 0x33, 0x99);
// A constant code that no table holds draws the unknown flag.
constexpr char unknown_code[] = "???";

}  // namespace

void generate_flag_sheet(const path& game_dir) {
  const std::vector<std::string> codes = flag_table_codes();
  Canvas sheet(sheet_columns * pitch_x, sheet_lines * pitch_y, gap);
  for (int k = 0; k < sheet_cells; ++k) {
    const bool listed = k < table_places && k < int(codes.size());
    const Canvas flag = render_flag(listed ? codes[size_t(k)] : unknown_code, cell_w, cell_h);
    const int x0 = (k % sheet_columns) * pitch_x;
    const int y0 = (k / sheet_columns) * pitch_y;
    for (int y = 0; y < cell_h; ++y)
      for (int x = 0; x < cell_w; ++x) sheet.set(x0 + x, y0 + y, flag.get(x, y) | 0xFF000000u);
  }
  write_png_rgba(game_dir / "images/flags_t.png", sheet.w, sheet.h, sheet.px);
}

}  // namespace datagen
