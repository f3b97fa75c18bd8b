// The competition record: the values a design starts from and the size of a
// competition.
#include <gtest/gtest.h>

#include "core/data_file_fixtures.h"
#include "core/team_file.h"
#include "core/team_list.h"
#include "menus/league.h"
#include "platform/core/list.h"

namespace {

// A competition made by new_designed_league has no team list and no selected team yet, so whoever
// uses it must create the list first, as the fixture below does.
TEST(League, DesignedRecordStartsFromTheDesignValues) {
  const auto l = new_designed_league();
  EXPECT_EQ(l->season_mode, 1);
  EXPECT_EQ(l->start_month, 7);
  EXPECT_EQ(l->end_month, 4);
  EXPECT_EQ(l->pitch_type, 9);
  EXPECT_EQ(l->time, 0);
  EXPECT_EQ(l->team_count, 2);
  EXPECT_EQ(l->legs, 1);
  EXPECT_EQ(l->points_per_win, 3);
  EXPECT_EQ(l->substitutions, 3);
  EXPECT_EQ(l->bench_size, 5);
  EXPECT_EQ(l->matches_played + l->legs_played + l->finished + l->skip_human + l->total_matches, 0);
  EXPECT_FALSE(l->teams);
  EXPECT_FALSE(l->selected_team);
}

TEST(League, TotalMatches) {
  // Each pair of teams meets once per leg, so the total is n * (n - 1) / 2 * legs. For 24 teams
  // and 10 legs that is 276 * 10 = 2760, and an odd count works the same way: 5 teams give 10
  // pairs, times 3 legs is 30.
  EXPECT_EQ(league_total_matches(2, 1), 1);
  EXPECT_EQ(league_total_matches(24, 10), 2760);
  EXPECT_EQ(league_total_matches(5, 3), 30);
  EXPECT_EQ(league_total_matches(4, 2), 12);
}

// A finished competition of two teams read from a team file of this test.
class LeagueRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    data_test::fill_hair_cut();
    data_test::TeamBlock first;
    first.number = 1;
    first.name = "Alpha";
    data_test::TeamBlock second;
    second.number = 2;
    second.name = "Beta";
    // The tst in this file name is what each record's file field holds below, and load_team finds
    // the team by that and its number, so the file must be written before the loop.
    data_test::put_file("data/team_tst.zvt", data_test::team_block(first) + data_test::team_block(second));
    data_test::put_file("images/flags/small/ita.png", "");  // a team is played only with its flag there
    competition = new_designed_league();
    competition->teams = CreateList<t_team>();
    // Team 2 goes in first so that list order differs from file order; a restart that rebuilt the
    // list by number would then show up.
    for (int n : {2, 1}) {
      auto t = std::make_shared<t_team>();
      t->file = u"tst";
      t->number = n;
      load_team(*t);
      competition->teams->add_last(t);
    }
  }
  data_test::ScratchFolder folder;
  std::shared_ptr<t_league> competition;
};

TEST_F(LeagueRestart, ClearsProgressTablesAndGoalsAndKeepsDesignAndOrder) {
  t_league& l = *competition;
  l.team_count = 2;
  l.legs = 2;
  l.total_matches = 2;
  l.matches_played = 2;
  l.legs_played = 2;
  l.finished = 1;
  l.skip_human = 1;
  l.month = 3;
  // Holding the pointers from before the restart lets the checks below tell a record reset in
  // place from a new one with equal values.
  const auto first = l.teams->value_at(0);
  const auto second = l.teams->value_at(1);
  l.selected_team = second;
  first->control = control_coach;
  first->device = 2;
  first->won = 2;
  first->points = 6;
  first->goals_for = 5;
  second->lost = 2;
  second->goals_against = 5;
  first->name = u"Renamed";
  first->players->first()->goals = 3;

  restart_league(l);

  EXPECT_EQ(l.matches_played + l.legs_played + l.finished + l.skip_human, 0);
  // Still right for the kept design: one pair over two legs is 2 matches.
  EXPECT_EQ(l.total_matches, 2);
  EXPECT_EQ(l.legs, 2);
  EXPECT_EQ(l.month, 3);
  EXPECT_EQ(l.selected_team, second);
  ASSERT_EQ(l.teams->count(), 2);
  EXPECT_EQ(l.teams->value_at(0), first) << "same records in the same order";
  EXPECT_EQ(first->number, 2);
  EXPECT_EQ(first->name, u"Beta") << "read again from its team file";
  for (const auto& t : *l.teams) {
    EXPECT_EQ(t->won + t->drawn + t->lost + t->goals_for + t->goals_against + t->points, 0);
    for (const auto& pl : *t->players) EXPECT_EQ(pl->goals, 0);
  }
  EXPECT_EQ(first->control, control_coach) << "who runs a team stays";
  EXPECT_EQ(first->device, 2);
}

}  // namespace
