#pragma once
// The look of the selection screens by game mode: friendly, competition or
// team editing each have their background and title colours, so the user
// always sees which road he is on.
#include <string>

#include "menus/button.h"
#include "platform/gfx/image.h"

struct mode_look {
  const char16_t* background;  // in images/
  int main;
  int light;
  int dark;
};

// The look of t_menu.game_mode 0..2 (any other value looks like a friendly).
const mode_look& look_of(int game_mode);
TImage load_mode_background(int game_mode);
// The title a selection screen keeps in bt[1]: large font, inactive,
// 660 x 40 at (182, 40), in the colours of the game mode.
button_ptr make_mode_title(int game_mode, const std::u16string& caption);
