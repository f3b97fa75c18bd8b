#pragma once
// The frame's indicators: wind icon, replay sign and speed icon, the possession
// or scorer caption; the score board while play is stopped; the message line
// and the clock of the frame (now).

void draw_indicators(int replay);
void draw_score_board(int brightness);
