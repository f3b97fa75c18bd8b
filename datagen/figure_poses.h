// The poses of every cell of the body sheets and of the coach, and how the
// head is turned in each hair cell. Body and hair cells take their head from
// the same hair placement (core/hair_map.h), so a hair cell always sits on
// the head it was drawn for.
#pragma once

#include <optional>

#include "datagen/figure_model.h"

namespace datagen::figure {

enum class sheet_kind { outfield, keeper };

constexpr int sheet_columns = 8;
constexpr int sheet_rows = 20;
constexpr int cell_size = 50;
constexpr int feet_x = 24;
constexpr int feet_y = 34;

// The pose of a body-sheet cell; none for the cells no animation shows.
std::optional<pose> body_pose(sheet_kind kind, int row, int column);

// The coach's six frames: 0 seated or standing, 1 and 2 after a tactic
// change, 3 a substitute picked, 4 and 5 after a substitution.
constexpr int coach_frames = 6;
pose coach_pose(int frame);

// How a head is turned in hair cell (column, row).
struct head_turn {
  double yaw = 0, pitch = 0, roll_toward_x = 0;
};
head_turn head_turn_of(int hair_column, int hair_row);

// The keeper's dive cells: facings 0, 1, 4, 5 show the keeper of the upper
// goal from the front, 2, 3, 6, 7 the lower goal's from behind; even facings
// dive toward +x, odd ones toward -x.
inline bool keeper_seen_from_front(int column) { return (column / 2) % 2 == 0; }
inline int keeper_dive_sign(int column) { return column % 2 == 0 ? 1 : -1; }

}  // namespace datagen::figure
