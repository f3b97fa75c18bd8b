#pragma once
// Menu 53, the way from a running or finished competition to its views: the
// top scorers (54), the competition's design (55) and the squads (56); Back
// returns to the hub (51), whichever screen opened this one.
void menu_view_statistics();
