#pragma once
// The league table as the hub and the result screen show it: a title, seven
// column headers and one row of nine labels per team, in standings order.
// Both screens build it with the same buttons at the same places and add
// their own buttons after it.
#include "core/team.h"
#include "menus/league.h"
#include "platform/core/list.h"

// Buttons of the table for n teams: the title, the headers, nine per team.
int standings_buttons(int n);
// y of the column headers; the table sits lower the fewer teams it has.
int standings_top(int n);
// y of the row of standings position i (0 the leader).
int standings_row_y(int n, int i);
// A new list of the competition's teams in table order: a stable sort of a
// copy, so the league's own order, the key of its fixtures, never changes.
TListPtr<t_team> league_standings(const t_league& competition);
// bt[1 .. standings_buttons(n)] for these teams in this order; returns the
// number of the last table button. btc is left to the screen.
int build_standings_table(const TList<t_team>& standings);
