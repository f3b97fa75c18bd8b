/*
 * Empties the data arrays a single time, so a later call cannot wipe tables filled since then.
 */
#include "core/data_module.h"

#include "core/flags.h"
#include "core/globals.h"
#include "core/skills.h"
#include "core/strength.h"
#include "core/team_list.h"

void init_data_module() {
  static bool done = false;
  if (done) return;
  done = true;
  init_common_module();
  skill = {};
  hair_cut = {};
  prob = {};
  flags_table = {};
  subs_rules = {};
  team_list.reset();
}
