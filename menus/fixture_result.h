#pragma once
// What a result does to a competition: the score of the current fixture,
// taken from the match just played or drawn from the teams' strength, both
// teams' records, for a drawn score the scorers, and the schedule moved on
// by one fixture. The result screen applies it once on entry.
#include "core/player.h"
#include "core/team.h"
#include "menus/league.h"
#include "menus/league_fixtures.h"

struct applied_result {
  league_fixture fixture;
  int home_goals = 0;
  int away_goals = 0;
};

// How likely a player of the first eleven is to score a drawn goal: his
// heading, shooting and finishing levels (a star adds nothing) and a bonus
// for the attacking roles.
int scorer_weight(const t_player& player);
// Credits each of the goals to a player of the first eleven (of the whole
// squad when it is shorter), drawn by weight with one Rand per goal. An
// eleven that weighs nothing in all credits nobody: the goals still count
// for the team.
void credit_drawn_scorers(const t_team& team, int goals);
// One fixture in a team's record: goals, and a win, draw or loss with its
// points.
void record_result(t_team& team, int scored, int conceded, int points_per_win);
// The current fixture's result applied to the competition: with simulated
// set, the home and then the away goals drawn by generate_score and the
// scorers drawn; otherwise the score of the match just played, home on side
// 0 of stats (its scorers were credited during the match). Then the schedule
// advances.
applied_result apply_current_result(t_league& competition, bool simulated);
