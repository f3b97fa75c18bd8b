// Where a team choice starts: the sources of team editing (menu 7), the six
// club areas (menu 10) and the national-team files (menu 15).
#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_file.h"
#include "core/team_list.h"
#include "core/team_table.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "teams/choice_common.h"
#include "teams/list_layout.h"
#include "teams/mode_look.h"
#include "teams/team_choice.h"
#include "teams/team_frame.h"

namespace {

using term = std::u16string t_dictionary::*;

// On menus 10 and 15 button 1 is the title, the choices start here and Cancel comes last.
constexpr int first_choice = 2;
constexpr int choice_width = 300;
constexpr int choice_height = 40;
constexpr int cancel_width = 200;
constexpr int cancel_x = 412;

// ---- menu 7

constexpr std::array<button_spec, 5> source_buttons = {{
    {0, no_colours, {400, 40, 312, 40}, &t_dictionary::term_edit_teams},
    {1, choice_colours, {340, 40, 342, 315}, &t_dictionary::term_clubs},
    {1, choice_colours, {340, 40, 342, 390}, &t_dictionary::term_national_teams},
    {1, choice_colours, {340, 40, 342, 465}, &t_dictionary::term_custom_teams},
    {1, back_colours, {180, 34, 422, 700}, &t_dictionary::term_back},
}};
// Each number is the entry's index in source_buttons plus one, so a change in the table's order
// must be made here too.
constexpr int clubs_button = 2;
constexpr int nationals_button = 3;
constexpr int custom_button = 4;
constexpr int back_button = 5;
constexpr int title_button = 1;

// ---- menus 10 and 15

constexpr std::array<term, 3> mode_title_terms = {&t_dictionary::term_friendly, &t_dictionary::term_league_title,
                                                  &t_dictionary::term_edit_teams};

constexpr int area_count = 6;
// Tops 60 apart under 40-pixel buttons leave gaps of 20.
constexpr std::array<int, area_count> area_y = {230, 290, 350, 410, 470, 530};
constexpr int area_x = 362;

// The national-team files; three columns only with nine or more files,
// rows 44 apart so that 40-pixel buttons never touch and up and down reach
// the neighbour of a column.
constexpr list_layout national_layout = {choice_width, choice_height, 60, 44, 350, 348};

// The game mode is the index into mode_title_terms; a mode outside that range falls back to the
// friendly's title.
std::u16string mode_title(term what) {
  const t_dictionary& d = *dictionary;
  const int mode = menu->game_mode;
  const bool known = mode >= game_mode_friendly && mode <= game_mode_team_editing;
  return d.*mode_title_terms[known ? static_cast<std::size_t>(mode) : game_mode_friendly] + u" - " + d.*what;
}

button_ptr make_cancel() {
  return make_button(1, cancel_colours, cancel_width, bottom_button_height, cancel_x, bottom_row_y,
                     dictionary->term_cancel);
}

// Cancel gives up the set-up: the chosen teams of a friendly or a
// competition, and the competition being designed.
void cancel_choice() {
  // In team editing both lists stay untouched and just the menu changes.
  if (menu->game_mode == game_mode_friendly || menu->game_mode == game_mode_competition) team_list.reset();
  if (menu->game_mode == game_mode_competition) league.reset();
  set_menu(menu_main_number);
}

// A fresh list keeps teams from an earlier choice out of the new one.
void start_choice(int next_menu) {
  team_list = CreateList<t_team>();
  set_menu(next_menu);
}

}  // namespace

// Fills bt and btc, then lets run_team_frame work the screen through act. Each branch that names
// the next menu returns leave; a selection that is neither a source nor Back, such as the title,
// returns stay.
void menu_edit_teams() {
  team_frame frame;
  frame.background = load_mode_background(game_mode_team_editing);
  frame.fire = frame_fire::both;
  for (std::size_t i = 0; i < source_buttons.size(); ++i) bt[i + 1] = add_button(source_buttons[i]);
  const mode_look& look = look_of(game_mode_team_editing);
  // The table gives the title no colours; they come from the look of the editing mode.
  bt[title_button]->color(look.main, look.light, look.dark);
  btc = static_cast<int>(source_buttons.size());
  frame.selection = clubs_button;
  frame.act = [](int& selection) {
    switch (selection) {
      case clubs_button:
        start_choice(menu_clubs_confederation_number);
        return frame_action::leave;
      case nationals_button:
        start_choice(menu_nationals_confederation_number);
        return frame_action::leave;
      case custom_button:
        // No area or file is picked on this route, so the menu fields that the team lists read are
        // set here.
        menu->area = area_custom_teams;
        // Custom teams are listed as one top division.
        menu->division = premier_division;
        menu->team_file = custom_team_file;
        start_choice(menu_team_to_edit_number);
        return frame_action::leave;
      case back_button:
        set_menu(menu->previous);
        return frame_action::leave;
      default:
        return frame_action::stay;
    }
  };
  run_team_frame(frame);
}

// Eight buttons: the title, areas 0 to 5 on buttons 2 to 7, and Cancel on 8. A button's area is
// its number less first_choice, so button 4 is area 2.
void menu_clubs_confederation() {
  btc = area_count + 2;
  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  bt[1] = make_mode_title(menu->game_mode, mode_title(&t_dictionary::term_clubs));
  for (int k = 0; k < area_count; ++k) {
    bt[first_choice + k] = make_button(1, choice_colours, choice_width, choice_height, area_x,
                                       area_y[static_cast<std::size_t>(k)], area_name(k));
  }
  const int cancel_button = btc;
  bt[cancel_button] = make_cancel();
  frame.selection = first_choice;
  frame.act = [cancel_button](int& selection) {
    // Cancel has to be tested first: it lies above first_choice too, and 8 - 2 would otherwise be
    // taken for area 6, the national teams.
    if (selection == cancel_button) {
      cancel_choice();
      return frame_action::leave;
    }
    if (selection < first_choice) return frame_action::stay;
    menu->area = selection - first_choice;
    set_menu(menu_nations_number);
    return frame_action::leave;
  };
  run_team_frame(frame);
}

// Offers the files of the national-team group. The division is set here because division_teams
// filters by it once a file is chosen. With no files at all, Cancel falls on button 2, which is
// also the first selection.
void menu_nationals_confederation() {
  menu->area = area_national_teams;
  menu->division = premier_division;
  const std::vector<int> files = team_tab_group(menu->area);
  const int n = static_cast<int>(files.size());
  btc = n + 2;
  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  bt[1] = make_mode_title(menu->game_mode, mode_title(&t_dictionary::term_national_teams));
  for (int j = 1; j <= n; ++j) {
    // The button keeps this table slot in item_number. The handler reads it back from there, since
    // the slots of a group need not be neighbours and the button number alone would not tell.
    const int i = files[static_cast<std::size_t>(j - 1)];
    bt[first_choice + j - 1] = make_nation_button(i, national_layout, list_item_place(national_layout, n, j));
  }
  const int cancel_button = btc;
  bt[cancel_button] = make_cancel();
  frame.selection = first_choice;
  frame.act = [cancel_button](int& selection) {
    if (selection == cancel_button) {
      cancel_choice();
      return frame_action::leave;
    }
    if (selection < first_choice) return frame_action::stay;
    const t_file& file = *team_tab[static_cast<std::size_t>(bt[selection]->item_number)];
    // Buttons of absent files can be chosen too; doing so leaves the screen and menu->team_file as
    // they are.
    if (file.present != 1) return frame_action::stay;
    menu->team_file = file.code;
    // The same list of files serves two ends: editing goes on to pick one team to edit, the other
    // modes to select the teams that play.
    set_menu(menu->game_mode == game_mode_team_editing ? menu_team_to_edit_number : menu_select_teams_number);
    return frame_action::leave;
  };
  run_team_frame(frame);
}
