#pragma once
// Team editing: the choice of the team to edit (menu 21), the squad editor
// (35) and the team details and kits editor (36). The chosen team is loaded
// into team[0]; both editors change it in memory only, and Save rebuilds its
// team file from the pre-edit copy made when it was chosen.
#include "core/team.h"

inline constexpr int menu_edit_players_number = 35;
inline constexpr int menu_edit_team_number = 36;

// Editors' squad limits: Add stops at the grid's rows, Delete at the least
// squad the editor leaves.
inline constexpr int editor_most_players = 32;
inline constexpr int editor_fewest_players = 16;
// Kits: home, away and third always; two change kits at most.
inline constexpr int editor_fewest_kits = 3;
inline constexpr int editor_most_kits = 5;

void menu_select_team_to_edit();       // 21
void menu_edit_players(t_team& team);  // 35, with team[0]
void menu_edit_team(t_team& team);     // 36, with team[0]

// Appends a change kit to a team of three or four kits: the fourth takes the
// home kit's style and shirt with the away kit's shorts and socks, the fifth
// the away kit's style and shirt with the home kit's shorts and socks.
int add_kit(t_team& team);

// Draws the details editor for one pass and keeps its buttons in step with
// the team: row, tactic, kit and command colours and switches, the badge, the
// kit preview, the board with the eleven's names, every button, and the
// captions that follow the team. held_row is 0 or 1..11.
int update_buttons(const t_team& team, int held_row, const TImage& board, const TImage& kit_image,
                   const TImage& kit_shadow);
