/*
 * Checks how a UTF-16 team table becomes the parallel arrays team_tab and nations, how ext2index
 * finds a slot by its code, and how the fixed name tables are filled from the dictionary. Most
 * tests build the table text with entry() and groups(), and load() writes it to disk and runs
 * load_team_table. The loader takes the file suffix from settings->language, so settings must
 * exist before it runs. Its results are globals that outlive a load, which is why the fixture
 * clears them first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "data_file_fixtures.h"
#include "platform/core/text.h"

namespace {

using data_test::put_file;
using data_test::utf16_file;

// An entry line: code, separator, an 18-unit name column and a comment.
std::u16string entry(const std::u16string& code, const std::u16string& name, const std::u16string& end = u"\r\n") {
  // Short names are padded but long ones are left whole, so a longer name runs past the column and
  // shows where the loader cuts it.
  std::u16string column = name;
  if (column.size() < 18) column.resize(18, u' ');
  return code + u" " + column + u"  comment" + end;
}

// Builds group lines numbered from 0. The digit is a single character, so count must not exceed
// 10.
std::u16string groups(int count) {
  std::u16string text;
  for (int g = 0; g < count; ++g) text += u">group " + std::u16string(1, char16_t(u'0' + g)) + u"\r\n";
  return text;
}

class TeamTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A load leaves the slots it does not fill as they were, so entries of an earlier test would
    // otherwise be counted by filled() and found by ext2index.
    team_tab = {};
    nations = {};
    settings = std::make_shared<t_settings>();
    settings->language = 4;
  }
  static void load(const std::u16string& text) {
    put_file("data/tables/team_tab.4", utf16_file(text));
    load_team_table();
  }
  static int filled() {
    int n = 0;
    for (const auto& e : team_tab) n += e ? 1 : 0;
    return n;
  }
  data_test::ScratchFolder folder;
};

TEST_F(TeamTableTest, GeneratedTablesListTheSameCodesInEveryLanguage) {
  const auto tables = data_test::game_dir() / "data/tables";
  if (!std::filesystem::exists(tables / "team_tab.0")) GTEST_SKIP() << "no team tables generated yet";
  std::filesystem::create_directories("data/tables");
  std::u16string first_codes;
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    std::filesystem::copy_file(tables / ("team_tab." + std::to_string(n)), "data/tables/team_tab." + std::to_string(n));
    settings->language = n;
    load_team_table();
    std::u16string codes;
    int national = 0;
    // Slots fill from 1 without gaps, so the first empty one ends the walk.
    for (int i = 1; i < team_table_size && team_tab[std::size_t(i)]; ++i) {
      codes += team_tab[std::size_t(i)]->code;
      EXPECT_FALSE(nations[std::size_t(i)].empty()) << i;
      // A group of -1 would mean an entry standing before the first group line.
      EXPECT_GE(team_tab[std::size_t(i)]->group, 0) << i;
      national += team_tab[std::size_t(i)]->group == 6 ? 1 : 0;
    }
    EXPECT_GT(national, 0);
    if (n == 0) first_codes = codes;
    EXPECT_EQ(codes, first_codes);
  }
}

TEST_F(TeamTableTest, EntriesFillSlotsFromOneAcrossGroupsInFileOrder) {
  std::u16string text = entry(u"pre", u"Before any group");
  text += u">0 comment after the mark\r\n" + entry(u"ITA", u"Italy") + u"\r\n" + entry(u"fra", u"France", u"\n");
  // The group is the number of '>' lines passed so far, less one: eng follows the third and gets
  // 2, uef the seventh and gets 6. The eighth such line ends the table, so zzz is not read.
  text += u">1\r\n>2\n" + entry(u"eng", u"A name of twenty un") + u">3\r\n>4\r\n>5\r\n>6\r\n" + entry(u"uef", u"Europe");
  text += u">end of the table\r\n" + entry(u"zzz", u"Never read");
  load(text);
  EXPECT_EQ(filled(), 5);
  EXPECT_EQ(team_tab[0], nullptr);
  const struct {
    const char16_t* code;
    int group;
    const char16_t* name;
  } expected[] = {{u"pre", -1, u"Before any group"}, {u"ita", 0, u"Italy"}, {u"fra", 0, u"France"},
                  {u"eng", 2, u"A name of twenty u"}, {u"uef", 6, u"Europe"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_TRUE(team_tab[std::size_t(i + 1)]);
    EXPECT_EQ(team_tab[std::size_t(i + 1)]->code, expected[i].code);
    EXPECT_EQ(team_tab[std::size_t(i + 1)]->group, expected[i].group);
    EXPECT_EQ(nations[std::size_t(i + 1)], expected[i].name);
  }
  // The loader stores ITA in lower case, but the lookup does not fold case, so asking for ITA
  // fails. A failed lookup gives 0, which is why slot 0 stays empty.
  EXPECT_EQ(ext2index(u"ita"), 2);
  EXPECT_EQ(ext2index(u"ITA"), 0);
  EXPECT_EQ(ext2index(u"zzz"), 0);
  EXPECT_EQ(nations[0], u"");
}

TEST_F(TeamTableTest, MalformedLinesAreSkippedAndTheEndOfTheFileEndsTheTable) {
  std::u16string text = groups(1);
  text += u"ab\r\n";                        // too short for a code and its separator
  text += entry(u"../", u"Escapes the folder");
  text += entry(u"a\u00e9b", u"Not a file code");
  text += entry(u"ok1", u"Digits are fine");
  // The last entry has neither a line end nor a closing group line after it, and still counts.
  text += entry(u"end", u"No eighth group line", u"");
  load(text);
  EXPECT_EQ(filled(), 2);
  EXPECT_EQ(team_tab[1]->code, u"ok1");
  EXPECT_EQ(team_tab[2]->code, u"end");
  EXPECT_EQ(nations[2], u"No eighth group li");  // the 18-unit column cut
}

// A table saved with bare LF line ends: its blank lines are a lone LF, and
// the nation after each must still be read.
TEST_F(TeamTableTest, BlankLinesEndedByLfAloneAreSkipped) {
  std::u16string text = u">0\n" + entry(u"ita", u"Italy", u"\n") + u"\n" + entry(u"fra", u"France", u"\n");
  text += u"\n\n" + entry(u"eng", u"England", u"\n") + u">1\n\n>2\n>3\n>4\n>5\n>6\n\n" + entry(u"uef", u"Europe", u"\n");
  text += u">end\n";
  load(text);
  ASSERT_EQ(filled(), 4);
  const char16_t* codes[] = {u"ita", u"fra", u"eng", u"uef"};
  const char16_t* names[] = {u"Italy", u"France", u"England", u"Europe"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(team_tab[std::size_t(i + 1)]->code, codes[i]) << i;
    EXPECT_EQ(nations[std::size_t(i + 1)], names[i]) << i;
  }
  EXPECT_EQ(team_tab[4]->group, 6) << "blank lines between group lines count no group";
}

TEST_F(TeamTableTest, AtMost255EntriesAreRead) {
  std::u16string text = groups(1);
  for (int i = 0; i < 300; ++i) {
    // Entry i goes to slot i + 1, so slot 255 holds i = 254: 'a' + 2, then 5 and 4, giving c54.
    // The remaining 45 entries are dropped.
    const std::u16string code = {char16_t(u'a' + i / 100), char16_t(u'0' + i / 10 % 10), char16_t(u'0' + i % 10)};
    text += entry(code, u"Nation");
  }
  load(text);
  EXPECT_EQ(filled(), 255);
  EXPECT_EQ(team_tab[255]->code, u"c54");
}

TEST_F(TeamTableTest, ReloadReusesRecordsKeepsLaterSlotsAndRemarksPresence) {
  load(groups(1) + entry(u"aaa", u"First") + entry(u"bbb", u"Second") + entry(u"ccc", u"Third") + groups(7));
  const auto first = team_tab[1];
  EXPECT_EQ(first->present, 0);
  put_file("data/team_ddd.zvt", "");
  // The second load has one entry. It overwrites the record in slot 1 in place, so a pointer kept
  // from the first load now shows ddd, and present turns to 1 because a team file for that code
  // exists, even an empty one. Slots 2 and 3 keep their old entries and can still be looked up.
  load(groups(1) + entry(u"ddd", u"Fourth") + groups(7));
  EXPECT_EQ(team_tab[1], first);
  EXPECT_EQ(first->code, u"ddd");
  EXPECT_EQ(first->present, 1);
  EXPECT_EQ(team_tab[3]->code, u"ccc");
  EXPECT_EQ(nations[3], u"Third");
  EXPECT_EQ(ext2index(u"ccc"), 3);
}

TEST_F(TeamTableTest, DuplicateCodesFindTheLowerSlot) {
  load(groups(1) + entry(u"dup", u"One") + entry(u"dup", u"Two") + groups(7));
  EXPECT_EQ(ext2index(u"dup"), 1);
}

TEST_F(TeamTableTest, MissingTableStopsWithTheLanguageNumber) {
  EXPECT_EQ(data_test::fatal_message([] { load_team_table(); }), "Invalid file: team_tab4!");
}

TEST_F(TeamTableTest, NameTablesFollowTheDictionary) {
  dictionary = std::make_shared<t_dictionary>();
  // Each term spells its own index, so an expected name such as t175 shows which dictionary term
  // was used. The dictionary must be filled before the setters run, as they read from it.
  for (int i = 0; i < term_count; ++i) dictionary_term(*dictionary, i) = u"t" + Str(i);
  set_tactics_names();
  set_player_types();
  set_pitch_types();
  set_months_names();
  const char16_t* tactics_expected[] = {u"4-4-2", u"5-4-1", u"4-5-1", u"5-3-2", u"3-5-2", u"4-3-3",
                                        u"4-2-4", u"3-4-3", u"t175",  u"5-2-3", u"t176",  u"t177",
                                        u"t178 1", u"t178 2", u"t178 3", u"t178 4", u"t178 5", u"t178 6"};
  for (int i = 0; i < tactic_count; ++i) EXPECT_EQ(tactics_name[std::size_t(i)], tactics_expected[i]) << i;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(player_type[std::size_t(i)], u"t" + Str(188 + i));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(pitch_type[std::size_t(i)], u"t" + Str(81 + i));
  // The last pitch type breaks the run: slots 0 to 8 take terms 81 to 89, while slot 9 takes term
  // 80.
  EXPECT_EQ(pitch_type[9], u"t80");
  for (int i = 0; i < 12; ++i) EXPECT_EQ(month_name[std::size_t(i)], u"t" + Str(10 + i));
}

}  // namespace
