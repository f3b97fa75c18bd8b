// Fixtures table: one leg of a round robin per team count, in the layout the
// competition screens index.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "generated_files.h"

namespace {

constexpr size_t table_size = 4600;

// Block n follows the blocks for 2 to n - 1 teams, which take k * (k - 1) bytes each. For n = 4
// the sum is 2 * 3 * 4 / 3 = 8: 2 bytes for two teams and 6 for three.
size_t block_offset(int n) { return size_t((n - 2) * (n - 1) * n / 3); }

TEST(FixturesTable, SizeAndBlockPlacesAsTheScreensIndexThem) {
  const auto bytes = generated::read_bytes(generated::game_dir() / "data/calendars/calendars.bin");
  ASSERT_EQ(bytes.size(), table_size);
  EXPECT_EQ(block_offset(24) + 24 * 23, table_size);
  for (int n = 2; n <= 24; ++n) {
    for (size_t i = block_offset(n); i < block_offset(n) + size_t(n * (n - 1)); ++i) {
      EXPECT_LT(int(bytes[i]), n) << "block " << n << " byte " << i;
    }
  }
}

TEST(FixturesTable, EveryBlockIsABalancedRoundRobin) {
  const auto bytes = generated::read_bytes(generated::game_dir() / "data/calendars/calendars.bin");
  ASSERT_EQ(bytes.size(), table_size);
  for (int n = 2; n <= 24; ++n) {
    SCOPED_TRACE("teams " + std::to_string(n));
    const int per_round = n / 2;  // with an odd count one team rests
    std::set<std::pair<int, int>> pairs;
    std::vector<int> home(size_t(n), 0), away(size_t(n), 0), run(size_t(n), 0), last(size_t(n), -1);
    std::set<int> in_round;
    for (int f = 0; f < n * (n - 1) / 2; ++f) {
      // Rounds follow each other without a mark, so one starts at each multiple of per_round: 5
      // teams play 10 matches, 2 to a round, in 5 rounds.
      if (f % per_round == 0) in_round.clear();
      const int a = bytes[block_offset(n) + size_t(2 * f)];
      const int b = bytes[block_offset(n) + size_t(2 * f + 1)];
      ASSERT_NE(a, b);
      // Ordering the pair makes 3-1 and 1-3 the same, so a return match counts as a repeat.
      EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second) << a << "-" << b << " twice";
      EXPECT_TRUE(in_round.insert(a).second) << a << " twice in round " << f / per_round;
      EXPECT_TRUE(in_round.insert(b).second) << b << " twice in round " << f / per_round;
      ++home[size_t(a)];
      ++away[size_t(b)];
      for (auto [team, at_home] : {std::pair{a, 1}, std::pair{b, 0}}) {
        // last starts at -1, so a first match opens a run of 1; home, home, away gives 1, 2, 1. A
        // round of rest leaves the run unchanged.
        run[size_t(team)] = last[size_t(team)] == at_home ? run[size_t(team)] + 1 : 1;
        last[size_t(team)] = at_home;
        EXPECT_LE(run[size_t(team)], 2) << "team " << team << " three times running at home or away";
      }
    }
    EXPECT_EQ(pairs.size(), size_t(n * (n - 1) / 2));
    // With an odd team count each team plays an even number of matches, so a difference of at most
    // 1 must be 0.
    for (int t = 0; t < n; ++t) EXPECT_LE(std::abs(home[size_t(t)] - away[size_t(t)]), 1) << "team " << t;
  }
}

}  // namespace
