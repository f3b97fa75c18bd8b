#pragma once
// Skill letters and hair codes. A player's skill letters are his seven skills
// ordered from best to worst, starting from an order fixed per role; the squad
// lists show the first three. Team files store hair codes, the game a hair
// index into hair_cut.
#include <array>

#include "core/player.h"

inline constexpr int skill_count = 7;
inline constexpr int hair_cut_count = 42;

// The seven skills in the order of their cells in a team file's player line
// and of the editor's skill column.
inline constexpr std::array<int t_player::*, skill_count> skill_fields = {
    &t_player::passing,      &t_player::shooting, &t_player::heading,  &t_player::tackling,
    &t_player::ball_control, &t_player::speed,    &t_player::finishing};

// Hair index 0..41 to hair code: the number of the hair and face images; 201
// is the shaved head.
inline constexpr std::array<int, hair_cut_count> hair_cut_table = {
    101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502, 503, 504, 505,
    506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 601, 602, 603,
    604, 605, 606, 701, 702, 703, 801, 802, 803, 804, 805, 806, 807, 808};

// Work array of order_skills: one player's levels in the order of his letters.
extern std::array<int, skill_count> skill;
// Filled from hair_cut_table at start-up.
extern std::array<int, hair_cut_count> hair_cut;

// Sets the player's skill letters from his role and skill levels (stars do not
// count); equal levels keep the base order of the role; a goalkeeper, or a
// role outside 0..7, gets none.
void order_skills(t_player& player);
// The first hair index whose code is the given one, 0 when none is.
int hair_type(int code);
