#pragma once
// Polled keyboard, mouse and joysticks. Key codes are the Windows virtual-key
// numbers 0..255 (letters 65..90, digits 48..57, Esc 27, arrows 37..40, F1
// 112, left/right Shift 160/161, Ctrl 162/163, Alt 164/165 and either side as
// 16/17/18); keycodes.h names them. Every call reads fresh input: it first
// lets the backend pump the window's events.
//
// FlushKeys forgets key hits and typed characters, and a key that is held at
// that moment reads as up until it is released and pressed again, so the key
// that led to the flush does not act twice. RestoreHeldKeys ends that: every
// key that is physically held reads as held again (hits and characters stay
// forgotten), for a caller whose flush must not outlive it.

int KeyDown(int key);  // 1 while held, else 0
int KeyHit(int key);   // presses since the last call for that key or the last flush
int GetChar();         // the next typed character (Latin-1 code), 0 when none
void FlushKeys();
void RestoreHeldKeys();
int WaitKey();  // flushes, then waits for a key press and returns its code
// One look of a loop that waits for input without drawing and without a
// timer: pumps the window's events and sleeps a little, until the next event
// at the latest (the test backend moves its input script on instead), so that
// such a loop neither freezes the window nor spins.
void WaitInputSlice();

int MouseX();  // display pixels
int MouseY();
int MouseDown(int button);  // 1 left, 2 right, 3 middle
int MouseHit(int button);   // presses since the last call for that button

int JoyCount();
// An absent port reads centred with no button held.
float JoyX(int port = 0);  // -1 .. +1
float JoyY(int port = 0);
int JoyDown(int button, int port = 0);
int JoyXDir(int port = 0);  // -1, 0 or +1: the axis beyond half way
int JoyYDir(int port = 0);
// No joystick hit counts are kept, so there is nothing to forget.
void FlushJoy(int port_mask = -1);
