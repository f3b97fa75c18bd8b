// The fixture schedule: where each team count's leg starts in the fixtures
// table, which entries the next fixture reads, home and away swapped in
// every second leg, the leg counter and the end of the competition.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/calendars.h"
#include "menus/league.h"
#include "menus/league_fixtures.h"
#include "platform/core/errors.h"
#include "platform/core/list.h"

namespace {

// A league of n teams named "0", "1", ... in list order, with a fixtures
// table whose entry i holds i mod n, so every lookup shows the entry it
// read.
class Schedule : public ::testing::Test {
 protected:
  // Fills the whole table, not just the block for n, so an entry read from a wrong place still
  // names a team and shows up as a wrong position. All teams begin under the computer, which
  // leaves a test to choose who is human.
  void make(int n, int legs) {
    competition = new_designed_league();
    competition->team_count = n;
    competition->legs = legs;
    competition->teams = CreateList<t_team>();
    for (int i = 0; i < n; ++i) {
      auto t = std::make_shared<t_team>();
      t->name = std::u16string(1, char16_t(u'A' + i));
      t->control = control_computer;
      competition->teams->add_last(t);
    }
    for (int i = 0; i < calendar_size; ++i) calendar[std::size_t(i)] = i % n;
  }
  int position(const std::shared_ptr<t_team>& t) const { return competition->teams->index_of(t); }
  // The table is global, so it is zeroed to keep one test's entries out of the next.
  void TearDown() override { calendar = {}; }

  std::shared_ptr<t_league> competition;
};

// The listed rows pin the values by hand, and the loop then checks all sizes from 2 to 24 against
// a running sum.
TEST(FixtureBlocks, BaseIsTheSumOfTheBlocksBefore) {
  struct row {
    int n, base;
  };
  for (const row r : {row{2, 0}, row{3, 2}, row{4, 8}, row{5, 20}, row{6, 40}, row{10, 240}, row{16, 1120},
                      row{20, 2280}, row{24, 4048}}) {
    EXPECT_EQ(fixture_block_base(r.n), r.base) << r.n;
  }
  int sum = 0;
  for (int n = 2; n <= 24; ++n) {
    EXPECT_EQ(fixture_block_base(n), sum) << n;
    // A leg of n teams has n(n-1)/2 fixtures of two entries each, so four teams take 12 entries
    // after the 2 + 6 of the smaller sizes, from entry 8.
    sum += n * (n - 1);
  }
  EXPECT_EQ(sum, calendar_size) << "the blocks fill the table exactly";
}

TEST_F(Schedule, FourTeamsTwoLegsWalkTheBlockTwiceSwappingHomeAndAway) {
  make(4, 2);
  for (int result = 1; result <= 12; ++result) {
    SCOPED_TRACE(result);
    // Six fixtures a leg read the pairs at 8, 10, up to 18, and result 7 is back at 8.
    const int entry = 8 + 2 * ((result - 1) % 6);
    EXPECT_EQ(current_fixture_entry(*competition), entry);
    const league_fixture f = current_fixture(*competition);
    const bool second_leg = result > 6;
    EXPECT_EQ(position(f.home), (second_leg ? entry + 1 : entry) % 4);
    EXPECT_EQ(position(f.away), (second_leg ? entry : entry + 1) % 4);
    advance_schedule(*competition);
    EXPECT_EQ(competition->matches_played, result);
    // The counter steps with the last result of a leg: it turns 1 at result 6 and 2 at result 12.
    EXPECT_EQ(competition->legs_played, result < 6 ? 0 : result < 12 ? 1 : 2);
    EXPECT_EQ(competition->finished, 0) << "only the hub ends a competition";
    // Asking for the end after each earlier result must change nothing; the twelfth is left to the
    // call after the loop.
    if (result < 12) {
      finish_league_if_complete(*competition);
      EXPECT_EQ(competition->finished, 0);
    }
  }
  finish_league_if_complete(*competition);
  EXPECT_EQ(competition->finished, 1);
}

TEST_F(Schedule, TwoTeamsThreeLegsAlternateTheHomeSide) {
  make(2, 3);
  // With two teams a leg is one fixture on entries 0 and 1. Turning them round makes team 1 the
  // first home side, and the third leg must match the first again.
  calendar[0] = 1;
  calendar[1] = 0;
  std::vector<int> home;
  for (int leg = 0; leg < 3; ++leg) {
    EXPECT_EQ(current_fixture_entry(*competition), 0);
    home.push_back(position(current_fixture(*competition).home));
    advance_schedule(*competition);
    EXPECT_EQ(competition->legs_played, leg + 1);
  }
  EXPECT_EQ(home, (std::vector<int>{1, 0, 1}));
  finish_league_if_complete(*competition);
  EXPECT_EQ(competition->finished, 1);
}

TEST_F(Schedule, OneLegNeverSwaps) {
  make(5, 1);
  for (int m = 0; m < 10; ++m) {
    const league_fixture f = current_fixture(*competition);
    const int entry = current_fixture_entry(*competition);
    // Ten fixtures make up the single leg of five teams, and the home side is the first entry of
    // the pair throughout.
    EXPECT_EQ(position(f.home), entry % 5);
    advance_schedule(*competition);
  }
  EXPECT_EQ(competition->legs_played, 1);
}

TEST_F(Schedule, TwentyFourTeamsEndEveryLegOnTheLastTwoEntries) {
  make(24, 3);
  // A leg has 24 * 23 / 2 = 276 fixtures, so 275 played leaves its last one: 4048 + 2 * 275 =
  // 4598. The second leg ends likewise at 551.
  competition->matches_played = 275;
  EXPECT_EQ(current_fixture_entry(*competition), 4598);
  advance_schedule(*competition);
  EXPECT_EQ(competition->legs_played, 1);
  EXPECT_EQ(current_fixture_entry(*competition), 4048) << "the next leg starts the block again";
  competition->matches_played = 551;
  EXPECT_EQ(current_fixture_entry(*competition), 4598);
  const league_fixture f = current_fixture(*competition);
  EXPECT_EQ(position(f.home), 4599 % 24) << "swapped in the second leg";
  EXPECT_EQ(position(f.away), 4598 % 24);
}

TEST_F(Schedule, LegsStepOnlyAtMultiplesOfTheFixturesPerLeg) {
  make(6, 4);
  for (int m = 1; m <= 60; ++m) {
    advance_schedule(*competition);
    // Six teams play 15 fixtures a leg; the whole-number division keeps 14 at 0 and turns 15 into
    // 1.
    EXPECT_EQ(competition->legs_played, m / 15) << m;
  }
}

TEST_F(Schedule, HumanFixtureNeedsAPlayerOrCoach) {
  make(2, 1);
  league_fixture f = current_fixture(*competition);
  EXPECT_FALSE(is_human_fixture(f));
  // The fixture points at the league's own teams. Away is put back to the computer before home
  // changes, so each side is shown to be enough alone.
  f.away->control = control_player_coach;
  EXPECT_TRUE(is_human_fixture(f));
  f.away->control = control_computer;
  f.home->control = control_coach;
  EXPECT_TRUE(is_human_fixture(f));
}

TEST_F(Schedule, AnEntryNamingNoTeamStopsTheProgram) {
  make(3, 1);
  // The block for three teams starts at entry 2, so entry 3 is the away side of the first fixture.
  // Position 2 is the last valid one and 3 is just past the list.
  calendar[3] = 2;
  EXPECT_NO_THROW(current_fixture(*competition)) << "the last team of three";
  calendar[3] = 3;
  // Caught by hand so that the message can be checked as well as the type.
  try {
    current_fixture(*competition);
    ADD_FAILURE() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_NE(std::string(e.what()).find("names no team"), std::string::npos) << e.what();
  }
}

}  // namespace
