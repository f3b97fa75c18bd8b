#pragma once
// What the sheets of one team share, the team sheet before a match and the
// competition's squad view: the pictures they load, the heading (title bar,
// badge, flag box with the small flag, the team's name) and the colours of
// the squad rows.
#include "core/team.h"
#include "menus/button.h"
#include "platform/gfx/image.h"

// The title bar and the flag box beside it.
struct sheet_look {
  button_colours bar;
  int flag_box;
};
inline constexpr sheet_look own_sheet_look = {{0x6A5ACD, 0x8F83D7, 0x372989}, 0x4635AD};
inline constexpr sheet_look opponent_sheet_look = {{0xC14531, 0xDF897B, 0x8E3324}, 0x893325};

// The faces of the rows of the goalkeeper, the other starters and the bench.
struct row_palette {
  button_colours keeper;
  button_colours starter;
  button_colours bench;
};
inline constexpr row_palette own_rows = {
    {0x00A7DE, 0x33CCFF, 0x005F7E}, {0x003FDE, 0x255EFF, 0x00247E}, {0x111188, 0x2D2DB3, 0x001140}};
inline constexpr row_palette opponent_rows = {
    {0xE60000, 0xFF4141, 0xB40000}, {0xB40000, 0xE60000, 0x780000}, {0x780000, 0xB40000, 0x3C0000}};

// The roster rows' buttons: row r (1..32) at y = top + pitch (r - 1).
inline constexpr int sheet_row_x = 84;
inline constexpr int sheet_row_top = 126;
inline constexpr int sheet_row_width = 276;
inline constexpr int sheet_row_height = 17;
inline constexpr int sheet_row_pitch = 19;

// Row r of a squad of player_count: goalkeeper, starter and bench rows
// (settings.bench_size of them) whatever the squad's size, then the
// reserves, then the rows with no player.
const button_colours& squad_row_colours(const row_palette& palette, int row, int player_count);

TImage load_sheet_tile();
TImage load_sheet_board();
// The team's flag in images/flags/small: its country code in lower case.
TImage load_small_flag(const t_team& team);
// The sheet of every nationality's flag, for the rows of a club.
TImage load_nationality_flags();
// The board's shirt-number digits, their white toned down for the board.
TImage load_board_numbers();
TImage load_board_pieces();

// The title bar, the badge when the team holds one, the flag box with the
// flag's 60 x 36 cell, and the team's name in the large font.
void draw_sheet_heading(const t_team& team, const TImage& small_flag, const sheet_look& look);
