#pragma once
// Text in the two glyph-sheet fonts. A sheet holds one cell per character code
// 0..1535 in 64 columns and 24 rows; how far the pen moves after a character
// comes from the font's width table alone (ucode_10, ucode_14 in
// utility_module.h), never from the glyph's own size.
#include <string>

#include "platform/gfx/image.h"

// Alignment codes of the text calls (and of the menu buttons).
inline constexpr int align_right = -1;  // the line ends at x
inline constexpr int align_centre = 0;  // centred on x
inline constexpr int align_left = 1;    // the line starts at x

// The line break of multi-line texts.
inline const std::u16string CRLF{u'\r', u'\n'};

// Draws the text in the small font with its glyphs' top edge at y; every CR LF
// starts a new line 14 px lower, each line aligned by its own width on x.
// Glyphs are drawn in the current colour, alpha and blend mode; the caller's
// viewport is in force again afterwards. Codes above 1535 are skipped.
void text10u(const std::u16string& text, int x, int y, const TImage& sheet, int align);
// The same in the large font, on one line: CR and LF are drawn as glyphs.
void text14u(const std::u16string& text, int x, int y, const TImage& sheet, int align);

// Fills ucode_10 (size 10) or ucode_14 (size 14) from images/ucode_<size>.txt;
// a missing file stops the program. A short file leaves the widths it does not
// reach as they were.
void load_ucode_table(int size);

// The text with CR LF inserted after the last comma seen whenever a line grows
// longer than limit characters (in front of the text when no comma came yet).
std::u16string limit_string(std::u16string text, int limit);
// The first position characters of text, then piece, then the rest of text.
std::u16string insert_string(const std::u16string& piece, const std::u16string& text, int position);
