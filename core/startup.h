#pragma once
// Start-up and the top-level loop of the game.
void start_game();
