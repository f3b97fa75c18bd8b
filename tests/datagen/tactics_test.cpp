// Tactic files: size and layout the reader expects, targets on the pitch,
// and formations that follow the ball and keep their shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generated_files.h"

namespace {

const char* const tactic_files[] = {"442",   "541",   "451",   "532",   "352",    "433",
                                    "424",   "343",   "sweep", "523",   "attack", "defend",
                                    "utn a", "utn b", "utn c", "utn d", "utn e",  "utn f"};
// Nine leading bytes, then one byte for each place and zone: 9 + 10 * 35 = 359.
constexpr size_t file_size = 359;
constexpr int places = 10;
constexpr int zones = 35;
constexpr int touchline = 514;
constexpr int goal_line = 640;

struct Target {
  int x, y;
};

// Decoded as the game does: place p (2..11) and zone z at 9 + 35 (p - 2) + z.
std::vector<std::vector<Target>> targets(const std::string& name) {
  const auto bytes = generated::read_bytes(generated::game_dir() / ("data/tactics/" + name + ".tac"));
  EXPECT_EQ(bytes.size(), file_size);
  std::vector<std::vector<Target>> by_zone(zones);
  for (int z = 0; z < zones; ++z) {
    for (int p = 0; p < places; ++p) {
      // The high half of the byte is x in steps of 68 from -476, the low half y in steps of 80
      // from -600: 0x78 gives x 0, y 40. A high half of 15 gives x 544, past the touchline, while
      // y cannot leave the pitch. On a short file at() throws instead of reading past the end.
      const uint8_t b = bytes.at(size_t(9 + zones * p + z));
      by_zone[size_t(z)].push_back({((b >> 4) - 7) * 68, (2 * (b & 15) - 15) * 40});
    }
  }
  return by_zone;
}

double mean_x(const std::vector<Target>& t) {
  double s = 0;
  for (const auto& p : t) s += p.x;
  return s / double(t.size());
}
double mean_y(const std::vector<Target>& t) {
  double s = 0;
  for (const auto& p : t) s += p.y;
  return s / double(t.size());
}

TEST(TacticFiles, EveryTargetOnThePitchAndNoTwoPlayersOnOneSpot) {
  for (const char* name : tactic_files) {
    SCOPED_TRACE(name);
    const auto by_zone = targets(name);
    for (int z = 0; z < zones; ++z) {
      // Equal targets collapse in the set, so fewer than ten spots means that two places share
      // one.
      std::set<std::pair<int, int>> spots;
      for (const Target& t : by_zone[size_t(z)]) {
        EXPECT_LT(std::abs(t.x), touchline) << "zone " << z;
        EXPECT_LT(std::abs(t.y), goal_line) << "zone " << z;
        spots.insert({t.x, t.y});
      }
      EXPECT_EQ(spots.size(), size_t(places)) << "zone " << z;
    }
  }
}

TEST(TacticFiles, SideFollowsTheBallAndKeepsItsShape) {
  for (const char* name : tactic_files) {
    SCOPED_TRACE(name);
    const auto by_zone = targets(name);
    for (int zx = 0; zx < 5; ++zx) {
      for (int zy = 1; zy < 7; ++zy) {
        // Zones run five to a row across the pitch, so zone 5 * zy + zx has its neighbour along
        // the length five back and its neighbour across one back. Both must be strictly smaller in
        // the mean.
        EXPECT_GT(mean_y(by_zone[size_t(5 * zy + zx)]), mean_y(by_zone[size_t(5 * (zy - 1) + zx)]));
      }
    }
    for (int zy = 0; zy < 7; ++zy) {
      for (int zx = 1; zx < 5; ++zx) {
        EXPECT_GT(mean_x(by_zone[size_t(5 * zy + zx)]), mean_x(by_zone[size_t(5 * zy + zx - 1)]));
      }
    }
    for (int z = 0; z < zones; ++z) {
      const auto& t = by_zone[size_t(z)];
      auto [lo_x, hi_x] = std::minmax_element(t.begin(), t.end(), [](auto a, auto b) { return a.x < b.x; });
      auto [lo_y, hi_y] = std::minmax_element(t.begin(), t.end(), [](auto a, auto b) { return a.y < b.y; });
      // With targets on a grid of 68 by 80, these limits come to at least six steps of width and
      // three to ten steps of depth.
      EXPECT_GE(hi_x->x - lo_x->x, 400) << "zone " << z << ": too narrow";
      EXPECT_GE(hi_y->y - lo_y->y, 200) << "zone " << z << ": too flat";
      EXPECT_LE(hi_y->y - lo_y->y, 800) << "zone " << z << ": too stretched";
    }
    // Whatever the zone, a place keeps its rank from the back: nobody who
    // stands behind a team-mate at the centre spot overtakes him by a line.
    const auto& centre = by_zone[17];
    for (int z = 0; z < zones; ++z) {
      for (int a = 0; a < places; ++a) {
        for (int b = 0; b < places; ++b) {
          // Two grid steps of y make a line. At the centre, -200 and -40 are just far enough apart
          // to be compared; closer pairs may swap. Drawing level in another zone is allowed.
          if (centre[size_t(a)].y + 160 <= centre[size_t(b)].y) {
            EXPECT_LE(by_zone[size_t(z)][size_t(a)].y, by_zone[size_t(z)][size_t(b)].y) << "zone " << z;
          }
        }
      }
    }
  }
}

TEST(TacticFiles, UserTacticsStartAsTheFirstFormation) {
  const auto first = generated::read_bytes(generated::game_dir() / "data/tactics/442.tac");
  for (const char* name : {"utn a", "utn f"}) {
    const auto user =
        generated::read_bytes(generated::game_dir() / ("data/tactics/" + std::string(name) + ".tac"));
    ASSERT_EQ(user.size(), first.size());
    // The first nine bytes may differ between the files, so only the targets are compared. The
    // size check above keeps the read of the user file within its end.
    EXPECT_TRUE(std::equal(first.begin() + 9, first.end(), user.begin() + 9)) << name;
  }
}

}  // namespace
