/*
 * Checks the three-character codes of teams and countries, and joins a team code into the path of
 * its file. The join accepts any text, so loading and saving test the code before they open the
 * path.
 */
#include <algorithm>

#include "core/team_file.h"

namespace {

constexpr std::size_t code_length = 3;
constexpr char16_t team_file_stem[] = u"data/team_";

bool small_letter(char16_t c) { return c >= u'a' && c <= u'z'; }
bool capital_letter(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool digit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Capitals fail, so save_team lowers the code before it asks.
bool valid_team_code(const std::u16string& code) {
  return code.size() == code_length &&
         std::all_of(code.begin(), code.end(), [](char16_t c) { return small_letter(c) || digit(c); });
}

bool valid_country_code(const std::u16string& code) {
  return code.size() == code_length &&
         std::all_of(code.begin(), code.end(), [](char16_t c) { return small_letter(c) || capital_letter(c); });
}

std::u16string team_file_path(const std::u16string& code, const std::u16string& extension) {
  return team_file_stem + code + extension;
}
