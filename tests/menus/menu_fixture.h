#pragma once
// A menu screen's surroundings without a screen: the headless display at the
// menu size, the records the navigation reads (menu, mouse, both key sets
// with their default keys, settings) and helpers to lay out buttons and to
// run passes of the navigation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/input/input.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_state.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace menu_test {

struct Box {
  int x, y, w, h;
  int active = 1;
};

inline void set_keys(t_key_set& k, int up, int down, int left, int right, int fire1, int fire2) {
  k.up = up;
  k.down = down;
  k.left = left;
  k.right = right;
  k.fire1 = fire1;
  k.fire2 = fire2;
}

// Buttons 1.. of the screen, large font, no colours.
inline void layout(const std::vector<Box>& boxes) {
  int i = 1;
  for (const Box& b : boxes) bt[i++] = add_button(font_large, b.active, 0, 0, 0, b.w, b.h, b.x, b.y);
  btc = static_cast<int>(boxes.size());
}

// One pass of the navigation with these keys held (and no other key).
inline int pass(int selection, const std::vector<int>& held = {}) {
  for (int k = 1; k < 256; ++k) headless::set_key(k, false);
  for (int k : held) headless::set_key(k, true);
  return read_menu_input(selection);
}

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init(1024, 768);
    init_menu_module();
    menu = std::make_shared<t_menu>();
    mouse = std::make_shared<t_mouse>();
    settings = std::make_shared<t_settings>();
    menu_input = std::make_shared<t_menu_input>();
    key[0] = std::make_shared<t_key_set>();
    key[1] = std::make_shared<t_key_set>();
    set_keys(*key[0], vk::up, vk::down, vk::left, vk::right, vk::comma, vk::period);
    set_keys(*key[1], 'W', 'Z', 'A', 'S', 'C', 'V');
    btc = 0;
  }

};

}  // namespace menu_test
