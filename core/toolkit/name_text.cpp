#include "core/toolkit/helpers.h"

namespace {
constexpr char16_t line_feed = 10;
constexpr int case_offset = 32;
// The accented Latin-1 letters 192..255 may all be typed; 224..255 are the
// small ones (247, the division sign, and 255 move down with them).
constexpr int first_accented = 192;
constexpr int first_small_accented = 224;
constexpr int last_latin1 = 255;
}  // namespace

int rows_counter(const std::u16string& text) {
  int rows = 1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == line_feed) ++rows;
  }
  return rows;
}

int is_char(int code) {
  const bool typable = code == ' ' || code == '\'' || code == '-' || code == '.' ||
                       (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
                       (code >= 'a' && code <= 'z') ||
                       (code >= first_accented && code <= last_latin1);
  return typable ? 1 : 0;
}

std::u16string upper_case(int code) {
  const bool small = (code >= 'a' && code <= 'z') || (code >= first_small_accented && code <= last_latin1);
  return std::u16string(1, char16_t(small ? code - case_offset : code));
}
