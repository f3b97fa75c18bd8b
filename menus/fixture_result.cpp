/*
 * Turns the current fixture into goals, table figures and, when simulated, goals for single
 * players. The work runs in a fixed order: the fixture is looked up first and the schedule moves
 * last, because the counters that move are the ones that select the fixture. A second call
 * therefore applies a result to the following fixture rather than repeating the first.
 */
#include "menus/fixture_result.h"

#include <array>
#include <cstddef>

#include "core/globals.h"
#include "core/strength.h"
#include "platform/core/random.h"

namespace {

constexpr int first_eleven = 11;
// Attackers score more: roles 4 and 5 add 10, the midfield role 6 adds 5,
// the forward role 7 adds 30.
constexpr std::array<int, role_count> role_bonus = {0, 0, 0, 0, 10, 10, 5, 30};

constexpr int draw_points = 1;
constexpr int home_side = 0;
constexpr int away_side = 1;

int role_weight(int role) {
  // A role outside the table earns no bonus, which also keeps the index in range.
  if (role < 0 || role >= role_count) return 0;
  return role_bonus[static_cast<std::size_t>(role)];
}

// A side the match kept no figures for scored nothing.
int side_goals(int side) {
  const auto& figures = stats[static_cast<std::size_t>(side)];
  return figures ? figures->goals : 0;
}

}  // namespace

int scorer_weight(const t_player& player) {
  return (player.heading & skill_level_mask) + (player.shooting & skill_level_mask) +
         (player.finishing & skill_level_mask) + role_weight(player.role);
}

void credit_drawn_scorers(const t_team& team, int goals) {
  if (!team.players) return;
  int total = 0;
  int counted = 0;
  for (const auto& member : *team.players) {
    if (counted++ == first_eleven) break;
    total += scorer_weight(*member);
  }
  // The draw below needs at least one ticket to choose from.
  if (total <= 0) return;
  for (int goal = 0; goal < goals; ++goal) {
    const int r = Rand(1, total);
    // Each player owns as many values of r as he weighs, counted down from the total. With weights
    // 10, 20 and 30, r = 51..60 picks the first, 31..50 the second and 1..30 the third. After the
    // last counted player rest is 0, below any r, so the walk never reaches the reserves.
    int rest = total;
    for (const auto& member : *team.players) {
      rest -= scorer_weight(*member);
      if (rest < r) {
        ++member->goals;
        break;
      }
    }
  }
}

void record_result(t_team& team, int scored, int conceded, int points_per_win) {
  team.goals_for += scored;
  team.goals_against += conceded;
  if (scored > conceded) {
    ++team.won;
    team.points += points_per_win;
  } else if (scored == conceded) {
    ++team.drawn;
    team.points += draw_points;
  } else {
    ++team.lost;
  }
}

applied_result apply_current_result(t_league& competition, bool simulated) {
  applied_result r;
  r.fixture = current_fixture(competition);
  t_team& home = *r.fixture.home;
  t_team& away = *r.fixture.away;
  if (simulated) {
    r.home_goals = generate_score(home, away);
    r.away_goals = generate_score(away, home);
  } else {
    r.home_goals = side_goals(home_side);
    r.away_goals = side_goals(away_side);
  }
  record_result(home, r.home_goals, r.away_goals, competition.points_per_win);
  record_result(away, r.away_goals, r.home_goals, competition.points_per_win);
  if (simulated) {
    credit_drawn_scorers(home, r.home_goals);
    credit_drawn_scorers(away, r.away_goals);
  }
  advance_schedule(competition);
  return r;
}
