/*
 * Polls the mouse, keeping the previous reading beside the new one, and searches the key sets for
 * a code already bound.
 */
#include "core/globals.h"
#include "core/input/input.h"
#include "platform/gfx/input.h"

namespace {
constexpr int left_button = 1;
constexpr int right_button = 2;
}  // namespace

void read_mouse() {
  if (!mouse) return;
  t_mouse& m = *mouse;
  // The old values must be saved before polling overwrites them, or moved would stay 0.
  m.prev_button1 = m.button1;
  m.prev_button2 = m.button2;
  m.button1 = MouseDown(left_button);
  m.button2 = MouseDown(right_button);
  m.prev_x = m.x;
  m.prev_y = m.y;
  m.x = MouseX();
  m.y = MouseY();
  m.moved = (m.x != m.prev_x || m.y != m.prev_y) ? 1 : 0;
}

int key_isfree(int code) {
  for (const auto& set : key) {
    // An empty slot binds nothing.
    if (!set) continue;
    for (int bound : {set->up, set->down, set->left, set->right, set->fire1, set->fire2}) {
      if (bound == code) return 0;
    }
  }
  return 1;
}

void init_input_module() {
  static bool done = false;
  if (done) return;
  done = true;
  p = {};
  key = {};
}
