#pragma once
// The order of a competition's fixtures: which fixture comes next, read from
// the fixtures table by the counters of the league, who is at home, how the
// counters move after a result, and when the competition is over. The hub
// and the result screen both find the fixture here, so the fixture shown is
// the fixture applied.
#include <memory>

#include "core/team.h"
#include "menus/league.h"

struct league_fixture {
  std::shared_ptr<t_team> home;
  std::shared_ptr<t_team> away;
};

// First entry of the block of one leg for n teams in the fixtures table: the
// blocks of 2 .. n - 1 teams, k (k - 1) entries each, come before it.
int fixture_block_base(int n);
// Entry of calendar holding the first team of the next fixture; the second
// team is the entry after it.
int current_fixture_entry(const t_league& competition);
// The next fixture of a running competition. In every odd-numbered leg the
// table's second team is at home. A table entry naming no team of the list
// stops the program.
league_fixture current_fixture(const t_league& competition);
// A team of the fixture is run by a player or a coach, not by the computer.
bool is_human_fixture(const league_fixture& fixture);
// After a result: one more fixture played, and one more leg when that was the
// last fixture of its leg.
void advance_schedule(t_league& competition);
// On entering the hub: the competition is over once every leg is played.
void finish_league_if_complete(t_league& competition);
