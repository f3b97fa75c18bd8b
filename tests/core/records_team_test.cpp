/*
 * Checks the team record: its league order, the stable table sort, and the upkeep of its squad and
 * kits. compare is tested on pairs first and then through a list sort, where ties must keep their
 * order. The squad tests follow the counts kept beside the lists and the ownership between the two
 * records: a team owns its players, and a player points back without owning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "core/team.h"

namespace {

struct Record {
  int points, goals_for, goals_against;
  const char16_t* name;
};

std::shared_ptr<t_team> make_team(const Record& r) {
  auto t = std::make_shared<t_team>();
  t->points = r.points;
  t->goals_for = r.goals_for;
  t->goals_against = r.goals_against;
  t->name = r.name;
  return t;
}

int sign(int v) { return (v > 0) - (v < 0); }

TEST(TeamRecord, LeagueOrderDecidesByPointsGoalDifferenceGoalsThenName) {
  // Each case ties on the rules before the one it tests. In the goal difference case both have 6
  // points and 2 beats 1, although the loser scored more. In the goals case both differences are
  // 2, so 4 beats 3. Names compare by character code, which puts Zeta before alpha.
  struct Case {
    const char* label;
    Record a, b;
    int expected;  // sign of a.compare(b): -1 a ranks above b
  } cases[] = {
      {"more points first", {7, 0, 9, u"Zeta"}, {6, 9, 0, u"Alpha"}, -1},
      {"fewer points below", {3, 5, 0, u"Alpha"}, {4, 0, 0, u"Beta"}, 1},
      {"goal difference", {6, 3, 1, u"Zeta"}, {6, 5, 4, u"Alpha"}, -1},
      {"goals scored", {6, 4, 2, u"Zeta"}, {6, 3, 1, u"Alpha"}, -1},
      {"name", {6, 3, 1, u"Alpha"}, {6, 3, 1, u"Beta"}, -1},
      {"prefix first", {6, 3, 1, u"Alpha"}, {6, 3, 1, u"Alpha B"}, -1},
      {"capitals before small letters", {6, 3, 1, u"Zeta"}, {6, 3, 1, u"alpha"}, -1},
      {"all equal", {6, 3, 1, u"Alpha"}, {6, 3, 1, u"Alpha"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto a = make_team(c.a);
    auto b = make_team(c.b);
    EXPECT_EQ(sign(a->compare(*b)), c.expected);
    // Swapping the sides must flip the sign, or a sort could give different tables for different
    // starting orders.
    EXPECT_EQ(sign(b->compare(*a)), -c.expected);
  }
}

TEST(TeamRecord, TableSortKeepsTeamsThatCompareEqualInTheirOrder) {
  TList<t_team> table;
  auto first_twin = make_team({4, 2, 2, u"Twin"});
  auto leader = make_team({9, 5, 1, u"Leader"});
  auto second_twin = make_team({4, 2, 2, u"Twin"});
  auto bottom = make_team({0, 0, 7, u"Bottom"});
  // The twins compare equal and can be told apart by pointer alone. The leader added between them
  // makes the sort move entries around them.
  for (const auto& t : {first_twin, leader, second_twin, bottom}) table.add_last(t);
  table.sort();
  EXPECT_EQ(table.value_at(0), leader);
  EXPECT_EQ(table.value_at(1), first_twin);
  EXPECT_EQ(table.value_at(2), second_twin);
  EXPECT_EQ(table.value_at(3), bottom);
}

TEST(TeamRecord, SquadAndKitOperationsKeepTheCounts) {
  auto t = std::make_shared<t_team>();
  // The lists do not exist until the first player or kit is made, so code that walks them must
  // allow for null.
  EXPECT_FALSE(t->players);
  EXPECT_FALSE(t->kits);
  auto a = t->new_player();
  auto b = t->new_player();
  EXPECT_EQ(t->player_count, 2);
  EXPECT_EQ(t->players->count(), 2);
  EXPECT_EQ(a->team.lock(), t);

  auto stranger = std::make_shared<t_player>();
  // The count must follow an actual removal, or it would drift from the length of the list.
  t->delete_player(stranger);  // not in the squad: nothing to count down
  EXPECT_EQ(t->player_count, 2);
  t->delete_player(a);
  EXPECT_EQ(t->player_count, 1);
  EXPECT_EQ(t->players->first(), b);

  auto home = t->new_kit();
  auto away = t->new_kit();
  EXPECT_EQ(t->kit_count, 2);
  t->delete_kit();
  EXPECT_EQ(t->kit_count, 1);
  // delete_kit takes the kit added last, so the first one remains.
  EXPECT_EQ(t->kits->last(), home);
  t->delete_kit();
  t->delete_kit();  // nothing left to take away
  EXPECT_EQ(t->kit_count, 0);
  // Emptied, the list still exists, unlike in a new team.
  EXPECT_TRUE(t->kits->empty());
  (void)away;
}

TEST(TeamRecord, PlayersDoNotKeepTheirTeamAlive) {
  std::weak_ptr<t_team> gone;
  std::shared_ptr<t_player> kept;
  {
    // The team's one owner ends with this block while the player lives on. If players owned their
    // team, the two would keep each other alive and gone would not expire.
    auto t = std::make_shared<t_team>();
    kept = t->new_player();
    gone = t;
  }
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(kept->team.expired());
}

TEST(TeamRecord, RecordsCannotBeCopied) {
  // These are checked at compile time. A copy of a record would share or split its lists and
  // links, so records are passed by pointer.
  static_assert(!std::is_copy_constructible_v<t_team>);
  static_assert(!std::is_copy_assignable_v<t_player>);
  static_assert(!std::is_copy_constructible_v<t_kit>);
}

}  // namespace
