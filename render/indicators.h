#pragma once
// The frame's indicators: wind icon, replay sign and speed icon, the possession
// or scorer caption; the score board while play is stopped; the message line
// and the clock of the frame (now).

// The wind icon, the replay sign and speed icon, the caption and the clock,
// each under its own conditions of the phase, the half and replay.
void draw_indicators(int replay);
// The board at the bottom of the screen: badges, names, rule, score and the
// scorer lists, in grey level brightness. Draws whenever it is called.
void draw_score_board(int brightness);
// The message line, centred at the top, while there is a message.
void draw_message();
// Clears a message older than its time on screen, judged by the clock at the
// end of the frame before, then takes the clock for the next frame into now.
// Every frame calls it, drawn or not.
void expire_message();
