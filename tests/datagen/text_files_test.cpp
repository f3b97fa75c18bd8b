// Language and key-name files: the layout the game's readers rely on, and
// the content the screens need from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "datagen/language_terms.h"
#include "generated_files.h"

namespace {

using generated::game_dir;
using generated::read_bytes;

// Checks the generated language and key-name files, one of each per language, for byte order mark,
// line endings, line count, content and drawn width. language_lines and key_lines load a file and
// check its framing, and the tests then judge the lines by position. A language line is matched by
// its index with the same entry of datagen::terms, and a key by its code, which is its line index.
// Widths are summed from the tables generated for the two font sizes.
constexpr int language_count = 2;
constexpr size_t term_units = 40;
constexpr int small_size = 10, large_size = 14;

// Strips control characters as well as spaces, at both ends.
std::u16string trim(std::u16string s) {
  while (!s.empty() && s.front() <= u' ') s.erase(s.begin());
  while (!s.empty() && s.back() <= u' ') s.pop_back();
  return s;
}

std::vector<std::u16string> language_lines(int n, bool& endings_ok) {
  const auto bytes = read_bytes(game_dir() / ("language/language." + std::to_string(n)));
  EXPECT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFE);
  return generated::text16_lines(bytes, endings_ok);
}

TEST(LanguageFiles, NumberedWithoutGapAndEveryLineATerm) {
  for (int n = 0; n < language_count; ++n) {
    SCOPED_TRACE("language " + std::to_string(n));
    bool endings_ok = false;
    const auto lines = language_lines(n, endings_ok);
    EXPECT_TRUE(endings_ok);
    // Fatal on purpose: the tests that follow this pattern index lines by term number, which holds
    // only when the count is exact.
    ASSERT_EQ(lines.size(), size_t(datagen::term_count));
    for (size_t i = 0; i < lines.size(); ++i) {
      // What the game keeps of a line must be the whole line.
      EXPECT_LE(lines[i].size(), term_units) << "term " << i;
      EXPECT_EQ(trim(lines[i]), lines[i]) << "term " << i;
      EXPECT_FALSE(lines[i].empty()) << "term " << i;
      for (char16_t c : lines[i]) EXPECT_LT(int(c), 1536) << "term " << i;
    }
  }
  // The number after the last language must be free. A further language means changing this name
  // along with language_count.
  EXPECT_FALSE(std::filesystem::exists(game_dir() / "language/language.2"));
}

TEST(LanguageFiles, NumberPlaceholdersAndDistinctLanguages) {
  bool ok = false;
  const auto english = language_lines(0, ok);
  const auto italian = language_lines(1, ok);
  ASSERT_EQ(english.size(), size_t(datagen::term_count));
  ASSERT_EQ(italian.size(), size_t(datagen::term_count));
  // Both files are checked at the same index, because a term has the same line number in every
  // language.
  for (int i : datagen::terms_with_number) {
    EXPECT_NE(english[size_t(i)].find(u"nn"), std::u16string::npos) << i;
    EXPECT_NE(italian[size_t(i)].find(u"nn"), std::u16string::npos) << i;
  }
  EXPECT_EQ(english[0], u"ENGLISH");
  EXPECT_EQ(italian[0], u"ITALIANO");
  // The game shows the first three letters of a month on the league screens.
  std::set<std::u16string> english_months, italian_months;
  for (int m = 10; m <= 21; ++m) {
    english_months.insert(english[size_t(m)].substr(0, 3));
    italian_months.insert(italian[size_t(m)].substr(0, 3));
  }
  EXPECT_EQ(english_months.size(), 12u);
  EXPECT_EQ(italian_months.size(), 12u);
}

TEST(LanguageFiles, EveryTermFitsItsBox) {
  const auto small = generated::width_table(small_size);
  const auto large = generated::width_table(large_size);
  for (int n = 0; n < language_count; ++n) {
    bool ok = false;
    const auto lines = language_lines(n, ok);
    ASSERT_EQ(lines.size(), size_t(datagen::term_count));
    for (size_t i = 0; i < lines.size(); ++i) {
      const datagen::Term& term = datagen::terms[i];
      // Any font size other than 10 is measured with the size 14 table.
      const auto& widths = term.font == small_size ? small : large;
      // A term exactly as wide as its room passes.
      EXPECT_LE(generated::text_width(widths, lines[i]), term.room) << "language " << n << " term " << i;
    }
  }
}

struct KeyLine {
  std::u16string name;
  bool bindable;
};

// Columns 6..20 hold the name, column 22 the bindable flag.
std::vector<KeyLine> key_lines(int n) {
  bool endings_ok = false;
  const auto bytes = read_bytes(game_dir() / ("keycodes/keycodes." + std::to_string(n)));
  // at() throws on a file that is too short, which fails the test instead of reading past the end.
  EXPECT_EQ(bytes.at(0), 0xFF);
  EXPECT_EQ(bytes.at(1), 0xFE);
  const auto lines = generated::text16_lines(bytes, endings_ok);
  EXPECT_TRUE(endings_ok);
  EXPECT_EQ(lines.size(), 257u);
  std::vector<KeyLine> keys;
  // The first of the 257 lines is skipped, so key code c stands at lines[c] and at keys[c - 1].
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::u16string& line = lines[i];
    // Offsets count from 0: substr(5, 15) is columns 6..20 and line[21] is column 22. A line too
    // short for a field gives an empty name or an unbindable key.
    keys.push_back({trim(line.size() > 5 ? line.substr(5, 15) : u""), line.size() > 21 && line[21] == u'1'});
  }
  return keys;
}

// Both ends are included: range(65, 90) holds 26 codes, the letters A to Z.
std::vector<int> range(int first, int last) {
  std::vector<int> codes;
  for (int c = first; c <= last; ++c) codes.push_back(c);
  return codes;
}

TEST(KeyNameFiles, EveryReportedKeyNamedAndFlagged) {
  std::vector<int> bindable = range(65, 90);
  for (auto part : {range(48, 57), range(37, 40), range(96, 111), std::vector<int>{32, 188, 190}}) {
    bindable.insert(bindable.end(), part.begin(), part.end());
  }
  std::vector<int> not_bindable = range(112, 123);
  for (int c : {27, 18, 164, 165}) not_bindable.push_back(c);
  // Copied before the default keys are appended to bindable below; those codes are already in the
  // ranges above.
  std::vector<int> named = bindable;
  named.insert(named.end(), not_bindable.begin(), not_bindable.end());
  // Keys added from here on need a name, but their flag is checked only if they are also in
  // another list, as 188 and 190 are.
  for (auto part : {range(186, 192), range(219, 222), range(33, 36)})
    named.insert(named.end(), part.begin(), part.end());
  for (int c : {8, 9, 13, 16, 17, 45, 46, 160, 161, 162, 163}) named.push_back(c);
  // The default key sets must stay bindable.
  for (int c : {38, 40, 37, 39, 188, 190, 87, 90, 65, 83, 67, 86}) bindable.push_back(c);

  const auto large = generated::width_table(large_size);
  for (int n = 0; n < language_count; ++n) {
    SCOPED_TRACE("key names " + std::to_string(n));
    const auto keys = key_lines(n);
    ASSERT_EQ(keys.size(), 256u);
    for (int c : named) EXPECT_FALSE(keys[size_t(c - 1)].name.empty()) << "key " << c;
    for (int c : bindable) EXPECT_TRUE(keys[size_t(c - 1)].bindable) << "key " << c;
    for (int c : not_bindable) EXPECT_FALSE(keys[size_t(c - 1)].bindable) << "key " << c;
    for (size_t i = 0; i < keys.size(); ++i) {
      // A nameless key cannot be bound: its button would be blank.
      if (keys[i].name.empty()) {
        EXPECT_FALSE(keys[i].bindable) << "key " << i + 1;
      }
      // The limit applies to all 256 keys, in the size 14 font.
      EXPECT_LE(generated::text_width(large, keys[i].name), 210) << "key " << i + 1;
    }
    // Pins the offset between code and index: 'A' is 65, so its name must be in keys[64]. A file
    // shifted by one line would fail here.
    EXPECT_EQ(keys[size_t('A' - 1)].name, u"A");
    EXPECT_EQ(keys[size_t('7' - 1)].name, u"7");
  }
}

}  // namespace
