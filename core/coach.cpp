#include "core/coach.h"

#include "platform/core/timing.h"

namespace {
// The two cells of a gesture alternate on the real clock, not the match clock,
// about every 200 ms.
constexpr int blink_period_ms = 400;
constexpr int blink_half_ms = 200;
constexpr int idle_col = 0;
constexpr int pick_col = 3;
constexpr int changed_places_col = 1;
constexpr int substituted_col = 4;

bool second_blink_cell() { return MilliSecs() % blink_period_ms > blink_half_ms; }
}  // namespace

void t_coach::update() {
  if (timer != 0) --timer;
  switch (state) {
    case coach_seated:
    case coach_standing:
      sprite_col = idle_col;
      break;
    case coach_picked_substitute:
      sprite_col = pick_col;
      break;
    case coach_changed_places:
      sprite_col = changed_places_col + (second_blink_cell() ? 1 : 0);
      break;
    case coach_substituted:
      sprite_col = substituted_col + (second_blink_cell() ? 1 : 0);
      break;
    default:
      return;
  }
  sprite_row = 0;
  if (state >= coach_picked_substitute && timer == 0) state = coach_standing;
}
