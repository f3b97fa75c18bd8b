// The competition statistics menu and the top scorers: the menu's buttons
// and where each leads with either fire; the scorer list's order, its groups,
// its centring, where it stops, and its way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "competition_fixture.h"
#include "core/globals.h"
#include "menus/menu_top_scorers.h"
#include "menus/menu_view_statistics.h"
#include "platform/gfx/keycodes.h"
#include "road/road_frames.h"

namespace competition_test {
namespace {

constexpr int fire1 = vk::comma;
constexpr int fire2 = vk::period;

// The folder lies beside the game directory, not inside it. create_directories does nothing when
// it already exists, so the tests can call this in whatever order they run.
void screenshot_to(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZS_GAME_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  headless::save_framebuffer((folder / name).string());
}

using Statistics = CompetitionFixture;

TEST_F(Statistics, FourWaysOnAndTheTitle) {
  make_league(4, 1);
  run({[] {
    ASSERT_EQ(btc, 5);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(bt[1]->caption_text, dictionary->term_statistics_title);
    EXPECT_EQ(bt[1]->active, 0);
    EXPECT_EQ(bt[2]->caption_text, dictionary->term_top_scorers);
    EXPECT_EQ(bt[3]->caption_text, dictionary->term_competition_info);
    EXPECT_EQ(bt[4]->caption_text, dictionary->term_squads);
    EXPECT_EQ(bt[4]->y, 500);
    EXPECT_EQ(bt[5]->x, 422);
    EXPECT_EQ(bt[5]->main_color, 0xC84200);
    screenshot_to("statistics.png");
  }}, menu_view_statistics);
}

TEST_F(Statistics, EachButtonLeadsOnWithEitherFire) {
  struct way {
    int button, key, destination;
  };
  // Button 2 is tried with both fires and the others with one each, so each fire is seen on more
  // than one button.
  for (const way w : {way{2, fire1, 54}, way{3, fire2, 55}, way{4, fire1, 56}, way{5, fire2, 51}, way{2, fire2, 54}}) {
    SCOPED_TRACE(w.button);
    make_league(4, 1);
    // The round before left its destination in menu->current, so the screen's own number is put
    // back first.
    menu->current = 53;
    menu->previous = 52;  // opened from the result screen: Back still goes to the hub
    std::vector<std::function<void()>> steps;
    select(steps, w.button);
    steps.push_back(keys({w.key}));
    run(steps, menu_view_statistics);
    ASSERT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, w.destination);
  }
}

// With the setting at 8 and the level at 2, a screen that took the level from the setting, or
// faded towards it, would show within six passes.
TEST_F(Statistics, LeavesTheMusicLevelWhereItStands) {
  make_league(4, 1);
  settings->music_volume = 8;
  music_volume = 2;
  run(std::vector<std::function<void()>>(6, wait()), menu_view_statistics);
  EXPECT_FLOAT_EQ(music_volume, 2);
}

using TopScorers = CompetitionFixture;

// The player at squad position k of the league's team t (both from 0).
t_player& league_player(int t, int k) { return *league->teams->value_at(t)->players->value_at(k); }

// The list as the buttons between the title and Back tell it: a header
// "<goals>:" and then "<name>|<team caption>" per scorer.
std::vector<std::u16string> listed() {
  // A header takes one button and is known by its colour; a scorer takes two, name and club, so
  // the index moves on by 1 or 2. With one scorer btc is 5: header at 2, name at 3, club at 4, and
  // the loop ends at Back. With no scorers btc is 2 and the result is empty.
  std::vector<std::u16string> lines;
  for (int i = 2; i < btc;) {
    const t_button& b = *bt[std::size_t(i)];
    if (b.main_color == 0x00825F) {
      lines.push_back(b.caption_text + u":");
      ++i;
    } else {
      lines.push_back(b.caption_text + u"|" + bt[std::size_t(i + 1)]->caption_text);
      i += 2;
    }
  }
  return lines;
}

// With nobody listed, Back is button 2 and already selected, so the fire needs no move before it.
// It leads to menu->previous.
TEST_F(TopScorers, BeforeAnyGoalOnlyTheTitleAndBack) {
  make_league(4, 1);
  menu->current = 54;
  menu->previous = 53;
  std::vector<std::function<void()>> steps{[] {
    ASSERT_EQ(btc, 2);
    EXPECT_EQ(bt[1]->caption_text, dictionary->term_top_scorers);
    EXPECT_EQ(bt[2]->caption_text, dictionary->term_back);
    EXPECT_EQ(selected(), 2);
  }};
  steps.push_back(keys({fire2}));
  run(steps, menu_top_scorers);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 53) << "back to the screen before";
}

TEST_F(TopScorers, OneScorerOfThreeGoalsStandsInTheMiddle) {
  make_league(4, 1);
  league_player(2, 5).goals = 3;
  league_player(2, 5).surname = u"Striker";
  run({[] {
    ASSERT_EQ(btc, 5);
    const t_button &header = *bt[2], &name = *bt[3], &club = *bt[4];
    EXPECT_EQ(header.caption_text, u"3");
    EXPECT_EQ(header.y, 386);
    EXPECT_EQ(header.x, 392);
    EXPECT_EQ(header.width, 240);
    EXPECT_EQ(header.height, 22);
    EXPECT_EQ(header.font, font_small);
    EXPECT_EQ(name.caption_text, u"Striker");
    EXPECT_EQ(name.y, 408);
    EXPECT_EQ(name.light_color, 0) << "a face without bevel";
    EXPECT_EQ(club.caption_text, u" (Team 3)");
    EXPECT_EQ(club.x, 642);
    EXPECT_EQ(club.y, 408);
    EXPECT_EQ(club.align, align_left);
    EXPECT_EQ(bt[5]->y, 700) << "Back does not move";
    screenshot_to("top_scorers_one.png");
  }}, menu_top_scorers);
}

TEST_F(TopScorers, MostGoalsFirstThenByNameInGroupsAndTiesInLeagueOrder) {
  make_league(3, 1);
  league_player(0, 1).goals = 2;
  league_player(0, 1).surname = u"Moss";
  league_player(1, 0).goals = 5;
  league_player(1, 0).surname = u"Zed";
  league_player(1, 2).goals = 2;
  league_player(1, 2).surname = u"";  // listed and sorted by his name, "Team 2 3"
  league_player(2, 3).goals = 2;
  league_player(2, 3).surname = u"Moss";  // alike: after the one of an earlier team
  league_player(0, 4).goals = 2;
  league_player(0, 4).surname = u"Adams";
  run({[] {
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"5:", u"Zed| (Team 2)", u"2:", u"Adams| (Team 1)",
                                                     u"Moss| (Team 1)", u"Moss| (Team 3)", u"Team 2 3| (Team 2)"}));
    // Lines 2, 3, then 5 to 9: the list's middle at 408.
    EXPECT_EQ(bt[2]->y, 44 + 375 - 11 * 9);
    EXPECT_EQ(bt[btc - 1]->y, 22 * 9 + 375 - 11 * 9);
  }}, menu_top_scorers);
}

TEST_F(TopScorers, TheListStopsAfterTheRowThatPassesLine24) {
  struct limit_case {
    const char* what;
    int first_group;   // scorers with 5 goals
    int second_group;  // scorers with 4 goals
    int rows_listed;
    int last_line;
  };
  for (const limit_case c : {limit_case{"one group of 30: rows on lines 3 to 25", 30, 0, 23, 25},
                             limit_case{"a group after line 23: its header on 25, one row on 26", 21, 5, 22, 26},
                             limit_case{"everyone fits, the last row on line 25", 20, 1, 21, 25}}) {
    SCOPED_TRACE(c.what);
    make_league(2, 1);
    // The scorers are spread 16 to a team, so player 29 is the second team's position 13.
    for (int k = 0; k < c.first_group + c.second_group; ++k) {
      league_player(k / 16, k % 16).goals = k < c.first_group ? 5 : 4;
    }
    run({[&] {
      int rows = 0;
      for (const std::u16string& line : listed()) rows += line.back() == u':' ? 0 : 1;
      EXPECT_EQ(rows, c.rows_listed);
      // For a last line of 25 the shift is 100, which puts the first header at 144 and the last
      // row at 650.
      const int shift = 375 - 11 * c.last_line;
      EXPECT_EQ(bt[std::size_t(btc - 1)]->y, 22 * c.last_line + shift);
      EXPECT_EQ(bt[2]->y, 44 + shift);
    }}, menu_top_scorers);
  }
}

}  // namespace
}  // namespace competition_test
