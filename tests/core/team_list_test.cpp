/*
 * Checks the list of chosen teams and the ordering of teams by name. Repeated add_team calls for
 * one file and number step that team's control state through a cycle that ends with its removal,
 * while inlist_team reports the current state. These functions work on the global team_list, so
 * the fixture makes a new list before each test; the sorting tests use local lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/team_list.h"

namespace {

class ChosenTeams : public ::testing::Test {
 protected:
  void SetUp() override { team_list = CreateList<t_team>(); }
  void TearDown() override { team_list.reset(); }
};

TEST_F(ChosenTeams, ClicksCycleComputerPlayerCoachCoachAndOut) {
  EXPECT_EQ(inlist_team(u"ita", 7), control_none);
  // The fourth call returns control_none because it takes the team off the list, so the fifth
  // lists it afresh and the count after five calls is 1.
  const int expected[] = {control_computer, control_player_coach, control_coach, control_none, control_computer};
  for (int state : expected) {
    EXPECT_EQ(add_team(u"Roma", u"ita", 7), state);
    EXPECT_EQ(inlist_team(u"ita", 7), state);
  }
  ASSERT_EQ(team_list->count(), 1);
  const auto& chosen = *team_list->first();
  EXPECT_EQ(chosen.name, u"Roma");
  EXPECT_EQ(chosen.device, no_device);
  EXPECT_EQ(chosen.points + chosen.won + chosen.drawn + chosen.lost + chosen.goals_for + chosen.goals_against, 0);
  EXPECT_FALSE(chosen.players);
}

TEST_F(ChosenTeams, KeysAreFileAndNumberWithCaseCounting) {
  add_team(u"One", u"ita", 1);
  add_team(u"Two", u"ita", 2);
  add_team(u"Two", u"ita", 2);
  EXPECT_EQ(inlist_team(u"ita", 1), control_computer);
  EXPECT_EQ(inlist_team(u"ita", 2), control_player_coach);
  EXPECT_EQ(inlist_team(u"ITA", 1), control_none);
  EXPECT_EQ(delchg_team(u"fra", 1), control_none);
}

TEST_F(ChosenTeams, ARemovedTeamComesBackAtTheEndAndNamesakesStay) {
  add_team(u"Same", u"ita", 1);
  add_team(u"Same", u"fra", 1);
  add_team(u"Other", u"esp", 3);
  // Three more calls step ita 1 from control_computer to removal. The fra team shares its name and
  // number but not its file, so it keeps its state.
  for (int i = 0; i < 3; ++i) add_team(u"Same", u"ita", 1);
  EXPECT_EQ(inlist_team(u"ita", 1), control_none);
  EXPECT_EQ(inlist_team(u"fra", 1), control_computer);
  add_team(u"Same", u"ita", 1);
  ASSERT_EQ(team_list->count(), 3);
  EXPECT_EQ(team_list->value_at(0)->file, u"fra");
  EXPECT_EQ(team_list->value_at(1)->file, u"esp");
  EXPECT_EQ(team_list->value_at(2)->file, u"ita");
}

TEST_F(ChosenTeams, StateOutsideTheCycleIsPassedOver) {
  add_team(u"Odd", u"ita", 1);
  // With a state outside the cycle, the control_none that delchg_team returns does not mean
  // removal: the team stays listed and keeps its 7.
  team_list->first()->control = 7;
  add_team(u"Odd", u"ita", 1);  // listed: stepped, finds no state to step
  EXPECT_EQ(team_list->count(), 1);
  EXPECT_EQ(delchg_team(u"ita", 1), control_none);
  EXPECT_EQ(team_list->first()->control, 7);
}

std::vector<std::u16string> sorted_names(const std::vector<std::u16string>& names) {
  TList<t_team> list;
  for (const auto& n : names) {
    auto t = std::make_shared<t_team>();
    t->name = n;
    list.add_last(t);
  }
  sort_by_names(list);
  std::vector<std::u16string> out;
  for (const auto& t : list) out.push_back(t->name);
  return out;
}

TEST(SortByNames, ByCodeUnitWithPrefixesFirst) {
  using V = std::vector<std::u16string>;
  EXPECT_EQ(sorted_names({u"Bari", u"bari", u"Bar"}), (V{u"Bar", u"Bari", u"bari"}));
  EXPECT_EQ(sorted_names({u"zeta", u"Zeta", u"alpha", u"Beta"}), (V{u"Beta", u"Zeta", u"alpha", u"zeta"}));
  // U+00C9 is 201 and 'Z' is 90, so the accented name comes after the ASCII ones.
  EXPECT_EQ(sorted_names({u"\u00C9vian", u"Zurich", u"Aarau"}), (V{u"Aarau", u"Zurich", u"\u00C9vian"}));
  EXPECT_EQ(sorted_names({}), V{});
  EXPECT_EQ(sorted_names({u"Solo"}), V{u"Solo"});
}

TEST(SortByNames, EqualNamesKeepTheirOrder) {
  std::vector<std::shared_ptr<t_team>> before;
  TList<t_team> list;
  for (const auto* n : {u"Twin", u"Alpha", u"Twin", u"Twin"}) {
    auto t = std::make_shared<t_team>();
    t->name = n;
    before.push_back(t);
    list.add_last(t);
  }
  sort_by_names(list);
  // Pointers are compared because the names cannot tell the three Twin records apart.
  EXPECT_EQ(list.value_at(0), before[1]);
  EXPECT_EQ(list.value_at(1), before[0]);
  EXPECT_EQ(list.value_at(2), before[2]);
  EXPECT_EQ(list.value_at(3), before[3]);
}

}  // namespace
