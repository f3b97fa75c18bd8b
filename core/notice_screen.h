#pragma once
// The notice screen shown once after start-up, with its licence viewer and
// warranty page. They draw in the platform's own font, in whatever colour and
// blend the opened display left, on the 1024 x 768 menu display.
#include <string_view>

// Draws the text at height y: ending at x (align -1), centred on x (0, the
// half width kept as a fraction) or starting at x (1); any other alignment
// draws nothing. Always 0.
int draw_text(std::u16string_view text, int x, int y, int align);

// Shows the notice until it is left. C opens the licence viewer and W the
// warranty page, each coming back to the notice; Esc ends the program; any
// other key returns, and the menus begin. The choice goes by the keys still
// held when the wait for a key ends.
void run_notice_screen();
