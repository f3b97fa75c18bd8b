#pragma once
// The top-level loop: it follows the menu number in menu->current. A positive
// number runs that front-end screen, 30 the pre-match step (team sheets, then
// the squads, kits and input devices handed to the match), 0 a match, and a
// negative number ends the program.
#include "core/player.h"
#include "core/team.h"

// Size of the display the last match ran on.
extern int screen_w;
extern int screen_h;

// A screen: runs its own frame loop until it has chosen the next menu number.
using screen_function = void (*)();
// The team sheet's services: a player's menu face, and the sheet of a team
// against its opponent (1 confirmed with Play, 0 left; it then chose the next
// menu number itself).
using face_function = void (*)(t_player& player);
using team_sheet_function = int (*)(t_team& team, t_team& opponent);
// Plays one whole match on the open display.
using match_function = void (*)();

// What the loop runs; a number (or step) with nothing registered stops the
// program with "Menu error: invalid menu number!". The game's own screens
// are registered by register_game_screens (screen_table.cpp).
void register_screen(int number, screen_function run);
void register_team_sheet(face_function create_face, team_sheet_function menu_team);
void register_match(match_function match);
void clear_registrations();
void register_game_screens();

// The team's players into player[side][1..] and its kits into kit[side][0..]
// in list order; the slots past the squad and the kits are cleared, so the
// match never meets a player or kit of an earlier team.
void hand_over(int side, const t_team& from);

// One collection of the memory manager; every screen calls it once a frame.
int flushmem();

// Closes any open display and opens the 1024 x 768 menu display at 60 Hz, as
// a window or (full_screen set) full screen at 32 bits, and hides the system
// pointer: the menus draw their own.
void open_menu_display();

// Runs until the program ends (End, or a fatal error); never returns.
[[noreturn]] void run_main_loop();
