#pragma once
// For programs that live in the build folder (the benchmarks): the game
// folder beside them, <build>/game, made the working folder.

// false when there is no such folder.
bool enter_build_game_folder();
