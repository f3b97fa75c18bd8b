// The real program on the headless backend, driven by the mouse, along the
// roads of a competition: a 4-team, 2-leg league designed, its teams chosen
// from a nation's division, one fixture played from the hub as a match and
// the league continued after it; a league run to its end, found finished by
// the hub, restarted from the main menu and then discarded through the
// warning; and every way out of the design and the team choice dropping the
// competition. Screenshots go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "menus/league.h"
#include "menus/league_fixtures.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"
#include "road_frames.h"

namespace {

namespace fs = std::filesystem;

constexpr int main_competition = 5;
constexpr int main_league = 7;
constexpr int kinds_league = 2;
constexpr int kinds_back = 5;
constexpr int design_teams = 10;
constexpr int design_legs = 12;
constexpr int design_clubs = 19;
constexpr int design_nationals = 20;
constexpr int design_custom = 21;
constexpr int design_back = 22;
constexpr int europe = 2;
constexpr int presentation_play = 9;
constexpr int warning_discard = 3;
constexpr int warning_cancel = 4;

constexpr char invalid_menu[] = "Menu error: invalid menu number!";

fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "screenshots"; }

std::function<void()> shot(const std::string& name, std::function<void()> then) {
  return shot_to(screenshot_folder() / ("league_road_" + name + ".png"), std::move(then));
}

std::function<void()> quit() {
  return [] {
    headless::Input keys = headless::last_state();
    keys.hold(vk::left_alt).hold(vk::f1);
    headless::script().push_back(keys);
  };
}

// The hub's buttons after the table of n teams.
int hub_play(int n) { return 8 + 9 * n + 1; }
int hub_back() { return btc; }

std::vector<std::shared_ptr<t_team>> league_order() {
  std::vector<std::shared_ptr<t_team>> order;
  for (const auto& t : *league->teams) order.push_back(t);
  return order;
}

// What the result screen does with a result, standing in for it on the road
// to the end of a competition: the home side wins every fixture 2-1.
void apply_home_wins(t_league& l) {
  while (l.legs_played < l.legs) {
    const league_fixture f = current_fixture(l);
    f.home->won += 1;
    f.home->points += l.points_per_win;
    f.home->goals_for += 2;
    f.home->goals_against += 1;
    f.away->lost += 1;
    f.away->goals_for += 1;
    f.away->goals_against += 2;
    advance_schedule(l);
  }
}

std::string road_text(const std::vector<int>& menus) {
  std::string text;
  for (int m : menus) text += std::to_string(m) + " ";
  return text;
}

// The competition lives in memory for the whole run of a program; a test
// starts and leaves without one, as the program starts.
class LeagueRoad : public RoadTest {
 protected:
  void SetUp() override {
    league.reset();
    team_list.reset();
    RoadTest::SetUp();
  }
  void TearDown() override {
    RoadTest::TearDown();
    league.reset();
    team_list.reset();
  }
  // A road that runs out of frames reports where it stood.
  void drive(std::vector<road_step> steps, int flip_limit, std::function<void()> every_frame = nullptr) {
    try {
      run_road(std::move(steps), flip_limit, std::move(every_frame));
    } catch (const headless::FrameLimit&) {
      ADD_FAILURE() << "out of frames on menu " << menu->current << " after " << road_text(visited);
    }
  }
};

// The match of menu 0 and the result screen of menu 52 come from their own
// work; until both are in the program the road stops where the first of them
// is missing, and the test reports what it waits for.
TEST_F(LeagueRoad, DesignChooseTeamsPlayAFixtureAndContinue) {
  std::u16string home_name, away_name;
  int result_visits = 0;
  bool continued = false;
  auto after_the_presentation = [&] {
    if (!headless::script().empty()) return;
    if (menu->current == 52 && result_visits++ == 0) {
      shot("52_result", [] { click(button_named(dictionary->term_continue)); })();
    } else if (menu->current == 51 && result_visits > 0 && !continued) {
      continued = true;
      EXPECT_EQ(league->matches_played, 1) << "the played fixture counts once";
      for (int side = 0; side < 2; ++side) {
        const t_team& t = *team[std::size_t(side)];
        EXPECT_EQ(t.won + t.drawn + t.lost, 1) << "side " << side;
        if (stats[std::size_t(side)]) {
          EXPECT_EQ(t.goals_for, stats[std::size_t(side)]->goals) << "side " << side;
        }
      }
      EXPECT_EQ(current_fixture_entry(*league), 10) << "the hub offers the second fixture";
      shot("51_after_the_match", [] { headless::stop(); })();
    }
  };
  drive({{1, on(main_competition)},
         {6, shot("6_kinds", on(kinds_league))},
         {50, shot("50_design", on(design_teams))},
         {50, on(design_teams)},
         {50, on(design_legs)},
         {50, shot("50_designed", [] {
            EXPECT_EQ(league->team_count, 4);
            EXPECT_EQ(league->legs, 2);
            click(design_clubs);
          })},
         {10, [] {
            EXPECT_EQ(league->total_matches, 12);
            EXPECT_EQ(team_list_target, 4);
            click(europe);
          }},
         {11, on_named(u"England")},
         {12, on_named(u"DIVISION 1")},
         {20, on(5)},
         {20, on(6)},
         {20, on(7)},
         {20, on(8)},
         {20, shot("20_four_chosen", [] { click(btc); })},
         {51, shot("51_hub", [&] {
            EXPECT_FALSE(team_list);
            ASSERT_TRUE(league->teams);
            EXPECT_EQ(league->teams->count(), 4);
            EXPECT_EQ(btc, 48);
            EXPECT_EQ(selected(), hub_play(4) + 1) << "a computer fixture opens on its result";
            const league_fixture f = current_fixture(*league);
            home_name = f.home->name;
            away_name = f.away->name;
            click(hub_play(4));
          })},
         {40, shot("40_presentation", [&] {
            EXPECT_EQ(bt[1]->caption_text, dictionary->term_league_title);
            EXPECT_EQ(team[0]->name, home_name) << "the home side on side 0";
            EXPECT_EQ(team[1]->name, away_name);
            EXPECT_EQ(player[0][1], team[0]->players->first());
            click(presentation_play);
          })}},
        200000, after_the_presentation);

  // The pre-match step (30) shows no frame for computer teams, and the
  // match shows its frames under menu 0.
  const std::vector<int> road = {1, 6, 50, 10, 11, 12, 20, 51, 40, 0, 52, 51};
  ASSERT_GE(visited.size(), 9u);
  ASSERT_LE(visited.size(), road.size());
  EXPECT_EQ(visited, std::vector<int>(road.begin(), road.begin() + std::ptrdiff_t(visited.size())));
  if (!stopped && outcome.fatal == invalid_menu && menu->current == 0) {
    EXPECT_EQ(menu->previous, 40) << "Play on the presentation";
    GTEST_SKIP() << "waiting for the match: menu 0 has no match in this program yet";
  }
  if (!stopped && outcome.fatal == invalid_menu && menu->current == 52) {
    GTEST_SKIP() << "waiting for the result screen: menu 52 is not in this program yet";
  }
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(continued);
}

TEST_F(LeagueRoad, RunToTheEndRestartAndDiscard) {
  std::shared_ptr<t_league> running;
  std::vector<std::shared_ptr<t_team>> order;
  std::u16string first_home;
  drive({{1, on(main_competition)},
         {6, on(kinds_league)},
         {50, on(design_custom)},
         {20, on(5)},
         {20, on(6)},
         {20, [] { click(button_named(dictionary->term_view_selected_teams)); }},
         {25, [] { click(btc); }},
         {51, [&] {
            running = league;
            order = league_order();
            first_home = current_fixture(*league).home->name;
            apply_home_wins(*league);
            click(hub_back());
          }},
         {1, [] {
            ASSERT_EQ(btc, 7);
            EXPECT_EQ(bt[main_league]->caption_text, dictionary->term_continue_competition)
                << "not finished until the hub is entered again";
            EXPECT_EQ(league->finished, 0);
            click(main_league);
          }},
         {51, shot("51_finished", [] {
            EXPECT_EQ(league->finished, 1);
            EXPECT_EQ(btc, 8 + 9 * 2 + 2);
            EXPECT_EQ(selected(), btc) << "Back";
            click(hub_back());
          })},
         {1, [] {
            EXPECT_EQ(bt[main_league]->caption_text, dictionary->term_restart_competition);
            click(main_league);
          }},
         {51, [&] {
            EXPECT_EQ(league, running);
            EXPECT_EQ(league->matches_played + league->legs_played + league->finished, 0);
            EXPECT_EQ(league_order(), order) << "the same teams in the same order";
            for (const auto& t : *league->teams) EXPECT_EQ(t->won + t->lost + t->points + t->goals_for, 0);
            EXPECT_EQ(btc, 8 + 9 * 2 + 4) << "the first fixture again";
            EXPECT_EQ(current_fixture(*league).home->name, first_home);
            click(hub_back());
          }},
         {1, on(main_competition)},
         {58, shot("58_warning", on(warning_cancel))},
         {1, [&] {
            EXPECT_EQ(league, running) << "Cancel keeps the competition";
            EXPECT_EQ(btc, 7);
            click(main_competition);
          }},
         {58, on(warning_discard)},
         {6, [] {
            EXPECT_FALSE(league);
            click(kinds_back);
          }},
         {1, [] {
            EXPECT_EQ(btc, 6) << "no way back into a competition";
            click(main_competition);
          }},
         {6, quit()}},
        6000);
  EXPECT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 6, 50, 20, 25, 51, 1, 51, 1, 51, 1, 58, 1, 58, 6, 1, 6}));
}

// Every way back out of the design and the team choice leaves no
// competition: the main menu's competition button then opens the kinds of
// competition again, never the warning.
TEST_F(LeagueRoad, LeavingTheDesignOrTheTeamChoiceDropsTheCompetition) {
  auto no_competition_then = [](int button) {
    return [button] {
      EXPECT_FALSE(league);
      EXPECT_FALSE(team_list);
      EXPECT_EQ(btc, 6);
      click(button);
    };
  };
  drive({{1, on(main_competition)},
         {6, on(kinds_league)},
         {50, on(design_clubs)},
         {10, [] { click(btc); }},
         {1, no_competition_then(main_competition)},
         {6, on(kinds_league)},
         {50, on(design_nationals)},
         {15, [] { click(btc); }},
         {1, no_competition_then(main_competition)},
         {6, on(kinds_league)},
         {50, on(design_custom)},
         {20, [] { click(btc - 1); }},
         {1, no_competition_then(main_competition)},
         {6, on(kinds_league)},
         {50, on(design_back)},
         {1, [] {
            EXPECT_FALSE(league);
            EXPECT_EQ(btc, 6);
            quit()();
          }}},
        6000);
  EXPECT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(visited, (std::vector<int>{1, 6, 50, 10, 1, 6, 50, 15, 1, 6, 50, 20, 1, 6, 50, 1}));
}

}  // namespace
