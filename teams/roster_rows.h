#pragma once
// Roster rows: one team's squad drawn as a column of rows over the caller's
// row buttons bt[1..player_count]: face, shirt number, name, for a club the
// nationality as a flag or a code, role, the three best skills, and the price
// stars or the goals. Each row takes its y, height and face-cell colours from
// its button.
#include <memory>
#include <string>

#include "core/player.h"
#include "core/team.h"
#include "platform/gfx/image.h"

// The flag sheet holds 16 flags of 20 x 10 per line at a pitch of 21 x 11;
// the last cell, after every code of the flags table, is the unknown flag.
inline constexpr int flag_sheet_columns = 16;
inline constexpr int flag_sheet_pitch_x = 21;
inline constexpr int flag_sheet_pitch_y = 11;
inline constexpr int flag_cell_width = 20;
inline constexpr int flag_cell_height = 10;
inline constexpr int unknown_flag = 256;
// The stars image: one 64 x 16 strip per star level, level 0 on top.
inline constexpr int stars_width = 64;
inline constexpr int stars_height = 16;
// The callers' row buttons: a longer squad shows its first 32 rows only.
inline constexpr int roster_row_count = 32;
// Where the goals header stands when the rows show goals.
inline constexpr int goals_header_y = 107;

// The x positions of a row's columns; the nation cell shifts those after it.
struct roster_columns {
  int nation_code;  // centre of "(code)"; 0 when the layout has none
  int role;         // centre
  int skill_1;      // left edges of the three skill terms
  int skill_2;
  int skill_3;
  int stars;        // left edge
  int goals;        // centre, also of the goals header
};
inline constexpr roster_columns national_columns = {0, 378, 394, 406, 418, 434, 476};
inline constexpr roster_columns club_flag_columns = {0, 406, 422, 434, 446, 462, 504};
inline constexpr roster_columns club_code_columns = {390, 432, 448, 460, 472, 488, 530};

// The layout of a team's rows under the current show_flags setting.
const roster_columns& columns_for(const t_team& team);
// The player shown on row 1..player_count: rows 1..11 through the row map of
// the team's tactic, later rows in list order.
std::shared_ptr<t_player> row_player(const t_team& team, int row);
// One fire on row r where rows are picked and exchanged: picks it when none
// is picked, drops it when it is the picked one, else exchanges the players
// the two rows show under the team's tactic and drops the pick. True when
// players changed places.
bool pick_or_exchange(t_team& team, int& picked, int row);
// The shirt number as a row shows it: the tens digit only when above 0.
std::u16string shirt_number_text(int number);
// Name, a blank only between two non-empty parts, surname.
std::u16string full_name(const t_player& player);
// The flag-sheet cell of a nation code: its first place in flags_table, else
// the unknown flag.
int nationality_flag(const std::u16string& code);

// Draws every row of the team. skill_font draws the skill terms; flags is the
// nationality flag sheet (needed for a club while flags are shown); with a
// stars image the rows end in price stars, without one in goals under a
// "GOALS" header. Returns 0.
int draw_players(const t_team& team, const TImage& skill_font, const TImage& flags, const TImage& stars);
