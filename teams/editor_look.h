#pragma once
// What both team editors share of their look: the colours of their rows
// and command buttons, and the places of the team name and the bottom row.
#include "menus/button.h"
#include "teams/choice_common.h"

inline constexpr button_colours editor_keeper_row = {0x4AC058, 0x81D38B, 0x308C3B};
inline constexpr button_colours editor_starter_row = {0x308C3B, 0x4AC058, 0x1F5926};
inline constexpr button_colours editor_picked_row = {0x993333, 0xC24242, 0x5A1E1E};
inline constexpr button_colours editor_add_colours = {0x1769BD, 0x3A90E8, 0x10447A};
inline constexpr button_colours editor_delete_colours = {0x3217BD, 0x5639E7, 0x221080};
inline constexpr button_colours editor_save_colours = {0xDC0000, 0xFF4141, 0x8C0000};
inline constexpr button_colours editor_name_colours = {0x9C522A, 0xBB5A25, 0x69381D};
inline constexpr button_colours editor_other_page_colours = {0x00825F, 0x00C28E, 0x00402F};
inline constexpr button_colours editor_back_colours = {0xC84200, 0xFF6519, 0x803300};
inline constexpr button_place editor_name_place = {520, 40, 60, 30};
// The bottom row: the other editor's page, add, delete, Save and Back.
inline constexpr button_place editor_other_page_place = {160, 36, 40, 708};
inline constexpr button_place editor_add_place = {210, 36, 210, 708};
inline constexpr button_place editor_delete_place = {220, 36, 430, 708};
inline constexpr button_place editor_save_place = {160, 36, 660, 708};
inline constexpr button_place editor_back_place = {160, 36, 830, 708};
// A command that cannot act.
inline constexpr button_colours editor_grey = {0x666666, 0x8F8D8D, 0x404040};

// A command button's switch: active in its colours, or grey.
inline void switch_button(t_button& b, bool on, const button_colours& colours) {
  b.active = on ? 1 : 0;
  paint(b, on ? colours : editor_grey);
}
