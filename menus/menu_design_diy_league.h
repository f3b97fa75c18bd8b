#pragma once
// Menu 50, the design of a new league: seasonal or fixed pitch, the months of
// the season or the pitch, day or night, the number of teams, how often every
// pair meets, the points for a win and the substitution rules. Entering it
// creates the competition; a team source hands it to the team choice with
// the number of teams to pick; Back drops it again.
#include "menus/league.h"

// Buttons of the screen that hold a value or a switch.
inline constexpr int design_pitch_rule_button = 2;
inline constexpr int design_start_month_button = 3;
inline constexpr int design_end_month_button = 5;
inline constexpr int design_pitch_button = 6;
inline constexpr int design_time_button = 8;
inline constexpr int design_teams_button = 10;
inline constexpr int design_legs_button = 12;
inline constexpr int design_points_button = 14;
inline constexpr int design_substitutions_button = 16;
inline constexpr int design_bench_button = 18;
inline constexpr int design_clubs_button = 19;
inline constexpr int design_nationals_button = 20;
inline constexpr int design_custom_button = 21;
inline constexpr int design_back_button = 22;

// What one pass's fires do to the value of a button: fire 1 steps it up,
// then fire 2 steps it down; a switch changes once for either or both.
// Buttons without a value change nothing.
void design_league_step(t_league& competition, int button, bool fire1, bool fire2);

void menu_design_diy_league();
