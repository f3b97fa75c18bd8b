#pragma once
// Menu navigation: the four input devices and the mouse merged into one
// direction and two fire buttons in menu_input, with auto-repeat, and the
// selection moved to the nearest selectable button in the pressed direction.

// Passes a held fire button waits before acting again: the first repeat and
// the later ones. Screens act on a fire only while its counter is 0.
inline constexpr int fire_first_repeat = 10;
inline constexpr int fire_next_repeat = 4;
// The same for a held direction.
inline constexpr int direction_first_repeat = 8;
inline constexpr int direction_next_repeat = 2;

// Called when a screen starts: directions and their counters cleared, both
// fire counters at fire_first_repeat, so a fire still held from the screen
// before does not act at once. The fire values themselves stay.
int reset_menu_input();
// Once per pass of a screen: updates every field of menu_input and returns
// the selection after this pass's moves (the same button when nothing moved).
// The selection must be a button of the screen, 1..btc.
int read_menu_input(int selection);

// The repeat test of the screens: a fire is set and both counters are 0.
bool menu_fire_repeat();
// The repeat test for one fire, where fire 1 and fire 2 act differently.
bool menu_fire1_repeat();
bool menu_fire2_repeat();
// The press edge of fire 1: once per press, never repeating.
bool menu_fire1_pressed();
