#pragma once
// Menu 52, the result screen. Opened from the hub's result button (menu 51
// before it) it simulates the current fixture; opened after a competition
// match it takes the match's score. Either way it applies that result once,
// on entry, moves the schedule on and shows the score line and the new
// table; Continue leads to the hub, Statistics to menu 53, Back to the main
// menu.
void menu_view_result();
