#include "render/indicators.h"

// Stand-in until it is built: no indicator is drawn.
void draw_indicators(int /*replay*/) {}

// Stand-in until it is built: no score board is drawn.
void draw_score_board(int /*brightness*/) {}
