#pragma once
// What the parts of the SDL backend share.
#include <string>

namespace platform::sdl {

// SDL's event, joystick and audio parts, once per process; installs the
// event pump. The video part starts with the first display.
void start();
void shut_down();
void pump();
void open_audio();
void close_audio();
// The virtual-key code of an SDL scancode, 0 for a key we do not map.
int key_code(int scancode);
// The window title and the caption of the message box.
void set_title(const std::string& title);
const std::string& title();

}  // namespace platform::sdl
