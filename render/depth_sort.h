#pragma once
// The upright things on the pitch (ball, players with their hair, upper goal
// pieces, corner flags, coaches) in one sprite list, vzeta, sorted by their
// ground rows and drawn in that order.

// Sorts vzeta[0 .. zeta_size - 1] by y + depth, ascending, equal keys keeping
// their order.
int order_zvector();
// Builds, sorts and draws the list of the frame at frame.
void draw_figures();
