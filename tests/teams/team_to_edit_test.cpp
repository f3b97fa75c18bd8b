// Menu 21, the team to edit: the list of one division and its layout, the
// titles, the name order, Back by source, and the choice of a team, which
// loads it afresh and makes a pre-edit copy line for line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/team_file.h"
#include "core/team_table.h"
#include "editor_fixture.h"

namespace teams_test {
namespace {

// Compared through near_colour, which lets each channel differ by up to 26, because the faces are
// blended with the background.
constexpr int gold = 0x98691E;

class TeamToEdit : public EditorFixture {
 protected:
  // The base SetUp has to come first, since the lines after it write through menu. They form the
  // default source, division 1 of file ita in area 2, and a test that needs another one overrides
  // it before run.
  void SetUp() override {
    EditorFixture::SetUp();
    menu->current = menu_team_to_edit_number;
    menu->area = 2;
    menu->team_file = u"ita";
    menu->division = 1;
  }
  // n teams named "Team 01".. in division 1, numbered 101.., and another.
  static void teams_in_division(int n) {
    std::vector<team_row> rows;
    // The leading zero makes name order equal number order, so "Team 09" would stand before "Team
    // 10". The team added after the loop sits in division 2 and must stay off the list; if it
    // showed, btc would exceed n + 2.
    for (int i = 1; i <= n; ++i) rows.push_back({100 + i, "Team " + std::string(i < 10 ? "0" : "") + std::to_string(i), 1});
    rows.push_back({900, "Other", 2});
    write_team_file("ita", rows);
  }
  // Binary mode keeps CR LF as two bytes, which the copy test depends on. A file that cannot be
  // opened gives an empty string, so the comparison fails instead of throwing.
  static std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// The expected places are the product of xs and tops, filled column by column. With nine teams,
// buttons 2 to 4 run down x 87 and button 5 opens the column at 377, which is also the one
// expected to be selected.
struct layout_case {
  int teams;
  std::vector<int> xs;
  std::vector<int> tops;
  int selected;
};

TEST_F(TeamToEdit, OneColumnUpToEightTeamsAndThreeFromNine) {
  const std::vector<layout_case> cases = {
      {8, {377}, {290, 322, 354, 386, 418, 450, 482, 514}, 2},
      {9, {87, 377, 667}, {370, 402, 434}, 5},
  };
  for (const layout_case& c : cases) {
    SCOPED_TRACE(c.teams);
    teams_in_division(c.teams);
    // The layout is checked in the first step, before the pointer has moved, because hovering a
    // button would change the selection. The last button is Back, and clicking it ends the screen
    // so that run returns.
    plan({[&] {
            int k = 2;
            for (int x : c.xs) {
              for (int y : c.tops) {
                expect_button_at(x, y, 270, 30, gold);
                EXPECT_EQ(bt[k]->x, x);
                EXPECT_EQ(bt[k++]->y, y);
              }
            }
            EXPECT_TRUE(selection_frame_at(bt[c.selected]->x, bt[c.selected]->y));
            if (c.teams == 9) screenshot("menu21_nine_teams");
          },
          click_from_end(0)});
    EXPECT_EQ(run(menu_select_team_to_edit), "");
    // The buttons outlive the screen, so they can still be read here: the title, one per team, and
    // Back.
    EXPECT_EQ(btc, c.teams + 2);
    EXPECT_EQ(bt[1]->caption_text, u"PREMIER DIVISION");
  }
}

TEST_F(TeamToEdit, ListsTheDivisionByCharacterCodeKeepingEachTeamsNumber) {
  // Capitals come before small letters by code, Z being 90 and a 97, so "Zeta" precedes "alpha".
  // The two equal names keep their file order, and only the numbers 2 and 4 tell them apart. Team
  // 3 belongs to division 2 and is left out.
  write_team_file("ita", std::vector<team_row>{{1, "alpha", 0}, {2, "Zeta", 0}, {3, "Low", 2}, {4, "Zeta", 0}});
  menu->division = 0;
  std::vector<std::u16string> captions;
  std::vector<int> numbers;
  plan({[&] {
          for (int i = 2; i <= 4; ++i) {
            captions.push_back(bt[i]->caption_text);
            numbers.push_back(bt[i]->item_number);
          }
        },
        click_from_end(0)});
  EXPECT_EQ(run(menu_select_team_to_edit), "");
  EXPECT_EQ(bt[1]->caption_text, u"NO LEAGUE");
  EXPECT_EQ(captions, (std::vector<std::u16string>{u"Zeta", u"Zeta", u"alpha"}));
  EXPECT_EQ(numbers, (std::vector<int>{2, 4, 1}));
}

struct source_case {
  int area;
  int division;
  std::u16string title;
  int back_to;
};

TEST_F(TeamToEdit, TitleAndBackFollowTheSource) {
  // The name in this table slot is the one the area 6 title has to end in. That case has division
  // 1 as well, yet must not be titled PREMIER DIVISION.
  table_entry(7, "uef", "Europe", 6);
  write_team_file("uef", std::vector<team_row>{{1, "Italia", 1, "UEF"}});
  write_team_file("cus", std::vector<team_row>{{1, "Custom", 1}});
  // Division numbers run one ahead of the titles below the top: 1 is the premier division, so 4
  // reads DIVISION 3.
  write_team_file("ita", std::vector<team_row>{{1, "Lower", 4}});
  const std::vector<source_case> cases = {
      {7, 1, u"PREMIER DIVISION", menu_main_number},
      {6, 1, dictionary->term_national_teams + u" - Europe", menu_nationals_confederation_number},
      {2, 4, u"DIVISION 3", menu_divisions_number},
  };
  for (const source_case& c : cases) {
    SCOPED_TRACE(c.area);
    menu->area = c.area;
    menu->division = c.division;
    menu->team_file = c.area == 7 ? u"cus" : c.area == 6 ? u"uef" : u"ita";
    plan({click_from_end(0)});
    EXPECT_EQ(run(menu_select_team_to_edit), "");
    EXPECT_EQ(bt[1]->caption_text, c.title);
    EXPECT_EQ(btc, 3);
    EXPECT_EQ(menu->current, c.back_to);
  }
}

TEST_F(TeamToEdit, WithoutTeamsBackIsSelected) {
  write_team_file("ita", std::vector<team_row>{{1, "Lower", 2}});
  bool back_framed = false;
  // The frame is sampled before the click, since moving the pointer onto Back would select it
  // anyway and prove nothing.
  plan({[&] { back_framed = selection_frame_at(422, 700); }, click_from_end(0)});
  EXPECT_EQ(run(menu_select_team_to_edit), "");
  EXPECT_EQ(btc, 2);
  EXPECT_TRUE(back_framed);
}

// The team file's lines end in LF alone; the copy holds the same lines, each
// ended in CR LF.
TEST_F(TeamToEdit, ChoosingATeamLoadsItAndMakesThePreEditCopy) {
  // text keeps the CR LF endings and serves as the expected copy, while the file on disk gets the
  // version stripped of CR.
  std::string text = team_file_text({{1, "First", 1}, {2, "Second", 1}});
  std::string lf_only;
  for (char c : text)
    if (c != '\r') lf_only += c;
  write_team_file("ita", lf_only);
  // Starts at 1 so that the 0 expected afterwards can only come from the screen.
  menu->modified = 1;
  plan({click(3)});  // "Second"
  EXPECT_EQ(run(menu_select_team_to_edit), "");
  EXPECT_EQ(menu->current, menu_edit_players_number);
  EXPECT_EQ(menu->modified, 0);
  // An assertion that ends the test here, because the following lines dereference the record.
  ASSERT_TRUE(team[0]);
  EXPECT_NE(team[0], own) << "a new record";
  EXPECT_EQ(team[0]->file, u"ita");
  EXPECT_EQ(team[0]->number, 2);
  EXPECT_EQ(team[0]->name, u"Second");
  EXPECT_EQ(team[0]->kit_index, 0);
  EXPECT_EQ(team[0]->player_count, 16);
  for (const auto& p : *team[0]->players) EXPECT_TRUE(p->face && p->face_shadow);
  // The copy covers the whole file, both teams, not just the chosen one.
  EXPECT_EQ(bytes_of("data/team_ita.zv0"), text);

  // Unsaved edits are gone when the team is chosen again.
  team[0]->name = u"Edited";
  team[0]->kit_index = 2;
  // With the first copy removed, the last comparison can pass only if the second choice writes it
  // again.
  std::filesystem::remove("data/team_ita.zv0");
  plan({click(3)});
  EXPECT_EQ(run(menu_select_team_to_edit), "");
  EXPECT_EQ(team[0]->name, u"Second");
  EXPECT_EQ(team[0]->kit_index, 0);
  EXPECT_EQ(bytes_of("data/team_ita.zv0"), text);
}

TEST_F(TeamToEdit, ATeamFileThatCannotBeReadStops) {
  // The scratch data folder has no file for this code. No input is planned because the screen must
  // stop by itself, and run hands back the fatal error's message.
  menu->team_file = u"zzz";
  EXPECT_EQ(run(menu_select_team_to_edit), "Invalid team file!");
}

}  // namespace
}  // namespace teams_test
