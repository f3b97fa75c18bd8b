/*
 * Holds the current competition, makes new ones with starting values and resets one for another
 * run. A new record is only returned: league is not set here, and the teams and total_matches are
 * left for the caller to fill.
 */
#include "menus/league.h"

#include "core/team_file.h"

std::shared_ptr<t_league> league;

namespace {

// The values the league design screen starts a competition from.
constexpr int design_season_mode = 1;
constexpr int design_start_month = 7;  // August
constexpr int design_end_month = 4;    // May
constexpr int design_pitch_type = 9;   // random
constexpr int design_time = 0;         // day
constexpr int design_team_count = league_min_teams;
constexpr int design_legs = 1;
constexpr int design_points_per_win = 3;
constexpr int design_substitutions = 3;
constexpr int design_bench_size = 5;

}  // namespace

std::shared_ptr<t_league> new_designed_league() {
  auto l = std::make_shared<t_league>();
  l->season_mode = design_season_mode;
  l->start_month = design_start_month;
  l->end_month = design_end_month;
  l->pitch_type = design_pitch_type;
  l->time = design_time;
  l->team_count = design_team_count;
  l->legs = design_legs;
  l->points_per_win = design_points_per_win;
  l->substitutions = design_substitutions;
  l->bench_size = design_bench_size;
  return l;
}

// One of n and n - 1 is even, so the halving loses nothing: 4 teams over 2 legs give 4 * 3 * 2 / 2
// = 12.
int league_total_matches(int team_count, int legs) { return team_count * (team_count - 1) * legs / 2; }

void restart_league(t_league& competition) {
  competition.skip_human = 0;
  competition.matches_played = 0;
  competition.finished = 0;
  competition.legs_played = 0;
  if (!competition.teams) return;
  for (const auto& t : *competition.teams) {
    // Reading the team comes before the zeroes, so the table figures end at 0 whatever the load
    // puts there.
    load_listed_team(*t);
    t->won = 0;
    t->drawn = 0;
    t->lost = 0;
    t->goals_for = 0;
    t->goals_against = 0;
    t->points = 0;
  }
}
