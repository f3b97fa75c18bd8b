#pragma once
// The small overlays of the match: the shirt number over a controlled player,
// the clock, and the frame of the panels.

int draw_number(int side, int slot);
int draw_time();
int draw_frame(int x, int y, int w, int h);
