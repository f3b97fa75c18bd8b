// The result screen and what a result does: the weights of the scorer draw
// and the draw itself, a simulated or a played score in both records, the
// table order after it, the schedule moved on once, and the ways on.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "competition_fixture.h"
#include "core/globals.h"
#include "core/match_globals.h"
#include "core/strength.h"
#include "menus/fixture_result.h"
#include "menus/league_fixtures.h"
#include "menus/menu_view_result.h"
#include "menus/standings_table.h"
#include "platform/core/random.h"
#include "platform/gfx/keycodes.h"
#include "road/road_frames.h"

namespace competition_test {
namespace {

constexpr int fire1 = vk::comma;
constexpr int fire2 = vk::period;
// This and the next constant are values for menu->previous, which decides where the score comes
// from: 51 has it simulated, 52 has it read from the stats of the match. 52 is also the number of
// the result screen itself.
constexpr int from_the_hub = 51;
constexpr int after_a_match = 52;

void screenshot_to(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ZS_GAME_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  headless::save_framebuffer((folder / name).string());
}

class Result : public CompetitionFixture {
 protected:
  void SetUp() override {
    CompetitionFixture::SetUp();
    for (int r = 0; r < strength_rows; ++r) prob[std::size_t(r)] = goal_odds_table[std::size_t(r)];
    // The stats and the scorer list are globals that outlive a test. They are emptied before and
    // after each one, so a played score cannot leak into a simulated result or into another
    // fixture.
    stats = {};
    scorer_list.reset();
  }
  void TearDown() override {
    stats = {};
    scorer_list.reset();
    CompetitionFixture::TearDown();
  }
  // Runs the result screen as entered from that menu, for a few passes.
  void enter_from(int previous, std::vector<std::function<void()>> steps = {wait()}) {
    // Both numbers are set on every call, because an earlier run may have left the screen and
    // changed them.
    menu->current = 52;
    menu->previous = previous;
    run(steps, menu_view_result);
  }
  // One entry for each player in squad order, so a single comparison covers the whole squad, bench
  // included.
  static std::vector<int> all_goals(const t_team& t) {
    std::vector<int> goals;
    for (const auto& member : *t.players) goals.push_back(member->goals);
    return goals;
  }
};

// Eleven defenders whose defence is far above any attack: every goal count
// drawn against them is 0.
void make_wall(t_team& t) {
  for (const auto& member : *t.players) {
    member->role = 1;
    member->tackling = member->heading = member->passing = member->speed = member->ball_control = 7;
    member->shooting = member->finishing = 7;
  }
}

TEST(ScorerWeight, SkillLevelsWithoutStarsAndTheRoleBonus) {
  struct weight_case {
    int heading, shooting, finishing, role, weight;
  };
  // Each skill counts by its remainder after division by 8, so 13 weighs 5 and 9 weighs 1. The
  // role adds 30 for 7, 10 for 4 and 5, 5 for 6, and nothing for 1 or 3. The second case is 7 + 1
  // + 1 + 30 = 39.
  for (const weight_case c : {weight_case{0, 13, 0, 0, 5}, weight_case{15, 1, 9, 7, 39}, weight_case{0, 0, 0, 4, 10},
                              weight_case{0, 0, 0, 5, 10}, weight_case{0, 0, 0, 6, 5}, weight_case{2, 3, 4, 3, 9},
                              weight_case{0, 0, 0, 1, 0}}) {
    t_player p;
    p.heading = c.heading;
    p.shooting = c.shooting;
    p.finishing = c.finishing;
    p.role = c.role;
    EXPECT_EQ(scorer_weight(p), c.weight) << c.heading << " " << c.shooting << " " << c.finishing << " " << c.role;
  }
}

// Weights 5, 10, 15 down the squad: the draw r of 1..30 falls to the first
// player for 26..30, the second for 16..25, the third for 1..15.
TEST(ScorerDraw, EachDrawFallsToThePlayerWhoseShareItHits) {
  auto t = make_league_team(u"Three", control_computer, 3);
  // Read the three arrays by column: 5 + 0 + 0 = 5, 7 + 3 + 0 = 10 and 7 + 7 + 1 = 15, 30
  // together. No value exceeds 7, so none is reduced.
  const std::array<int, 3> shooting = {5, 7, 7};
  const std::array<int, 3> heading = {0, 3, 7};
  const std::array<int, 3> finishing = {0, 0, 1};
  for (int k = 0; k < 3; ++k) {
    const auto p = t->players->value_at(k);
    p->shooting = shooting[std::size_t(k)];
    p->heading = heading[std::size_t(k)];
    p->finishing = finishing[std::size_t(k)];
  }
  std::map<int, int> seen;
  for (int seed = 0; seed < 400; ++seed) {
    // The seed is set once to learn the number and again so that the credit draws the same one.
    // This holds only while the credit's first random call is a draw from 1 to the total weight.
    SeedRnd(seed);
    const int r = Rand(1, 30);
    ++seen[r];
    // The same squad serves all 400 seeds, so the goal of the round before has to be cleared.
    for (const auto& p : *t->players) p->goals = 0;
    SeedRnd(seed);
    credit_drawn_scorers(*t, 1);
    const int expected = r >= 26 ? 0 : r >= 16 ? 1 : 2;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t->players->value_at(k)->goals, k == expected ? 1 : 0) << "r " << r;
  }
  // Without this the test could pass without having met the numbers where one player's share ends
  // and the next begins.
  for (int edge : {1, 15, 16, 25, 26, 30}) EXPECT_GT(seen[edge], 0) << "no draw of " << edge;
}

TEST(ScorerDraw, OnlyTheFirstElevenScoreAndAWeightlessElevenCreditsNobody) {
  auto t = make_league_team(u"Long", control_computer, 16);
  // Index 11 is the twelfth player. His weight of 30 against the 1 of the eleventh would take
  // nearly all of the 20 goals if the bench were counted.
  t->players->value_at(11)->role = 7;  // the best scorer of all, on the bench
  t->players->value_at(10)->shooting = 1;
  SeedRnd(7);
  credit_drawn_scorers(*t, 20);
  EXPECT_EQ(t->players->value_at(10)->goals, 20) << "the only weight in the first eleven";
  EXPECT_EQ(t->players->value_at(11)->goals, 0);

  t->players->value_at(10)->shooting = 0;
  // The goals are not cleared before this call, so the 20 must stay exactly as it was. A total
  // weight of zero leaves no range to draw from, and the three goals go to nobody.
  credit_drawn_scorers(*t, 3);
  EXPECT_EQ(t->players->value_at(10)->goals, 20) << "an eleven that weighs nothing credits nobody";
  EXPECT_EQ(t->players->value_at(11)->goals, 0);

  auto short_squad = make_league_team(u"Short", control_computer, 4);
  // The last of four players is given the only weight, so both goals must reach the end of a squad
  // that is shorter than eleven.
  short_squad->players->value_at(3)->role = 6;
  credit_drawn_scorers(*short_squad, 2);
  EXPECT_EQ(short_squad->players->value_at(3)->goals, 2) << "a squad under eleven draws among all";
}

TEST(ScorerDraw, SharesFollowTheWeights) {
  auto t = make_league_team(u"Pair", control_computer, 11);
  t->players->value_at(0)->role = 4;  // 10
  t->players->value_at(1)->role = 7;  // 30
  SeedRnd(3);
  // 10 of a total weight of 40 gives an expected 1000 of 4000 goals. The standard deviation is
  // about 27, so the margin of 90 is wide, and the fixed seed makes the outcome repeatable.
  credit_drawn_scorers(*t, 4000);
  EXPECT_NEAR(t->players->value_at(0)->goals, 1000, 90);
  EXPECT_EQ(t->players->value_at(0)->goals + t->players->value_at(1)->goals, 4000);
}

TEST_F(Result, ASimulatedGoallessDrawIsAPointEachAndNoScorer) {
  t_league& l = make_league(4, 1);
  // Taken before the screen runs. The result moves the schedule on, and asking afterwards would
  // give the next fixture.
  const league_fixture f = current_fixture(l);
  make_wall(*f.home);
  make_wall(*f.away);
  enter_from(from_the_hub);
  for (const auto& t : {f.home, f.away}) {
    EXPECT_EQ(t->drawn, 1);
    EXPECT_EQ(t->won + t->lost, 0);
    EXPECT_EQ(t->points, 1);
    EXPECT_EQ(t->goals_for + t->goals_against, 0);
    // Squads have sixteen players, and none of them may have a goal.
    EXPECT_EQ(all_goals(*t), std::vector<int>(16, 0));
  }
  EXPECT_FALSE(scorer_list) << "a simulated result keeps no scorer list";
  EXPECT_EQ(l.matches_played, 1);
}

TEST_F(Result, ASimulatedScoreDrawsHomeThenAwayAndCreditsEachGoal) {
  t_league& l = make_league(4, 1);
  const league_fixture f = current_fixture(l);
  // Role 7 gives this player weight 30 while the rest of the eleven weigh nothing, so every goal
  // of his team must land on him and the player's total can be compared with the score.
  for (const auto& t : {f.home, f.away}) t->players->value_at(9)->role = 7;
  // The same two draws as the screen makes, in its order.
  SeedRnd(11);
  // The home score has to be drawn first, since both draws take from one random sequence. The
  // scorers may only be drawn after both scores, or the away score would differ from the one
  // worked out here.
  const int home_goals = generate_score(*f.home, *f.away);
  const int away_goals = generate_score(*f.away, *f.home);
  ASSERT_NE(home_goals, away_goals) << "a seed with a winner";
  SeedRnd(11);
  enter_from(from_the_hub);
  EXPECT_EQ(f.home->goals_for, home_goals);
  EXPECT_EQ(f.home->goals_against, away_goals);
  EXPECT_EQ(f.away->goals_for, away_goals);
  const auto& winner = home_goals > away_goals ? f.home : f.away;
  const auto& loser = home_goals > away_goals ? f.away : f.home;
  EXPECT_EQ(winner->won, 1);
  EXPECT_EQ(winner->points, 3);
  EXPECT_EQ(loser->lost, 1);
  EXPECT_EQ(loser->points, 0);
  EXPECT_EQ(f.home->players->value_at(9)->goals, home_goals) << "the one player of weight";
  EXPECT_EQ(f.away->players->value_at(9)->goals, away_goals);
}

TEST_F(Result, APlayedResultReadsTheHomeScoreFromSideZeroAndCreditsNobody) {
  // A win for two points and one for three, each with a new league, so the points must come from
  // the league's setting and not from a fixed number.
  for (const int per_win : {2, 3}) {
    SCOPED_TRACE(per_win);
    t_league& l = make_league(4, 1);
    l.points_per_win = per_win;
    const league_fixture f = current_fixture(l);
    // Side 0 is the home team here, so stats[0] holds the home goals. A mix-up of the sides would
    // turn the 1-3 into a home win.
    team[0] = f.home;
    team[1] = f.away;
    for (int side = 0; side < 2; ++side) stats[std::size_t(side)] = std::make_shared<t_stats>();
    stats[0]->goals = 1;
    stats[1]->goals = 3;
    // What the match credited and recorded on its way.
    f.away->players->value_at(8)->goals = 2;
    f.home->players->value_at(4)->goals = 1;
    scorer_list = CreateList<t_scorer>();
    // One entry for each of the 1 + 3 goals. The list must still have four after the screen has
    // run.
    for (int k = 0; k < 4; ++k) scorer_list->add_last(std::make_shared<t_scorer>());
    // Placed as a lure: with the heaviest role in the away team he would be likely to receive
    // goals if the screen drew scorers for a played match.
    f.away->players->value_at(9)->role = 7;
    enter_from(after_a_match);
    EXPECT_EQ(f.home->goals_for, 1);
    EXPECT_EQ(f.home->goals_against, 3);
    EXPECT_EQ(f.home->lost, 1);
    EXPECT_EQ(f.away->goals_for, 3);
    EXPECT_EQ(f.away->won, 1);
    EXPECT_EQ(f.away->points, per_win);
    EXPECT_EQ(f.away->players->value_at(8)->goals, 2) << "the match's scorers stay as credited";
    EXPECT_EQ(f.away->players->value_at(9)->goals, 0) << "no scorer is drawn";
    EXPECT_EQ(f.home->players->value_at(4)->goals, 1);
    EXPECT_EQ(scorer_list->count(), 4);
    EXPECT_EQ(l.matches_played, 1);
  }
}

// Rows of the table on the screen: the team names in order.
std::vector<std::u16string> table_names(int n) {
  std::vector<std::u16string> names;
  // A table row takes nine buttons and the name is the first of them at 10, so the name in row 2
  // is button 28.
  for (int i = 0; i < n; ++i) names.push_back(bt[std::size_t(10 + 9 * i)]->caption_text);
  return names;
}

TEST_F(Result, TheTableOrdersByPointsGoalDifferenceGoalsNameThenListOrder) {
  t_league& l = make_league(6, 1);
  // points, goals for, goals against, name; the fixture's teams draw 0-0.
  struct record {
    int points, goals_for, goals_against;
    std::u16string name;
  };
  const std::array<record, 6> records = {{
      {4, 5, 5, u"Equal"},  // the first of two alike in every key
      {4, 9, 8, u"Aa"},     // goal difference +1, fewer goals than the next
      {4, 10, 9, u"Zz"},    // +1 with more goals
      {4, 5, 5, u"Equal"},  // the second alike
      {5, 0, 9, u"Top"},    // most points whatever the goals
      {4, 6, 4, u"Bb"},     // +2
  }};
  for (std::size_t i = 0; i < records.size(); ++i) {
    t_team& t = *l.teams->value_at(int(i));
    t.points = records[i].points;
    t.goals_for = records[i].goals_for;
    t.goals_against = records[i].goals_against;
    t.name = records[i].name;
  }
  const league_fixture f = current_fixture(l);
  // Two walls make the fixture end 0-0, so playing it changes no goal figures and only the points
  // need correcting.
  make_wall(*f.home);
  make_wall(*f.away);
  // The goalless draw of the fixture adds a point to each of its teams.
  f.home->points -= 1;
  f.away->points -= 1;
  // The two alike told apart by who runs them.
  l.teams->value_at(0)->control = control_coach;
  // Kept from before the run, so the last check can show that sorting the table did not reorder
  // the league's own list.
  const auto first_equal = l.teams->value_at(0);
  enter_from(from_the_hub);
  // By name alone Aa would stand above Zz. Zz comes first because goals scored are compared before
  // names.
  EXPECT_EQ(table_names(6), (std::vector<std::u16string>{u"Top", u"Bb", u"Zz", u"Aa", u"Equal", u"Equal"}));
  // Row 4 of the table starts at button 46 and row 5 at 55. Both names read the same, so the
  // colour for a coach's team is what tells the two rows apart.
  EXPECT_EQ(bt[10 + 9 * 4]->main_color, 0x009BDC) << "of two alike, the first in the league's list";
  EXPECT_EQ(bt[10 + 9 * 5]->main_color, 0x981E1E);
  EXPECT_EQ(l.teams->value_at(0), first_equal) << "the league's own order stays";
}

TEST_F(Result, ButtonsAfterTheTableAndWhereTheyLead) {
  struct way {
    int button;  // after the table
    int key;
    int destination;
  };
  // Continue is tried with both fire buttons. Each way needs a new league, because entering the
  // screen applies a result.
  for (const way w : {way{1, fire1, 51}, way{2, fire2, 53}, way{3, fire1, 1}, way{1, fire2, 51}}) {
    SCOPED_TRACE(w.button * 100 + w.destination);
    t_league& l = make_league(4, 1);
    l.skip_human = 1;
    // The index of the last button of a four-team table. The screen's own buttons are counted from
    // here, so the checks hold whatever the table's size.
    const int table_end = standings_buttons(4);
    std::vector<std::function<void()>> steps{[&] {
      ASSERT_EQ(btc, table_end + 3);
      EXPECT_EQ(selected(), table_end + 1);
      EXPECT_EQ(bt[std::size_t(table_end + 1)]->caption_text, dictionary->term_continue);
      EXPECT_EQ(bt[std::size_t(table_end + 1)]->width, 460);
      EXPECT_EQ(bt[std::size_t(table_end + 2)]->caption_text, dictionary->term_statistics);
      EXPECT_EQ(bt[std::size_t(table_end + 3)]->x, 762);
      EXPECT_EQ(bt[std::size_t(table_end + 3)]->main_color, 0xC84200);
    }};
    select(steps, table_end + w.button);
    steps.push_back(keys({w.key}));
    // Further passes after the press, so that a result applied again on a later pass would show in
    // the match count.
    for (int k = 0; k < 3; ++k) steps.push_back(wait());
    enter_from(from_the_hub, steps);
    ASSERT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, w.destination);
    EXPECT_EQ(l.matches_played, 1) << "applied once, however many passes";
    EXPECT_EQ(l.skip_human, 1) << "left as the hub set it";
  }
}

TEST_F(Result, TheLastFixtureOfALegAdvancesTheLegButDoesNotFinish) {
  t_league& l = make_league(4, 1);
  // Four teams meet in six matches a leg, so with five played the next fixture is the last one.
  l.matches_played = 5;
  const league_fixture last = current_fixture(l);
  enter_from(from_the_hub, {[] { screenshot_to("result_last_fixture.png"); }});
  EXPECT_EQ(l.matches_played, 6);
  EXPECT_EQ(l.legs_played, 1);
  EXPECT_EQ(l.finished, 0) << "the hub finds the end";
  // The home team's record starts empty, so a sum of 1 means that exactly one result was entered,
  // whichever way it went.
  EXPECT_EQ(last.home->won + last.home->drawn + last.home->lost, 1);
}

}  // namespace
}  // namespace competition_test
