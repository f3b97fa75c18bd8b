#include "match/keeper_contact.h"

#include <cstddef>

#include "core/globals.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/goalie.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "render/colour_mapping.h"

namespace {

// The collision sheet repeats the keeper's sprite grid: 50 x 50 cells with
// his feet at (24, 34), addressable up to 24 cells each way.
constexpr int cell_size = 50;
constexpr int cell_feet_x = 24;
constexpr int cell_feet_y = 34;
constexpr int addressable_cells = 24;
// Only a ball this close to the keeper's line along the pitch can touch him.
constexpr double line_tolerance = 2.0;

constexpr int deflect_colour = 0xC000C0;  // the body
constexpr int catch_colour = 0xC00000;    // the hands
constexpr int parry_colour = 0x0000C0;    // just beyond the hands

// A deflection takes this much off the speed; a parry turns the ball along
// the goal line with this share of its speed along the pitch added.
constexpr double deflect_divisor = 4.0;
constexpr float parry_share = 0.2f;
constexpr double full_turn = 360.0;

int side_sign(int side) { return 1 - 2 * side; }

void turn_back(t_ball& b) {
  b.direction = float(Mod(-double(b.direction), full_turn));
  b.spin = -b.spin;
}

void parry(t_ball& b) {
  const double heading = ATan2(double(b.y) - double(b.prev_y), double(b.x) - double(b.prev_x));
  const double vx = double(b.speed) * Cos(heading);
  const double vy = double(b.speed) * Sin(heading);
  const double along_line = Sgn(vx) * (Abs(vx) + double(parry_share) * Abs(vy));
  b.speed = float(Abs(along_line));
  b.direction = float(ATan2(0.0, along_line));
}

}  // namespace

int goalkeeper_collision() {
  t_ball& b = *ball;
  for (int side = 0; side < side_count; ++side) {
    const int sign = side_sign(side);
    const auto& keeper = player[std::size_t(side)][std::size_t(goalkeeper_slot)];
    if (!keeper) continue;
    const t_player& k = *keeper;
    // A ball his own side played last goes through him: a back-pass.
    if (b.last_side == sign || Abs(double(b.y) - double(k.y)) >= line_tolerance) continue;

    const int col = F2Int(k.facing);
    const int row = trunc_int(Abs(Floor(double(k.run_frame))));
    // Height lifts the ball up the cell.
    const int dx = trunc_int(double(cell_feet_x) + (double(b.x) - double(k.x)));
    const int dy = trunc_int((double(cell_feet_y) + (double(b.y) - double(k.y))) - double(b.z));
    if (is_in(dx, 0, cell_size - 1) == 0 || is_in(dy, 0, cell_size - 1) == 0) return 0;

    const int colour = read_pixel(img_keeper_cd, (col % addressable_cells) * cell_size + dx,
                                  (row % addressable_cells) * cell_size + dy);
    if (colour == deflect_colour) {
      b.speed = float(double(b.speed) / deflect_divisor);
      turn_back(b);
      b.possession = sign;
      b.last_side = sign;
    } else if (colour == catch_colour) {
      b.speed = 0.0f;
      turn_back(b);
      goalie(side);
    } else if (colour == parry_colour) {
      parry(b);
      b.possession = sign;
      b.last_side = sign;
    }
  }
  return 0;
}
