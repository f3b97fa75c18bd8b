#pragma once
// The user's competition: one league in memory at a time, never saved.
#include <memory>

#include "core/team.h"
#include "core/types.h"
#include "platform/core/list.h"

// Most teams a league can have and fewest: the range of the fixtures table.
inline constexpr int league_min_teams = 2;
inline constexpr int league_max_teams = 24;

struct t_league : t_record {
  int season_mode = 0;     // 1: the pitch follows the month; 0: pitch_type for every match
  int skip_human = 0;      // 1: the hub preselects its result button
  int start_month = 0;     // 0 January .. 11 December
  int end_month = 0;
  int month = 0;           // month of the next match in season mode
  int pitch_type = 0;      // 0..8, 9 random for every match
  int time = 0;            // 0 day, 1 night
  int team_count = 0;      // league_min_teams..league_max_teams
  TListPtr<t_team> teams;  // fixture order; none until the team choice ends
  int matches_played = 0;
  int total_matches = 0;   // team_count * (team_count - 1) * legs / 2
  int finished = 0;        // 1 once the hub found every leg complete
  int legs = 0;            // meetings of every pair, 1..10
  int legs_played = 0;     // complete round-robins so far
  int points_per_win = 0;  // 2 or 3
  int substitutions = 0;   // 2..bench_size
  int bench_size = 0;      // 2..5
  std::shared_ptr<t_team> selected_team;  // last picked on the squad-view list
};

// The current competition, none when there is none. Dropping it releases its
// teams as well: nothing else holds them.
extern std::shared_ptr<t_league> league;

// A new record with the values a freshly designed league starts from.
std::shared_ptr<t_league> new_designed_league();
// Fixtures of a whole competition of that many teams and meetings.
int league_total_matches(int team_count, int legs);
// A finished competition made ready to run again with the same teams in the
// same order: progress and table back to 0 and every team read again from its
// team file (so every player's goals are 0 too).
void restart_league(t_league& competition);
