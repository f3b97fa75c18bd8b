// Menu 20, the teams of one source: listing and sorting, the layout on the
// screen, the control-state cycle, the counter, the titles, Back by source,
// and Play for a friendly and for a competition.
#include <gtest/gtest.h>

#include "core/team_file.h"
#include "menus/menu_pass.h"
#include "platform/core/random.h"
#include "teams/team_choice.h"
#include "teams_fixture.h"

namespace teams_test {
namespace {

// Follows one team file from listing to Play. The fixture points menu at file tst, division 1;
// tests write that file, queue clicks with plan() and run the menu, which reads the file, shows
// the matching teams and edits the shared team_list. Team buttons begin at 5 in name order, and
// three more follow them: the view of selected teams, Back and the counter. The counter compares
// the list with team_list_target, and when they agree it becomes Play, which loads the teams and
// hands them to the friendly or the league.
constexpr int gold = 0x98691E;
constexpr int red = 0x981E1E;
constexpr int blue = 0x0000C8;
constexpr int light_blue = 0x009BDC;

class ChosenTeams : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    mouse_on();
    menu->current = menu_select_teams_number;
    menu->game_mode = game_mode_friendly;
    menu->area = 2;
    menu->team_file = u"tst";
    menu->division = 1;
    team_list = CreateList<t_team>();
  }
  // n teams named "Team 01".. in division 1, numbered 101.., and others.
  static void teams_in_division(int n) {
    std::vector<team_row> rows;
    // The zero before single digits keeps name order equal to number order: "Team 02" sorts before
    // "Team 10", so the i-th team is on button 4 + i.
    for (int i = 1; i <= n; ++i) rows.push_back({100 + i, "Team " + std::string(i < 10 ? "0" : "") + std::to_string(i), 1});
    // A team of division 2, which must not appear in the list for division 1.
    rows.push_back({900, "Other", 2});
    write_team_file("tst", rows);
  }
  // The counter is the last button, so its index is the button count. It is valid only while the
  // menu's buttons stand.
  static int counter() { return btc; }
  static step click_back() { return click_from_end(1); }
  static step click_counter() { return click_from_end(0); }
};

TEST_F(ChosenTeams, FiveTeamsInOneColumnSortedByCharacterCode) {
  // "Low" is in division 2 and drops out, leaving five. Capitals have lower codes than small
  // letters, so "alpha" comes last, and "Mid" precedes "Mid  " because it is a prefix of it.
  write_team_file("tst", std::vector<team_row>{{1, "alpha", 1}, {2, "Zeta", 1}, {3, "Mid  ", 1}, {4, "Low", 2},
                                               {5, "Mid", 1}, {6, "Zeta", 1}});
  std::vector<std::u16string> captions;
  std::vector<int> numbers;
  plan({[&] {
          for (int i = 5; i <= 9; ++i) {
            captions.push_back(bt[i]->caption_text);
            numbers.push_back(bt[i]->item_number);
          }
          for (int j = 0; j < 5; ++j) expect_button_at(377, 338 + 32 * j, 270, 30, gold);
          EXPECT_TRUE(selection_frame_at(377, 338)) << "the first in name order";
          screenshot("menu20_five_teams");
        },
        click_back()});
  EXPECT_EQ(run(menu_select_teams), "");
  // Four fixed buttons, five teams and three more behind them.
  EXPECT_EQ(btc, 12);
  EXPECT_EQ(captions, (std::vector<std::u16string>{u"Mid", u"Mid  ", u"Zeta", u"Zeta", u"alpha"}));
  EXPECT_EQ(numbers, (std::vector<int>{5, 3, 2, 6, 1})) << "equal names keep their file order";
  EXPECT_EQ(menu->current, menu_divisions_number) << "Back from a club division";
}

TEST_F(ChosenTeams, TenTeamsInThreeColumnsStartAtTheMiddle) {
  teams_in_division(10);
  plan({[&] {
          const int xs[] = {87, 377, 667};
          // The middle column takes the odd team. Columns are centred on y 402 by the longest one,
          // four rows in steps of 32, so all begin at 402 - 48 = 354. The frame starts on the
          // fourth team, at the top of the middle.
          const int rows[] = {3, 4, 3};
          for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < rows[c]; ++k) expect_button_at(xs[c], 354 + 32 * k, 270, 30, gold);
          }
          EXPECT_TRUE(selection_frame_at(377, 354));
          EXPECT_EQ(bt[8]->caption_text, u"Team 04");
          screenshot("menu20_ten_teams");
        },
        click_back()});
  EXPECT_EQ(run(menu_select_teams), "");
}

TEST_F(ChosenTeams, EachActivationStepsTheStateAndTheFifthAppendsAgain) {
  teams_in_division(3);
  std::vector<bool> faces;
  // Builds a step that samples a pixel just inside button 5, whose corner is at (377, 370) when
  // three teams are listed. The colour is captured by value because the step runs long after
  // face_is() has returned.
  auto face_is = [&](int colour) { return [&faces, colour] { faces.push_back(near_colour(headless::framebuffer().rgb(380, 373), colour)); }; };
  // Button 5 goes through computer, two further control states and off the list; the count of 1 at
  // that point is Team 02, added by button 6. The next click appends Team 01 afresh, so it ends up
  // behind Team 02.
  plan({click(5), face_is(red), click(6), click(5), face_is(blue), click(5), face_is(light_blue), click(5),
        face_is(gold), [&] { EXPECT_EQ(team_list->count(), 1); }, click(5), face_is(red), click_back()});
  EXPECT_EQ(run(menu_select_teams), "");
  EXPECT_EQ(faces, std::vector<bool>(5, true));
  ASSERT_EQ(team_list->count(), 2);
  EXPECT_EQ(team_list->value_at(0)->name, u"Team 02");
  EXPECT_EQ(team_list->value_at(1)->name, u"Team 01") << "appended at the end";
  EXPECT_EQ(team_list->value_at(1)->control, control_computer);
  EXPECT_EQ(team_list->value_at(1)->device, no_device);
  EXPECT_EQ(team_list->value_at(1)->file, u"tst");
  EXPECT_EQ(team_list->value_at(1)->number, 101);
}

TEST_F(ChosenTeams, TheCounterComparesWithTheTarget) {
  teams_in_division(4);
  std::vector<std::u16string> texts;
  std::vector<int> active;
  // Called with 0, 1, 2 and 3 teams in the list. Against a target of 2 only the third reading may
  // be active.
  auto note = [&] {
    texts.push_back(bt[counter()]->caption_text);
    active.push_back(bt[counter()]->active);
  };
  plan({note, click(5), note, click(6), note, [&] { screenshot("menu20_ready"); }, click(7), note, click_back()});
  EXPECT_EQ(run(menu_select_teams), "");
  const t_dictionary& d = *dictionary;
  EXPECT_EQ(texts, (std::vector<std::u16string>{Replace(d.term_nn_teams_missing, u"nn", u"2"), d.term_one_team_missing,
                                                d.term_friendly, d.term_one_team_too_many}));
  EXPECT_EQ(active, (std::vector<int>{0, 0, 1, 0}));

  menu->game_mode = game_mode_competition;
  menu->current = menu_select_teams_number;
  team_list_target = 24;
  team_list = CreateList<t_team>();
  // These teams come from another file, which shows that the counter takes the whole list and not
  // just the teams on the screen: 27 - 24 = 3 too many.
  for (int i = 0; i < 27; ++i) add_team(u"T", u"oth", i);
  texts.clear();
  plan({note, click_back()});
  EXPECT_EQ(run(menu_select_teams), "");
  EXPECT_EQ(texts, (std::vector<std::u16string>{Replace(d.term_nn_teams_too_many, u"nn", u"3")}));
}

TEST_F(ChosenTeams, TitlesFollowTheSource) {
  write_team_file("tst", std::vector<team_row>{{1, "A", 0}, {2, "B", 4}, {3, "C", 1}});
  table_entry(9, "tst", "Oceania", 6);
  struct title_case {
    int area;
    int division;
    std::u16string title;
  };
  // The file is the same in every case, so the title depends on area and division alone. Division
  // 4 reads DIVISION 3, as the premier division counts as the first. Only area 6 uses the name
  // from the team table.
  const std::vector<title_case> cases = {{2, 0, u"NO LEAGUE"},
                                         {2, 4, u"DIVISION 3"},
                                         {2, 1, u"PREMIER DIVISION"},
                                         {7, 1, u"PREMIER DIVISION"},
                                         {6, 1, dictionary->term_national_teams + u" - Oceania"}};
  for (const title_case& c : cases) {
    menu->area = c.area;
    menu->division = c.division;
    std::u16string title;
    plan({[&] { title = bt[1]->caption_text; }, click_back()});
    EXPECT_EQ(run(menu_select_teams), "");
    EXPECT_EQ(title, c.title);
  }
}

TEST_F(ChosenTeams, BackLeadsToTheScreenThatChoseTheSource) {
  teams_in_division(2);
  struct back_case {
    int area;
    int mode;
    int next;
    bool list_kept;
  };
  // One flag serves both the list and the league, since they are kept or dropped together. Only
  // the competition leaving for the main menu drops them; a friendly keeps its list even there.
  for (const back_case c : {back_case{0, game_mode_friendly, menu_divisions_number, true},
                            {6, game_mode_friendly, menu_nationals_confederation_number, true},
                            {7, game_mode_friendly, menu_main_number, true},
                            {7, game_mode_competition, menu_main_number, false}}) {
    menu->area = c.area;
    menu->game_mode = c.mode;
    team_list = CreateList<t_team>();
    league = new_designed_league();
    plan({click_back()});
    EXPECT_EQ(run(menu_select_teams), "");
    EXPECT_EQ(menu->current, c.next) << c.area;
    EXPECT_EQ(team_list != nullptr, c.list_kept) << c.area;
    EXPECT_EQ(league != nullptr, c.list_kept) << c.area;
  }
}

TEST_F(ChosenTeams, FireTwoDoesNothing) {
  teams_in_division(2);
  plan({click(5, 2), [] { EXPECT_TRUE(team_list->empty()); }, click_back()});
  EXPECT_EQ(run(menu_select_teams), "");
  EXPECT_EQ(menu->current, menu_divisions_number);
}

TEST_F(ChosenTeams, FriendlyPlayLoadsBothTeamsAndOpensTheSheets) {
  teams_in_division(3);
  // Button 7 puts Team 03 first in the list. The first click on button 5 appends Team 01 and the
  // second moves its control on, which gives the player-coach checked below.
  plan({click(7), click(5), click(5), click_counter()});
  EXPECT_EQ(run(menu_select_teams), "");
  EXPECT_EQ(menu->current, menu_team_sheets_number);
  ASSERT_EQ(team_list->count(), 2);
  // The match sides are the very objects in the list, not copies, so what Play loads is visible
  // through both.
  EXPECT_EQ(team[0], team_list->value_at(0));
  EXPECT_EQ(team[1], team_list->value_at(1));
  EXPECT_EQ(team[0]->name, u"Team 03") << "the first chosen";
  EXPECT_EQ(team[1]->control, control_player_coach);
  for (const auto& side : team) {
    ASSERT_TRUE(side->players);
    EXPECT_EQ(side->players->count(), 16);
    EXPECT_EQ(side->kits->count(), 3);
  }
}

// The team file changed after the teams were chosen: Play names the team
// that is gone and its file, instead of failing later on an empty record.
TEST_F(ChosenTeams, PlayWithATeamGoneFromItsFileNamesIt) {
  teams_in_division(3);
  // The file is rewritten between the choice and Play. Team 101 is still in it, so the message
  // must name 103, the one that is gone.
  plan({click(7), click(5), [] { write_team_file("tst", std::vector<team_row>{{101, "Team 01", 1}}); },
        click_counter()});
  EXPECT_EQ(run(menu_select_teams), "Invalid team file: data/team_tst.zvt, team 103 \"Team 03\": not in the file");
}

TEST_F(ChosenTeams, CompetitionPlayHandsTheShuffledListToTheLeague) {
  teams_in_division(6);
  menu->game_mode = game_mode_competition;
  league = new_designed_league();
  team_list_target = 6;
  std::vector<std::shared_ptr<t_team>> chosen;
  std::vector<step> steps;
  for (int i = 5; i <= 10; ++i) steps.push_back(click(i));
  // Runs as the last step before Play: the order chosen has to be noted while team_list still
  // exists, and the seed set directly before the shuffle, as a random draw in between would shift
  // the sequence.
  steps.push_back([&] {
    for (const auto& t : *team_list) chosen.push_back(t);
    SeedRnd(7);
  });
  steps.push_back(click_counter());
  plan(steps);
  EXPECT_EQ(run(menu_select_teams), "");
  EXPECT_EQ(menu->current, menu_league_hub_number);
  EXPECT_EQ(team_list, nullptr);
  ASSERT_TRUE(league->teams);
  ASSERT_EQ(league->teams->count(), 6);
  // The same exchanges on the chosen order give the league's order.
  SeedRnd(7);
  // Replays one exchange per team. The two draws are separate statements because their order
  // decides which number becomes i, and it must match the shuffle's. Equal draws leave the order
  // unchanged but still use up two numbers.
  for (int k = 0; k < 6; ++k) {
    const int i = Rand(0, 5);
    const int j = Rand(0, 5);
    std::swap(chosen[static_cast<std::size_t>(i)], chosen[static_cast<std::size_t>(j)]);
  }
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(league->teams->value_at(k), chosen[static_cast<std::size_t>(k)]);
    EXPECT_EQ(league->teams->value_at(k)->players->count(), 16) << "loaded";
  }
}

TEST_F(ChosenTeams, AnEmptyDivisionSelectsTheEmptyViewButton) {
  teams_in_division(2);
  // The file has no team in division 3, so only the seven fixed buttons are shown. The frame
  // starts at the lower left, where a bare fire key opens the selected teams although none is
  // chosen.
  menu->division = 3;
  plan({[] {
          EXPECT_EQ(btc, 7);
          EXPECT_TRUE(selection_frame_at(32, 700));
          EXPECT_EQ(bt[5]->active, 0);
          screenshot("menu20_empty");
        },
        [] { headless::press(key_fire1); }});
  EXPECT_EQ(run(menu_select_teams), "");
  EXPECT_EQ(menu->current, menu_selected_teams_number);
}

TEST_F(ChosenTeams, AMissingTeamFileIsFatal) {
  // The fixture's file name is replaced by one that is never written. The error comes before the
  // first screen, so no steps are planned.
  menu->team_file = u"non";
  EXPECT_EQ(run(menu_select_teams), "Invalid team file!");
}

}  // namespace
}  // namespace teams_test
