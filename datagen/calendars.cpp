// Fixtures table data/calendars/calendars.bin: for every team count n from
// 2 to 24, one leg of a round robin as n (n - 1) / 2 pairs of 0-based team
// positions, the first of each pair at home in the first leg. Rounds follow
// each other in playing order, each holding n / 2 fixtures (odd counts: one
// team rests each round). The circle method with alternating sides gives
// every team home and away games in turn.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "datagen/generators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr int fewest_teams = 2;
constexpr int most_teams = 24;
constexpr size_t table_bytes = 4600;

using Fixture = std::pair<int, int>;  // home, away

// Rounds of the circle method for an even count m: team m - 1 stays put and
// meets team r in round r; the rest pair off around the circle. With an odd
// team count, the meetings with the extra team m - 1 are the rests.
std::vector<Fixture> round_robin(int n) {
  const int m = n + n % 2;
  std::vector<Fixture> fixtures;
  for (int r = 0; r < m - 1; ++r) {
    Fixture fixed = r % 2 == 0 ? Fixture{m - 1, r} : Fixture{r, m - 1};
    std::vector<Fixture> round{fixed};
    for (int k = 1; k < m / 2; ++k) {
      int a = (r + k) % (m - 1);
      int b = (r - k + (m - 1)) % (m - 1);
      round.push_back(k % 2 == 1 ? Fixture{b, a} : Fixture{a, b});
    }
    for (const Fixture& f : round) {
      if (f.first < n && f.second < n) {
        fixtures.push_back(f);
      }
    }
  }
  if (fixtures.size() != size_t(n * (n - 1) / 2)) {
    throw std::runtime_error("round robin for " + std::to_string(n) + " teams is incomplete");
  }
  return fixtures;
}

}  // namespace

void generate_calendars(const path& game_dir) {
  std::vector<uint8_t> bytes;
  for (int n = fewest_teams; n <= most_teams; ++n) {
    for (const auto& [home, away] : round_robin(n)) {
      bytes.push_back(uint8_t(home));
      bytes.push_back(uint8_t(away));
    }
  }
  if (bytes.size() != table_bytes) {
    throw std::runtime_error("fixtures table has " + std::to_string(bytes.size()) + " bytes");
  }
  write_bytes(game_dir / "data/calendars/calendars.bin", bytes);
}

}  // namespace datagen
