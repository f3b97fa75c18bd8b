#pragma once
// Menu 6, the kinds of competition: the league leads to its design (50); the
// two other kinds are shown but cannot be chosen yet; Back to the main menu.
void menu_diy_competition();
