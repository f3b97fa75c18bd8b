#pragma once
// The goal records of a match and the two scorer texts under the score board.
#include "core/match_records.h"

// Appends the record of a goal for the side, raises the scorer's goals unless
// it is an own goal, and rebuilds both texts; scorer is the new record.
int add_scorer(int side);
int build_scorer_lists();
int already_scored(const t_scorer& record, int side);
int add_other_goals(const t_scorer& record, int side);
