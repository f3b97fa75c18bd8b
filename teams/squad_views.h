#pragma once
// The squads of a running competition, read-only: menu 56 lists its teams in
// name order and records the one chosen in league.selected_team; menu 57
// shows that team's sheet with every player's goals in the competition and
// offers only Back. Neither changes a team, a player or the league's order.

void menu_select_squad_to_view();  // 56
void menu_view_team();             // 57
