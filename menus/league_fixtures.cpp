/*
 * Finds fixtures by turning the league's counters into an index into one flat table, which has a
 * block for each number of teams. Every leg reads the same block again, with home and away swapped
 * in alternate legs. Looking a fixture up changes nothing; advance_schedule moves the counters and
 * has to run once per result.
 */
#include "menus/league_fixtures.h"

#include <string>

#include "core/calendars.h"
#include "platform/core/errors.h"

namespace {

// Entries of one fixture in the table: the first team, then the second.
constexpr int entries_per_fixture = 2;

int entries_per_leg(int n) { return n * (n - 1); }

std::shared_ptr<t_team> team_at(const t_league& competition, int entry) {
  const int position = calendar[static_cast<std::size_t>(entry)];
  std::shared_ptr<t_team> found = competition.teams ? competition.teams->value_at(position) : nullptr;
  if (!found) {
    RuntimeError("Fixtures table entry " + std::to_string(entry) + " names no team of the league: " +
                 std::to_string(position));
  }
  return found;
}

}  // namespace

// Closed form of the sum of k (k - 1): for n = 4 it is 2 + 6 = 8, and for n = 2 it is 0.
int fixture_block_base(int n) { return (n - 2) * (n - 1) * n / 3; }

int current_fixture_entry(const t_league& competition) {
  const int n = competition.team_count;
  // Complete legs are taken off again to return to the block's start: 4 teams, 7 matches and 1 leg
  // played give 8 + 14 - 12 = 10, the block's second fixture.
  return fixture_block_base(n) + entries_per_fixture * competition.matches_played -
         competition.legs_played * entries_per_leg(n);
}

league_fixture current_fixture(const t_league& competition) {
  const int i = current_fixture_entry(competition);
  if (i < 0 || i + 1 >= calendar_size) {
    RuntimeError("No fixture left in the fixtures table at entry " + std::to_string(i));
  }
  std::shared_ptr<t_team> first = team_at(competition, i);
  std::shared_ptr<t_team> second = team_at(competition, i + 1);
  if (competition.legs_played % 2 == 0) return {first, second};
  return {second, first};
}

bool is_human_fixture(const league_fixture& fixture) {
  return fixture.home->control > control_computer || fixture.away->control > control_computer;
}

void advance_schedule(t_league& competition) {
  ++competition.matches_played;
  const int n = competition.team_count;
  // The equality suffices because matches grow by one: with 4 teams the first leg ends at 2 * 6 =
  // 12.
  if (entries_per_fixture * competition.matches_played == (competition.legs_played + 1) * entries_per_leg(n)) {
    ++competition.legs_played;
  }
}

void finish_league_if_complete(t_league& competition) {
  if (competition.legs_played == competition.legs) competition.finished = 1;
}
