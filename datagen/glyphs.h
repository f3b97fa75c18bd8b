// Geometry of the two glyph-sheet fonts and their advance widths, shared by
// the glyph generator and by the checks that interface texts fit their boxes.
#pragma once

#include <array>
#include <string>

namespace datagen {

constexpr int glyph_count = 1536;
constexpr int glyph_columns = 64;
constexpr int glyph_rows = glyph_count / glyph_columns;
// Widths the table format can express ("0".."9", "A".."N").
constexpr int max_glyph_advance = 23;

struct GlyphFont {
  int size;              // 10 or 14: the number in the file names
  int cell_w, cell_h;    // cell pitch on the sheet
  int glyph_w, glyph_h;  // the rectangle the game copies from each cell
  int em_px;             // FreeType pixel size
  int baseline;          // row of the baseline inside the glyph rectangle
  bool mono;             // hinted one-bit rendering (crisp at small sizes)
};

// The small font's captions are centred in an 18-pixel box and its lines are
// 14 pixels apart; the large font is centred in a 22-pixel box.
constexpr GlyphFont small_font{10, 13, 17, 12, 16, 12, 13, true};
constexpr GlyphFont large_font{14, 16, 23, 16, 22, 16, 17, false};

// Advance width of every code 0..1535 in the given font (10 or 14).
const std::array<int, glyph_count>& glyph_advances(int size);

// Width in pixels of a text as the game measures it (sum of advances).
int text_width(int size, const std::u16string& text);

}  // namespace datagen
