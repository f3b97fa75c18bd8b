#pragma once
// Menu 51, the league hub: the table, the next fixture and the ways on. Play
// hands the fixture's teams to the pre-match step (30); Result has the result
// screen (52) simulate it; Statistics (53); Back to the main menu. Entering
// it after the last result ends the competition: then only the final table,
// Statistics and Back remain.
void menu_play_league();
