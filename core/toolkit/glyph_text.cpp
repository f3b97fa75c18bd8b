/*
 * Draws text from glyph sheets and prepares widths and line breaks for it. load_ucode_table fills
 * the width arrays that draw_line reads through the two GlyphFont records, so measuring and pen
 * steps follow the table last loaded. text10u splits its text at CR LF and hands each piece to
 * draw_line, while text14u hands over the whole text. limit_string inserts such breaks by means of
 * insert_string.
 */
#include "core/toolkit/glyph_text.h"

#include <array>

#include "core/toolkit/image_helpers.h"
#include "core/toolkit/utility_module.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/mathdeg.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

namespace {

constexpr int sheet_columns = 64;
constexpr char16_t carriage_return = 13;
constexpr char16_t line_feed = 10;

struct GlyphFont {
  // A reference, so that widths loaded later are seen here; a copy would keep what the table held
  // when the font record was built.
  const std::array<int, glyph_count>& widths;
  int pitch_x;  // cell pitch on the sheet
  int pitch_y;
  int glyph_w;  // the rectangle copied from the cell's top-left corner
  int glyph_h;
};

const GlyphFont small_font{ucode_10, 13, 17, 12, 16};
const GlyphFont large_font{ucode_14, 16, 23, 16, 22};
constexpr int small_line_step = 14;

// Guards the index into the width table. The last code, 1535, is column 63 of row 23 on the sheet.
bool has_glyph(char16_t code) { return code < glyph_count; }

bool line_break_at(const std::u16string& text, std::size_t i) {
  return text[i] == carriage_return && i + 1 < text.size() && text[i + 1] == line_feed;
}

// Characters [from, to) of text as one line: measured, aligned on x, drawn.
void draw_line(const GlyphFont& font, const std::u16string& text, std::size_t from, std::size_t to, int x,
               int y, const TImage& sheet, int align) {
  int width = 0;
  for (std::size_t i = from; i < to; ++i) {
    // Skips the same codes as the drawing loop below; otherwise right-aligned and centred lines
    // would be shifted.
    if (has_glyph(text[i])) width += font.widths[text[i]];
  }
  int pen = x;
  if (align == align_right) {
    pen = x - width;
  } else if (align == align_centre) {
    // Half pixels are cut off: x 100 and width 35 give 82.5, so the pen starts at 82.
    pen = trunc_int(double(x) - 0.5 * double(width));
  }
  for (std::size_t i = from; i < to; ++i) {
    const char16_t c = text[i];
    if (!has_glyph(c)) continue;
    // Code 83 lies in column 19, row 1, so the small font takes its cell from (247, 17) on the
    // sheet.
    draw_image_rect(sheet, pen, y, (c % sheet_columns) * font.pitch_x, (c / sheet_columns) * font.pitch_y,
                    font.glyph_w, font.glyph_h, 0);
    pen += font.widths[c];
  }
}

// Width table files: per line 8 groups of 8 width characters, each group
// followed by one separator byte, the last of them the line end (LF or CR LF).
constexpr int table_lines = glyph_count / sheet_columns;
constexpr int groups_per_line = 8;
constexpr int widths_per_group = 8;
constexpr int wide_glyph = 30;  // any byte that is no width character
constexpr int first_letter_width = 10;

int width_of(int byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  // Letters continue after the digits: "A" is 10, "C" is 12 and "N" is 23.
  if (byte >= 'A' && byte <= 'N') return byte - 'A' + first_letter_width;
  return wide_glyph;
}

}  // namespace

void text10u(const std::u16string& text, int x, int y, const TImage& sheet, int align) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!line_break_at(text, i)) continue;
    draw_line(small_font, text, start, i, x, y, sheet, align);
    // The next line starts behind both CR and LF; the extra step of i keeps the loop from testing
    // the LF again.
    start = i + 2;
    ++i;
    y += small_line_step;
  }
  draw_line(small_font, text, start, text.size(), x, y, sheet, align);
}

void text14u(const std::u16string& text, int x, int y, const TImage& sheet, int align) {
  draw_line(large_font, text, 0, text.size(), x, y, sheet, align);
}

void load_ucode_table(int size) {
  const std::u16string number = Str(size);
  TStream in = ReadFile(u"images/ucode_" + number + u".txt");
  if (!in) RuntimeError(u"File not found: ucode_" + number + u".txt!");
  // The file is opened before the size is checked, so a size other than 10 or 14 still needs its
  // file, which is then closed unread.
  std::array<int, glyph_count>* table = size == 10 ? &ucode_10 : size == 14 ? &ucode_14 : nullptr;
  if (!table) {
    CloseFile(in);
    return;
  }
  for (int line = 0; line < table_lines; ++line) {
    int last = 0;
    for (int group = 0; group < groups_per_line; ++group) {
      for (int k = 0; k < widths_per_group; ++k) {
        last = ReadByte(in);
        (*table)[std::size_t(line * sheet_columns + group * widths_per_group + k)] = width_of(last);
      }
      // The last line may lack its line end, in which case there is no separator left to read.
      if (Eof(in)) break;
      last = ReadByte(in);
    }
    // The eighth separator was the CR of a CR LF pair; its LF must go too, or it would be taken as
    // the next line's first width.
    if (last == carriage_return) ReadByte(in);
  }
  CloseFile(in);
}

std::u16string limit_string(std::u16string text, int limit) {
  // Positions are 1-based, as the scan was designed; every test reads the
  // text as it stands after earlier insertions.
  const auto at = [&text](int position) -> char16_t {
    return position >= 1 && position <= int(text.size()) ? text[std::size_t(position - 1)] : char16_t(0);
  };
  const int length = int(text.size());
  int count = 0;
  int comma = 0;
  for (int i = 1; i <= length; ++i) {
    ++count;
    const char16_t c = at(i);
    if (at(i) == carriage_return && at(i + 1) == line_feed) {
      ++i;
      count = 0;
    }
    if (c == u',') comma = i;
    if (count > limit) {
      // A 1-based comma position is also the number of characters up to and including the comma,
      // so the break lands right behind it. With limit 5, "ab,cdef" exceeds the limit at "e" and
      // becomes "ab,", CR LF, "cdef".
      text = insert_string(CRLF, text, comma);
      count = 0;
    }
  }
  return text;
}

std::u16string insert_string(const std::u16string& piece, const std::u16string& text, int position) {
  return Left(text, position) + piece + Right(text, int(text.size()) - position);
}
