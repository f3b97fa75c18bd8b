#pragma once
// Team badges and the custom images of a team's kits.
//
// Folders (relative to the program's folder), by region: the lower-cased
// nation code of a club, or the confederation folder of a national team
// (uefa, concacaf, conmebol, caf, afc, ofc):
//   images/logos/<region>/         club badges, named by team number prefix
//   images/flags/<region>/         flags of national teams, likewise
//   images/logos/std/<style>.png   standard logos in the kit template shades
//   images/custom/clubs/<region>/, images/custom/nationals/<region>/
//                                  custom images, optionally in team folders
//   images/<kind>/<style>.png      standard images of a kind
// A team's entries start with its number as three digits (007 for 7). Folder
// listings are taken in sorted order and only .png files count as images.
#include <string>

#include "core/team.h"

inline constexpr int kit_style_count = 19;

// The file name (without ".png") of a kit style 0..18; "" for any other.
std::u16string kit_style_name(int style);

// Loads the team's badge into team.logo: the last of its badge files, else
// the standard logo of its first kit's style in that kit's colours. With
// shadow 1 a club also gets team.logo_shadow, a copy in the shadow colour.
// A badge or standard logo that cannot be loaded stops the program.
void load_clnf(t_team& team, int shadow);

// The path of the team's image of this kind ("kit", "player") for the kit at
// team.kit_index: in its team folder (its region folder when it has none) the
// first file named <kind>_<kit number> and then a non-digit (kit_2.png for the
// second kit, never kit_20.png), else the first named <kind>. on (kit.png),
// else the standard image of the kit's style. Only lists folders: the caller
// loads the file.
std::u16string get_custom_path(const t_team& team, const std::u16string& kind);
