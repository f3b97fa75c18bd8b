#pragma once
// Menu 58: asked for a new competition while one exists, the main menu shows
// this warning first. Discard drops the competition and opens the kinds of
// competition (6); Cancel goes back where the warning came from.
void menu_competition_warning();
