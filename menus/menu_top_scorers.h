#pragma once
// Menu 54: every player of the competition's teams who has scored in it,
// grouped under his number of goals, most first, the list centred on the
// screen; Back returns to the screen before (the statistics menu).
void menu_top_scorers();
