#pragma once
// The program's start: module initialisation, the shared state of the whole
// run, the settings, the interface language, the team table and the built-in
// tables, the menu music and the menu display; then the notice screen and the
// top-level loop, which ends the program.

// The state of a run as the program has it before its first screen: every
// module's arrays, the program-wide values of the match, the run's records,
// the settings (from the settings file or the defaults), the language, the
// team table and the built-in tables. Neither the music nor a display is
// started. start_game begins with it; headless runs of single matches use it
// alone.
void prepare_game_state();

// Runs the whole program. A call made while the program runs returns at once.
void start_game();
