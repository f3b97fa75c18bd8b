#pragma once
// The four input devices read as directions and fire buttons, the per-tick
// input history of the two match sides (the global p), the menus' mouse and
// the key-set check of the control screen. Everything is polled; nothing here
// fails.
//
// Devices: 1 and 2 the key sets key[0] and key[1], 3 and 4 joystick ports 0
// and 1; any other number reads no direction and no fire.

// Direction now: -1, 0 or +1 (y: -1 up).
int x_input(int device);
int y_input(int device);
// 1 while held, else 0.
int fire1_input(int device);
int fire2_input(int device);
// A key set's direction (set 1 or 2); both keys of an axis held give 0.
int key_xdir(int key_set);
int key_ydir(int key_set);

// Once per tick and side, before reading: the last readings become the ones
// the match acts on (x, y, fire1, fire2), the acted-on directions the old ones.
void update_input_buffer(int side);
// Reads the side's device into the raw fields; a direction that differs both
// from the one acted on the tick before and from the new reading is dropped,
// so a one-tick spike never reaches the match and a lasting change arrives one
// tick late.
void read_input(int side);
// Clears the side's directions and fire buttons; device, stick direction and
// kicking stay.
void reset_input_buffer(int side);
// A 10 ms pause between set pieces; the devices keep their state.
void flushjoys();

// Refreshes mouse: buttons, position and whether it moved since the last read.
void read_mouse();
// 0 when the key code is bound in either key set, else 1.
int key_isfree(int code);

// Makes the side inputs and key sets empty; later calls return at once.
void init_input_module();
