#include "core/globals.h"
#include "core/main_loop.h"
#include "match/match.h"
#include "menus/menu_competition_info.h"
#include "menus/menu_competition_warning.h"
#include "menus/menu_control.h"
#include "menus/menu_design_diy_league.h"
#include "menus/menu_diy_competition.h"
#include "menus/menu_friendly.h"
#include "menus/menu_game_options.h"
#include "menus/menu_main.h"
#include "menus/menu_match_options.h"
#include "menus/menu_play_league.h"
#include "menus/menu_presentation.h"
#include "menus/menu_replay_match.h"
#include "menus/menu_top_scorers.h"
#include "menus/menu_view_result.h"
#include "menus/menu_view_statistics.h"
#include "teams/faces.h"
#include "teams/squad_views.h"
#include "teams/team_choice.h"
#include "teams/team_editors.h"
#include "teams/team_sheet.h"

// The screens of the front end and team management by menu number, the team
// sheet and the match: one register line each, added by the code that builds
// them. Until a screen is registered its number stops the program with the
// menu error.
void register_game_screens() {
  register_screen(1, menu_main);
  register_screen(2, menu_game_options);
  register_screen(3, menu_match_options);
  register_screen(4, menu_control);
  register_screen(5, menu_friendly);
  register_screen(6, menu_diy_competition);
  register_screen(7, menu_edit_teams);
  register_screen(10, menu_clubs_confederation);
  register_screen(11, menu_clubs_country);
  register_screen(12, menu_clubs_division);
  register_screen(15, menu_nationals_confederation);
  register_screen(20, menu_select_teams);
  register_screen(21, menu_select_team_to_edit);
  register_screen(25, menu_view_selected_teams);
  register_screen(35, [] { menu_edit_players(*team[0]); });
  register_screen(36, [] { menu_edit_team(*team[0]); });
  register_screen(40, menu_match_presentation);
  register_screen(41, menu_replay_match);
  register_screen(50, menu_design_diy_league);
  register_screen(51, menu_play_league);
  register_screen(52, menu_view_result);
  register_screen(53, menu_view_statistics);
  register_screen(54, menu_top_scorers);
  register_screen(55, menu_competition_info);
  register_screen(56, menu_select_squad_to_view);
  register_screen(57, menu_view_team);
  register_screen(58, menu_competition_warning);
  register_team_sheet(create_face, menu_team);
  register_match([] { match(); });
}
