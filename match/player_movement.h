#pragma once
// One physics sub-step of every figure: the controlled players follow their
// sticks, the others run to their targets, the keepers play their save
// animations, facing and running frames, the pitch bounds (bounded 1).

// Returns 1 while a player who is not controlled was 0.5 units or more from his
// target.
int update_players(int bounded);
