#include "core/toolkit/helpers.h"
#include "platform/gfx/input.h"

namespace {
constexpr int first_key_code = 1;
constexpr int last_key_code = 255;
constexpr int fire_button = 0;
constexpr int first_joystick = 0;
constexpr int second_joystick = 1;

// One whole pass over the key codes.
bool any_key_down() {
  bool found = false;
  for (int code = first_key_code; code <= last_key_code; ++code) {
    if (KeyDown(code)) found = true;
  }
  return found;
}
}  // namespace

void wait_nokey() {
  // Whole passes over the keys until one finds none held; every test reads
  // fresh input, so the wait ends as soon as the player lets go. Between
  // passes the platform's input wait keeps the window alive without spinning.
  while (any_key_down()) WaitInputSlice();
  while (JoyDown(fire_button, first_joystick) || JoyDown(fire_button, second_joystick)) WaitInputSlice();
}
