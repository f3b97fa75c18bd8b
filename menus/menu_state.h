#pragma once
// The menu module's plain globals beside the arrays of its initialiser
// (menu_globals.h): how many buttons the current screen has, the menu music's
// level and channel, the menu fonts and pointer, and what the team choice and
// the squad editor carry between screens. The button table itself is bt;
// the number of language files is the lexicon's available_languages.
#include <memory>

#include "core/player.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/image.h"

extern int btc;               // buttons of the current screen: bt[1..btc]
extern float music_volume;    // level of the menu music, 0..10
extern TChannel chn_menu;     // the channel the menu music plays on (start-up)
extern TImage img_ucode10;    // glyph sheet of the small menu font
extern TImage img_ucode14;    // and of the large one
extern TImage img_arrow;      // the menus' mouse pointer
extern int team_list_target;  // teams the current team choice must collect
extern std::shared_ptr<t_player> ply_temp;  // the squad editor's player clipboard
