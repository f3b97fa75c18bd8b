#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/team_file.h"
#include "data_file_fixtures.h"
#include "platform/core/text.h"
#include "teams/team_header_scan.h"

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

// What loading the team gives: its digest, "absent", or the fatal message.
std::string outcome(int number) {
  auto team = std::make_shared<t_team>();
  team->file = u"tst";
  team->number = number;
  try {
    load_team(*team);
  } catch (const FatalError& e) {
    return e.what();
  }
  return team->players ? data_test::team_digest(*team) : "absent";
}

// The first blocks of a generated team file, each with its number.
std::string generated_blocks(int count) {
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(data_test::game_dir() / "data")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") files.insert(entry.path());
  }
  if (files.empty()) return {};
  const std::string text = file_bytes(*files.begin());
  std::size_t end = 0;
  for (int i = 0; i < count && end != std::string::npos; ++i) end = text.find('#', end + 1);
  return text.substr(0, end);
}

// What each of the teams reads as now.
std::vector<std::string> outcomes_of(const std::vector<int>& teams) {
  std::vector<std::string> outcomes;
  for (int t : teams) outcomes.push_back(outcome(t));
  return outcomes;
}

void expect_unchanged(const std::vector<int>& teams, const std::vector<std::string>& before) {
  for (std::size_t i = 0; i < teams.size(); ++i) {
    EXPECT_EQ(outcome(teams[i]), before[i]) << "team " << teams[i] << " changed";
  }
}

// Saves the team with a new name and checks that it reads as saved and that
// every other team reads as it did.
void save_renamed_keeps_the_others(int number, const std::vector<int>& others) {
  const std::vector<std::string> before = outcomes_of(others);
  auto team = load_for_editing(number);
  team->name = u"Renamed";
  save_team(*team);
  EXPECT_EQ(load(number)->name, u"Renamed") << "the save is lost";
  EXPECT_EQ(outcome(number), data_test::team_digest(*team));
  expect_unchanged(others, before);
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

// A hand-edited value either loads and saves back as it was read, or is
// refused at load, naming the team; never does a save change it unasked.
TEST_F(TeamFileWriterTest, AHandEditedValueSavesBackAsItWasReadOrIsRefused) {
  struct Case {
    const char* label;
    void (*edit)(PlayerRow&);
    const char* refusal;  // nullptr: saves back byte for byte
  } cases[] = {
      {"skill level 9", [](PlayerRow& p) { p.skills = "9   2   3   4   5*  6   7   "; }, "player 2: PA level 9"},
      {"skill level 8 with a star", [](PlayerRow& p) { p.skills = "1   2   3   4   5*  6   8*  "; },
       "player 2: FI level 8"},
      {"every skill at its top", [](PlayerRow& p) { p.skills = "7*  7*  7*  7*  7*  7*  7*  "; }, nullptr},
      {"shirt number 0", [](PlayerRow& p) { p.number = 0; }, "shirt number 0"},
      {"shirt number 999", [](PlayerRow& p) { p.number = 999; }, "shirt number 999"},
      {"shirt number -99", [](PlayerRow& p) { p.number = -99; }, "shirt number -99"},
      {"shirt number 99", [](PlayerRow& p) { p.number = 99; }, nullptr},
      {"a hair code the game does not know", [](PlayerRow& p) { p.hair_code = 150; }, "player 2: hair code 150"},
      {"the last hair code", [](PlayerRow& p) { p.hair_code = 808; }, nullptr},
      {"a goalkeeper with skills", [](PlayerRow& p) { p.role = 0; }, "player 2: a goalkeeper with skills"},
      {"a goalkeeper", [](PlayerRow& p) { p.role = 0, p.skills = "0   0   0   0   0   0   0   "; }, nullptr},
      {"names of 14 letters", [](PlayerRow& p) { p.name = p.surname = "Fourteen chars"; }, nullptr},
      {"a two-letter nationality", [](PlayerRow& p) { p.nationality = "IT"; }, nullptr},
      {"the highest price", [](PlayerRow& p) { p.price = 49; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TeamBlock t;
    t.name = "Hand Made";
    t.players = 16;
    for (int i = 1; i <= 16; ++i) {
      PlayerRow p;
      p.number = i;
      if (i == 1) p.role = 0, p.skills = "0   0   0   0   0   0   0   ";
      t.rows.push_back(p);
    }
    c.edit(t.rows[1]);
    TeamBlock second;
    second.number = 2;
    const std::string original = team_block(t) + team_block(second);
    if (c.refusal) {
      put_file(zvt, original);
      EXPECT_EQ(outcome(1), std::string("Invalid team file: data/team_tst.zvt, team 1 \"Hand Made\": ") + c.refusal);
    } else {
      round_trip(original);
    }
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

// Header lines, the edited team's own among them, keep their line ends.
TEST_F(TeamFileWriterTest, HeaderLinesAroundTheEditedBlockPassThrough) {
  TeamBlock a, b, c;
  a.number = 1, b.number = 2, c.number = 3;
  const auto lf_header = [](std::string block) { return block.replace(block.find("\r\n"), 2, "\n"); };
  const std::string first = lf_header(team_block(a)), second = lf_header(team_block(b)),
                    third = lf_header(team_block(c));
  put_file(zvt, first + second + third);
  auto team = load_for_editing(2);
  // The pre-edit copy has every line ending in CR LF.
  EXPECT_EQ(file_bytes(zv0), team_block(a) + team_block(b) + team_block(c));
  put_file(zv0, first + second + third);
  save_team(*team);
  EXPECT_EQ(file_bytes(zvt), first + second + third);
}

// Text between the blocks is no team's: every save keeps it.
TEST_F(TeamFileWriterTest, TextAfterASquadStays) {
  TeamBlock a, b;
  a.number = 1, b.number = 2;
  for (const std::string tail : {"notes after the last team\r\n", "no line end", ""}) {
    SCOPED_TRACE(tail);
    const std::string original = team_block(a) + "between the teams\r\n" + team_block(b) + tail;
    put_file(zvt, original);
    for (int number : {1, 2}) {
      save_team(*load_for_editing(number));
      // The pre-edit copy ends the last line in CR LF too.
      EXPECT_EQ(file_bytes(zvt), file_bytes(zv0));
      EXPECT_EQ(file_bytes(zvt).substr(0, original.size()), original);
    }
  }
  // A squad that the end of the file closes gets its empty lines.
  std::string cut = team_block(b);
  cut.resize(cut.size() - 4);
  put_file(zvt, team_block(a) + cut);
  save_team(*load_for_editing(2));
  EXPECT_EQ(file_bytes(zvt), team_block(a) + team_block(b));
}

// A team that a hand-made '#' makes unreadable stays as it is when the team
// before it is saved.
TEST_F(TeamFileWriterTest, ABlockHoldingAHashPassesThroughTheSaveOfAnother) {
  TeamBlock a, b;
  a.number = 1, b.number = 2;
  b.rows.assign(16, PlayerRow{});
  b.rows[5].name = "Hand#made";
  put_file(zvt, team_block(a) + team_block(b) + team_block(a));
  EXPECT_NE(outcome(2).find("\"#\" in line"), std::string::npos);
  auto team = load_for_editing(1);
  save_team(*team);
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
    EXPECT_TRUE(data_test::temporary_files().empty());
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

namespace {

// The reader opens a block at a '#' wherever it stands; the save of the team
// before it must not take an indented header for part of the old block.
TEST_F(TeamFileWriterTest, AnIndentedHeaderSurvivesTheSaveOfTheTeamBeforeIt) {
  std::string text = generated_blocks(3);
  if (text.empty()) GTEST_SKIP() << "no team files generated yet";
  const std::vector<int> numbers = team_numbers(text);
  ASSERT_EQ(numbers.size(), 3u);
  text.insert(text.find('#', 1), " ");
  put_file(zvt, text);
  ASSERT_EQ(team_numbers(text).size(), 2u) << "the second header no longer starts its line";
  ASSERT_EQ(outcome(numbers[1]).find("Invalid"), std::string::npos);
  ASSERT_EQ(scan_team_headers(u"tst").size(), 3u) << "the team lists show all three";
  save_renamed_keeps_the_others(numbers[0], {numbers[1], numbers[2]});
  EXPECT_EQ(scan_team_headers(u"tst").size(), 3u);
}

// The reader takes the last block of a number; a save must rewrite that one.
TEST_F(TeamFileWriterTest, TheSaveRewritesTheBlockTheReaderReads) {
  TeamBlock a, b, later_b, c;
  a.number = 1, b.number = 2, later_b.number = 2, c.number = 3;
  b.name = "Beta";
  later_b.name = "Beta again";
  SCOPED_TRACE("two blocks of one number");
  put_file(zvt, team_block(a) + team_block(b) + team_block(later_b) + team_block(c));
  ASSERT_EQ(load(2)->name, u"Beta again");
  save_renamed_keeps_the_others(2, {1, 3});
}

// A squad that misses its empty line runs on into the next header, which
// the reader would take for a player line: the team is refused, and the
// lists show each number once.
TEST_F(TeamFileWriterTest, ABlockCutShortIsRefusedAndListedOnce) {
  TeamBlock a, cut, b;
  a.number = 1, cut.number = 2, b.number = 2;
  cut.name = "Cut";
  cut.players = 5;
  std::string cut_text = team_block(cut);
  cut_text.resize(cut_text.size() - 4);  // no empty lines after the squad
  put_file(zvt, team_block(a) + cut_text + team_block(b));
  EXPECT_EQ(outcome(2), "Invalid team file: data/team_tst.zvt, team 2 \"Cut\": \"#\" in line 66");
  const std::vector<team_header> listed = scan_team_headers(u"tst");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].name, u"Cut");
  save_renamed_keeps_the_others(1, {2});
}

// The team is saved from a pre-edit copy that no longer holds what the
// team was loaded from (the file was edited by hand while the editor was
// open). Every other team of the copy reads after the save as it did.
void save_from_a_changed_copy(int number, const std::string& copy, const std::vector<int>& others) {
  put_file(zvt, three_teams());
  auto team = load_for_editing(number);
  team->name = u"Renamed";
  put_file(zvt, copy);
  const std::vector<std::string> before = outcomes_of(others);
  put_file(zv0, copy);
  save_team(*team);
  EXPECT_EQ(outcome(number), data_test::team_digest(*team)) << "the save is lost";
  expect_unchanged(others, before);
}

// Where the old block takes in the header of a team that loads, rewriting
// it would lose that team: the new block is added after the old bytes.
TEST_F(TeamFileWriterTest, ABlockThatRunsIntoAnotherTeamLeavesItWhole) {
  TeamBlock cut, b, c;
  cut.number = 1, b.number = 2, c.number = 3;
  cut.players = 5;
  std::string cut_text = team_block(cut);
  cut_text.resize(cut_text.size() - 4);
  const std::string copy = cut_text + team_block(b) + team_block(c);
  save_from_a_changed_copy(1, copy, {2, 3});
  EXPECT_EQ(file_bytes(zvt).substr(0, copy.size()), copy);
  // The next save rewrites the added block in place.
  const std::string once = file_bytes(zvt);
  save_renamed_keeps_the_others(1, {2, 3});
  EXPECT_EQ(file_bytes(zvt), once);
}

// The end of the file cuts the last squad short: the block added after it
// must not be read as more of its players.
TEST_F(TeamFileWriterTest, ASquadCutByTheEndOfTheFileIsClosedBeforeTheNewBlock) {
  TeamBlock a, b;
  a.number = 1, b.number = 2;
  a.players = 5;
  std::string a_text = team_block(a);
  a_text.resize(a_text.size() - 4);  // the squad runs into b's header
  std::string b_text = team_block(b);
  b_text.resize(b_text.size() - 4);  // the file ends after b's last player
  save_from_a_changed_copy(1, a_text + b_text, {2});
}

// A link planted where a save of old put its temporary file, or under any
// name the save might choose, never redirects the save.
TEST_F(TeamFileWriterTest, ALinkPlantedBesideTheTeamFileDoesNotRedirectTheSave) {
  put_file(zvt, three_teams());
  put_file("elsewhere", "not a team file");
  std::filesystem::create_symlink("../elsewhere", "data/team_tst.zvt.tmp");
  std::filesystem::create_symlink("../elsewhere", "data/team_tst.zv0.tmp");
  auto team = load_for_editing(2);
  team->name = u"Saved";
  save_team(*team);
  EXPECT_EQ(file_bytes("elsewhere"), "not a team file");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(zvt)));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(zv0)));
  EXPECT_EQ(load(2)->name, u"Saved");
}

// A '#' in a record (no editor types one) would open a header for every
// other reader: such a record is refused, and the file stays as it was.
TEST_F(TeamFileWriterTest, ARecordHoldingAHashIsRefused) {
  TeamBlock b;
  b.number = 2;
  put_file(zvt, team_block(b));
  auto team = load_for_editing(2);
  team->players->value_at(5)->name = u"Hand#made";
  EXPECT_EQ(fatal_message([&] { save_team(*team); }),
            "Function save_team:  cannot save file team_tst.zvt: data/team_tst.zvt, team 2 \"Team\": player 6: "
            "\"Hand#made\" cannot be written");
  EXPECT_EQ(file_bytes(zvt), team_block(b));
  team->players->value_at(5)->name = u"Handmade";
  team->name = u"Line\nbreak";
  EXPECT_NE(fatal_message([&] { save_team(*team); }).find("cannot be written"), std::string::npos);
}

}  // namespace
