/*
 * Runs a match from set-up to tear-down; Esc skips no call here, so end_of_match still runs.
 */
#include "match/match.h"

#include "match/assets.h"
#include "match/kick_off.h"
#include "match/match_globals.h"
#include "match/match_loop.h"
#include "match/match_setup.h"
#include "match/walk_on.h"

int match() {
  match_setup();
  load_match_assets();
  start_of_play();
  walk_on_and_line_up();
  kick_off(coin_toss);
  match_loop();
  end_of_match();
  return 0;
}
