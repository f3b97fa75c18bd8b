#pragma once
// The display: one window or full-screen mode at a time, presented by Flip.
// Each backend implements the calls marked so; the rest live with the
// framebuffer.

// Backend: depth 0 opens a window, any other depth full screen. A display
// that cannot be opened stops the program with a RuntimeError. An open
// display is closed first.
void Graphics(int width, int height, int depth = 0, int hz = 60, int flags = 0);
// Backend: whether a full-screen mode of that size exists; depth and hz 0
// accept any.
bool GraphicsModeExists(int width, int height, int depth = 0, int hz = 0);
void EndGraphics();  // backend; reopening afterwards works
int GraphicsWidth();
int GraphicsHeight();
// Backend: presents the frame and reads the input; sync -1 (the default) and
// 1 wait for the display's refresh where it has one, 0 does not.
void Flip(int sync = -1);
void Cls();  // the whole screen, in the clear colour
void SetClsColor(int red, int green, int blue);
// Backend: the system pointer; coordinates in display pixels.
void HideMouse();
void ShowMouse();
void MoveMouse(int x, int y);
