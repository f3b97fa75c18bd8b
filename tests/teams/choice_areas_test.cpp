// Where a team choice starts: team editing's sources (menu 7), the club
// areas (menu 10) and the national-team files (menu 15), with Cancel by
// game mode.
#include <gtest/gtest.h>

#include "menus/menu_pass.h"
#include "teams/team_choice.h"
#include "teams_fixture.h"

namespace teams_test {
namespace {

// Drives the menus that decide which team source is used, checking each screen while it is open
// and the state it leaves behind. A test sets the shared globals, queues steps with plan() and
// calls run(), which returns the fatal message or an empty string. Checks on buttons sit in the
// plan, ahead of the click that leaves the menu; the outcome is read afterwards from menu,
// team_list and league.
constexpr int green = 0x568200;
constexpr int grey = 0x6E6E6E;

class SourceAreas : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    mouse_on();
  }
};

// Button 5 is Back, and it runs last on purpose of the checks behind the loop: button 4 has set
// area, division and file for the custom teams, and Back must leave those values alone.
TEST_F(SourceAreas, EditingEntryOffersThreeSourcesAndBothFiresChoose) {
  struct source_case {
    int button;
    int mouse_button;
    int next;
  };
  for (const source_case c : {source_case{2, 1, menu_clubs_confederation_number},
                              {3, 2, menu_nationals_confederation_number},
                              {4, 2, menu_team_to_edit_number},
                              {5, 1, menu_main_number}}) {
    menu->previous = menu_main_number;
    menu->current = menu_edit_teams_number;
    menu->game_mode = game_mode_team_editing;
    // The local handle keeps the first list reachable, so the comparison after the run tells a
    // replaced list from one merely emptied.
    auto old_list = CreateList<t_team>();
    team_list = old_list;
    plan({[] {
            EXPECT_TRUE(selection_frame_at(342, 315));
            expect_button_at(312, 40, 400, 40, 0x89421B);
            expect_button_at(342, 390, 340, 40, green);
            screenshot("menu07");
          },
          click(c.button, c.mouse_button)});
    EXPECT_EQ(run(menu_edit_teams), "");
    EXPECT_EQ(menu->current, c.next) << c.button;
    EXPECT_EQ(team_list != old_list, c.button != 5) << "a new empty list for every source";
    EXPECT_TRUE(team_list->empty());
  }
  // Set by the custom teams, and Back after them changed nothing.
  EXPECT_EQ(menu->area, area_custom_teams);
  EXPECT_EQ(menu->division, 1);
  EXPECT_EQ(menu->team_file, u"cus");
}

TEST_F(SourceAreas, ClubAreasSetTheAreaAndCancelDropsTheChoiceByMode) {
  // Area k sits on button 2 + k, as button 1 is the title: button 7 must set area 5.
  for (int k = 0; k < 6; ++k) {
    menu->game_mode = game_mode_friendly;
    plan({click(2 + k)});
    EXPECT_EQ(run(menu_clubs_confederation), "");
    EXPECT_EQ(menu->area, k);
    EXPECT_EQ(menu->current, menu_nations_number);
  }
  struct cancel_case {
    int mode;
    bool list_kept;
    bool league_kept;
    std::u16string title;
  };
  const t_dictionary& d = *dictionary;
  // Cancel in a friendly gives up the team list, in a competition the list and the league, and in
  // team editing neither.
  for (const cancel_case& c : {cancel_case{game_mode_friendly, false, true, d.term_friendly + u" - " + d.term_clubs},
                               {game_mode_competition, false, false, d.term_league_title + u" - " + d.term_clubs},
                               {game_mode_team_editing, true, true, d.term_edit_teams + u" - " + d.term_clubs}}) {
    menu->game_mode = c.mode;
    team_list = CreateList<t_team>();
    league = new_designed_league();
    plan({[&] {
            EXPECT_EQ(bt[1]->caption_text, c.title);
            EXPECT_TRUE(selection_frame_at(362, 230));
            for (int k = 0; k < 6; ++k) expect_button_at(362, 230 + 60 * k, 300, 40, green);
            expect_button_at(412, 700, 200, 34, 0xC8000E);
            screenshot("menu10_mode" + std::to_string(c.mode));
          },
          click(2, 2), click(8, 2), [] { EXPECT_EQ(menu->current, 0) << "fire 2 does nothing"; }, click(8)});
    // Cleared before run() executes the queued steps, so a fire-2 click that led to another menu
    // would show in the step that expects 0.
    menu->current = 0;
    EXPECT_EQ(run(menu_clubs_confederation), "");
    EXPECT_EQ(menu->current, menu_main_number);
    EXPECT_EQ(team_list != nullptr, c.list_kept) << c.mode;
    EXPECT_EQ(league != nullptr, c.league_kept) << c.mode;
  }
}

TEST_F(SourceAreas, NationalFilesInOneColumnAbsentOnesInert) {
  for (int i = 1; i <= 8; ++i) table_entry(10 + i, "na" + std::to_string(i), "Conf " + std::to_string(i), 6, i == 3 ? 0 : 1);
  table_entry(5, "ita", "Italy", 0);
  menu->game_mode = game_mode_competition;
  // These start values differ from the expected ones, so the first step proves that the menu sets
  // area and division itself, before a file is chosen.
  menu->area = 2;
  menu->division = 4;
  plan({[] {
          EXPECT_EQ(menu->area, area_national_teams);
          EXPECT_EQ(menu->division, 1);
          EXPECT_EQ(btc, 10);
          for (int j = 0; j < 8; ++j) expect_button_at(362, 170 + 60 * j, 300, 40, j == 2 ? grey : green);
          EXPECT_TRUE(selection_frame_at(362, 170));
          EXPECT_EQ(bt[4]->font, 0);
          screenshot("menu15_eight_files");
        },
        click(4), [] { EXPECT_EQ(menu->current, 0); }, click(5)});
  EXPECT_EQ(run(menu_nationals_confederation), "");
  EXPECT_EQ(menu->team_file, u"na4");
  EXPECT_EQ(menu->current, menu_select_teams_number);

  menu->game_mode = game_mode_team_editing;
  plan({click(2)});
  EXPECT_EQ(run(menu_nationals_confederation), "");
  EXPECT_EQ(menu->current, menu_team_to_edit_number);
}

TEST_F(SourceAreas, NationalFilesOneOrNineOrNone) {
  table_entry(20, "uef", "Europe", 6);
  // A single column is centred on y 380 in steps of 60: one file stands at 380, eight begin at 380
  // - 30 * 7 = 170.
  plan({[] { expect_button_at(362, 380, 300, 40, green); }, click(3)});
  EXPECT_EQ(run(menu_nationals_confederation), "");

  // With slot 20 still filled this makes nine files, so Cancel moves to button 11.
  for (int i = 1; i <= 8; ++i) table_entry(20 + i, "na" + std::to_string(i), "Conf", 6);
  plan({[] {
          const int xs[] = {42, 362, 682};
          for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 3; ++k) expect_button_at(xs[c], 326 + 44 * k, 300, 40, green);
          }
          EXPECT_TRUE(selection_frame_at(42, 326)) << "the first file, not the middle column";
          screenshot("menu15_nine_files");
        },
        click(11)});
  EXPECT_EQ(run(menu_nationals_confederation), "");

  // Without table entries only the title and Cancel remain. The frame rests on Cancel, so a bare
  // fire key leaves the menu.
  team_tab = {};
  menu->game_mode = game_mode_friendly;
  team_list = CreateList<t_team>();
  plan({[] {
          EXPECT_EQ(btc, 2);
          EXPECT_TRUE(selection_frame_at(412, 700));
        },
        [] { headless::press(key_fire1); }});
  EXPECT_EQ(run(menu_nationals_confederation), "");
  EXPECT_EQ(menu->current, menu_main_number);
  EXPECT_EQ(team_list, nullptr);
}

}  // namespace
}  // namespace teams_test
