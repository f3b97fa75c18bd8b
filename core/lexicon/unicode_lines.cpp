/*
 * Reads a line unit by unit, and makes a term by cutting first and trimming second, so leading
 * blanks use up some of the 40 units.
 */
#include "core/lexicon/unicode_lines.h"

#include "platform/core/stream_io.h"
#include "platform/core/text.h"

namespace {
constexpr char16_t line_feed = u'\n';
constexpr int term_units = 40;
}  // namespace

std::u16string read_uline(const TStream& stream) {
  std::u16string line;
  for (;;) {
    const char16_t unit = char16_t(ReadShort(stream));
    line.push_back(unit);
    if (unit == line_feed || Eof(stream)) return line;
  }
}

std::u16string read_term(const TStream& stream) { return Trim(Left(read_uline(stream), term_units)); }
