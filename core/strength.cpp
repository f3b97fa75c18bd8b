/*
 * Measures teams by their first eleven players and draws goals from the result. offense and
 * defense sum skill levels; generate_score turns their difference into a position between two rows
 * of prob, blends these into the work row and draws from it. The odds rows must be filled
 * beforehand, and each draw overwrites the shared work row. rank_match builds its crowd level from
 * the prices that rank_team averages.
 */
#include "core/strength.h"

#include <algorithm>
#include <cmath>

#include "core/toolkit/helpers.h"
#include "platform/core/mathdeg.h"
#include "platform/core/random.h"

array2<int, prob_rows, goal_counts> prob{};

namespace {
constexpr int first_eleven = 11;
constexpr int strength_offset = 300;
constexpr double strength_per_row = 60.0;
constexpr double highest_strength_row = strength_rows - 1;
constexpr double price_step_divisor = 5.0;
constexpr double rank_divisor = 11.0;
constexpr double crowd_divisor = 3.0;
constexpr double away_weight = 2.0;
constexpr int keeper_role = 0;
constexpr int last_defensive_role = 3;
constexpr int first_attacking_role = 4;
constexpr int midfield_role = 6;

int level(int skill_value) { return skill_value & skill_level_mask; }

// Calls visit for each of the first eleven players in squad order.
template <class Visit>
void for_first_eleven(const t_team& team, Visit visit) {
  if (!team.players) return;
  int counted = 0;
  for (const auto& member : *team.players) {
    // Counted before the null test, so an empty entry still uses up one of the eleven places.
    if (++counted > first_eleven) break;
    if (member) visit(*member);
  }
}
}  // namespace

int defense(const t_team& team) {
  int sum = 0;
  for_first_eleven(team, [&sum](const t_player& p) {
    // Role 6 also passes the test in offense, so such a player adds to both sums.
    const bool defends = (p.role >= keeper_role && p.role <= last_defensive_role) || p.role == midfield_role;
    if (defends) {
      sum += level(p.tackling) + level(p.heading) + level(p.passing) + level(p.speed) + level(p.ball_control);
    }
  });
  return sum;
}

int offense(const t_team& team) {
  int sum = 0;
  for_first_eleven(team, [&sum](const t_player& p) {
    if (p.role >= first_attacking_role) {
      sum += level(p.heading) + level(p.finishing) + level(p.speed) + level(p.shooting) + level(p.ball_control);
    }
  });
  return sum;
}

int generate_score(const t_team& a, const t_team& b) {
  // Attack 250 against defence 220 gives d = 330 and x = 5.5: rows 5 and 6 are mixed half and
  // half, and the entry for no goals is 220 + (130 - 220) * 0.5 = 175. A whole x makes lo and hi
  // equal and takes that row unchanged.
  const int d = offense(a) - defense(b) + strength_offset;
  // Extreme squads would reach past the table (below row 0, or into the work
  // row and beyond); they take its first or last row instead.
  const double x = std::clamp(d / strength_per_row, 0.0, highest_strength_row);
  const int lo = trunc_int(std::floor(x));
  const int hi = trunc_int(std::ceil(x));
  const double t = x - std::floor(x);
  auto& work = prob[prob_work_row];
  int sum = 0;
  for (int g = 0; g < goal_counts; ++g) {
    work[g] = Float2Int(prob[lo][g] + (prob[hi][g] - prob[lo][g]) * t);
    if (g < goal_counts - 1) sum += work[g];
  }
  // Rounding may leave the row off its total; the last entry takes the rest.
  work[goal_counts - 1] = odds_total - sum;
  const int r = Rand(1, odds_total);
  int running = 0;
  for (int g = 0; g < goal_counts; ++g) {
    running += work[g];
    // The first running total to reach r wins. With entries 175 and 400, r from 1 to 175 gives no
    // goal and 176 to 575 gives one; an entry of 0 is not drawn.
    if (running >= r) return g;
  }
  return goal_counts - 1;
}

double rank_team(const t_team& team) {
  double sum = 0.0;
  for_first_eleven(team, [&sum](const t_player& p) { sum += p.price / price_step_divisor; });
  return sum / rank_divisor;
}

double rank_match(const t_team& a, const t_team& b) {
  // Ranks 3 and 6 give 1 + 2 * 2 = 5.
  return std::floor(rank_team(a) / crowd_divisor + away_weight * (rank_team(b) / crowd_divisor));
}

int Float2Int(double x) { return F2Int(x); }
