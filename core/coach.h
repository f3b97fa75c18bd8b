#pragma once
// The coach figure beside each bench during a match.
#include "core/types.h"
#include "platform/gfx/image.h"

// t_coach.state
inline constexpr int coach_seated = 0;
inline constexpr int coach_standing = 1;
inline constexpr int coach_picked_substitute = 2;
inline constexpr int coach_changed_places = 3;  // a swap of positions or a tactic change
inline constexpr int coach_substituted = 4;
// Sprite cells are this many pixels square in the coach sheet.
inline constexpr int coach_cell_size = 29;

struct t_coach : t_record {
  TImage image;        // sprite sheet, in the colours of the side's first kit
  int state = coach_seated;
  int x = 0;           // world units: -546 seated, -538 at the open bench
  int y = 0;
  int sprite_col = 0;  // the cell drawn
  int sprite_row = 0;
  int timer = 0;       // physics sub-steps left in the gesture states

  // One physics sub-step: counts the timer down, sets the sprite cell from the
  // state and returns a gesture to standing once its timer has run out.
  void update();
};
