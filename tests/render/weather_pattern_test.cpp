// Where rain and snow are drawn and how they move, read from the frame: the
// drop and flake sheets are tagged so that a screen pixel tells which cell
// was drawn there and which of its corners it is. The drops tile the whole
// pitch and move with the view; the rain drifts left and falls, each drop
// running through its cells as the ring index moves on; the flakes keep their
// cells, fall and sway from side to side once over the ring; strength 2 draws
// what strength 1 draws and as much again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "frame_fixture.h"
#include "render/weather.h"

namespace frame_test {
namespace {

constexpr int rain_cell = 30;
constexpr int snow_cell = 3;
constexpr int tile_w = 256;
constexpr int tile_h = 512;

// A cell's top-left pixel is one primary (cell 3: all three) at full level,
// its bottom-right pixel the same at half level; everything else is clear.
constexpr std::array<std::uint32_t, 4> cell_channels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
constexpr std::uint32_t half_level = 0x808080;

TImage tagged_sheet(int cells, int size) {
  TImage image = clear_image(cells * size, size);
  TPixmap pixels = LockImage(image);
  for (int k = 0; k < cells; ++k) {
    pixels->row(0)[k * size] = 0xFF000000u | cell_channels[std::size_t(k)];
    pixels->row(size - 1)[k * size + size - 1] = 0xFF000000u | (cell_channels[std::size_t(k)] & half_level);
  }
  UnlockImage(image);
  return image;
}

// A drop or flake: the screen point of its cell's top-left corner, and the cell.
struct mark {
  int x = 0;
  int y = 0;
  int cell = 0;
  auto operator<=>(const mark&) const = default;
};

// The rows read: clear of every board and indicator, and taller than a tile,
// so that each drop of the pattern shows at least once.
constexpr int first_row = 60;
constexpr int last_row = 700;

// Every cell drawn in the frame, found from either of its tagged corners
// (blended over the black pitch, so only the levels are scaled).
std::set<mark> marks_in_frame(int size) {
  const headless::Frame f = headless::framebuffer();
  std::set<mark> found;
  for (int y = first_row; y < last_row; ++y) {
    for (int x = 0; x < f.width; ++x) {
      const std::uint32_t rgb = f.rgb(x, y);
      if (rgb == pitch_colour) continue;
      const std::uint32_t r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
      const std::uint32_t channels = (r ? 0xFF0000u : 0u) | (g ? 0x00FF00u : 0u) | (b ? 0x0000FFu : 0u);
      const auto k = std::find(cell_channels.begin(), cell_channels.end(), channels);
      if (k == cell_channels.end()) {
        ADD_FAILURE() << "a pixel no cell corner gives: " << std::hex << rgb;
        continue;
      }
      const bool top_left = std::max({r, g, b}) > 120;
      const int back = top_left ? 0 : size - 1;
      found.insert({x - back, y - back, int(k - cell_channels.begin())});
    }
  }
  return found;
}

int wrap(int v, int period) { return ((v % period) + period) % period; }

// A drop of the pattern whichever tile shows it: its place within a tile.
mark in_tile(const mark& m) { return {wrap(m.x, tile_w), wrap(m.y, tile_h), m.cell}; }

std::set<mark> pattern_of(const std::set<mark>& marks) {
  std::set<mark> pattern;
  for (const mark& m : marks) pattern.insert(in_tile(m));
  return pattern;
}

// Places only, within a tile.
std::set<std::pair<int, int>> places_of(const std::set<mark>& pattern) {
  std::set<std::pair<int, int>> places;
  for (const mark& m : pattern) places.insert({m.x, m.y});
  return places;
}

// The shift within the tile (dx, dy) that carries the most places of one
// pattern onto the other's, and how many it carries.
struct shift {
  int dx = 0, dy = 0, matched = 0;
};
shift best_shift(const std::set<mark>& from, const std::set<mark>& to, int reach_x, int reach_y) {
  const auto targets = places_of(to);
  shift best;
  for (int dy = -reach_y; dy <= reach_y; ++dy) {
    for (int dx = -reach_x; dx <= reach_x; ++dx) {
      int matched = 0;
      for (const mark& m : from) matched += int(targets.count({wrap(m.x + dx, tile_w), wrap(m.y + dy, tile_h)}));
      if (matched > best.matched) best = {dx, dy, matched};
    }
  }
  return best;
}

class WeatherPattern : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    img_rain = tagged_sheet(4, rain_cell);
    img_snow = tagged_sheet(3, snow_cell);
  }
  // The cells drawn at ring index e with the view's top-left corner at
  // (camx, camy) of the pitch image.
  static std::set<mark> marks_at(int kind, int strength, int e, int camx = 334, int camy = 500) {
    match_settings->weather = kind;
    match_settings->weather_strength = strength;
    frame = e;
    oldframe = (e + replay_frames - 1) % replay_frames;
    view(camx, camy);
    ball_at(3000.0f, 0.0f, 0.0f);
    render();
    return marks_in_frame(kind == weather_rain ? rain_cell : snow_cell);
  }
};

TEST_F(WeatherPattern, DropsTileTheWholePitchAndMoveWithTheView) {
  for (int kind : {weather_rain, weather_snow}) {
    const int size = kind == weather_rain ? rain_cell : snow_cell;
    // A cell shows when either tagged corner is in the rows read.
    const auto in_view = [size](int x, int y) {
      const auto corner = [](int cx, int cy) { return cx >= 0 && cx < 1024 && cy >= first_row && cy < last_row; };
      return corner(x, y) || corner(x + size - 1, y + size - 1);
    };
    // Both corners of the pitch image, so that the first and last tiles of
    // either direction are in the view.
    for (const auto& [camx, camy] : {std::pair{0, 0}, std::pair{676, 1032}}) {
      const std::set<mark> marks = marks_at(kind, 1, 200, camx, camy);
      ASSERT_GT(marks.size(), 20u) << kind;
      int copies = 0;
      for (const mark& m : marks) {
        // Each tile repeats its neighbours, as far as the frame shows them.
        for (const auto& [dx, dy] : {std::pair{-tile_w, 0}, std::pair{tile_w, 0}, std::pair{0, -tile_h}, std::pair{0, tile_h}}) {
          if (!in_view(m.x + dx, m.y + dy)) continue;
          EXPECT_EQ(marks.count({m.x + dx, m.y + dy, m.cell}), 1u)
              << kind << ": view " << camx << ", " << camy << ", a cell at " << m.x << ", " << m.y << " moved by " << dx
              << ", " << dy;
          ++copies;
        }
      }
      EXPECT_GT(copies, 40) << kind;
    }
    // The same ring index with the view 4 px further left and 10 px higher:
    // every drop 4 px further right and 10 px lower on the screen.
    const std::set<mark> here = marks_at(kind, 1, 200, 334, 500);
    const std::set<mark> moved = marks_at(kind, 1, 200, 330, 490);
    int compared = 0;
    for (const mark& m : here) {
      if (m.x < 40 || m.x > 960 || m.y < first_row + 40 || m.y > last_row - 60) continue;
      EXPECT_EQ(moved.count({m.x + 4, m.y + 10, m.cell}), 1u) << kind;
      ++compared;
    }
    EXPECT_GT(compared, 20) << kind;
  }
}

TEST_F(WeatherPattern, RainDriftsOnePixelLeftAndFallsFourEveryTwelveEntriesAcrossTheWrap) {
  struct drift_case {
    int from, to;
    int dx, dy;
  };
  const drift_case cases[] = {{100, 112, -1, 4}, {100, 124, -2, 8}, {3060, 0, -1, 4}, {100, 101, 0, 0}};
  for (const drift_case& c : cases) {
    const std::set<mark> before = pattern_of(marks_at(weather_rain, 2, c.from));
    const std::set<mark> after = pattern_of(marks_at(weather_rain, 2, c.to));
    const shift s = best_shift(before, after, 6, 12);
    EXPECT_EQ(std::pair(s.dx, s.dy), std::pair(c.dx, c.dy)) << "entries " << c.from << " to " << c.to;
    // A few drops appear or vanish as their cycles move on; the rest moved.
    EXPECT_GE(s.matched * 10, int(before.size()) * 8) << "entries " << c.from << " to " << c.to;
  }
}

// A drop is hidden for the first 154 entries of its 512, then shows cell 0
// for 17, cell 1 for 171, cell 2 for 119 and cell 3 for 51.
TEST_F(WeatherPattern, EachDropRunsThroughItsFourCellsOncePerFiveHundredAndTwelveEntries) {
  constexpr int hidden = -1;
  const std::vector<std::pair<int, int>> cycle = {{0, 17}, {1, 171}, {2, 119}, {3, 51}, {hidden, 154}};
  // The drops of entry 0, followed entry by entry through the drift.
  std::set<mark> previous = pattern_of(marks_at(weather_rain, 1, 0));
  std::vector<std::pair<int, int>> places;
  for (const mark& m : previous) places.push_back({m.x, m.y});
  std::vector<std::vector<int>> states(places.size());
  for (int e = 0; e < tile_h; ++e) {
    const std::set<mark> now = pattern_of(marks_at(weather_rain, 1, e));
    if (e > 0) {
      const shift s = best_shift(previous, now, 1, 4);
      for (auto& [x, y] : places) {
        x = wrap(x + s.dx, tile_w);
        y = wrap(y + s.dy, tile_h);
      }
    }
    std::map<std::pair<int, int>, int> cell_at;
    for (const mark& m : now) cell_at[{m.x, m.y}] = m.cell;
    for (std::size_t d = 0; d < places.size(); ++d) {
      const auto at = cell_at.find(places[d]);
      states[d].push_back(at == cell_at.end() ? hidden : at->second);
    }
    previous = now;
  }
  ASSERT_GT(places.size(), 15u);
  for (std::size_t d = 0; d < places.size(); ++d) {
    // The runs of the cycle, starting where the drop first shows cell 0.
    const std::vector<int>& s = states[d];
    std::size_t start = 0;
    while (start < s.size() && !(s[start] == 0 && s[(start + s.size() - 1) % s.size()] == hidden)) ++start;
    ASSERT_LT(start, s.size()) << "drop " << d << " never came into view";
    std::vector<std::pair<int, int>> runs;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const int state = s[(start + i) % s.size()];
      if (runs.empty() || runs.back().first != state) runs.push_back({state, 0});
      ++runs.back().second;
    }
    EXPECT_EQ(runs, cycle) << "drop " << d << " at " << places[d].first << ", " << places[d].second;
  }
}

TEST_F(WeatherPattern, FlakesKeepTheirCellsFallTwoPixelsEveryTwelveEntriesAndSwayOnceOverTheRing) {
  // Entries 12 apart, once round the ring and back to entry 0.
  constexpr int samples = replay_frames / 12;
  std::vector<std::set<mark>> at;
  for (int k = 0; k <= samples; ++k) at.push_back(pattern_of(marks_at(weather_snow, 1, (12 * k) % replay_frames)));
  // Each flake followed by its row: it falls 2 px a sample and moves at
  // most 1 px across.
  struct track {
    int cell = 0;
    int y = 0;
    int x = 0;             // within the tile
    int unwrapped = 0;     // its sway, from the first sample
    std::vector<int> sway;
    bool lost = false;
  };
  std::vector<track> flakes;
  for (const mark& m : at.front()) flakes.push_back({m.cell, m.y, m.x, 0, {0}, false});
  for (int k = 1; k <= samples; ++k) {
    for (track& t : flakes) {
      const int y = wrap(t.y + 2, tile_h);
      std::optional<int> found;
      for (const mark& m : at[std::size_t(k)]) {
        const int dx = wrap(m.x - t.x + 1, tile_w) - 1;
        if (m.y == y && m.cell == t.cell && dx >= -1 && dx <= 1) found = dx;
      }
      if (!found) {
        t.lost = true;
        continue;
      }
      t.y = y;
      t.x = wrap(t.x + *found, tile_w);
      t.unwrapped += *found;
      t.sway.push_back(t.unwrapped);
    }
  }
  ASSERT_EQ(flakes.size(), 30u);
  for (const track& t : flakes) {
    ASSERT_FALSE(t.lost) << "a flake of cell " << t.cell << " did not fall 2 px, or swayed more than 1 px, in 12 entries";
    ASSERT_EQ(t.sway.size(), std::size_t(samples + 1));
    EXPECT_EQ(t.sway.back(), 0) << "back where it began after the whole ring";
    const auto [low, high] = std::minmax_element(t.sway.begin(), t.sway.end());
    EXPECT_GE(*high - *low, 59) << "30 px to either side";
    EXPECT_LE(*high - *low, 61);
    // Half a ring apart it stands on the other side of its middle.
    for (int k = 0; k < samples / 2; ++k) {
      const int sum = t.sway[std::size_t(k)] + t.sway[std::size_t(k + samples / 2)];
      EXPECT_LE(std::abs(sum - (*high + *low)), 2) << "sample " << k;
    }
  }
}

TEST_F(WeatherPattern, StrengthTwoDrawsWhatStrengthOneDrawsAndAsMuchAgain) {
  // Snow: 30 flakes a strength, a third of them of each cell.
  for (int strength : {1, 2}) {
    const std::set<mark> flakes = pattern_of(marks_at(weather_snow, strength, 600));
    EXPECT_EQ(flakes.size(), std::size_t(30 * strength));
    for (int cell = 0; cell < 3; ++cell) {
      EXPECT_EQ(std::count_if(flakes.begin(), flakes.end(), [cell](const mark& m) { return m.cell == cell; }),
                10 * strength)
          << "cell " << cell;
    }
  }
  for (int kind : {weather_rain, weather_snow}) {
    const std::set<mark> one = pattern_of(marks_at(kind, 1, 600));
    const std::set<mark> two = pattern_of(marks_at(kind, 2, 600));
    EXPECT_TRUE(std::includes(two.begin(), two.end(), one.begin(), one.end())) << kind;
    EXPECT_GT(two.size(), one.size() + one.size() / 2) << kind;
  }
}

}  // namespace
}  // namespace frame_test
