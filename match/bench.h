#pragma once
// A human side's bench at a dead ball: substitutions, position swaps and tactic
// changes, with the coach at the touchline. Esc sets quit_match and returns at
// once.

int bench(int side);
