#pragma once
// The chosen-team list: the teams picked for a friendly or a competition, in
// the order they were picked, each with who runs it (t_team.control). A click
// on a team walks it through absent, computer, player-coach, coach, absent.
#include <string>

#include "core/team.h"
#include "platform/core/list.h"

// None outside a choice of teams; the screens that open a choice make a new
// empty list and a competition takes the list over as its teams. A team is
// keyed by its file code (exact text, case included) and number.
extern TListPtr<t_team> team_list;

// The control state of the listed team with this key, 0 when it is not listed.
int inlist_team(const std::u16string& file, int number);
// Steps a listed team with delchg_team, or appends a new computer-controlled
// team without input device; returns the team's state afterwards.
int add_team(const std::u16string& name, const std::u16string& file, int number);
// Computer becomes player-coach, player-coach becomes coach and a coach's team
// leaves the list (0); 0 also when the key is not listed.
int delchg_team(const std::u16string& file, int number);
// By name in text order; teams named alike keep their order.
void sort_by_names(TList<t_team>& list);
