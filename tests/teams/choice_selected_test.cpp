// Menu 25, every chosen team: list order across sources, buttons that stay
// in place when a team leaves, the layout, the title, Back and Play.
#include <gtest/gtest.h>

#include "menus/menu_pass.h"
#include "teams/team_choice.h"
#include "teams_fixture.h"

namespace teams_test {
namespace {

// Exercises the screen that edits the shared team_list whatever file its teams came from. Tests
// fill the list with add_team(), queue clicks with plan() and run the menu, which steps a team's
// control state, removes it or appends it again. Team buttons start at 5 and stay put while the
// list changes, so button positions and list positions drift apart during a run. Back and the
// counter are the last two buttons; the counter doubles as Play once the list has the target size.
constexpr int gold = 0x98691E;

class SelectedTeams : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    mouse_on();
    menu->game_mode = game_mode_friendly;
    menu->previous = menu_select_teams_number;
    menu->current = menu_selected_teams_number;
    team_list = CreateList<t_team>();
  }
  // Counted from the end, because the number of team buttons before it varies.
  static step click_back() { return click_from_end(1); }
  static step click_counter() { return click_from_end(0); }
};

TEST_F(SelectedTeams, TeamsFromSeveralFilesInTheOrderChosen) {
  add_team(u"South", u"one", 2);
  add_team(u"East", u"two", 1);
  add_team(u"North", u"one", 1);
  std::vector<std::u16string> counter;
  // Captures the vector by reference, so each copy of this step in the plan appends to the same
  // record.
  auto note = [&] { counter.push_back(bt[btc]->caption_text); };
  plan({[&] {
          EXPECT_EQ(btc, 9);
          EXPECT_EQ(bt[5]->caption_text, u"South");
          EXPECT_EQ(bt[6]->caption_text, u"East");
          EXPECT_EQ(bt[7]->caption_text, u"North");
          EXPECT_EQ(bt[6]->item_code, u"two");
          EXPECT_TRUE(selection_frame_at(377, 368)) << "the first listed team";
          screenshot("menu25_three_teams");
        },
        note, click(6), click(6), click(6), note,
        [&] {
          expect_button_at(377, 404, 270, 30, gold);
          EXPECT_EQ(bt[6]->caption_text, u"East") << "the removed team keeps its button";
          EXPECT_EQ(bt[btc]->main_color, 0x138B21);
          screenshot("menu25_one_removed");
        },
        click(6), note, click_back()});
  EXPECT_EQ(run(menu_view_selected_teams), "");
  const t_dictionary& d = *dictionary;
  EXPECT_EQ(counter, (std::vector<std::u16string>{d.term_one_team_too_many, d.term_friendly, d.term_one_team_too_many}));
  ASSERT_EQ(team_list->count(), 3);
  EXPECT_EQ(team_list->value_at(2)->name, u"East") << "chosen again: now the last";
  EXPECT_EQ(team_list->value_at(2)->control, control_computer);
}

TEST_F(SelectedTeams, PlayStartsTheFriendlyWithTheFirstTwo) {
  write_team_file("one", std::vector<team_row>{{1, "North", 1}, {2, "South", 2}});
  write_team_file("two", std::vector<team_row>{{1, "East", 0}});
  add_team(u"South", u"one", 2);
  add_team(u"East", u"two", 1);
  add_team(u"North", u"one", 1);
  // The three clicks remove South, so East and North move up to first and second, and the list of
  // two lets the counter start the match.
  plan({click(5), click(5), click(5), click_counter()});
  EXPECT_EQ(run(menu_view_selected_teams), "");
  EXPECT_EQ(menu->current, menu_team_sheets_number);
  ASSERT_EQ(team_list->count(), 2);
  EXPECT_EQ(team[0]->name, u"East");
  EXPECT_EQ(team[1]->name, u"North");
  EXPECT_EQ(team[1]->players->count(), 16);
}

// The team sheets show each team's flag: a team whose country has none is
// refused when Play loads it, before any sheet opens.
TEST_F(SelectedTeams, PlayRefusesATeamWithoutTheFlagOfItsCountry) {
  write_team_file("one", std::vector<team_row>{{1, "North", 1, "ITA"}, {2, "Nowhere", 1, "XYZ"}});
  add_team(u"North", u"one", 1);
  add_team(u"Nowhere", u"one", 2);
  // Two teams already meet the target, so Play can be clicked at once.
  plan({click_counter()});
  EXPECT_EQ(run(menu_view_selected_teams),
            "Invalid team file: data/team_one.zvt, team 2 \"Nowhere\": no flag for country \"XYZ\"");
  EXPECT_EQ(menu->current, menu_selected_teams_number);
}

TEST_F(SelectedTeams, ReaddedTeamGoesToTheEnd) {
  add_team(u"A", u"one", 1);
  add_team(u"B", u"one", 2);
  team_list_target = 3;
  // Three clicks remove A and the fourth appends it behind B. All four hit button 5, since the
  // removed team keeps its place on the screen.
  plan({click(5), click(5), click(5), click(5), click_back()});
  EXPECT_EQ(run(menu_view_selected_teams), "");
  ASSERT_EQ(team_list->count(), 2);
  EXPECT_EQ(team_list->value_at(0)->name, u"B");
  EXPECT_EQ(team_list->value_at(1)->name, u"A");
  EXPECT_EQ(team_list->value_at(1)->control, control_computer);
  EXPECT_EQ(menu->current, menu_select_teams_number) << "Back to the screen it came from";
}

// A column is centred on y 404 in steps of 36: two teams begin at 404 - 18 = 386, and the eight
// rows of 24 teams begin at 404 - 18 * 7 = 278.
TEST_F(SelectedTeams, LayoutForTwoAndForTwentyFourTeams) {
  add_team(u"A", u"one", 1);
  add_team(u"B", u"one", 2);
  plan({[] {
          expect_button_at(377, 386, 270, 30, 0x981E1E);
          expect_button_at(377, 422, 270, 30, 0x981E1E);
        },
        click_back()});
  EXPECT_EQ(run(menu_view_selected_teams), "");

  menu->game_mode = game_mode_competition;
  // The first run ended with Back and changed the current menu, so it is set again for the second.
  menu->current = menu_selected_teams_number;
  team_list_target = 24;
  team_list = CreateList<t_team>();
  for (int i = 0; i < 24; ++i) add_team(u"Team " + Str(i + 1), u"one", i + 1);
  plan({[] {
          for (int c = 0; c < 3; ++c) {
            for (int k = 0; k < 8; ++k) expect_button_at(87 + 290 * c, 278 + 36 * k, 270, 30, 0x981E1E);
          }
          EXPECT_TRUE(selection_frame_at(87, 278)) << "the first listed team, top left";
          EXPECT_EQ(bt[1]->caption_text, u"SELECTED TEAMS FOR DIY LEAGUE");
          EXPECT_EQ(bt[1]->main_color, 0x415600);
          screenshot("menu25_competition");
        },
        click_back()});
  EXPECT_EQ(run(menu_view_selected_teams), "");
}

TEST_F(SelectedTeams, AnEmptyListSelectsBack) {
  plan({[] {
          // Six buttons are the fixed ones alone; each listed team adds one, as in the nine for
          // three teams.
          EXPECT_EQ(btc, 6);
          EXPECT_EQ(bt[1]->caption_text, dictionary->term_selected_teams);
          EXPECT_EQ(bt[1]->main_color, 0xA905A3);
          EXPECT_TRUE(selection_frame_at(422, 700));
        },
        [] { headless::press(key_fire1); }});
  EXPECT_EQ(run(menu_view_selected_teams), "");
  EXPECT_EQ(menu->current, menu_select_teams_number);
}

TEST_F(SelectedTeams, CompetitionPlayLoadsEachTeamOnce) {
  write_team_file("one", std::vector<team_row>{{1, "North", 1}, {2, "South", 2}, {3, "West", 1}});
  menu->game_mode = game_mode_competition;
  league = new_designed_league();
  team_list_target = 3;
  // The listed name x matches nothing in the file, so the teams can only be loaded by file and
  // number.
  for (int i = 1; i <= 3; ++i) add_team(u"x", u"one", i);
  plan({click_counter()});
  EXPECT_EQ(run(menu_view_selected_teams), "");
  EXPECT_EQ(menu->current, menu_league_hub_number);
  // The list has passed to the league, and the global handle is given up.
  EXPECT_EQ(team_list, nullptr);
  ASSERT_EQ(league->teams->count(), 3);
  for (const auto& t : *league->teams) EXPECT_EQ(t->players->count(), 16);
}

}  // namespace
}  // namespace teams_test
