#pragma once
// Where the hair goes on every frame of the body sprite sheets. The match
// draws a figure's 50 x 50 body cell and then, when the entry's offsets are
// not both 0, the 20 x 20 hair cell (hair column, hair row) of the player's
// hair sheet with its top-left corner at (x offset, y offset) of the body
// cell. The body sheets (outfield and keeper) and the hair sheets are drawn to
// this table, so it is the one place that says where a head is.
//
// The head model. A body cell has the feet at (24, 34); a head is drawn with
// its centre 10 pixels right of and below the hair cell's corner. Each frame
// shows one pose, which puts the head's centre at
//     (24 + lean * cos(45 k), 34 - height + lean * sin(45 k))
// for facing k (sector k looks along 45 k degrees, screen y pointing down):
// height is how far above the feet the head is, lean how far it is pushed
// along the facing (negative: behind the feet). In the keeper's dive frames
// the lean goes sideways to the side of the dive instead: toward +x in the
// even columns, toward -x in the odd ones, the columns the save animations
// choose for dives to the right and to the left. Distances are rounded half
// away from zero after scaling by 0.707 on the diagonals.
//
// Hair cells: rows 0..4 hold the head seen from facing k in column k; the
// keeper's rows 5..9 hold column (facing mod 4): 0 a dive to the right seen
// from the front (the keeper of the upper goal), 1 to the left from the
// front, 2 to the right from behind, 3 to the left from behind (the jump
// rows pick the upright head by the view alone, keeper_hair_column). Hair rows:
// 0 upright, 1 tilted back, 2 level and forward, 3 lying back, 4 bowed,
// 5 keeper stretched high, 6 keeper stretched level, 7 keeper set or jumping
// straight up, 8 keeper on the ground, 9 keeper at full stretch overhead.
//
// Body rows (outfield sheet; the keeper sheet repeats rows 0..7): 0..2 the
// run (1 also standing), 3 kick, 4 sliding tackle, 5 header jump, 6 diving
// header, 7 fallen, 8..9 throw-in, 10 bending, 11..13 cheering, 14 lined up
// before kick-off (facings 0..2) and dejected after an own goal (facing 3),
// 15 kneeling after an own goal at the other end. Keeper rows 8..15 are the
// dive frames, 16..18 the jump (16 facing 2 also his lined-up pose).
// Frames that no animation shows are left empty on the sheets and carry no
// hair: the outfield rows 16..19, keeper row 19, the throw-in at facings other
// than 0 and 4, rows 14 and 15 outside the facings named, the keeper's rows
// 15..18 at facings 4..7, his jump at facing 3, and keeper row 10 at facings
// 4 and 5, where the arm covers the head. Rows 0, 4 and 10 are the reference
// frames the other rows were modelled on; their values stand as measured.
#include <array>

#include "core/types.h"

inline constexpr int body_sheet_columns = 16;  // facings 0..7 of the outfield sheet, then of the keeper sheet
inline constexpr int body_sheet_facings = 8;
inline constexpr int body_sheet_rows = 20;
inline constexpr int hair_map_fields = 4;  // hair column, hair row, x offset, y offset
inline constexpr int hair_map_table_size = body_sheet_rows * body_sheet_columns * hair_map_fields;

namespace hair_model {

inline constexpr int feet_x = 24;
inline constexpr int feet_y = 34;
inline constexpr int head_centre_offset = 10;  // from the hair cell's corner
inline constexpr int first_keeper_hair_row = 5;
inline constexpr int keeper_hair_columns = 4;
inline constexpr int unit = 1000;
// cos and sin of 45 k degrees, in thousandths.
inline constexpr std::array<int, body_sheet_facings> cos_k = {1000, 707, 0, -707, -1000, -707, 0, 707};
inline constexpr std::array<int, body_sheet_facings> sin_k = {0, 707, 1000, 707, 0, -707, -1000, -707};

inline constexpr unsigned all_columns = 0xFFFF;
inline constexpr unsigned outfield_columns = 0x00FF;
inline constexpr unsigned keeper_columns = 0xFF00;
inline constexpr unsigned keeper_facings_0_to_3 = 0x0F00;
inline constexpr unsigned keeper_facings_4_to_7 = 0xF000;
inline constexpr unsigned keeper_jump_columns = 0x0700;   // facings 0..2
inline constexpr unsigned throw_in_columns = 0x0011;      // facings 0 and 4
inline constexpr unsigned lined_up_columns = 0x0007;      // facings 0..2
inline constexpr unsigned own_goal_columns = 0x0008;      // facing 3

struct head_pose {
  int row;
  unsigned columns;  // bit c: body-sheet column c shows this pose
  int hair_row;
  int lean;
  int height;
  bool sideways;  // a dive: the lean goes to the side of the dive
};

inline constexpr auto poses = std::to_array<head_pose>({
    {1, all_columns, 0, 1, 22, false},
    {2, all_columns, 0, 1, 21, false},
    {3, all_columns, 0, -2, 20, false},
    {5, all_columns, 1, 3, 23, false},
    {6, all_columns, 2, 8, 14, false},
    {7, all_columns, 2, 7, 9, false},
    {8, throw_in_columns, 0, -2, 22, false},
    {9, throw_in_columns, 0, 2, 21, false},
    {11, outfield_columns, 0, 0, 22, false},
    {12, outfield_columns, 0, 0, 26, false},
    {13, outfield_columns, 1, -1, 23, false},
    {14, lined_up_columns, 0, 0, 22, false},
    {14, own_goal_columns, 4, 2, 19, false},
    {15, own_goal_columns, 4, 3, 14, false},
    {8, keeper_columns, 7, 2, 18, true},
    {9, keeper_facings_0_to_3, 5, 3, 25, true},
    {9, keeper_facings_4_to_7, 6, 5, 19, true},
    {11, keeper_facings_0_to_3, 5, 9, 22, true},
    {11, keeper_facings_4_to_7, 6, 10, 15, true},
    {12, keeper_facings_0_to_3, 8, 11, 8, true},
    {12, keeper_facings_4_to_7, 6, 11, 10, true},
    {13, keeper_facings_0_to_3, 9, 3, 27, true},
    {13, keeper_facings_4_to_7, 8, 11, 6, true},
    {14, keeper_facings_0_to_3, 9, 5, 28, true},
    {14, keeper_facings_4_to_7, 8, 11, 5, true},
    {15, keeper_facings_0_to_3, 9, 8, 24, true},
    {16, keeper_jump_columns, 7, 0, 21, true},
    {17, keeper_jump_columns, 7, 0, 24, true},
    {18, keeper_jump_columns, 7, 0, 27, true},
});

// The reference frames: hair column, hair row, x and y offset per column.
using measured_row = array2<int, body_sheet_columns, hair_map_fields>;
inline constexpr measured_row row_0 = {{
    {0, 0, 15, 3}, {1, 0, 16, 3}, {2, 0, 14, 4}, {3, 0, 13, 3},
    {4, 0, 11, 3}, {5, 0, 12, 1}, {6, 0, 12, 2}, {7, 0, 15, 1},
    {0, 0, 15, 3}, {1, 0, 16, 3}, {2, 0, 14, 4}, {3, 0, 13, 3},
    {4, 0, 11, 3}, {5, 0, 12, 1}, {6, 0, 12, 2}, {7, 0, 15, 1},
}};
inline constexpr measured_row row_4 = {{
    {0, 3, 8, 11}, {1, 3, 10, 9}, {2, 3, 14, 7}, {3, 3, 19, 10},
    {4, 3, 20, 13}, {5, 3, 16, 14}, {6, 3, 13, 19}, {7, 3, 10, 16},
    {0, 3, 8, 11}, {1, 3, 10, 9}, {2, 3, 14, 7}, {3, 3, 19, 10},
    {4, 3, 20, 13}, {5, 3, 16, 14}, {6, 3, 13, 19}, {7, 3, 10, 16},
}};
inline constexpr measured_row row_10 = {{
    {0, 1, 14, 6}, {1, 1, 13, 6}, {2, 1, 15, 7}, {3, 1, 12, 5},
    {4, 1, 12, 5}, {5, 1, 12, 4}, {6, 1, 13, 5}, {7, 1, 18, 4},
    {0, 5, 18, -3}, {1, 5, 13, -3}, {2, 5, 20, -4}, {3, 5, 11, -4},
    {0, 1, 0, 0}, {1, 1, 0, 0}, {2, 6, 23, 4}, {3, 6, 8, 4},
}};

// The keeper's hair cells are turned by the dive (facing mod 4); the jump
// rows show the upper goal's keeper from the front in facing 0 and the lower
// goal's from behind in facing 1, and facing 2 of row 16 is the keeper lined
// up for the walk-on, facing the camera. Hair rows 7 hold the upright head
// from the front in columns 0 and 1 and from behind in 2 and 3.
inline constexpr int first_jump_row = 16;
inline constexpr int upright_from_front = 0;
inline constexpr int upright_from_behind = 3;

constexpr int keeper_hair_column(int row, int facing) {
  if (row >= first_jump_row) return facing == 1 ? upright_from_behind : upright_from_front;
  return facing % keeper_hair_columns;
}

constexpr int scaled(int distance, int factor) {
  const int v = distance * factor;
  return v >= 0 ? (v + unit / 2) / unit : -((-v + unit / 2) / unit);
}

constexpr void put(std::array<int, hair_map_table_size>& table, int row, int column, int hair_column, int hair_row,
                   int x, int y) {
  const int at = (row * body_sheet_columns + column) * hair_map_fields;
  table[at] = hair_column;
  table[at + 1] = hair_row;
  table[at + 2] = x;
  table[at + 3] = y;
}

constexpr void put_measured(std::array<int, hair_map_table_size>& table, int row, const measured_row& values) {
  for (int c = 0; c < body_sheet_columns; ++c) {
    put(table, row, c, values[c][0], values[c][1], values[c][2], values[c][3]);
  }
}

constexpr std::array<int, hair_map_table_size> build_table() {
  std::array<int, hair_map_table_size> table{};
  for (const head_pose& pose : poses) {
    for (int c = 0; c < body_sheet_columns; ++c) {
      if (!(pose.columns & (1u << c))) continue;
      const int facing = c % body_sheet_facings;
      int x = feet_x;
      int y = feet_y - pose.height;
      if (pose.sideways) {
        x += facing % 2 == 0 ? pose.lean : -pose.lean;
      } else {
        x += scaled(pose.lean, cos_k[facing]);
        y += scaled(pose.lean, sin_k[facing]);
      }
      const int hair_column = pose.hair_row >= first_keeper_hair_row ? keeper_hair_column(pose.row, facing) : facing;
      put(table, pose.row, c, hair_column, pose.hair_row, x - head_centre_offset, y - head_centre_offset);
    }
  }
  put_measured(table, 0, row_0);
  put_measured(table, 4, row_4);
  put_measured(table, 10, row_10);
  return table;
}

}  // namespace hair_model

// The placement list row by row: body-sheet row 0..19, then column 0..15,
// then hair column, hair row, x offset, y offset.
inline constexpr std::array<int, hair_map_table_size> hair_map_table = hair_model::build_table();

// hair_map[column][row][field], filled from hair_map_table at start-up.
extern array3<int, body_sheet_columns, body_sheet_rows, hair_map_fields> hair_map;
