#pragma once
// The computer's play for a side that no human plays: the raw stick and fire
// values of p[side], by phase and possession. Fire 2 is always 0.

int computer(int side);
