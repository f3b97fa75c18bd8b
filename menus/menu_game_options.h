#pragma once
// Menu 2, the game options: full screen or window, flags or codes for the
// players' nationalities, the menu-music volume, the mouse in the menus and
// the interface language, which switches every text and name table at once;
// and Quit. The settings file is written whenever the screen is left.
void menu_game_options();
