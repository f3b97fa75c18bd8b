#pragma once
// What the game can index: a team read from a file, or about to be saved,
// must keep its counts and values inside these ranges.
#include <string>

#include "core/team.h"

inline constexpr int fewest_players = 11;
inline constexpr int most_players = 32;
inline constexpr int fewest_kits = 3;

// Empty when the team is fit to play and edit, else what is wrong with it.
std::u16string team_fault(const t_team& team);
// "data/team_<code>.zvt, team <n> "<name>": <fault>", for the fatal messages.
std::u16string describe_team(const t_team& team, const std::u16string& file, const std::u16string& fault);
