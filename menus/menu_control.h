#pragma once
// Menu 4, the control screen: the six controls of both keyboard key sets
// with the names of their keys in the interface language. Fire 1 on a key
// makes it blink a question mark until an acceptable key is pressed, which
// becomes the control's key. Back writes the settings file; the quit keys
// keep the new keys for the run without writing them.
void menu_control();
