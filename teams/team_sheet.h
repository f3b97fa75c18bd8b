#pragma once
// The team sheet: the last step before a match for every side a human runs.
// It shows one team's squad in line-up order with its tactic, tactics board,
// coach and input device; the user exchanges rows, picks a tactic, looks at
// the opponent's sheet, chooses the device, then confirms or goes back.
#include "core/team.h"
#include "platform/gfx/image.h"

// Runs the sheet of team against opponent until Play, Back or the quit keys.
// Returns 1 when Play confirmed it (no menu number is set), 0 when Back (menu
// 20 in a friendly, 51 in a competition) or the quit keys (-1) left it. Only
// team changes: its line-up order, tactic and input device, which stay in
// every case. Both teams' badges are dropped on return. team must not be
// computer-controlled and must hold a device 1..4.
int menu_team(t_team& team, t_team& opponent);

// A copy of the small menu font (images/ucode_10.png) whose glyphs are
// yellow, made by editing the PNG's palette before decoding; the squad lists
// draw the skill names in it. Uses entry 0 of the colour-swap list and leaves
// the mask colour at 0x00F700. A font file without a palette stops the
// program with "Palette not found inside image!".
TImage make_yellow_small_font();
