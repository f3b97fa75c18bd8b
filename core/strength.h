#pragma once
// Team strength from the first eleven players, the goals of a competition
// match that nobody plays, and the crowd level of a match.
#include <array>

#include "core/team.h"
#include "core/types.h"

inline constexpr int goal_counts = 7;       // 0..6 goals
inline constexpr int strength_rows = 11;    // rows 0..10 of the odds
inline constexpr int prob_rows = 12;        // and the work row
inline constexpr int prob_work_row = 11;
inline constexpr int odds_total = 1000;     // every row sums to this

// Per strength row, the chance in thousandths of scoring 0..6 goals.
inline constexpr array2<int, strength_rows, goal_counts> goal_odds_table = {{
    {1000, 0, 0, 0, 0, 0, 0},
    {870, 100, 25, 4, 1, 0, 0},
    {730, 210, 50, 7, 2, 1, 0},
    {510, 320, 140, 20, 6, 4, 0},
    {390, 370, 180, 40, 10, 7, 3},
    {220, 410, 190, 150, 15, 10, 5},
    {130, 390, 240, 200, 18, 15, 7},
    {40, 300, 380, 230, 25, 15, 10},
    {20, 220, 240, 220, 120, 100, 80},
    {10, 150, 190, 190, 170, 150, 140},
    {0, 100, 150, 200, 200, 200, 150},
}};

// Rows 0..10 filled from goal_odds_table at start-up; row 11 holds the
// distribution of the last generate_score.
extern array2<int, prob_rows, goal_counts> prob;

// Sums of skill levels (stars do not count) of the first eleven in squad order:
// attack of roles 4..7, defence of roles 0..3 and 6.
int offense(const t_team& team);
int defense(const t_team& team);
// The goals a scores against b, drawn with one Rand(1, 1000).
int generate_score(const t_team& a, const t_team& b);
// The first eleven's price steps, each divided by 5, summed and divided by 11.
double rank_team(const t_team& team);
// The crowd level 0..9 of a match; the second team weighs twice the first.
double rank_match(const t_team& a, const t_team& b);
// Rounds half away from zero.
int Float2Int(double x);
