#pragma once
// Open play: passes of one wait on the match timer, a tick for each period
// that elapsed (the keys, both sides' input, the ball carried along the
// stick, the kicks, then 12 physics sub-steps) and one drawn frame. Each
// sub-step moves the ball, hands a dead ball to the sequence that owns it,
// ends the halves, moves the players, switches control and records the scene
// into the replay ring.

// What happens at a goal end when the ball is over its line.
enum class end_outcome { none, goal, corner, goal_kick };
struct end_decision {
  end_outcome outcome = end_outcome::none;
  int attacker = 0;  // index of the side that attacks this end
  // goal: the sign of the side that kicks off (the side that conceded);
  // goal_kick: the index of the side that takes it; corner: the end.
  int restart = 0;
};

// Passes until full time or Esc; the match's second stage after the first
// kick-off.
void match_loop();
// One pass; match_loop repeats it.
void open_play_pass();
// One tick of a pass.
void open_play_tick();

// The end e (-1 at negative y, +1 at positive y) as the ball stands.
end_decision decide_end(int e);
// The end block of e: flag posts, woodwork (a hit counts as a shot), goal,
// corner or goal kick, and the near-miss sound of the goal mouth.
void end_block(int e);
// The goal mouths' near-miss latches: clear when open play begins.
void reset_near_miss_latches();
// The time tests of a sub-step: half time, then the second half's kick-off;
// or full time.
void time_test();
// 1 when a half may end with the ball as it is: outside the six zones in
// front of the goals and moving back towards the halfway line.
bool half_may_end();
// The control switch of a side: fire 1 without the ball hands control to
// the player nearest the ball, and so does a controlled player who has left
// the screen (the keeper only after his own side's touch).
void control_switch(int side);
