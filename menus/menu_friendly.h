#pragma once
// Menu 5, the friendly set-up: the substitution limit and bench size of
// friendlies (saved at each step), then where the two teams come from.
void menu_friendly();
