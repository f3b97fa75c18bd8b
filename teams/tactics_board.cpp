/*
 * Draws a tactics board: the picture first, then names or numbered pieces over it. For each of the
 * eleven slots the player comes from the team's list and the place from formation_table under the
 * team's tactic. The place's x selects one of five columns and its depth a row, which
 * board_geometry and the row functions turn into pixels. The own and opponent layouts share this
 * path and differ only in how x and depth are mapped.
 */
#include "teams/tactics_board.h"

#include <array>

#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "menus/menu_state.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"

namespace {

constexpr int label_limit = 10;
constexpr int label_cut = 8;
constexpr char16_t label_cut_mark[] = u".";

constexpr int opponent_piece_column = piece_width;
constexpr int outfield_piece_line = piece_height;
constexpr int goalkeeper_slot = 1;
constexpr int place_x_max = 2;
constexpr int column_count = 5;

constexpr int depth_pitch = 28;
constexpr int own_name_base = 32;   // above the board's bottom edge
constexpr int own_piece_base = 28;
constexpr int opponent_row_top = 140;
constexpr int digit_y_on_piece = 2;
constexpr int single_digit_x = 7;
constexpr int digit_pair_centre = 10;
constexpr int digit_gap = 2;
constexpr int narrow_digit_width = 4;  // the 1
constexpr int digit_width = 6;

// The five columns from the board's left edge to its right: the anchor and
// alignment of a name, and the left edge of a piece. Fixed edges are counted
// from the board's left or right side, the middle ones from its centre.
enum class edge { left, centre, right };
struct board_column {
  edge from;
  int name_offset;
  int name_align;
  int piece_offset;
};
// The order is the index column_of computes. Piece offsets are left edges, so mirrored columns
// differ by the piece width of 20: the second spans cx - 56 to cx - 36, the fourth cx + 36 to cx +
// 56.
constexpr std::array<board_column, column_count> columns = {{
    {edge::left, 10, align_left, 26},
    {edge::centre, -7, align_right, -56},
    {edge::centre, 0, align_centre, -8},
    {edge::centre, 7, align_left, 36},
    {edge::right, -10, align_right, -46},
}};

enum class layout { own, opponent };

struct board_geometry {
  int left;  // the board picture's top-left corner
  int top;
  int width;
  int height;
  // Kept as a double so that an odd board width keeps its half pixel until at() has added the
  // offset.
  double cx;

  int at(const board_column& c, int offset) const {
    switch (c.from) {
      case edge::left: return left + offset;
      case edge::centre: return trunc_int(cx + offset);
      case edge::right: return left + width + offset;
    }
    return left;
  }
};

board_geometry geometry_at(const TImage& board, int x, int y) {
  return {x, y, ImageWidth(board), ImageHeight(board), x + ImageWidth(board) / 2.0};
}

// In the own layout the team is mirrored (x 2 at the left edge); in the
// opponent layout it is turned half round (x -2 at the left edge).
const board_column& column_of(layout side, int x) {
  // Own layout: x 2 gives index 0 and x -2 gives 4. Opponent layout: x -2 gives 0 and x 2 gives 4.
  // Both need x within -2..2.
  return columns[std::size_t(side == layout::own ? place_x_max - x : x + place_x_max)];
}

// Own rows climb from the board's bottom edge as depth grows, opponent rows descend from y 140. On
// a board 400 high at y 126, own depth 0 is at 126 + 400 - 32 = 494 and depth 8 at 270. The 140 is
// a screen position, not an offset from g.top, so the opponent layout fits only a board drawn at
// board_y.
int name_row(const board_geometry& g, layout side, int depth) {
  return side == layout::own ? g.top + g.height - own_name_base - depth_pitch * depth
                             : opponent_row_top + depth_pitch * depth;
}

int piece_row(const board_geometry& g, layout side, int depth) {
  return side == layout::own ? g.top + g.height - own_piece_base - depth_pitch * depth
                             : opponent_row_top + depth_pitch * depth;
}

// Slots count from 1 and the table from 0. The place depends on the slot alone, not on anything
// the player holds.
const formation_place& place_of(const t_team& side, int slot) {
  return formation_table[std::size_t(side.tactics)][std::size_t(slot - 1)];
}

// Null when the team has no player list; the drawing loops skip a null player and leave that place
// empty.
std::shared_ptr<t_player> slot_player(const t_team& side, int slot) {
  return side.players ? side.players->value_at(slot - 1) : nullptr;
}

void draw_names(const board_geometry& g, const t_team& side, layout where) {
  for (int slot = 1; slot <= formation_slots; ++slot) {
    const std::shared_ptr<t_player> player = slot_player(side, slot);
    if (!player) continue;
    const formation_place& place = place_of(side, slot);
    const board_column& c = column_of(where, place.x);
    text10u(board_label(*player), g.at(c, c.name_offset), name_row(g, where, place.depth), img_ucode10, c.name_align);
  }
}

int digit_width_of(int d) { return d == 1 ? narrow_digit_width : digit_width; }

void draw_digit(const TImage& numbers, int d, int x, int y) {
  draw_image_rect(numbers, x, y, digit_cell_width * d, 0, digit_cell_width, digit_cell_height, 0);
}

void draw_pieces(const board_geometry& g, const TImage& pieces, const TImage& numbers, const t_team& side,
                 layout where) {
  const int piece_column = where == layout::own ? 0 : opponent_piece_column;
  for (int slot = 1; slot <= formation_slots; ++slot) {
    const std::shared_ptr<t_player> player = slot_player(side, slot);
    if (!player) continue;
    const formation_place& place = place_of(side, slot);
    const board_column& c = column_of(where, place.x);
    const int px = g.at(c, c.piece_offset);
    const int py = piece_row(g, where, place.depth);
    draw_image_rect(pieces, px, py, piece_column, slot == goalkeeper_slot ? 0 : outfield_piece_line, piece_width,
                    piece_height, 0);
    const piece_digits at = digits_on_piece(player->number, px);
    const int dy = py + digit_y_on_piece;
    // tens_x is -1 when there is no tens digit. The digits are split here exactly as in
    // digits_on_piece, so the two must change together.
    if (at.tens_x >= 0) draw_digit(numbers, (player->number / 10) % 10, at.tens_x, dy);
    draw_digit(numbers, player->number % 10, at.units_x, dy);
  }
}

}  // namespace

// Centres a pair on px + 10 by its real width, as the 1 is narrower. For 10 the width is 4 + 2 + 6
// = 12, so the tens digit starts at px + 4 and the units digit at px + 10; for 23 they start at px
// + 3 and px + 11. Hundreds are dropped, so 105 shows a lone 5.
piece_digits digits_on_piece(int number, int px) {
  const int units = number % 10;
  const int tens = (number / 10) % 10;
  if (tens == 0) return {-1, px + single_digit_x};
  const int wt = digit_width_of(tens);
  const int wu = digit_width_of(units);
  const int start = px + digit_pair_centre - (wt + digit_gap + wu) / 2;
  return {start, start + wt + digit_gap};
}

std::u16string board_label(const t_player& player) {
  const std::u16string& label = player.surname.empty() ? player.name : player.surname;
  // Ten characters still stay whole; eleven become eight and the mark, nine in all.
  if (int(label.size()) > label_limit) return Left(label, label_cut) + label_cut_mark;
  return label;
}

int draw_board_(int opponent_view, int board_mode, const TImage& board, const TImage& pieces, const TImage& numbers,
                const t_team& team, const t_team* opponent) {
  const board_geometry g = geometry_at(board, board_x, board_y);
  draw_image(board, board_x, board_y);
  // The opponent view wins over board_mode: it shows names even in piece mode, and only the bare
  // board when opponent is null.
  if (board_mode == 0 || opponent_view == 1) {
    if (opponent_view == 1) {
      if (opponent) draw_names(g, *opponent, layout::opponent);
    } else {
      draw_names(g, team, layout::own);
    }
    return 0;
  }
  draw_pieces(g, pieces, numbers, team, layout::own);
  if (opponent) draw_pieces(g, pieces, numbers, *opponent, layout::opponent);
  return 0;
}

int draw_board_names(const TImage& board, int x, int y, const t_team& team) {
  draw_image(board, x, y);
  // The geometry is taken from the same x and y as the picture, so the names follow the board
  // wherever the caller puts it.
  draw_names(geometry_at(board, x, y), team, layout::own);
  return 0;
}
