/*
 * Loads language files into the shared dictionary and checks how lines become terms. Most tests
 * write a small UTF-16 file into a scratch folder, call load_dictionary on its path and read the
 * terms back by field or by index. Others go below that to read_uline and read_term, or beside it
 * to count_languages, which looks for numbered files. Since load_dictionary fills the global
 * dictionary, the fixture puts a new one in place before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/lexicon/dictionary.h"
#include "core/lexicon/unicode_lines.h"
#include "data_file_fixtures.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

using data_test::put_file;
using data_test::utf16_file;

// The letter after the prefix cycles through A to Z, so a term's text tells its line: index 99
// gives V, as 99 % 26 is 21.
std::u16string lines(int count, const std::u16string& prefix = u"term ") {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += prefix + std::u16string(1, char16_t(u'A' + i % 26)) + u"\r\n";
  return text;
}

class LanguageFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dictionary = std::make_shared<t_dictionary>(); }
  // The number 9 is arbitrary, since the path is passed in full. A second call in one test
  // overwrites the file and loads into the same dictionary.
  static void load(const std::u16string& text) {
    put_file("language/language.9", utf16_file(text));
    load_dictionary(u"language/language.9");
  }
  data_test::ScratchFolder folder;
};

TEST_F(LanguageFileTest, GeneratedLanguagesFillEveryTerm) {
  const std::u16string game = platform::from_utf8(data_test::game_dir().string()) + u"/";
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    // A fresh dictionary for each language keeps terms of the first from standing in for gaps in
    // the second.
    dictionary = std::make_shared<t_dictionary>();
    load_dictionary(game + language_file(n));
    for (int i = 0; i < term_count; ++i) {
      const std::u16string& t = dictionary_term(*dictionary, i);
      EXPECT_FALSE(t.empty()) << "term " << i;
      EXPECT_EQ(t.find_first_of(u"\r\n"), std::u16string::npos) << "term " << i;
    }
    for (int i : {60, 148, 150}) EXPECT_NE(dictionary_term(*dictionary, i).find(u"nn"), std::u16string::npos);
  }
  // The loop ended with language 1, so this is the name held by that file.
  EXPECT_EQ(dictionary->term_language_name, u"ITALIANO");
}

TEST_F(LanguageFileTest, TermsAreCutToFortyUnitsThenTrimmed) {
  const std::u16string fifty(50, u'x');
  const std::u16string forty(40, u'y');
  // The second line has 10 spaces and 40 letters. Cutting to 40 units first leaves 10 spaces and
  // 30 letters, and trimming then leaves 30; the other order would give 40. The inner tab of the
  // third line stays, and the fourth ends in a bare line feed.
  load(fifty + u"\r\n" + std::u16string(10, u' ') + forty + u"\r\n" + u"   word\tword   \r\n" + u"\t plain \n" +
       u"last line without LF");
  EXPECT_EQ(dictionary->term_language_name, std::u16string(40, u'x'));
  EXPECT_EQ(dictionary->term_game_options, std::u16string(30, u'y'));
  EXPECT_EQ(dictionary->term_match_options, u"word\tword");
  EXPECT_EQ(dictionary->term_diy_competition, u"plain");
  EXPECT_EQ(dictionary->term_competition_kinds, u"last line without LF");
  EXPECT_EQ(dictionary->term_league, u"");
}

TEST_F(LanguageFileTest, LineCountsBeyondOrShortOfTheTerms) {
  load(lines(210));
  EXPECT_EQ(dictionary->term_language_name, u"term A");
  EXPECT_EQ(dictionary->term_skill_finishing, dictionary_term(*dictionary, 202));
  EXPECT_EQ(dictionary->term_skill_finishing, u"term U");  // line 203; lines 204..210 unread
  // Loading a shorter file over a full dictionary must empty the terms it has no line for, not
  // leave the earlier text there.
  load(lines(100));
  EXPECT_EQ(dictionary_term(*dictionary, 99), u"term V");
  for (int i = 100; i < term_count; ++i) EXPECT_EQ(dictionary_term(*dictionary, i), u"") << i;
  load(u"");
  for (int i = 0; i < term_count; ++i) EXPECT_EQ(dictionary_term(*dictionary, i), u"") << i;
}

TEST_F(LanguageFileTest, TheByteOrderMarkIsSkippedUnexamined) {
  std::string bytes = utf16_file(u"first\r\nsecond\r\n");
  // Without the mark the first two bytes are the letter f, and they are dropped in its place.
  put_file("no_mark", bytes.substr(2));
  load_dictionary(u"no_mark");
  EXPECT_EQ(dictionary->term_language_name, u"irst");
  EXPECT_EQ(dictionary->term_game_options, u"second");
}

TEST_F(LanguageFileTest, ReadUlineKeepsItsLineFeedAndGivesNulPastTheEnd) {
  put_file("lines", utf16_file(u"ab\r\nc").substr(2));
  TStream in = ReadFile("littleendian::lines");
  EXPECT_EQ(read_uline(in), u"ab\r\n");
  EXPECT_EQ(read_uline(in), u"c");
  // One NUL unit marks the end, which keeps it apart from an empty line, returned with its line
  // feed. read_term turns that marker into an empty term.
  EXPECT_EQ(read_uline(in), std::u16string(1, u'\0'));
  EXPECT_EQ(read_term(in), u"");
}

TEST_F(LanguageFileTest, MissingFileStopsWithItsPath) {
  EXPECT_EQ(data_test::fatal_message([] { load_dictionary(u"language/language.7"); }),
            "cannot load: language/language.7");
}

TEST_F(LanguageFileTest, LanguagesAreCountedUpToTheFirstGap) {
  EXPECT_EQ(count_languages(), 0);
  for (int n : {0, 1, 3}) put_file("language/language." + std::to_string(n), utf16_file(u""));
  std::filesystem::create_directories("language/language.4");  // a folder is no language file
  // Files 0 and 1 count and the gap at 2 hides file 3. Once 2 exists the count runs to 4, where
  // the folder ends it.
  EXPECT_EQ(count_languages(), 2);
  EXPECT_EQ(available_languages, 2);
  put_file("language/language.2", utf16_file(u""));
  EXPECT_EQ(count_languages(), 4);
}

}  // namespace
