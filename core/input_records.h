#pragma once
// The input state of a match side, a keyboard control set and the menus'
// mouse. Key codes are the platform's 0..255 in the Windows virtual-key
// numbering.
#include "core/types.h"

// Input devices (t_input.device, t_team.device); any other number reads nothing.
inline constexpr int device_key_set_1 = 1;
inline constexpr int device_key_set_2 = 2;
inline constexpr int device_joystick_0 = 3;
inline constexpr int device_joystick_1 = 4;

struct t_key_set : t_record {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
  int fire1 = 0;
  int fire2 = 0;
};

struct t_mouse : t_record {
  int enabled = 0;  // 1 when the menus use the mouse (saved in the settings file)
  int prev_x = 0;
  int x = 0;        // display pixels
  int prev_y = 0;
  int y = 0;
  int moved = 0;    // 1 when the last read found the pointer elsewhere
  int prev_button1 = 0;
  int button1 = 0;  // left button held
  int prev_button2 = 0;
  int button2 = 0;  // right button held
};

// Directions are -1, 0 or +1 (up is -1). The match acts on x, y, fire1 and
// fire2, which lag the raw reading by one tick.
struct t_input : t_record {
  int device = 0;
  int raw_x = 0;
  int x = 0;
  int old_x = 0;
  int raw_y = 0;
  int y = 0;
  int old_y = 0;
  int direction = 0;  // stick direction in degrees
  int raw_fire1 = 0;
  int fire1 = 0;
  int raw_fire2 = 0;
  int fire2 = 0;
  // The match's kicking; the input layer leaves these alone.
  int kick_state = 0;  // 1 charging, -1 released, 0 idle
  int charge = 0;      // ticks the fire button was held before the kick
  int kick_direction = 0;
  int kick_height = 0;
  int aftertouch_state = 0;  // 0..3
  int aftertouch_ticks = 0;
};
