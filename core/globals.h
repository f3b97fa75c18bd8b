#pragma once
// The shared state of the whole game. Records are held by reference; an empty
// slot holds none until the code that makes its record puts one there.
//
// Made by init_common_module: player, team, tactics_list, hair_color,
// skin_color, shaved_table, shaved_color, stats. The objects menu, mouse, p,
// key, settings and match_settings and both team records are made by start-up;
// kit, price and team_tab are arrays of the front end's module, which creates
// them empty.
#include <array>
#include <memory>

#include "core/coach.h"
#include "core/front_records.h"
#include "core/input_records.h"
#include "core/kit.h"
#include "core/match_records.h"
#include "core/player.h"
#include "core/price.h"
#include "core/team.h"
#include "core/types.h"

inline constexpr int side_count = 2;
// Player slots of a side: 1..11 the line-up, then the bench; slot 0 is unused.
inline constexpr int player_slots = 33;
inline constexpr int kit_slots = 5;
inline constexpr int tactic_count = 18;
inline constexpr int price_steps = 50;
inline constexpr int team_table_size = 256;
inline constexpr int hair_colours = 9;
inline constexpr int skin_tones = 10;
inline constexpr int shaved_rows = 7;
inline constexpr int shades_per_hair_colour = 3;
inline constexpr int shades_per_shaved_colour = 2;

extern int debug;  // non-zero: screens and the match show memory figures
extern std::shared_ptr<t_settings> settings;
extern std::shared_ptr<t_match_settings> match_settings;
extern int joysticks;  // joysticks in use, 0..2
// The match squads by side and slot: the very records of the teams' lists.
extern array2<std::shared_ptr<t_player>, side_count, player_slots> player;
// The two teams of a match; element 0 is also the team being edited.
extern std::array<std::shared_ptr<t_team>, side_count> team;
// Per tactic, the 1-based squad position of the player on formation row 1..11;
// rows 12..32 map to themselves.
extern array2<int, tactic_count, player_slots> tactics_list;
extern array2<int, hair_colours, shades_per_hair_colour> hair_color;
extern array2<int, skin_tones, shades_per_hair_colour> skin_color;
extern array2<int, hair_colours, skin_tones> shaved_table;  // row of shaved_color
extern array2<int, shaved_rows, shades_per_shaved_colour> shaved_color;
extern std::array<std::shared_ptr<t_stats>, side_count> stats;  // of the last match

extern std::shared_ptr<t_menu> menu;
extern std::shared_ptr<t_mouse> mouse;
extern std::array<std::shared_ptr<t_input>, side_count> p;    // input of each match side
extern std::array<std::shared_ptr<t_key_set>, side_count> key;  // key sets 1 and 2

extern array2<std::shared_ptr<t_kit>, side_count, kit_slots> kit;  // the kits of the match teams
extern std::array<std::shared_ptr<t_price>, price_steps> price;
extern std::array<std::shared_ptr<t_file>, team_table_size> team_tab;  // slots 1..255

// The shared types' module: creates its arrays once; later calls return at once.
void init_common_module();
