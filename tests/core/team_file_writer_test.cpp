#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/team_file.h"
#include "data_file_fixtures.h"
#include "platform/core/text.h"

namespace {

using data_test::PlayerRow;
using data_test::TeamBlock;
using data_test::fatal_message;
using data_test::file_bytes;
using data_test::put_file;
using data_test::team_block;

constexpr const char* zvt = "data/team_tst.zvt";
constexpr const char* zv0 = "data/team_tst.zv0";

std::shared_ptr<t_team> load(int number, const std::u16string& code = u"tst") {
  auto team = std::make_shared<t_team>();
  team->file = code;
  team->number = number;
  load_team(*team);
  return team;
}

// The edit screens' sequence: load, make the pre-edit copy, save.
std::shared_ptr<t_team> load_for_editing(int number) {
  auto team = load(number);
  backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0");
  return team;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Team numbers in the order of their header lines.
std::vector<int> team_numbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& line : lines_of(text)) {
    if (!line.empty() && line[0] == '#') numbers.push_back(std::atoi(line.substr(10, 3).c_str()));
  }
  return numbers;
}

class TeamFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { data_test::fill_hair_cut(); }
  data_test::ScratchFolder folder;
};

std::string three_teams() {
  TeamBlock a, b, c;
  a.number = 1, a.name = "Alpha";
  b.number = 2, b.name = "Beta", b.players = 20;
  c.number = 3, c.name = "Gamma";
  return team_block(a) + team_block(b) + team_block(c);
}

// Saves every team of the file unchanged, then each with a new name, and
// checks that each save rewrote only that team's block.
void round_trip(const std::string& original) {
  put_file(zvt, original);
  for (int number : team_numbers(original)) {
    SCOPED_TRACE(testing::Message() << "team " << number);
    auto team = load_for_editing(number);
    save_team(*team);
    ASSERT_EQ(file_bytes(zvt), original) << "an unchanged save changed the file";
    team->name = u"Renamed";
    save_team(*team);
    const std::string edited = file_bytes(zvt);
    EXPECT_EQ(load(number)->name, u"Renamed");
    // Only the Name line of that block differs.
    const auto before = lines_of(original);
    const auto after = lines_of(edited);
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == after[i]) continue;
      ++changed;
      EXPECT_EQ(after[i], "Name     :Renamed");
    }
    EXPECT_EQ(changed, 1);
    put_file(zvt, original);
  }
}

TEST_F(TeamFileWriterTest, SavesChangeOnlyTheEditedBlock) { round_trip(three_teams()); }

TEST_F(TeamFileWriterTest, GeneratedTeamFilesSurviveTheRoundTrip) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(data_test::game_dir() / "data")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") files.insert(entry.path());
  }
  if (files.empty()) GTEST_SKIP() << "no team files generated yet";
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string original = file_bytes(file);
    EXPECT_FALSE(team_numbers(original).empty());
    round_trip(original);
  }
}

TEST_F(TeamFileWriterTest, RegeneratedBlockLayout) {
  put_file(zvt, three_teams());
  auto team = load_for_editing(2);
  auto& keeper = *team->players->value_at(0);
  keeper.passing = keeper.speed = 13;
  auto& player = *team->players->value_at(1);
  player.name = u"Sixteen letters!";
  player.surname = u"";
  player.passing = 13;
  player.shooting = 7;
  player.hair_type = 2;  // the shaved head
  team->kits->value_at(0)->type = 18;
  save_team(*team);
  EXPECT_EQ(keeper.passing + keeper.speed, 0);  // the record's goalkeeper skills too
  const auto lines = lines_of(file_bytes(zvt));
  const std::size_t b = 21 + 16 + 2;  // block 2 starts after block 1: 21 lines, 16 players, 2 empty
  ASSERT_EQ(lines[b], "#TEAM     2");
  EXPECT_EQ(lines[b + 12], "Home      18     1      2      3      4      ");
  EXPECT_EQ(lines[b + 15], "Change1   ");
  EXPECT_EQ(lines[b + 16], "Change2   ");
  EXPECT_EQ(lines[b + 21].substr(82), "0   0   0   0   0   0   0   ");
  EXPECT_EQ(lines[b + 22], "02:       2       Sixteen letter" + std::string(14, ' ') +
                               "ITA   1     201   0     0     10    5*  7   3   4   5*  6   7   ");
  EXPECT_EQ(lines[b + 22].size(), 110u);
  team->new_kit()->type = 4;
  save_team(*team);
  EXPECT_EQ(lines_of(file_bytes(zvt))[b + 15], "Change1   4      0      0      0      0      ");
  EXPECT_EQ(load(2)->kit_count, 4);
}

TEST_F(TeamFileWriterTest, HeaderLinesAroundTheEditedBlock) {
  TeamBlock a, b, c;
  a.number = 1, b.number = 2, c.number = 3;
  std::string first = team_block(a);
  first.replace(first.find("\r\n"), 2, "\n");  // header line ending in LF alone
  std::string third = team_block(c);
  third.replace(third.find("\r\n"), 2, "\n");
  put_file(zvt, first + team_block(b) + third);
  auto team = load_for_editing(2);
  // The pre-edit copy has every line ending in CR LF.
  EXPECT_EQ(file_bytes(zv0), team_block(a) + team_block(b) + team_block(c));
  put_file(zv0, first + team_block(b) + third);
  save_team(*team);
  EXPECT_EQ(file_bytes(zvt), team_block(a) + team_block(b) + third);
}

TEST_F(TeamFileWriterTest, LastBlockAndStrayTextAfterTheSquad) {
  TeamBlock a, b;
  a.number = 1, b.number = 2;
  put_file(zvt, team_block(a) + team_block(b) + "stray text after the last team");
  auto team = load_for_editing(2);
  save_team(*team);
  EXPECT_EQ(file_bytes(zvt), team_block(a) + team_block(b));
}

TEST_F(TeamFileWriterTest, HashInsideTheOldBlockDoesNotEndItEarly) {
  TeamBlock a, b;
  a.number = 1, b.number = 2;
  b.rows.assign(16, PlayerRow{});
  b.rows[5].name = "Hand#made";
  put_file(zvt, team_block(a) + team_block(b) + team_block(a));
  auto team = load_for_editing(1);
  save_team(*team);
  EXPECT_EQ(file_bytes(zvt), team_block(a) + team_block(b) + team_block(a));
  team = load_for_editing(2);
  team->players->value_at(5)->name = u"Handmade";
  save_team(*team);
  b.rows[5].name = "Handmade";
  EXPECT_EQ(file_bytes(zvt), team_block(a) + team_block(b) + team_block(a));
}

TEST_F(TeamFileWriterTest, ACopyWithoutTheTeamPassesThroughUnchanged) {
  put_file(zvt, three_teams());
  auto team = load_for_editing(2);
  team->number = 9;
  team->name = u"Nobody";
  save_team(*team);
  EXPECT_EQ(file_bytes(zvt), three_teams());
}

TEST_F(TeamFileWriterTest, InterruptedSaveLeavesTheOldFileWhole) {
  put_file(zvt, three_teams());
  auto team = load_for_editing(2);
  team->name = u"Changed";
  for (int room : {0, 1, 100, 2000, int(three_teams().size()) - 1}) {
    SCOPED_TRACE(room);
    data_test::DiskFillsUp full(room);
    EXPECT_EQ(fatal_message([&] { save_team(*team); }), "Function save_team:  cannot save file team_tst.zvt");
    EXPECT_EQ(file_bytes(zvt), three_teams());
    EXPECT_EQ(fatal_message([] { backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0"); }),
              "Cannot save:data/team_tst.zv0");
    EXPECT_EQ(file_bytes(zv0), three_teams());
    EXPECT_FALSE(std::filesystem::exists("data/team_tst.zvt.tmp"));
    EXPECT_FALSE(std::filesystem::exists("data/team_tst.zv0.tmp"));
  }
  save_team(*team);
  EXPECT_EQ(load(2)->name, u"Changed");
}

TEST_F(TeamFileWriterTest, FailuresStopWithTheirMessages) {
  put_file(zvt, three_teams());
  auto team = load(2);
  EXPECT_EQ(fatal_message([&] { save_team(*team); }), "Function save_team: cannot access file team.tst.zv0");
  backup_file(u"data/team_tst.zvt", u"data/team_tst.zv0");
  team->delete_kit();
  EXPECT_EQ(fatal_message([&] { save_team(*team); }),
            "Function save_team:  cannot save file team_tst.zvt: data/team_tst.zvt, team 2 \"Beta\": 2 kits");
  team->file = u"../";
  EXPECT_EQ(fatal_message([&] { save_team(*team); }), "Function save_team: cannot access file team.../.zv0");
  EXPECT_EQ(file_bytes(zvt), three_teams());
  EXPECT_EQ(fatal_message([] { backup_file(u"data/none.zvt", u"data/none.zv0"); }), "Cannot read:data/none.zvt");
  EXPECT_EQ(fatal_message([] { backup_file(u"data/team_tst.zvt", u"missing/folder.zv0"); }),
            "Cannot save:missing/folder.zv0");
}

TEST_F(TeamFileWriterTest, BackupEndsEveryLineInCrLf) {
  put_file("source", std::string("one\ntwo\r\nth\rree\0four\nlast", 26));
  backup_file(u"source", u"copy");
  EXPECT_EQ(file_bytes("copy"), "one\r\ntwo\r\nthree\r\nfour\r\nlast\r\n");
}

}  // namespace
