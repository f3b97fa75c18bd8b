// The real program on the headless backend, driven by the mouse, along the
// roads of the team choice: from the main menu through the friendly set-up,
// the club areas, a nation, its divisions and its teams to the team sheets,
// the same through the national teams and the custom teams, a nation with a
// single division in both directions, the selected-teams list, and every
// Cancel and Back. Screenshots of each screen go to
// <build>/test_output/team_choice/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/team_list.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"

namespace {

namespace fs = std::filesystem;

// Buttons of the screens before the team choice.
constexpr int main_friendly = 4;
constexpr int main_edit_teams = 6;
constexpr int friendly_clubs = 6;
constexpr int friendly_nationals = 7;
constexpr int friendly_custom = 8;
constexpr int friendly_back = 9;

fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "test_output" / "team_choice"; }

class TeamChoiceRoad : public RoadTest {
 protected:
  void drive(std::vector<road_step> steps) { run_road(std::move(steps), 4000); }

  static std::function<void()> on_last(int from_end) {
    return [from_end] { click(btc - from_end); };
  }
  static std::function<void()> shot(const std::string& name, std::function<void()> then) {
    return shot_to(screenshot_folder() / (name + ".png"), std::move(then));
  }
  // At the team sheets: both chosen teams are loaded in team; the run ends.
  std::function<void()> at_team_sheets() {
    return [this] {
      reached_sheets = menu->current == 30;
      headless::stop();
    };
  }
  static std::function<void()> quit() {
    return [] {
      headless::Input keys = headless::last_state();
      keys.hold(vk::left_alt).hold(vk::f1);
      headless::script().push_back(keys);
    };
  }
  static void expect_loaded(const std::shared_ptr<t_team>& side, const std::u16string& file, int control) {
    ASSERT_TRUE(side);
    EXPECT_EQ(side->file, file);
    EXPECT_EQ(side->control, control);
    ASSERT_TRUE(side->players);
    EXPECT_GE(side->players->count(), 11);
    EXPECT_GE(side->kits->count(), 3);
    EXPECT_EQ(side->name, Trim(side->name)) << "the name as the team file holds it, trimmed";
  }

  bool reached_sheets = false;
};

TEST_F(TeamChoiceRoad, FriendlyThroughClubAreaNationAndDivision) {
  std::u16string first;
  std::u16string second;
  drive({{1, on(main_friendly)},
         {5, on(friendly_clubs)},
         {10, shot("menu10_clubs", on(2))},
         {11, shot("menu11_europe", on_named(u"England"))},
         {12, shot("menu12_england", on_named(u"DIVISION 1"))},
         {20, [&] {
            first = bt[6]->caption_text;
            second = bt[9]->caption_text;
            click(6);
          }},
         {20, on(6)},
         {20, on(9)},
         {20, shot("menu20_two_chosen", on_last(0))},
         {30, at_team_sheets()}});
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(reached_sheets);
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 12, 20, 30}));
  EXPECT_EQ(menu->area, 0);
  EXPECT_EQ(menu->team_file, u"eng");
  EXPECT_EQ(menu->division, 2);
  expect_loaded(team[0], u"eng", control_player_coach);
  expect_loaded(team[1], u"eng", control_computer);
  EXPECT_EQ(team[0]->name, Trim(first));
  EXPECT_EQ(team[1]->name, Trim(second));
  EXPECT_EQ(team[0]->division, 2);
  EXPECT_EQ(team_list->count(), 2);
}

TEST_F(TeamChoiceRoad, FriendlyOfNationalTeams) {
  drive({{1, on(main_friendly)},
         {5, on(friendly_nationals)},
         {15, shot("menu15_nationals", on_named(u"South America"))},
         {20, shot("menu20_south_america", on(5))},
         {20, on(6)},
         {20, on(6)},
         {20, on(6)},
         {20, on_last(0)},
         {30, at_team_sheets()}});
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(reached_sheets);
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 15, 20, 30}));
  EXPECT_EQ(menu->area, 6);
  expect_loaded(team[0], u"cnm", control_computer);
  expect_loaded(team[1], u"cnm", control_coach);
  EXPECT_EQ(team[0]->national, 1);
}

TEST_F(TeamChoiceRoad, FriendlyOfCustomTeams) {
  drive({{1, on(main_friendly)},
         {5, on(friendly_custom)},
         {20, shot("menu20_custom", on(5))},
         {20, on(5)},
         {20, on(7)},
         {20, on_last(0)},
         {30, at_team_sheets()}});
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(reached_sheets);
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 20, 30}));
  expect_loaded(team[0], u"cus", control_player_coach);
  expect_loaded(team[1], u"cus", control_computer);
}

// Austria's clubs all play in the top division: menu 12 is never shown, on
// the way to the teams nor on the way back.
TEST_F(TeamChoiceRoad, ASingleDivisionIsSkippedBothWays) {
  drive({{1, on(main_friendly)},
         {5, on(friendly_clubs)},
         {10, on(2)},
         {11, on_named(u"Austria")},
         {20, shot("menu20_austria", on_last(1))},
         {11, on_last(0)},
         {10, quit()}});
  EXPECT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 20, 11, 10}));
  EXPECT_EQ(menu->division, 1);
  EXPECT_EQ(menu->team_file, u"aut");
}

// Three teams from two nations; the list shows all three, one is cycled out
// there and the other two play.
TEST_F(TeamChoiceRoad, SelectedTeamsListCyclesAndRemoves) {
  drive({{1, on(main_friendly)},
         {5, on(friendly_clubs)},
         {10, on(2)},
         {11, on_named(u"Italy")},
         {12, on_named(u"PREMIER DIVISION")},
         {20, on(5)},
         {20, on(6)},
         {20, on_last(1)},
         {12, on_last(0)},
         {11, on_named(u"Spain")},
         {12, on_named(u"PREMIER DIVISION")},
         {20, on(7)},
         {20, shot("menu20_view_button", on_last(2))},
         {25, shot("menu25_three", on(6))},
         {25, on(6)},
         {25, on(5)},
         {25, on(6)},
         {25, shot("menu25_removed", on_last(0))},
         {30, at_team_sheets()}});
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(reached_sheets);
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 12, 20, 12, 11, 12, 20, 25, 30}));
  ASSERT_EQ(team_list->count(), 2);
  expect_loaded(team[0], u"ita", control_player_coach);
  expect_loaded(team[1], u"esp", control_computer);
}

// Every way back: Back on 11, 12, 20 (club, national, custom) and 25, Cancel
// on 10 and 15 in a friendly, and team editing's entry with its Back and a
// Cancel that leads to the main menu.
TEST_F(TeamChoiceRoad, CancelAndBackLeadWhereTheyShould) {
  drive({{1, on(main_friendly)},
         {5, on(friendly_clubs)},
         {10, on(3)},
         {11, on_last(0)},
         {10, on(2)},
         {11, on_named(u"England")},
         {12, on_last(0)},
         {11, on_named(u"England")},
         {12, on(2)},
         {20, on(5)},
         {20, on_last(2)},
         {25, on_last(1)},
         {20, on_last(1)},
         {12, on_last(0)},
         {11, on_last(0)},
         {10, on_last(0)},
         {1, on(main_friendly)},
         {5, on(friendly_nationals)},
         {15, on_named(u"Africa")},
         {20, on_last(1)},
         {15, shot("menu15_back_again", on_last(0))},
         {1, on(main_friendly)},
         {5, on(friendly_custom)},
         {20, on_last(1)},
         {1, on(main_edit_teams)},
         {7, shot("menu07_edit", on(5))},
         {1, on(main_edit_teams)},
         {7, on(2)},
         {10, shot("menu10_editing", on_last(0))},
         {1, quit()}});
  EXPECT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 10, 11, 12, 11, 12, 20, 25, 20, 12, 11, 10, 1, 5, 15, 20, 15,
                                       1, 5, 20, 1, 7, 1, 7, 10, 1}));
  EXPECT_TRUE(team_list) << "Cancel in team editing keeps the list menu 7 made";
  EXPECT_EQ(menu->game_mode, game_mode_team_editing);
}

}  // namespace
