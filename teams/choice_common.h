#pragma once
// What the team-choice screens share: their colours, the division captions,
// the colour legend of the control states, the counter that turns into the
// Play button, and Play itself.
#include <string>
#include <vector>

#include "menus/button.h"
#include "teams/list_layout.h"
#include "teams/team_header_scan.h"

inline constexpr button_colours choice_colours = {0x568200, 0x77B400, 0x243E00};
inline constexpr button_colours absent_colours = {0x6E6E6E, 0x969696, 0x3C3C3C};
inline constexpr button_colours back_colours = {0xC84200, 0xFF6519, 0x803300};
inline constexpr button_colours cancel_colours = {0xC8000E, 0xFF1929, 0x74040C};
inline constexpr button_colours no_colours = {0, 0, 0};

// The Back button of the list screens, at the middle of the bottom row.
inline constexpr int back_width = 180;
inline constexpr int bottom_button_height = 34;
inline constexpr int back_x = 422;
inline constexpr int bottom_row_y = 700;

// Last slot of bt: 599 buttons at most on one screen.
inline constexpr int most_buttons = 599;

// A large-font button with its caption.
button_ptr make_button(int active, const button_colours& colours, int w, int h, int x, int y,
                       const std::u16string& caption);
void paint(t_button& button, const button_colours& colours);
// The team_tab slots 1..255 of a group in table order: the nations of a
// club area, or the national-team files (group 6).
std::vector<int> team_tab_group(int group);
// The button of team_tab slot i on the nation and national-team lists:
// its name, the slot in item_number, green when its team file exists and
// grey otherwise. Font and alignment stay 0; the screens draw every button
// large and centred.
button_ptr make_nation_button(int i, const list_layout& layout, list_place at);

inline constexpr int premier_division = 1;

// "PREMIER DIVISION", "DIVISION " and the number less one, or "NO LEAGUE".
std::u16string division_caption(int division);

// The title of a team list: the division of menu->division, or for the
// national teams the confederation of menu->team_file.
std::u16string source_title();
// The teams of menu->division in menu->team_file in text order of their
// names, teams of one name in file order. A division too long for the button
// table beside other_buttons stops the program.
std::vector<team_header> division_teams(int other_buttons);

// The buttons of the listed teams from bt[first_button] on, placed by the
// list layout: each team's name, its number in item_number, the colours of
// a team not chosen.
void make_team_buttons(const std::vector<team_header>& listed, int first_button, const list_layout& layout);
// Back from a team list to the screen that chose its source: the main menu
// for the custom teams (dropping a competition being designed), the
// national-team files, or the divisions.
void leave_team_list_by_back();

// The name of club area 0..5 in the interface language ("" for any other).
std::u16string area_name(int area);

// The colours of a control state 0..3 (0: not chosen).
const button_colours& state_colours(int state);
// bt[2..4]: the names of the three control states in their colours.
void make_state_legend();
// The counter at the right of the bottom row, starting active, empty and
// without colours.
button_ptr make_counter();
// Each frame: how many teams are still missing, or too many, against
// team_list_target; with the right number the counter is the active Play
// button.
void update_counter(t_button& counter);
// The counter shows Play.
bool chosen_teams_complete();
// Loads every chosen team from its file and hands them on: the first two to
// team[0] and team[1] and menu 30 in a friendly; the whole list, shuffled, to
// the competition and menu 51 in a competition.
void play_chosen_teams();
