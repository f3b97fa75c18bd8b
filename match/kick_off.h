#pragma once
// The kick-off for the side of that sign (+1 team 0): everyone to the layout,
// the taker beside the ball, the kick. Esc sets quit_match and returns at once.

int kick_off(int side);
