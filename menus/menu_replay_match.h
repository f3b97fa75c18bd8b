#pragma once
// Menu 41, after a friendly: the same match again at once (menu 0), or back
// to the main menu (1).
void menu_replay_match();
