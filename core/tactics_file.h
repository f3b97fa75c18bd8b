#pragma once
// Tactic files data/tactics/<name>.tac: for each outfield place 2..11 of a
// formation and each of the 35 ball zones, the place's target on the pitch.
#include <array>
#include <string>

#include "core/globals.h"

inline constexpr int formation_places = 12;  // 0 and 1 unused: 1 is the goalkeeper
inline constexpr int ball_zones = 35;
inline constexpr int coordinates = 2;        // 0 x, 1 y

// By side, formation place, ball zone and coordinate, in world units for a
// side attacking towards positive y.
extern array3<std::array<int, coordinates>, side_count, formation_places, ball_zones> tactics;
// The base name of each tactic's file ("442" ... "utn f"), filled at start-up.
extern std::array<std::u16string, tactic_count> tactics_file;

// Reads the file of team[side]'s current tactic into tactics[side]. Stops the
// program with "Tactics file not found!" when it cannot be opened (or the
// side, its team or its tactic is none the game has). Returns 0.
int load_tactics(int side);
