// Tactic files data/tactics/<name>.tac: for each outfield place 2..11 and
// each of the 35 ball zones, where the player should stand. Positions come
// from one small model per formation: a base shape (lane across, depth up
// the pitch, as the tactics board draws it) that follows the ball up and
// down and across, and stretches when the side attacks.
//
// Frame: the side attacks towards +y, its own goal line is y = -640, the
// touchlines are x = +-514; +x is the players' left. Zone z = 5 (zy + 3) +
// (zx + 2) with the ball near (206 zx, 184 zy).
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "datagen/generators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

constexpr int outfield_places = 10;  // places 2..11
constexpr int zone_count = 35;
constexpr int zone_columns = 5;
constexpr int zone_rows = 7;
constexpr int centre_column = 2;  // zone column of the ball at x = 0
constexpr int centre_row = 3;     // zone row of the ball at y = 0
constexpr int zone_width = 206;
constexpr int header_bytes = 9;

// Cell encoding: x = (h - 7) * 68, y = (2 l - 15) * 40.
constexpr int cell_x_step = 68;
constexpr int cell_x_zero = 7;
constexpr int cell_y_half_step = 40;
constexpr int cell_y_zero = 15;
// h = 15 (x = 544) lies outside the touchline, so targets stop at h = 14.
constexpr int max_h = 14;
constexpr int max_l = 15;
// Targets stop one cell short of either goal line: forwards do not run into
// the net and nobody stands on the goalkeeper.
constexpr double max_target_y = 520.0;
constexpr double min_target_y = -520.0;

struct Place {
  double lane;   // -2 (right) .. 2 (left)
  double depth;  // 1 back line .. 8 front line
};

struct Formation {
  std::string_view file;
  double push;    // whole side higher (+) or deeper (-), world units
  double width;   // spread across
  double length;  // stretch between back and front line
  std::array<Place, outfield_places> places;  // places 2..11
};

// The lanes and depths follow the tactics board; players the board stacks
// in one column are set a little apart so they do not share a spot.
// clang-format off
constexpr std::array<Formation, 12> formations{{
    {"442", 0, 1, 1,
     {{{-2, 2}, {-0.75, 1}, {0.75, 1}, {2, 2}, {-2, 5.5}, {-0.5, 4.2}, {0.5, 5}, {2, 5.5}, {-0.7, 8}, {0.7, 8}}}},
    {"541", -20, 1, 0.95,
     {{{-2, 3}, {0, 1}, {0.9, 1.6}, {2, 3}, {-1.2, 5}, {-0.9, 1.6}, {0, 4}, {1.2, 5}, {0, 6}, {0, 8}}}},
    {"451", 0, 1, 0.95,
     {{{-2, 2}, {-0.75, 1}, {0.75, 1}, {2, 2}, {-2, 5.5}, {0, 4}, {0.9, 5.2}, {2, 5.5}, {-0.9, 5.2}, {0, 8}}}},
    {"532", -10, 1, 1,
     {{{-2, 3}, {0, 1}, {0.9, 1.6}, {2, 3}, {-1.8, 5}, {-0.9, 1.6}, {0, 5.6}, {1.8, 5}, {-0.7, 8}, {0.7, 8}}}},
    {"352", 10, 1, 1,
     {{{-1, 1.6}, {0, 1}, {0.7, 4}, {1, 1.6}, {-2, 5}, {-0.7, 4}, {0, 6}, {2, 5}, {-0.7, 8}, {0.7, 8}}}},
    {"433", 10, 1.05, 1,
     {{{-2, 2}, {-0.75, 1}, {0.75, 1}, {2, 2}, {-1.7, 5}, {0, 4}, {1.4, 7.3}, {1.7, 5}, {-1.4, 7.3}, {0, 8}}}},
    {"424", 20, 1.05, 1.05,
     {{{-2, 2}, {-0.75, 1}, {0.75, 1}, {2, 2}, {-2, 6}, {-0.7, 4}, {0.7, 4}, {2, 6}, {-0.4, 7.4}, {0.4, 8}}}},
    {"343", 20, 1.05, 1.05,
     {{{-1, 1.6}, {0, 1}, {0, 3.6}, {1, 1.6}, {-2, 5}, {0, 5.8}, {1.3, 7.3}, {2, 5}, {-1.3, 7.3}, {0, 8}}}},
    {"sweep", -10, 1, 1,
     {{{-2, 2.6}, {0, 0.3}, {0, 1.8}, {2, 2.6}, {-2, 5.5}, {-0.5, 4.2}, {0.5, 5}, {2, 5.5}, {-0.7, 8}, {0.7, 8}}}},
    {"523", 0, 1.05, 1,
     {{{-2, 3}, {0, 1}, {0.9, 1.6}, {2, 3}, {-2, 7}, {-0.9, 1.6}, {0.8, 5}, {2, 7}, {-0.8, 5}, {0, 8}}}},
    {"attack", 60, 1.1, 1.05,
     {{{-1, 2}, {0, 1}, {-0.8, 5}, {1, 2}, {-2, 7}, {0.8, 5}, {0, 6}, {2, 7}, {-0.7, 8}, {0.7, 8}}}},
    {"defend", -60, 0.9, 0.85,
     {{{-1.1, 2.2}, {-0.5, 1}, {0.5, 1}, {1.1, 2.2}, {-2, 3}, {-0.8, 5}, {0.8, 5}, {2, 3}, {0, 6}, {0, 8}}}},
}};
// clang-format on
// The six user tactics start as copies of 4-4-2, which is also where the
// tactics board shows them.
constexpr std::array<std::string_view, 6> user_tactic_files{"utn a", "utn b", "utn c",
                                                            "utn d", "utn e", "utn f"};

// How the side follows the ball; t runs from 0 (ball at the own goal) to 1
// (ball at the goal attacked).
constexpr double back_line_deep = -530.0, back_line_high = 60.0;
constexpr double front_line_deep = -160.0, front_line_high = 540.0;
constexpr double lane_width_deep = 135.0, lane_width_high = 190.0;
// Share of the ball's distance from the centre line across that the side
// slides towards it, and how much the far side closes in per zone column.
constexpr double slide_towards_ball = 0.5;
constexpr double far_side_tuck = 0.12;
constexpr double deepest_depth = 1.0, highest_depth = 8.0;

struct Cell {
  int h, l;
  bool operator==(const Cell&) const = default;
};

double lerp(double a, double b, double t) { return a + (b - a) * t; }

Cell to_cell(double x, double y) {
  y = std::clamp(y, min_target_y, max_target_y);
  int h = int(std::lround(x / cell_x_step)) + cell_x_zero;
  int l = int(std::lround((y / cell_y_half_step + cell_y_zero) / 2.0));
  return {std::clamp(h, 0, max_h), std::clamp(l, 0, max_l)};
}

// Two players never share a spot: a later one steps one cell outward across
// (towards his own lane's side), or up when he is already at the touchline.
void keep_apart(std::array<Cell, outfield_places>& cells, const Formation& f) {
  for (size_t i = 1; i < cells.size(); ++i) {
    for (int tries = 0; tries < 2 * (max_h + 1); ++tries) {
      bool taken = false;
      for (size_t j = 0; j < i; ++j) {
        taken = taken || cells[j] == cells[i];
      }
      if (!taken) {
        break;
      }
      int step = f.places[i].lane >= 0 ? 1 : -1;
      int h = cells[i].h + step;
      if (h < 0 || h > max_h) {
        cells[i].l = std::min(cells[i].l + 1, max_l);
      } else {
        cells[i].h = h;
      }
    }
  }
}

std::array<Cell, outfield_places> positions(const Formation& f, int zx, int zy) {
  const double t = double(zy + centre_row) / double(zone_rows - 1);
  const double ball_x = double(zone_width * zx);
  const double back = lerp(back_line_deep, back_line_high, t) + f.push;
  const double front = lerp(front_line_deep, front_line_high, t) + f.push;
  const double span = (front - back) * f.length;
  const double lane_width = lerp(lane_width_deep, lane_width_high, t) * f.width;
  std::array<Cell, outfield_places> cells{};
  for (size_t i = 0; i < cells.size(); ++i) {
    const Place& p = f.places[i];
    double y = back + (p.depth - deepest_depth) / (highest_depth - deepest_depth) * span;
    const bool far_side = p.lane * zx < 0;
    const double tuck = far_side ? 1.0 - far_side_tuck * std::abs(zx) : 1.0;
    double x = slide_towards_ball * ball_x + p.lane * lane_width * tuck;
    cells[i] = to_cell(x, y);
  }
  keep_apart(cells, f);
  return cells;
}

std::vector<uint8_t> tactic_file(const Formation& f) {
  std::vector<uint8_t> bytes(header_bytes, uint8_t(' '));
  std::copy(f.file.begin(), f.file.end(), bytes.begin());
  bytes.resize(size_t(header_bytes + outfield_places * zone_count));
  for (int zone = 0; zone < zone_count; ++zone) {
    const int zx = zone % zone_columns - centre_column;
    const int zy = zone / zone_columns - centre_row;
    const auto cells = positions(f, zx, zy);
    for (int p = 0; p < outfield_places; ++p) {
      bytes[size_t(header_bytes + zone_count * p + zone)] =
          uint8_t((cells[size_t(p)].h << 4) | cells[size_t(p)].l);
    }
  }
  return bytes;
}

}  // namespace

void generate_tactics(const path& game_dir) {
  const path folder = game_dir / "data/tactics";
  for (const Formation& f : formations) {
    write_bytes(folder / (std::string(f.file) + ".tac"), tactic_file(f));
  }
  for (std::string_view name : user_tactic_files) {
    Formation copy = formations.front();
    copy.file = name;
    write_bytes(folder / (std::string(name) + ".tac"), tactic_file(copy));
  }
}

}  // namespace datagen
