#include "match/tactics_zones.h"

#include <algorithm>
#include <cstddef>

#include "core/globals.h"
#include "core/match_globals.h"
#include "core/tactics_file.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"

namespace {

// The zone grid: 5 columns 206 wide and 7 rows 184 long, centred on the
// centre spot.
constexpr double zone_width = 206.0;
constexpr double zone_length = 184.0;
constexpr int last_zone_column = 2;
constexpr int last_zone_row = 3;
// Zone index of a side's own frame: (column + 2) + 5 (row + 3).
constexpr int centre_zone = 17;
constexpr int zone_columns = 5;
constexpr int first_outfield_slot = 2;

int side_sign(int side) { return 1 - 2 * side; }
// +1 while the side attacks towards +y.
int attack_sign(int side) { return team_side * side_sign(side); }

// The ball's offset from the nearest multiple of the cell size, in cells,
// in [-0.5, 0.5).
float offset_in_cell(double at, double cell) { return float(Mod(Mod(at, cell) / cell + 1.5, 1.0) - 0.5); }

int zone_index(int side, int column, int row) { return centre_zone + attack_sign(side) * (column + zone_columns * row); }

}  // namespace

int update_ball_zone() {
  t_ball& b = *ball;
  b.zone_x = std::clamp(F2Int(double(b.x) / zone_width), -last_zone_column, last_zone_column);
  b.zone_y = std::clamp(F2Int(double(b.y) / zone_length), -last_zone_row, last_zone_row);
  b.zone_fx = offset_in_cell(b.x, zone_width);
  b.zone_fy = offset_in_cell(b.y, zone_length);

  // The cell's diagonals cut it into four triangles; the ball's triangle
  // names the neighbour across the nearest edge.
  const float fx = b.zone_fx;
  const float fy = b.zone_fy;
  const int lower_left = fx < -fy ? 1 : 0;
  const int right_of = fx > fy ? 1 : 0;
  const int left_of = fx < fy ? 1 : 0;
  const int sign = 1 - 2 * lower_left;
  b.near_zone_x = std::clamp(b.zone_x + sign * (right_of ^ lower_left), -last_zone_column, last_zone_column);
  b.near_zone_y = std::clamp(b.zone_y + sign * (left_of ^ lower_left), -last_zone_row, last_zone_row);
  return 0;
}

int update_tactics(int /*mode*/) {
  const t_ball& b = *ball;
  const double wx = Abs(double(b.zone_fx));
  const double wy = Abs(double(b.zone_fy));
  for (int side = 0; side < side_count; ++side) {
    const int e = attack_sign(side);
    const auto z = std::size_t(zone_index(side, b.zone_x, b.zone_y));
    const auto nz = std::size_t(zone_index(side, b.near_zone_x, b.near_zone_y));
    for (int slot = first_outfield_slot; slot <= starters; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who) continue;
      const auto& places = tactics[std::size_t(side)][std::size_t(slot)];
      who->target_x = float(e * ((1.0 - wx) * places[z][0] + wx * places[nz][0]));
      who->target_y = float(e * ((1.0 - wy) * places[z][1] + wy * places[nz][1]));
    }
  }
  return 0;
}

int set_starting_positions(int k) {
  const int kicking_side = k == 1 ? 0 : 1;
  for (int pair = 0; pair < kick_off_layout_places; ++pair) {
    const int side = pair < starters ? kicking_side : 1 - kicking_side;
    const int slot = pair % starters + 1;
    const auto& who = player[std::size_t(side)][std::size_t(slot)];
    if (!who) continue;
    const int e = attack_sign(side);
    who->target_x = float(e * kick_off_layout_table[std::size_t(pair)][0]);
    who->target_y = float(e * kick_off_layout_table[std::size_t(pair)][1]);
  }
  return 0;
}
