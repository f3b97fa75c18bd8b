#pragma once
// How a backend feeds the input state that the input calls read.
#include <cstdint>
#include <vector>

namespace platform::input {

void key_event(int key, bool down);  // repeats of a held key are ignored
void char_event(int code);           // a typed character, 1..255
void mouse_position(int x, int y);
void mouse_button(int button, bool down);

struct Joystick {
  float x = 0;
  float y = 0;
  std::uint32_t buttons = 0;  // bit b: button b held
};
// Replaces the joysticks: their count and their present state.
void set_joysticks(const std::vector<Joystick>& joysticks);

void release_all();  // every key and button up (the window lost the focus)
void reset();        // release_all, queues and counts emptied, pointer at (0, 0)

// Called by WaitKey between pumps while no key was pressed (a real backend
// sleeps a little; the test backend moves its input script on).
using WaitHook = void (*)();
void set_wait_hook(WaitHook hook);

}  // namespace platform::input
