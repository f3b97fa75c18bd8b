/*
 * Checks the player record: the scorer ranking, the shirt number stepping, the price and the
 * three-star test. Ranking compares two players directly and then through a list sort. Number
 * stepping needs a team, because a player looks at the numbers of team mates, so in_squad builds
 * one around the player. Price and stars read the same seven skill values in two ways: the level
 * in the low three bits and a star in the bit worth 8.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/team.h"

namespace {

// compare promises a sign and not a fixed size, so results are reduced to -1, 0 or 1.
int sign(int v) { return (v > 0) - (v < 0); }

std::shared_ptr<t_player> scorer(int goals, const char16_t* name, const char16_t* surname) {
  auto p = std::make_shared<t_player>();
  p->goals = goals;
  p->name = name;
  p->surname = surname;
  return p;
}

TEST(PlayerRecord, TopScorerOrderByGoalsThenNameKey) {
  // An expected -1 means a ranks above b. With equal goals the key is the surname, or the first
  // name where the surname is empty, so Nova falls after Moss and before Rank. Case counts: a
  // small a sorts after Z. In the last case the first names differ but the keys do not, which
  // gives 0.
  struct Case {
    const char* label;
    int goals_a;
    const char16_t *name_a, *surname_a;
    int goals_b;
    const char16_t *name_b, *surname_b;
    int expected;
  } cases[] = {
      {"more goals whatever the name", 3, u"Zed", u"Zulu", 2, u"Abe", u"Adams", -1},
      {"surnames", 2, u"Zed", u"Moss", 2, u"Abe", u"Rank", -1},
      {"first name without surname", 2, u"Nova", u"", 2, u"Abe", u"Moss", 1},
      {"first name among surnames", 2, u"Nova", u"", 2, u"Abe", u"Rank", -1},
      {"small initial after Z", 1, u"Abe", u"adams", 1, u"Abe", u"Zulu", 1},
      {"same key", 1, u"Abe", u"Moss", 1, u"Zed", u"Moss", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto a = scorer(c.goals_a, c.name_a, c.surname_a);
    auto b = scorer(c.goals_b, c.name_b, c.surname_b);
    EXPECT_EQ(sign(a->compare(*b)), c.expected);
  }
}

TEST(PlayerRecord, TopScorerSortPutsAFirstNameBetweenSurnames) {
  TList<t_player> list;
  auto rank = scorer(2, u"Abe", u"Rank");
  auto nova = scorer(2, u"Nova", u"");
  auto moss = scorer(2, u"Cy", u"Moss");
  auto best = scorer(5, u"Zed", u"Zulu");
  // Added in an order that is wrong from the first entry, so the sort has real work to do.
  for (const auto& p : {rank, nova, moss, best}) list.add_last(p);
  list.sort();
  EXPECT_EQ(list.value_at(0), best);
  EXPECT_EQ(list.value_at(1), moss);
  EXPECT_EQ(list.value_at(2), nova);
  EXPECT_EQ(list.value_at(3), rank);
}

// A squad whose other players wear the given numbers, and the player to step.
std::shared_ptr<t_player> in_squad(std::shared_ptr<t_team>& t, int number, const std::vector<int>& mates) {
  // The team goes out through t because a player refers to it weakly. The caller must keep it
  // alive while stepping numbers.
  t = std::make_shared<t_team>();
  for (int m : mates) t->new_player()->number = m;
  auto p = t->new_player();
  p->number = number;
  return p;
}

TEST(PlayerRecord, ShirtNumbersWrapAndSkipTeamMates) {
  // Stepping stays within 1 to 99 and passes over worn numbers: down from 1 goes to 99, then 98,
  // both worn, and stops at 97. A number of 0 stands for none yet, so counting up finds the first
  // gap, here 3.
  struct Case {
    const char* label;
    int number, step;
    std::vector<int> mates;
    int expected;
  } cases[] = {
      {"up wraps 99 to 1", 99, +1, {}, 1},
      {"down wraps 1 to 99", 1, -1, {}, 99},
      {"up skips a worn 1", 99, +1, {1}, 2},
      {"down skips a worn 99", 1, -1, {99, 98}, 97},
      {"new player gets the lowest free number", 0, +1, {1, 2, 4}, 3},
      {"plain step", 10, -1, {}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::shared_ptr<t_team> t;
    auto p = in_squad(t, c.number, c.mates);
    if (c.step > 0) {
      p->increase_number();
    } else {
      p->decrease_number();
    }
    EXPECT_EQ(p->number, c.expected);
  }
}

TEST(PlayerRecord, ShirtNumberSearchGivesUpWhenEveryNumberIsWorn) {
  std::vector<int> all;
  for (int n = 1; n <= 99; ++n) all.push_back(n);
  std::shared_ptr<t_team> t;
  // The mates wear 50 as well, so no number is free, the player's own included. The search must
  // still end after one round.
  auto p = in_squad(t, 50, all);
  p->increase_number();
  EXPECT_EQ(p->number, 50);  // a full round, back where it started
}

TEST(PlayerRecord, PriceIsTheSumOfSkillLevelsWithoutStars) {
  // A star is left out of the sum: 15 counts as 7, so 15 and 7 make 14, and three skills of 8 make
  // 0. In the last row 13 counts as 5, and 5 + 1 + 2 + 3 + 4 + 5 + 6 = 26.
  struct Case {
    int skills[7];
    int price;
  } cases[] = {
      {{15, 7, 0, 0, 0, 0, 0}, 14},
      {{7, 7, 7, 7, 7, 7, 7}, 49},
      {{8, 8, 8, 0, 0, 0, 0}, 0},
      {{13, 1, 2, 3, 4, 5, 6}, 26},
  };
  for (const Case& c : cases) {
    t_player p;
    p.passing = c.skills[0];
    p.shooting = c.skills[1];
    p.heading = c.skills[2];
    p.tackling = c.skills[3];
    p.ball_control = c.skills[4];
    p.speed = c.skills[5];
    p.finishing = c.skills[6];
    p.update_price();
    EXPECT_EQ(p.price, c.price);
  }
}

TEST(PlayerRecord, ThreeStarsAtLeast) {
  t_player p;
  // 15 and 8 both carry a star, which makes two. Adding 12 makes three, and a fourth does not
  // change the answer.
  p.passing = 15;
  p.speed = 8;
  EXPECT_EQ(p.three_at_least(), 0);
  p.finishing = 12;
  EXPECT_EQ(p.three_at_least(), 1);
  p.heading = 9;
  EXPECT_EQ(p.three_at_least(), 1);
}

}  // namespace
