#pragma once
// A throw-in for the side (0 or 1) from the touchline. Esc sets quit_match and
// returns at once.

int throw_in(int side);
