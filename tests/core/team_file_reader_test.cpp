/*
 * Checks load_team, which finds the block of a given number in data/team_<code>.zvt and fills a
 * t_team from its lines. Tests describe a block with TeamBlock and PlayerRow, turn it into text
 * with team_block, store it and load it. load() returns the filled record, and fault_of() the
 * fatal message for text that has to be refused. Several tests depend on how a block is found: a
 * '#' opens one wherever it stands, the number is read from a fixed column after it, and the last
 * block of a number wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/team_file.h"
#include "data_file_fixtures.h"
#include "platform/core/text.h"

namespace {

using data_test::PlayerRow;
using data_test::TeamBlock;
using data_test::fatal_message;
using data_test::put_file;
using data_test::team_block;

class TeamFileReaderTest : public ::testing::Test {
 protected:
  // Hair codes from the file are looked up in the hair_cut table, so it has to be filled before a
  // load.
  void SetUp() override { data_test::fill_hair_cut(); }
  // Just the file code and the number are set, which is what load_team needs to find a block; the
  // rest of the record shows what the load did.
  static std::shared_ptr<t_team> load(int number, const std::string& code = "tst") {
    auto team = std::make_shared<t_team>();
    team->file = platform::from_latin1(code);
    team->number = number;
    load_team(*team);
    return team;
  }
  static std::string fault_of(const std::string& file_text, int number = 1) {
    // The text replaces the file for the code tst, load()'s default, so later loads in the same
    // test read this text too.
    put_file("data/team_tst.zvt", file_text);
    return fatal_message([number] { load(number); });
  }
  data_test::ScratchFolder folder;
};

TEST_F(TeamFileReaderTest, ReadsDetailsKitsAndSquadByColumns) {
  TeamBlock t;
  t.number = 7;
  t.country = "UEF";
  t.name = "  Test Club  ";
  t.tactics = 12;
  t.division = 3;
  // Each kit row holds type, first, second, shorts and socks in columns seven characters wide. The
  // empty fourth row is Change1, a kit that may be missing.
  t.kit_rows = {"3      1      2      3      4      ", "4      5      6      7      8      ",
                "5      9      10     11     12     ", "", "6      13     14     15     16     "};
  PlayerRow keeper;
  keeper.role = 0;
  keeper.number = 12;
  keeper.skills = "";
  PlayerRow star;
  star.number = 9;
  star.name = "Ettore";
  star.surname = "Bianchi";
  star.nationality = "ESP";
  star.role = 7;
  star.hair_code = 505;
  star.hair_colour = 8;
  star.skin = 9;
  star.price = 49;
  // Each skill takes four characters, and a star directly after the digit adds 8: 5* reads as 13,
  // 7* as 15 and 1* as 9. In the last column a space separates the star from the 2, so it stays 2.
  star.skills = "5*  5   7*  0   x   1*  2 * ";
  PlayerRow blanks;
  t.rows = {keeper, star};
  for (int i = 0; i < 14; ++i) t.rows.push_back(PlayerRow{});
  // The reader has to pass over loose text and the block of another team before it reaches number
  // 7.
  put_file("data/team_tst.zvt", "free text before\r\n" + team_block(TeamBlock{}) + team_block(t));
  // The blank line at the end of the squad is the one that ends it: a line of blanks is a player.
  auto team = load(7);
  EXPECT_EQ(team->country, u"UEF");
  // An upper-case confederation code in the country field marks a national side; the lower-case
  // uef in the next test gives 0.
  EXPECT_EQ(team->national, 1);
  EXPECT_EQ(team->name, u"Test Club");
  EXPECT_EQ(team->tactics, 12);
  EXPECT_EQ(team->division, 3);
  EXPECT_EQ(team->coach_name, u"Coach");
  EXPECT_EQ(team->city, u"City");
  EXPECT_EQ(team->stadium, u"Stadium");
  ASSERT_EQ(team->kit_count, 4);
  ASSERT_EQ(team->kits->count(), 4);
  const auto& change2 = *team->kits->value_at(3);  // Change1 blank: Change2 is the fourth kit
  EXPECT_EQ(change2.type, 6);
  EXPECT_EQ(change2.first, 13);
  EXPECT_EQ(change2.second, 14);
  EXPECT_EQ(change2.shorts, 15);
  EXPECT_EQ(change2.socks, 16);
  ASSERT_EQ(team->player_count, 16);
  const auto& p = *team->players->value_at(1);
  EXPECT_EQ(p.number, 9);
  EXPECT_EQ(p.name, u"Ettore");
  EXPECT_EQ(p.surname, u"Bianchi");
  EXPECT_EQ(p.nationality, u"ESP");
  EXPECT_EQ(p.role, 7);
  // hair_type is an index into hair_cut, not the code in the file, so the test goes through the
  // table to get back to 505.
  EXPECT_EQ(hair_cut[std::size_t(p.hair_type)], 505);
  EXPECT_EQ(p.hair_color, 8);
  EXPECT_EQ(p.skin, 9);
  EXPECT_EQ(p.price, 49);
  EXPECT_EQ(p.passing, 13);
  EXPECT_EQ(p.shooting, 5);
  EXPECT_EQ(p.heading, 15);
  EXPECT_EQ(p.tackling, 0);
  EXPECT_EQ(p.ball_control, 0);  // no digit
  EXPECT_EQ(p.speed, 9);
  EXPECT_EQ(p.finishing, 2);     // the star must follow the digit
  EXPECT_EQ(p.skill_order.size(), 7u);
  // The player refers to its team weakly, so a squad does not keep its team alive.
  EXPECT_EQ(p.team.lock(), team);
  EXPECT_EQ(team->players->value_at(0)->skill_order, u"");  // the goalkeeper
}

TEST_F(TeamFileReaderTest, ShortFieldsAndOddKitRows) {
  TeamBlock t;
  t.tactics = 5;
  t.country = "uef";  // a confederation code only in capitals
  // The first row lacks its trailing blanks, the second has no type, and the third stops after its
  // first colour. The second row's 12 thus serves as both type and first colour, and the third
  // row's second colour reads as 0.
  t.kit_rows = {"0      1      2      3      4", "       12", "2      3", "", ""};
  std::string text = team_block(t);
  // Four characters are the two CR LF pairs after the squad, so the end of the file has to close
  // the block.
  text.resize(text.size() - 4);  // the last block ends at the end of the file, without its empty lines
  put_file("data/team_tst.zvt", text);
  auto team = load(1);
  EXPECT_EQ(team->tactics, 5);
  EXPECT_EQ(team->national, 0);
  ASSERT_EQ(team->kit_count, 3);
  EXPECT_EQ(team->kits->value_at(1)->type, 12);  // style columns blank: the first number found
  EXPECT_EQ(team->kits->value_at(1)->first, 12);
  EXPECT_EQ(team->kits->value_at(2)->second, 0);
  EXPECT_EQ(team->player_count, 16);
}

TEST_F(TeamFileReaderTest, LaterBlockOfTheSameNumberAndReloadsReplaceTheSquad) {
  TeamBlock first;
  first.name = "First";
  first.players = 20;
  TeamBlock second;
  second.name = "Second";
  second.players = 17;
  put_file("data/team_tst.zvt", team_block(first) + team_block(second));
  auto team = std::make_shared<t_team>();
  team->file = u"tst";
  team->number = 1;
  // These fields do not come from the team file; values other than zero show that loading keeps
  // them.
  team->control = 2;
  team->device = 3;
  team->kit_index = 1;
  team->substitutions_made = 2;
  team->points = 9;
  load_team(*team);
  // Loading twice would give 34 players if the squad were appended to, and 37 would mean that both
  // blocks were added together.
  load_team(*team);
  EXPECT_EQ(team->name, u"Second");
  EXPECT_EQ(team->player_count, 17);
  EXPECT_EQ(team->players->count(), 17);
  EXPECT_EQ(team->kit_count, 3);
  EXPECT_EQ(team->file, u"tst");
  EXPECT_EQ(team->control, 2);
  EXPECT_EQ(team->device, 3);
  EXPECT_EQ(team->kit_index, 1);
  EXPECT_EQ(team->substitutions_made, 2);
  EXPECT_EQ(team->points, 9);
}

// Every other reader and the team lists would take a '#' in the block for a
// header, and the save could not write it back: the block is refused.
TEST_F(TeamFileReaderTest, AHashAfterTheHeaderLineIsRefused) {
  TeamBlock before;
  before.number = 2;
  struct Case {
    const char* label;
    void (*change)(TeamBlock&);
    int line;  // of the file: the block of team 1 starts on line 1
  } cases[] = {
      {"in the team name", [](TeamBlock& t) { t.name = "Club #1        2"; }, 3},
      {"in a player's name", [](TeamBlock& t) { t.rows[4].name = "Jo#hn"; }, 26},
      {"in a kit row's free columns", [](TeamBlock& t) { t.kit_rows[3] = "       #"; }, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TeamBlock t;
    t.name = "Club";
    // The row list is filled here because one of the changes writes to rows[4].
    t.rows.assign(16, PlayerRow{});
    for (int i = 0; i < 16; ++i) t.rows[std::size_t(i)].number = i + 1;
    c.change(t);
    // The message quotes the name as read, and one case changes that very name.
    const std::string name = c.line == 3 ? "Club #1        2" : "Club";
    EXPECT_EQ(fault_of(team_block(t) + team_block(before)), "Invalid team file: data/team_tst.zvt, team 1 \"" + name +
                                                                 "\": \"#\" in line " + std::to_string(c.line));
    // The refusal concerns the damaged block alone: the real block of team 2 still loads, even
    // when a name in team 1 imitates its header.
    EXPECT_EQ(load(2)->player_count, 16) << "the team after it";
  }
  // A squad without its empty line runs into the next header.
  std::string cut = team_block(TeamBlock{});
  cut.resize(cut.size() - 4);
  EXPECT_EQ(fault_of(cut + team_block(before)),
            "Invalid team file: data/team_tst.zvt, team 1 \"Team\": \"#\" in line 38");
}

TEST_F(TeamFileReaderTest, HashElsewhereOpensAHeaderWhereItStands) {
  TeamBlock two;
  two.number = 2;
  TeamBlock three;
  three.number = 3;
  // Nine letters put the 2 in the number column. As this false header comes later than the real
  // block of team 2, it is the one the reader takes.
  three.name = "Club#ABCDEFGHI2";  // a header of team 2 inside team 3's name
  put_file("data/team_tst.zvt", team_block(two) + team_block(three));
  // The false block takes the Tactics line for its country, which the reader refuses.
  EXPECT_EQ(fault_of(team_block(two) + team_block(three), 2),
            "Invalid team file: data/team_tst.zvt, team 2 \"1\": country code \"0\"");
}

TEST_F(TeamFileReaderTest, NoBlockOfTheNumberLeavesTheRecord) {
  put_file("data/team_tst.zvt", team_block(TeamBlock{}));
  auto team = load(5);
  EXPECT_EQ(team->name, u"");
  // A missing number is not fatal. The null squad is how a caller can tell that nothing was
  // loaded.
  EXPECT_EQ(team->players, nullptr);
}

TEST_F(TeamFileReaderTest, CodesThatNameNoTeamFileAreRefusedBeforeAnyPath) {
  put_file("data/team_tst.zvt", team_block(TeamBlock{}));
  // The file exists under the upper-case name, so TST is refused because of the code itself and
  // not for want of a file.
  put_file("data/team_TST.zvt", team_block(TeamBlock{}));
  put_file("team_x.zvt", team_block(TeamBlock{}));
  for (const char* code : {"../x", "TST", "ts", "tstt", "t.t", "t/t", ""}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(fatal_message([code] { load(1, code); }), std::string("Invalid team file: data/team_") + code + ".zvt");
  }
  // A well-formed code without a file gives the same message as a malformed one, so callers cannot
  // tell the two apart by it.
  EXPECT_EQ(fatal_message([] { load(1, "abc"); }), "Invalid team file: data/team_abc.zvt");
  EXPECT_EQ(load(1, "tst")->player_count, 16);
}

TEST_F(TeamFileReaderTest, TeamsOutsideTheGameRangesAreRefusedByName) {
  // Each case spoils one part of a block that otherwise loads. Hair colour 9, skin 10 and price 50
  // lie one above values that the column test accepts: 8, 9 and 49. Players are named by shirt
  // number, not by row: a fault in rows[3] is still reported for player 1, as the rows share one
  // default number.
  struct Case {
    const char* label;
    void (*change)(TeamBlock&);
    const char* fault;
  } cases[] = {
      {"two-letter country", [](TeamBlock& t) { t.country = "IT"; }, "country code \"IT\""},
      {"digit in country", [](TeamBlock& t) { t.country = "I1A"; }, "country code \"I1A\""},
      {"tactic", [](TeamBlock& t) { t.tactics = 18; }, "tactic 18"},
      {"ten players", [](TeamBlock& t) { t.players = 10; }, "10 players"},
      {"33 players", [](TeamBlock& t) { t.players = 33; }, "33 players"},
      {"two kits", [](TeamBlock& t) { t.kit_rows[2] = ""; }, "2 kits"},
      {"kit style", [](TeamBlock& t) { t.kit_rows[0] = "19     1      2      3      4"; }, "kit style 19"},
      {"kit colour", [](TeamBlock& t) { t.kit_rows[1] = "0      1      2      3      23"; }, "kit colour 23"},
      {"role", [](TeamBlock& t) { t.rows.assign(16, PlayerRow{}); t.rows[3].role = 8; }, "player 1: role 8"},
      {"hair colour", [](TeamBlock& t) { t.rows.assign(16, PlayerRow{}); t.rows[0].hair_colour = 9; },
       "player 1: hair colour 9"},
      {"skin", [](TeamBlock& t) { t.rows.assign(16, PlayerRow{}); t.rows[0].skin = 10; }, "player 1: skin 10"},
      {"price", [](TeamBlock& t) { t.rows.assign(16, PlayerRow{}); t.rows[0].price = 50; }, "player 1: price 50"},
      {"hair code", [](TeamBlock& t) { t.rows.assign(16, PlayerRow{}); t.rows[2].hair_code = 999; },
       "player 1: hair code 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new block for each case keeps one case's damage out of the next, and the name set here is
    // what the message must quote.
    TeamBlock t;
    t.name = "Bad Team";
    c.change(t);
    EXPECT_EQ(fault_of(team_block(t)), std::string("Invalid team file: data/team_tst.zvt, team 1 \"Bad Team\": ") + c.fault);
  }
}

}  // namespace
