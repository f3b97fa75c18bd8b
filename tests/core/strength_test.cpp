/*
 * Checks the arithmetic behind a match score: team totals, the row of goal odds, the draw that
 * picks a count from it, rankings from prices, and rounding. The builders make teams with exact
 * totals, so a test can choose d = offense(a) - defense(b) + 300, the number that selects the
 * odds. generate_score leaves the row it used in prob[prob_work_row], where tests read it. The
 * fixture refills prob before each test, and seed_drawing finds a seed that forces a wanted draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>

#include "core/strength.h"
#include "platform/core/random.h"

namespace {

struct Member {
  int role;
  int level;  // every skill at this value
  int price;
};

// The list is repeated as a whole, not member by member. Position matters because the first eleven
// players count: three members repeated four times put the third one at places 3, 6, 9 and 12.
std::shared_ptr<t_team> squad(std::initializer_list<Member> members, int repeat = 1) {
  auto t = std::make_shared<t_team>();
  for (int k = 0; k < repeat; ++k) {
    for (const Member& m : members) {
      auto p = t->new_player();
      p->role = m.role;
      p->passing = p->shooting = p->heading = p->tackling = p->ball_control = p->speed = p->finishing = m.level;
      p->price = m.price;
    }
  }
  return t;
}

// A forward whose five attacking skills sum to `sum` (up to 35).
std::shared_ptr<t_player> add_forward(t_team& t, int sum) {
  auto p = t.new_player();
  p->role = 7;
  // Skills are filled greedily up to 7 each, so a sum of 12 becomes 7, 5, 0, 0, 0.
  int* skills[] = {&p->heading, &p->finishing, &p->speed, &p->shooting, &p->ball_control};
  for (int* s : skills) {
    *s = sum >= 7 ? 7 : sum;
    sum -= *s;
  }
  return p;
}

// A team with attack `a` and no defence, and one with defence `d` and no attack.
std::shared_ptr<t_team> attack_of(int a) {
  // Full forwards of 35 come first, then one with the rest: 300 gives eight of 35 and one of 20.
  // The total must not exceed 385, since a twelfth player would not count. Zero gives an empty
  // team.
  auto t = std::make_shared<t_team>();
  while (a > 0) {
    add_forward(*t, a > 35 ? 35 : a);
    a -= 35;
  }
  return t;
}
// Works like attack_of with a role 2 player and the five defending skills; 210 gives six players
// of 35.
std::shared_ptr<t_team> defence_of(int d) {
  auto t = std::make_shared<t_team>();
  while (d > 0) {
    auto p = t->new_player();
    p->role = 2;
    int left = d > 35 ? 35 : d;
    d -= left;
    int* skills[] = {&p->tackling, &p->heading, &p->passing, &p->speed, &p->ball_control};
    for (int* s : skills) {
      *s = left >= 7 ? 7 : left;
      left -= *s;
    }
  }
  return t;
}

class Strength : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int r = 0; r < strength_rows; ++r) prob[r] = goal_odds_table[r];
  }
  // A seed whose first Rand(1, 1000) is r.
  static int seed_drawing(int r) {
    // Tries seeds in turn until one fits, so r has to lie from 1 to 1000 or the search finds
    // nothing.
    for (int seed = 0;; ++seed) {
      SeedRnd(seed);
      if (Rand(1, 1000) == r) return seed;
    }
  }
  static int score_with_draw(const t_team& a, const t_team& b, int r) {
    // The search has already consumed the draw it was looking for; seeding again makes r the next
    // number generate_score gets.
    SeedRnd(seed_drawing(r));
    return generate_score(a, b);
  }
};

TEST_F(Strength, AttackAndDefenceCountTheFirstElevenByRole) {
  // Forward, midfielder (starred skills), keeper, four times: the twelfth
  // player, a keeper, is not among the first eleven.
  auto t = squad({{7, 7, 0}, {6, 15, 0}, {0, 3, 0}}, 4);
  EXPECT_EQ(t->player_count, 12);
  // A starred 15 counts as 7, so a midfielder adds 5 * 7 = 35 to attack and to defence alike.
  // Keepers at level 3 add 15 each, for the three within the first eleven.
  EXPECT_EQ(offense(*t), 4 * 35 + 4 * 35);
  EXPECT_EQ(defense(*t), 4 * 35 + 3 * 15);
  auto keepers_and_backs = squad({{0, 7, 0}, {1, 7, 0}, {3, 7, 0}}, 4);
  EXPECT_EQ(offense(*keepers_and_backs), 0);
  auto attackers = squad({{4, 7, 0}, {5, 7, 0}, {7, 7, 0}}, 4);
  EXPECT_EQ(defense(*attackers), 0);
  t_team empty;
  EXPECT_EQ(offense(empty), 0);
  EXPECT_EQ(defense(empty), 0);
}

TEST_F(Strength, WorkRowInterpolatesAndSumsToAThousand) {
  // A table row spans 60 points of d, so 330 and 90 fall halfway between two rows. The last entry
  // makes up the thousand: for d = 90 the first six add up to 1002, which leaves -2.
  struct Case {
    const char* label;
    int attack, defence;
    std::array<int, 7> row;
  } cases[] = {
      {"d 300: row 5", 0, 0, {220, 410, 190, 150, 15, 10, 5}},
      {"d 330: halves round away", 30, 0, {175, 400, 215, 175, 17, 13, 5}},
      {"d 90: last entry negative", 0, 210, {800, 155, 38, 6, 2, 1, -2}},
      {"d 0: row 0", 0, 300, {1000, 0, 0, 0, 0, 0, 0}},
      {"d 600: row 10", 300, 0, {0, 100, 150, 200, 200, 200, 150}},
      {"below the table: row 0", 0, 385, {1000, 0, 0, 0, 0, 0, 0}},
      {"above the table: row 10", 385, 0, {0, 100, 150, 200, 200, 200, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto a = attack_of(c.attack);
    auto b = defence_of(c.defence);
    // Confirms that the builders hit their totals, as the expected row depends on d being right.
    ASSERT_EQ(offense(*a) - defense(*b) + 300, 300 + c.attack - c.defence);
    SeedRnd(1);
    const int goals = generate_score(*a, *b);
    EXPECT_GE(goals, 0);
    EXPECT_LE(goals, 6);
    EXPECT_EQ(prob[prob_work_row], c.row);
  }
  // These bounds are 300 minus and plus 385, the total of eleven players with five skills of 7, so
  // both ends beyond the table are covered.
  for (int d = -85; d <= 685; ++d) {
    auto a = attack_of(d > 300 ? d - 300 : 0);
    auto b = defence_of(d < 300 ? 300 - d : 0);
    generate_score(*a, *b);
    const auto& row = prob[prob_work_row];
    ASSERT_EQ(std::accumulate(row.begin(), row.end(), 0), 1000) << d;
  }
}

TEST_F(Strength, DrawPicksTheFirstCountReachingIt) {
  t_team even_a, even_b;  // d = 300: running sums 220 630 820 970 985 995 1000
  struct Case {
    int r, goals;
  } even[] = {{1, 0}, {220, 0}, {221, 1}, {630, 1}, {631, 2}, {970, 3}, {971, 4}, {995, 5}, {996, 6}, {1000, 6}};
  for (const Case& c : even) EXPECT_EQ(score_with_draw(even_a, even_b, c.r), c.goals) << c.r;

  auto weak = std::make_shared<t_team>();
  // The row 800 155 38 6 2 1 -2 has running sums 800 955 993 999 1001, so even a draw of 1000
  // stops at 4 goals.
  auto wall = defence_of(210);  // d = 90: the sums reach 1001 at 4 goals
  EXPECT_EQ(score_with_draw(*weak, *wall, 1000), 4);
  EXPECT_EQ(score_with_draw(*weak, *wall, 800), 0);
  EXPECT_EQ(score_with_draw(*weak, *wall, 801), 1);

  auto strong = attack_of(300);  // d = 600: no goalless draw
  auto open = std::make_shared<t_team>();
  EXPECT_EQ(score_with_draw(*strong, *open, 1), 1);
  EXPECT_EQ(score_with_draw(*strong, *open, 100), 1);
  EXPECT_EQ(score_with_draw(*strong, *open, 101), 2);
}

TEST_F(Strength, OneDrawPerScore) {
  t_team a, b;
  SeedRnd(77);
  generate_score(a, b);
  // If generate_score drew more or fewer than one number, the sequence after it would differ from
  // the one after a single Rand(1, 1000).
  const int next = Rand(1, 1000000);
  SeedRnd(77);
  Rand(1, 1000);
  EXPECT_EQ(Rand(1, 1000000), next);
}

TEST_F(Strength, RankingsFromPriceSteps) {
  auto eleven_at_10 = squad({{1, 0, 10}}, 11);
  auto five_at_10 = squad({{1, 0, 10}}, 5);
  auto twelve_at_49 = squad({{1, 0, 49}}, 12);  // the twelfth does not count
  EXPECT_EQ(rank_team(*eleven_at_10), 2.0);
  // The sum is divided by 11 even for a short squad, so five players worth 2.0 each do not rank
  // 2.0.
  EXPECT_DOUBLE_EQ(rank_team(*five_at_10), 2.0 * 5 / 11);
  EXPECT_EQ(rank_match(*eleven_at_10, *eleven_at_10), 2.0);
  EXPECT_EQ(rank_match(*twelve_at_49, *twelve_at_49), 9.0);
  auto six = squad({{1, 0, 30}}, 11);    // rank 6.0
  auto three = squad({{1, 0, 15}}, 11);  // rank 3.0
  EXPECT_EQ(rank_team(*six), 6.0);
  // Swapping the teams changes the result, as the second weighs double: (6 + 2 * 3) / 3 = 4 and (3
  // + 2 * 6) / 3 = 5.
  EXPECT_EQ(rank_match(*six, *three), 4.0);
  EXPECT_EQ(rank_match(*three, *six), 5.0);
}

// Rounding halves to even would give 2 for 2.5, and adding a half before truncating would give -2
// for -2.5; the cases tell both from the expected rule.
TEST(Float2IntRounding, HalvesAwayFromZero) {
  struct Case {
    double x;
    int result;
  } cases[] = {{2.5, 3}, {-2.5, -3}, {16.5, 17}, {12.4999, 12}, {0.0, 0}, {-0.5, -1}, {-16.4, -16}};
  for (const Case& c : cases) EXPECT_EQ(Float2Int(c.x), c.result) << c.x;
}

}  // namespace
