#pragma once
// A goal kick for the side (0 or 1), taken by its keeper. Esc sets quit_match
// and returns at once.

int goal_kick(int side);
