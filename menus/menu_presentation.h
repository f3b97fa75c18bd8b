#pragma once
// Menu 40, the pre-match presentation: both teams with their badges and the
// kits they wear, the home team's city and stadium, and the conditions of the
// match. A friendly may step the time, pitch and weather; a competition shows
// what it drew. Either side may change kit. Play hands the conditions to the
// match (menu 0); Back returns to the chosen teams (20) or the league hub (51).
#include "menus/match_conditions.h"

void menu_match_presentation();

// The cell of weather.png that shows the weather: random, the kind and
// strength, or without weather the sky.
int weather_icon(const match_conditions& c);
