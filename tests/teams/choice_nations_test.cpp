// Menus 11 and 12: the nations of a club area and the divisions of a
// nation's team file, with the shortcut past menu 12 in both directions.
#include <gtest/gtest.h>

#include "menus/menu_pass.h"
#include "teams/team_choice.h"
#include "teams_fixture.h"

namespace teams_test {
namespace {

// Checks how a club area narrows down to a team file and then to a division. The tests fill the
// team table or write a small team file, queue steps with plan() and let run() carry them out on
// the open menu. The choice travels on in menu: the nations menu sets team_file, the divisions
// menu sets division, and current names the next screen. The divisions menu also reads
// menu->previous, which tells it the direction of travel.
constexpr int green = 0x568200;
constexpr int grey = 0x6E6E6E;
constexpr int division_blue = 0x1B4D85;

class NationsAndDivisions : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    mouse_on();
    menu->game_mode = game_mode_friendly;
    menu->area = 1;
  }
  // n nations of area 1 in slots 30.., with others around them.
  static void nations_of_area(int n, int absent = 0) {
    table_entry(29, "zzz", "Elsewhere", 0);
    // Nation j goes to slot 29 + j with file n(10 + j), so the third is slot 32, file n13. The
    // default absent = 0 matches no j, which leaves every nation present.
    for (int j = 1; j <= n; ++j) table_entry(29 + j, "n" + std::to_string(10 + j), "Nation " + std::to_string(j), 1, j == absent ? 0 : 1);
    table_entry(30 + n, "yyy", "Elsewhere", 2);
  }
  // Skips the title on button 1 and the last button, Back, so only the choices are returned. It
  // has to be called from a step, while the menu's buttons stand.
  static std::vector<std::u16string> captions() {
    std::vector<std::u16string> out;
    for (int i = 2; i < btc; ++i) out.push_back(bt[i]->caption_text);
    return out;
  }
};

TEST_F(NationsAndDivisions, EightNationsInOneColumnFirstSelected) {
  // Nation 2 is absent and sits on button 3; button 4 is nation 3, whose file n13 is checked after
  // the run.
  nations_of_area(8, 2);
  plan({[] {
          EXPECT_EQ(bt[1]->caption_text, dictionary->term_clubs + u" - " + dictionary->term_confederation_1);
          for (int j = 0; j < 8; ++j) expect_button_at(367, 248 + 34 * j, 290, 30, j == 1 ? grey : green);
          EXPECT_TRUE(selection_frame_at(367, 248));
          EXPECT_EQ(bt[3]->item_number, 31);
          screenshot("menu11_eight_nations");
        },
        click(3), [] { EXPECT_EQ(menu->current, 0) << "an absent nation leads nowhere"; }, click(4)});
  EXPECT_EQ(run(menu_clubs_country), "");
  EXPECT_EQ(menu->current, menu_divisions_number);
  EXPECT_EQ(menu->team_file, u"n13");
}

TEST_F(NationsAndDivisions, NineToElevenNationsInThreeColumns) {
  // Nine nations fill the columns three by three, so the middle column starts with the fourth, and
  // the frame starts there rather than on the first.
  nations_of_area(9);
  plan({[] {
          for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 3; ++k) expect_button_at(57 + 310 * c, 339 + 34 * k, 290, 30, green);
          }
          EXPECT_TRUE(selection_frame_at(367, 339)) << "the fourth nation";
          screenshot("menu11_nine_nations");
        },
        click_from_end(0)});
  EXPECT_EQ(run(menu_clubs_country), "");
  EXPECT_EQ(menu->current, menu_clubs_confederation_number) << "Back";

  // With eleven the middle column starts with the fifth nation, on button 6. Its row is taken from
  // the button itself; only the column is fixed.
  nations_of_area(11);
  plan({[] {
          EXPECT_EQ(bt[6]->caption_text, u"Nation 5");
          EXPECT_EQ(bt[6]->x, 367);
          EXPECT_TRUE(selection_frame_at(367, bt[6]->y)) << "the fifth nation";
        },
        click_from_end(0)});
  EXPECT_EQ(run(menu_clubs_country), "");
}

TEST_F(NationsAndDivisions, AnAreaWithoutNationsShowsOnlyBack) {
  table_entry(3, "abc", "Other", 4);
  plan({[] {
          EXPECT_EQ(btc, 2);
          EXPECT_TRUE(selection_frame_at(422, 700));
        },
        [] { headless::press(key_fire1); }});
  EXPECT_EQ(run(menu_clubs_country), "");
  EXPECT_EQ(menu->current, menu_clubs_confederation_number);
}

// Every team is in division 1, so there is nothing to choose and no steps are planned. Coming from
// the nations the menu goes on to the teams; coming back from the teams it goes on to the nations.
// The file is written as abc and asked for as ABC, so it must be found whatever the case.
TEST_F(NationsAndDivisions, OneTopDivisionIsPassedInBothDirections) {
  write_team_file("abc", std::vector<team_row>{{1, "A", 1}, {2, "B", 1}});
  struct pass_case {
    int mode;
    int previous;
    int next;
  };
  for (const pass_case c : {pass_case{game_mode_friendly, menu_nations_number, menu_select_teams_number},
                            {game_mode_competition, menu_nations_number, menu_select_teams_number},
                            {game_mode_team_editing, menu_nations_number, menu_team_to_edit_number},
                            {game_mode_friendly, menu_select_teams_number, menu_nations_number},
                            {game_mode_team_editing, menu_team_to_edit_number, menu_nations_number}}) {
    menu->game_mode = c.mode;
    menu->previous = c.previous;
    menu->current = menu_divisions_number;
    menu->team_file = u"ABC";
    // Reset for each case, so that the 1 checked below can only come from the menu.
    menu->division = 0;
    const int flips = headless::flips();
    EXPECT_EQ(run(menu_clubs_division), "");
    EXPECT_EQ(headless::flips(), flips) << "no frame";
    EXPECT_EQ(menu->current, c.next);
    EXPECT_EQ(menu->division, 1);
  }
}

struct division_case {
  const char* what;
  std::vector<int> divisions;
  std::vector<std::u16string> captions;
};

// The highest division in the file decides how many buttons there are, and division d is labelled
// d - 1 because the first is the premier one. Teams in 1, 3 and 1 thus give three buttons, and a
// single team in 12 gives twelve, ending with DIVISION 11. Division 0 adds NO LEAGUE at the end.
TEST_F(NationsAndDivisions, DivisionButtonsFollowTheFile) {
  const std::vector<division_case> cases = {
      {"1 and 3: the empty 2 as well", {1, 3, 1}, {u"PREMIER DIVISION", u"DIVISION 1", u"DIVISION 2"}},
      {"only no league", {0, 0}, {u"PREMIER DIVISION", u"NO LEAGUE"}},
      {"premier and no league", {1, 0}, {u"PREMIER DIVISION", u"NO LEAGUE"}},
      {"a negative division adds nothing", {-2, 2}, {u"PREMIER DIVISION", u"DIVISION 1"}},
      {"two digits", {12}, {u"PREMIER DIVISION", u"DIVISION 1", u"DIVISION 2", u"DIVISION 3", u"DIVISION 4",
                            u"DIVISION 5", u"DIVISION 6", u"DIVISION 7", u"DIVISION 8", u"DIVISION 9", u"DIVISION 10",
                            u"DIVISION 11"}},
  };
  table_entry(40, "abc", "Testland", 1);
  menu->team_file = u"abc";
  // No case consists of division 1 alone, so the shortcut stays out of play and the step that
  // fills seen is reached.
  for (const division_case& c : cases) {
    std::vector<team_row> rows;
    for (int d : c.divisions) rows.push_back({static_cast<int>(rows.size()) + 1, "T", d});
    write_team_file("abc", rows);
    std::vector<std::u16string> seen;
    plan({[&] {
            seen = captions();
            EXPECT_EQ(bt[1]->caption_text, dictionary->term_clubs + u" - Testland");
            EXPECT_TRUE(selection_frame_at(382, bt[2]->y));
          },
          click_from_end(0)});
    menu->previous = menu_nations_number;
    EXPECT_EQ(run(menu_clubs_division), "") << c.what;
    EXPECT_EQ(seen, c.captions) << c.what;
    EXPECT_EQ(menu->current, menu_nations_number) << "Back";
  }
}

TEST_F(NationsAndDivisions, ChoosingADivisionOrNoLeague) {
  // Divisions 1, 3 and 0 give buttons 2 to 5 for divisions 1, 2, 3 and 0. Button 3 shows that the
  // division without teams can be chosen too.
  write_team_file("abc", std::vector<team_row>{{1, "A", 1}, {2, "B", 3}, {3, "C", 0}});
  menu->team_file = u"abc";
  struct choice_case {
    int button;
    int mode;
    int division;
    int next;
  };
  for (const choice_case c : {choice_case{2, game_mode_friendly, 1, menu_select_teams_number},
                              {4, game_mode_competition, 3, menu_select_teams_number},
                              {5, game_mode_team_editing, 0, menu_team_to_edit_number},
                              {3, game_mode_team_editing, 2, menu_team_to_edit_number}}) {
    menu->game_mode = c.mode;
    plan({[] {
            // Four choice buttons, one column: y = 350 - 18 * 4 + 36 i.
            for (int i = 1; i <= 4; ++i) expect_button_at(382, 278 + 36 * i, 260, 30, division_blue);
            screenshot("menu12_divisions");
          },
          click(c.button, 2), click(c.button)});
    EXPECT_EQ(run(menu_clubs_division), "");
    EXPECT_EQ(menu->division, c.division) << c.button;
    EXPECT_EQ(menu->current, c.next) << c.button;
  }
}

TEST_F(NationsAndDivisions, FilesThatCannotBeListedAreFatal) {
  menu->team_file = u"abc";
  // This run needs the file to be absent, so it must come before the write. Both errors arise
  // before a screen takes input, hence no plan.
  EXPECT_EQ(run(menu_clubs_division), "Invalid team file!");
  write_team_file("abc", "no teams in here\r\n");
  EXPECT_EQ(run(menu_clubs_division), "Cannot find teams in file: team_abc.zvt");
}

}  // namespace
}  // namespace teams_test
