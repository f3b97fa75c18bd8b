#pragma once
// The screens of the team choice, each run by the top-level loop at its menu
// number until it has chosen the next one: where the teams come from (7, 10,
// 15), which nation and division (11, 12), the teams of that source (20)
// and every team chosen so far (25).

inline constexpr int menu_nations_number = 11;
inline constexpr int menu_divisions_number = 12;
inline constexpr int menu_team_to_edit_number = 21;
inline constexpr int menu_selected_teams_number = 25;
inline constexpr int menu_team_sheets_number = 30;

void menu_edit_teams();               // 7
void menu_clubs_confederation();      // 10
void menu_clubs_country();            // 11
void menu_clubs_division();           // 12
void menu_nationals_confederation();  // 15
void menu_select_teams();             // 20
void menu_view_selected_teams();      // 25
