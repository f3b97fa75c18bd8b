// Language files language/language.0 (English) and language.1 (Italian):
// one term per line, in the order the game's dictionary reads them.
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/generators.h"
#include "datagen/glyphs.h"
#include "datagen/language_terms.h"

namespace datagen {

namespace {

// The game keeps only the first 40 units of a line.
constexpr size_t max_term_units = 40;

std::string describe(int index, std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) {
    ascii += c < 128 ? char(c) : '?';
  }
  return "term " + std::to_string(index) + " \"" + ascii + "\"";
}

// A term that the game would cut, trim or draw outside its box is a fault
// in the table, so generation stops instead of writing it.
void check_term(int index, std::u16string_view text, const Term& term) {
  if (text.empty() || text.size() > max_term_units || text.front() <= u' ' || text.back() <= u' ') {
    throw std::runtime_error(describe(index, text) + " is empty, too long or has blanks at an end");
  }
  for (char16_t c : text) {
    if (c < u' ' || c >= glyph_count) {
      throw std::runtime_error(describe(index, text) + " has a character without a glyph");
    }
  }
  const int width = text_width(term.font, std::u16string(text));
  if (width > term.room) {
    throw std::runtime_error(describe(index, text) + " is " + std::to_string(width) +
                             " pixels wide, its box holds " + std::to_string(term.room));
  }
}

void write_language(const path& game_dir, int number, std::u16string_view Term::*words) {
  std::vector<std::u16string> lines;
  for (int i = 0; i < term_count; ++i) {
    const Term& term = terms[size_t(i)];
    std::u16string_view text = term.*words;
    check_term(i, text, term);
    lines.emplace_back(text);
  }
  for (int i : terms_with_number) {
    if (lines[size_t(i)].find(u"nn") == std::u16string::npos) {
      throw std::runtime_error(describe(i, lines[size_t(i)]) + " lacks the number placeholder nn");
    }
  }
  write_text16(game_dir / ("language/language." + std::to_string(number)), lines);
}

}  // namespace

void generate_languages(const path& game_dir) {
  write_language(game_dir, 0, &Term::english);
  write_language(game_dir, 1, &Term::italian);
}

}  // namespace datagen
