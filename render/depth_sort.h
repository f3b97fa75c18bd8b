#pragma once
// The upright things on the pitch (ball, players with their hair, upper goal
// pieces, corner flags, coaches) in one sprite list, vzeta, sorted by their
// ground rows and drawn in that order, so that whatever stands lower on the
// screen covers what stands behind it.

// The flag sheet's column for every corner flag at ring index ring_index:
// still without wind, else one of the two waving frames of the wind's
// direction, changing every 8 ring entries with strength 1 and every 4 with
// strength 2.
int flag_frame(int ring_index);
// Fills vzeta[0 .. zeta_size - 1] for the ring entry at frame: the ball, the
// players of side 0 then 1 by slot, the two upper goal pieces, the four flags
// and the two coaches; the entries left over carry no image.
void fill_zvector();
// Sorts vzeta[0 .. zeta_size - 1] by y + depth, ascending, equal keys keeping
// their order.
int order_zvector();
// Draws the list in its order, each player's hair right after his body.
void draw_zvector();
