/*
 * Polls a key set or joystick and turns it into directions and fire values, keeping no state
 * between calls. For directions, joystick numbers go to the stick and every other number falls
 * through to the key sets, where an unknown one reads as 0.
 */
#include <cmath>

#include "core/globals.h"
#include "core/input/input.h"
#include "platform/gfx/input.h"

namespace {

constexpr int first_joystick_device = device_joystick_0;
// A stick counts as pushed only beyond half way.
constexpr double axis_dead_zone = 0.5;
constexpr int fire1_button = 0;
constexpr int fire2_button = 1;

// Null means either an unknown number or a slot still empty, so callers need just one test.
const t_key_set* key_set_of(int key_set) {
  if (key_set != device_key_set_1 && key_set != device_key_set_2) return nullptr;
  return key[std::size_t(key_set - device_key_set_1)].get();
}

bool is_joystick(int device) { return device == device_joystick_0 || device == device_joystick_1; }

int axis_direction(double value) {
  // The comparison is strict: 0.5 reads as 0, while -0.6 reads as -1.
  if (std::fabs(value) > axis_dead_zone) return value > 0 ? 1 : -1;
  return 0;
}

int axis_sum(int minus_key, int plus_key) { return KeyDown(plus_key) - KeyDown(minus_key); }

// The member pointer names the key field to read, which lets both fire buttons share this lookup.
int fire_of(int device, int t_key_set::*fire_key, int button) {
  if (const t_key_set* set = key_set_of(device)) return KeyDown(set->*fire_key);
  // Ports count from 0, so device 4 reads port 1.
  if (is_joystick(device)) return JoyDown(button, device - first_joystick_device);
  return 0;
}

}  // namespace

int key_xdir(int key_set) {
  const t_key_set* set = key_set_of(key_set);
  return set ? axis_sum(set->left, set->right) : 0;
}

int key_ydir(int key_set) {
  const t_key_set* set = key_set_of(key_set);
  return set ? axis_sum(set->up, set->down) : 0;
}

int x_input(int device) {
  if (is_joystick(device)) return axis_direction(JoyX(device - first_joystick_device));
  return key_xdir(device);
}

int y_input(int device) {
  if (is_joystick(device)) return axis_direction(JoyY(device - first_joystick_device));
  return key_ydir(device);
}

int fire1_input(int device) { return fire_of(device, &t_key_set::fire1, fire1_button); }
int fire2_input(int device) { return fire_of(device, &t_key_set::fire2, fire2_button); }
