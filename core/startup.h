#pragma once
// The program's start: module initialisation, the shared state of the whole
// run, the settings, the interface language, the team table and the built-in
// tables, the menu music and the menu display; then the notice screen and the
// top-level loop, which ends the program.

// Runs the whole program. A call made while the program runs returns at once.
void start_game();
