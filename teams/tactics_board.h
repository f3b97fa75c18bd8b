#pragma once
// The tactics board beside the roster: a board picture with either the
// surnames of one team's eleven at the places its tactic gives them, or the
// numbered pieces of both teams facing each other.
#include "core/globals.h"
#include "core/team.h"
#include "core/types.h"
#include "platform/gfx/image.h"

inline constexpr int formation_slots = 11;

// A place on the board: across the pitch -2..2, depth 0 (the goalkeeper) to
// 8 (the front line) from the team's own goal line.
struct formation_place {
  int x;
  int depth;
};
// Per tactic, the places of the first eleven players of the list, in list
// order; the user tactics 12..17 stand as tactic 0.
extern const array2<formation_place, tactic_count, formation_slots> formation_table;

// Board picture's top-left corner.
inline constexpr int board_x = 627;
inline constexpr int board_y = 126;
// Pieces: 20 x 14 cells, the team's column at x 0, the opponent's at x 20;
// the goalkeeper's line at y 0, the outfield line at y 14.
inline constexpr int piece_width = 20;
inline constexpr int piece_height = 14;
// Digits of the numbers image: d is the 8 x 10 cell at (8 d, 0). The digit 1
// is 4 px wide, the others 6 px, and each is set 2 px apart.
inline constexpr int digit_cell_width = 8;
inline constexpr int digit_cell_height = 10;

// Where each digit of a shirt number goes on a piece whose left edge is px:
// the x of the tens digit (-1 for none) and of the units digit.
struct piece_digits {
  int tens_x;
  int units_x;
};
piece_digits digits_on_piece(int number, int px);
// The name-mode label: the surname, else the name; longer than 10
// characters, the first 8 and ".".
std::u16string board_label(const t_player& player);

// Name mode (board mode 0, or the opponent view) shows the team's names in
// its own layout, or in the opponent view the opponent's in the upper half;
// piece mode shows both teams' pieces. opponent may be none while neither
// the opponent view nor piece mode asks for it. Returns 0.
int draw_board_(int opponent_view, int board_mode, const TImage& board, const TImage& pieces, const TImage& numbers,
                const t_team& team, const t_team* opponent);
// The board picture with its top-left corner at (x, y) and the team's
// eleven by name in the own layout, as the team details editor shows it.
// Returns 0.
int draw_board_names(const TImage& board, int x, int y, const t_team& team);
