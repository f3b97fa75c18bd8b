/*
 * Checks the flag table loader and the search for a substitute's formation row, both of which work
 * on global tables. The loader cases write exact bytes to a scratch file, run load_flags_table and
 * compare entries of flags_table. The substitution cases give side 0 a tactic and a list of roles,
 * then ask easy_subs for a row. The fixtures set these globals before each test, so no case
 * depends on what an earlier one left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/flags.h"
#include "core/globals.h"
#include "platform/core/errors.h"

namespace {

using namespace std::string_literals;

// Runs in a fresh folder holding images/flags_t.txt with the given bytes (or
// none), and goes back afterwards.
class FlagsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::current_path();
    // The test name is part of the path, so tests of this fixture don't share a folder within one
    // run.
    folder_ = std::filesystem::temp_directory_path() /
              ("zs_flags_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_ / "images");
    std::filesystem::current_path(folder_);
    flags_table = {};
  }
  void TearDown() override {
    // The working folder goes back first: some platforms refuse to delete the current directory,
    // and later tests would resolve relative paths from a deleted one.
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }
  void write(const std::string& bytes) {
    // Binary mode keeps "\r\n" as two bytes; text mode on Windows would add a second CR. The
    // stream closes on return, so the loader sees the complete file.
    std::ofstream out(folder_ / "images" / "flags_t.txt", std::ios::binary);
    out << bytes;
  }

 private:
  std::filesystem::path home_;
  std::filesystem::path folder_;
};

TEST_F(FlagsFile, RecordsOfThreeBytesWithEitherLineEnd) {
  for (const std::string& bytes : {"ITA\nFRA\n"s, "ITA\r\nFRA\r\n"s}) {
    write(bytes);
    flags_table.fill(u"old");
    load_flags_table();
    EXPECT_EQ(flags_table[0], u"ITA");
    EXPECT_EQ(flags_table[1], u"FRA");
    EXPECT_EQ(flags_table[2], u"old");  // entries past the file are not touched
  }
}

TEST_F(FlagsFile, EdgesOfTheRecordFormat) {
  // For "ABC\rDEF\r" the CR after ABC also takes the D, so the second record is "EF\r". An empty
  // file still fills entry 0, with three NUL units.
  struct Case {
    const char* label;
    std::string bytes;
    std::u16string first, second;
  } cases[] = {
      {"last record without line end", "ITA\nFRA"s, u"ITA", u"FRA"},
      {"a lone CR swallows the next byte", "ABC\rDEF\r"s, u"ABC", u"EF\r"},
      {"empty file", ""s, std::u16string(3, u'\0'), u""},
      {"bytes are Latin-1 characters", "\xC9\xD1\xDC\n"s, u"\u00C9\u00D1\u00DC", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    flags_table = {};
    write(c.bytes);
    load_flags_table();
    EXPECT_EQ(flags_table[0], c.first);
    EXPECT_EQ(flags_table[1], c.second);
    EXPECT_EQ(flags_table[2], u"");
  }
}

TEST_F(FlagsFile, MoreRecordsThanFlagsFillTheTableAndStop) {
  std::string bytes;
  // The one-character string makes + join text; a char plus a literal would move a pointer
  // instead.
  for (int i = 0; i < 300; ++i) bytes += std::string(1, char('A' + i % 26)) + "XY\n";
  write(bytes);
  load_flags_table();
  // 255 % 26 is 21, and 'A' + 21 is 'V'.
  EXPECT_EQ(flags_table[255], u"VXY");  // record 255: 'A' + 255 % 26
}

TEST_F(FlagsFile, MissingFileStopsTheProgram) {
  try {
    load_flags_table();
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Invalid file: flags_t.txt!");
  }
}

// Side 0 with tactic 11, whose formation row 2 is squad position 6.
class Substitutes : public ::testing::Test {
 protected:
  void SetUp() override {
    subs_rules = substitution_fallback_table;
    // The index is the formation row and the value the squad position; index 0 is a filler. Row 8
    // holds position 7 and row 9 position 8, so the search order differs from squad order.
    tactics_list[11] = {0, 1, 6, 2, 3, 4, 5, 9, 7, 8, 10, 11};
    team[0] = std::make_shared<t_team>();
    team[0]->tactics = 11;
    for (auto& slot : player[0]) slot.reset();
  }
  void TearDown() override {
    team[0].reset();
    for (auto& slot : player[0]) slot.reset();
  }
  // Roles of squad positions 1..11.
  void line_up(const std::vector<int>& roles) {
    int slot = 1;
    for (int role : roles) {
      player[0][slot] = std::make_shared<t_player>();
      player[0][slot]->role = role;
      ++slot;
    }
  }
};

// Rows are searched per role, not per row: in "role 7 then role 4 before 5", role 5 stands on row
// 8, yet role 4 on row 9 wins.
TEST_F(Substitutes, OwnRoleThenTheTwoFallbacksThenRowOne) {
  struct Case {
    const char* label;
    std::vector<int> roles;  // squad positions 1..11
    int role, row;
  } cases[] = {
      {"own role, first formation row", {0, 1, 2, 3, 1, 4, 4, 5, 6, 7, 7}, 4, 2},
      {"goalkeeper", {1, 1, 2, 3, 1, 0, 4, 5, 6, 7, 7}, 0, 2},
      {"role 5 takes a role-4 place", {0, 1, 2, 3, 1, 6, 4, 4, 6, 7, 7}, 5, 8},
      {"role 5 then role 6", {0, 1, 2, 3, 1, 1, 1, 1, 6, 7, 7}, 5, 7},
      {"role 5 with neither fallback", {0, 1, 2, 3, 1, 1, 1, 1, 1, 7, 7}, 5, 1},
      {"role 7 looks for 7 first", {0, 1, 2, 3, 4, 5, 4, 5, 6, 7, 1}, 7, 10},
      {"role 7 then role 4 before 5", {0, 1, 2, 3, 1, 1, 5, 4, 6, 1, 1}, 7, 9},
      {"no goalkeeper on the pitch", {1, 1, 2, 3, 1, 4, 4, 5, 6, 7, 7}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    line_up(c.roles);
    EXPECT_EQ(easy_subs(0, c.role), c.row);
  }
}

TEST_F(Substitutes, EmptySlotsAreSkipped) {
  // Positions 4 to 11 stay null. The search for role 2 has to pass row 2, whose position 6 is
  // empty, before it reaches row 4.
  line_up({0, 1, 2});
  EXPECT_EQ(easy_subs(0, 7), 1);
  EXPECT_EQ(easy_subs(0, 2), 4);  // position 3 stands on formation row 4
}

}  // namespace
