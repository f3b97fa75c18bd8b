/*
 * Steps a coach record through update and checks the sprite cell, the state and the timer left
 * behind. The cell of the two-cell gestures follows the clock, so the tests first move a virtual
 * clock to a known phase. A single update picks the cell from the state it finds, then counts the
 * timer down and may end the gesture, which is why a finished gesture still shows its cell once.
 */
#include <gtest/gtest.h>

#include "core/coach.h"
#include "platform/core/timing.h"

namespace {

// Moves the virtual clock on until MilliSecs() mod 400 is the given phase.
void clock_at_phase(int phase) {
  platform::use_virtual_clock(true);
  const int now = MilliSecs() % 400;
  // Adding 400 keeps the step from going negative: from phase 300 to 100 it advances 200, giving
  // 500 % 400 = 100.
  platform::advance_clock((phase - now + 400) % 400);
}

TEST(CoachRecord, UpdateSetsTheCellAndEndsGestures) {
  // The clock phases sit near the switch for changed places: 200 still gives the first cell and
  // 201 the second. A timer of 0 stays at 0 and ends the gesture.
  struct Case {
    const char* label;
    int state, timer, clock_phase;
    int col, state_after, timer_after;
  } cases[] = {
      {"seated counts its timer down", coach_seated, 5, 0, 0, coach_seated, 4},
      {"standing", coach_standing, 0, 0, 0, coach_standing, 0},
      {"pick, last sub-step", coach_picked_substitute, 1, 0, 3, coach_standing, 0},
      {"pick goes on", coach_picked_substitute, 250, 0, 3, coach_picked_substitute, 249},
      {"swap, first cell", coach_changed_places, 500, 200, 1, coach_changed_places, 499},
      {"swap, second cell", coach_changed_places, 500, 201, 2, coach_changed_places, 499},
      {"substitution, first cell", coach_substituted, 500, 100, 4, coach_substituted, 499},
      {"substitution, second cell", coach_substituted, 500, 399, 5, coach_substituted, 499},
      {"gesture without time left", coach_substituted, 0, 0, 4, coach_standing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clock_at_phase(c.clock_phase);
    t_coach coach;
    coach.state = c.state;
    coach.timer = c.timer;
    // A row other than 0 shows that update resets it.
    coach.sprite_row = 7;
    coach.update();
    EXPECT_EQ(coach.sprite_col, c.col);
    EXPECT_EQ(coach.sprite_row, 0);
    EXPECT_EQ(coach.state, c.state_after);
    EXPECT_EQ(coach.timer, c.timer_after);
  }
}

TEST(CoachRecord, CellOfAFinishedPickShowsOnceThenStanding) {
  t_coach coach;
  coach.state = coach_picked_substitute;
  coach.timer = 1;
  coach.update();
  EXPECT_EQ(coach.sprite_col, 3);
  coach.update();
  EXPECT_EQ(coach.sprite_col, 0);
  EXPECT_EQ(coach.state, coach_standing);
}

TEST(CoachRecord, UnknownStateKeepsItsCell) {
  t_coach coach;
  coach.state = 9;
  coach.timer = 3;
  coach.sprite_col = 2;
  coach.sprite_row = 1;
  coach.update();
  // The timer runs down even for a state with no cell of its own, while cell and state stay as
  // set.
  EXPECT_EQ(coach.timer, 2);
  EXPECT_EQ(coach.sprite_col, 2);
  EXPECT_EQ(coach.sprite_row, 1);
  EXPECT_EQ(coach.state, 9);
}

}  // namespace
