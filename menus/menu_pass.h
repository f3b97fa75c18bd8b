#pragma once
// The menu-number protocol and the steps that every pass of a screen's 40 Hz
// loop shares. A screen never calls another: it chooses the next number with
// set_menu and returns to the top-level loop.
//
// A pass, in order: WaitTimer; ease_menu_music (four screens only);
// apply_menu_music; the screen's captions; its background at (0, 0); its own
// texts; draw_buttons14u (or its own renderer); draw_animated_border round the
// selection; selection = pointer_selection(selection); selection =
// read_menu_input(selection); the screen's actions; quit_keys_hit; end_pass.
#include "platform/core/timing.h"
#include "platform/gfx/image.h"

// Rate of every screen's loop.
inline constexpr int menu_timer_hz = 40;
// Folder of the menu backgrounds; they are loaded with no flags and no mask.
inline constexpr char16_t menu_image_folder[] = u"images";
inline constexpr int menu_background_flags = 0;
inline constexpr int menu_background_mask = 0;
// Menu numbers of the screens the front end leads to.
inline constexpr int menu_quit = -1;
inline constexpr int menu_match_number = 0;
inline constexpr int menu_main_number = 1;
inline constexpr int menu_game_options_number = 2;
inline constexpr int menu_match_options_number = 3;
inline constexpr int menu_control_number = 4;
inline constexpr int menu_friendly_number = 5;
inline constexpr int menu_competition_type_number = 6;
inline constexpr int menu_edit_teams_number = 7;
inline constexpr int menu_clubs_confederation_number = 10;
inline constexpr int menu_nationals_confederation_number = 15;
inline constexpr int menu_select_teams_number = 20;
inline constexpr int menu_design_league_number = 50;
inline constexpr int menu_league_hub_number = 51;
inline constexpr int menu_result_number = 52;
inline constexpr int menu_competition_statistics_number = 53;
inline constexpr int menu_top_scorers_number = 54;
inline constexpr int menu_competition_info_number = 55;
inline constexpr int menu_squads_number = 56;
inline constexpr int menu_squad_view_number = 57;
inline constexpr int menu_competition_warning_number = 58;

// menu->previous takes the current number, menu->current the new one; a Back
// button passes menu->previous.
int set_menu(int n);

// A menu background from images/, drawn at (0, 0) every pass.
TImage load_menu_background(const char16_t* file);

// Moves music_volume 0.25 towards the set music volume.
void ease_menu_music();
// The menu music's channel at the level music_volume stands at.
void apply_menu_music();
// Buttons 1..btc in order, each in the large font.
void draw_buttons14u();
// With the mouse in use: reads it, draws the pointer where the read before
// this one found it, and returns the last active button under a moving
// pointer, else the selection unchanged.
int pointer_selection(int selection);
// Left Alt held and F1 hit: chooses menu_quit and returns true. F1 is asked
// only while Alt is down, so a hit made earlier still counts then.
bool quit_keys_hit();
// The debug figures round one collection, then the page flip.
void end_pass();
