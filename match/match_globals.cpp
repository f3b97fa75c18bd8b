/*
 * Defines the match engine's shared state; a new global or a changed start value must go into both
 * its initialiser and reset_match_engine.
 */
#include "match/match_globals.h"

#include "core/globals.h"

int frame = 0;
int oldframe = 0;
int frames = 0;
TTimerPtr timer;
int quit_match = 0;
int team_side = 1;
int bench_side = 1;
int coin_toss = 1;
int slow = 0;
int crowd_limit = 0;
int zeta_size = 0;
TChannel chn_comm;
TPixmap img_keeper_cd;
TImage img_tactics;

void reset_match_engine() {
  frame = 0;
  oldframe = 0;
  frames = 0;
  timer.reset();
  quit_match = 0;
  team_side = 1;
  bench_side = 1;
  coin_toss = 1;
  slow = 0;
  crowd_limit = 0;
  zeta_size = 0;
  chn_comm.reset();
  img_keeper_cd.reset();
  img_tactics.reset();
}

// A bench of 5 gives 16, so slots run 1..16.
int used_slots() { return starters + match_settings->bench_size; }
