#pragma once
// Menu 3, the match options: match length, the weather's strongest effect,
// the automatic replay after goals, the match display's size (blinking when
// the display has no full-screen mode of that size), the effects volume and
// the commentary. The settings file is written when the screen is left.
void menu_match_options();
