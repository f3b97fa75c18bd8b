#include "match/goalie.h"

#include "core/globals.h"
#include "core/match_globals.h"
#include "match/match_globals.h"

// Stand-in until it is built: the catch counts as the other side's shot and
// the keeper's side has the ball where it stopped; no holding loop runs, so
// phase 8 stands until the pass ends.
int goalie(int k) {
  stats[1 - k]->shots += 1;
  match_status->phase = phase_keeper_holds;
  ball->possession = 1 - 2 * k;
  ball->last_side = ball->possession;
  ball->last_team = k;
  ball->last_player = goalkeeper_slot;
  return 0;
}
