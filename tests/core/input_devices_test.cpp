/*
 * Follows input from raw device state to what the match acts on. The first tests query a device by
 * number: 1 and 2 are the key sets, 3 and 4 the joysticks. The later ones run ticks for side 0,
 * where update_input_buffer and read_input pass readings through a short history that filters
 * directions and delays fire buttons. The fixture creates new mouse, input and key set objects for
 * each test, so no history carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/input/input.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace {

void hold_only(const std::vector<int>& held) {
  // Keys stay down until they are released, so every code is cleared before the wanted ones are
  // pressed.
  for (int code = 0; code < vk::count; ++code) headless::set_key(code, false);
  for (int code : held) headless::set_key(code, true);
}

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init();
    mouse = std::make_shared<t_mouse>();
    for (auto& side : p) side = std::make_shared<t_input>();
    for (auto& set : key) set = std::make_shared<t_key_set>();
    bind(*key[0], vk::up, vk::down, vk::left, vk::right, vk::comma, vk::period);
    // Letter keys use their capital's character code as key code, so character literals work here.
    bind(*key[1], 'W', 'Z', 'A', 'S', 'C', 'V');
  }
  static void bind(t_key_set& set, int up, int down, int left, int right, int fire1, int fire2) {
    set.up = up, set.down = down, set.left = left, set.right = right, set.fire1 = fire1, set.fire2 = fire2;
  }
  static void joystick(float x, float y, unsigned buttons = 0) {
    // The second joystick mirrors the axes and moves the buttons up by one, so a reading taken
    // from the wrong joystick gives a wrong result.
    headless::set_joysticks({headless::Joystick{x, y, buttons}, headless::Joystick{-x, -y, buttons << 1}});
  }
};

TEST_F(InputTest, KeySetsGiveDirectionsAndFireButtons) {
  // Left and up are -1, right and down +1. Opposite keys held together add up to 0.
  struct Case {
    const char* label;
    std::vector<int> held;
    int device, x, y, fire1, fire2;
  } cases[] = {
      {"nothing held", {}, 1, 0, 0, 0, 0},
      {"left and right cancel", {vk::left, vk::right}, 1, 0, 0, 0, 0},
      {"up and down cancel", {vk::up, vk::down}, 1, 0, 0, 0, 0},
      {"left with up", {vk::left, vk::up}, 1, -1, -1, 0, 0},
      {"right with down and fire 1", {vk::right, vk::down, vk::comma}, 1, 1, 1, 1, 0},
      {"fire 2 of set 1", {vk::period}, 1, 0, 0, 0, 1},
      {"set 2 ignores set 1's keys", {vk::left, vk::comma}, 2, 0, 0, 0, 0},
      {"set 2", {'A', 'W', 'V'}, 2, -1, -1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    hold_only(c.held);
    EXPECT_EQ(x_input(c.device), c.x);
    EXPECT_EQ(y_input(c.device), c.y);
    EXPECT_EQ(fire1_input(c.device), c.fire1);
    EXPECT_EQ(fire2_input(c.device), c.fire2);
  }
}

TEST_F(InputTest, JoystickAxesCountOnlyBeyondHalfWay) {
  // Exactly 0.5 still counts as centred; 0.5001 is already a full step. Directions have no values
  // in between.
  struct Case {
    float axis;
    int direction;
  } cases[] = {{0.5f, 0}, {-0.5f, 0}, {0.51f, 1}, {-0.51f, -1}, {0.5001f, 1}, {-0.7f, -1}, {1.0f, 1}, {0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    joystick(c.axis, c.axis);
    EXPECT_EQ(x_input(3), c.direction);
    EXPECT_EQ(y_input(3), c.direction);
    EXPECT_EQ(x_input(4), -c.direction);  // the second joystick holds the opposite
  }
  joystick(0, 0, 0b01);  // joystick 0 button 0, joystick 1 button 1
  EXPECT_EQ(fire1_input(3), 1);
  EXPECT_EQ(fire2_input(3), 0);
  EXPECT_EQ(fire1_input(4), 0);
  EXPECT_EQ(fire2_input(4), 1);
}

TEST_F(InputTest, AbsentJoysticksAndOtherDevicesReadNothing) {
  hold_only({vk::left, vk::up, vk::comma, vk::period});
  headless::set_joysticks({});
  // 0, -1 and 5 name no device, while 3 and 4 name joysticks that are not there. The keys held
  // above would show up if any of these fell back to a key set.
  for (int device : {0, -1, 5, 3, 4}) {
    SCOPED_TRACE(device);
    EXPECT_EQ(x_input(device), 0);
    EXPECT_EQ(y_input(device), 0);
    EXPECT_EQ(fire1_input(device), 0);
    EXPECT_EQ(fire2_input(device), 0);
  }
}

// One tick of the match for side 0: shift, then read.
int tick(int raw_key) {
  // A raw_key of 0 means nothing held, so it becomes an empty list and not a press of code 0.
  hold_only(raw_key ? std::vector<int>{raw_key} : std::vector<int>{});
  // The shift has to come first: it moves the previous reading on before read_input stores the new
  // one.
  update_input_buffer(0);
  read_input(0);
  return p[0]->x;
}

TEST_F(InputTest, FilterDropsOneTickSpikesAndDelaysLastingChangesByOneTick) {
  p[0]->device = 1;
  // Readings 0, +1, 0, +1, +1, +1, -1, 0 and what the match acts on.
  const int readings[] = {0, vk::right, 0, vk::right, vk::right, vk::right, vk::left, 0};
  const int acted_on[] = {0, 0, 0, 0, 1, 1, 1, 1};
  for (int t = 0; t < 8; ++t) {
    SCOPED_TRACE(t + 1);
    EXPECT_EQ(tick(readings[t]), acted_on[t]);
  }
  // The newest reading is already 0 while the filtered x is still 1.
  EXPECT_EQ(p[0]->raw_x, 0);
  EXPECT_EQ(p[1]->x, 0);  // the other side untouched
}

TEST_F(InputTest, FireButtonsLagOneTickUnfiltered) {
  p[0]->device = 1;
  const int held[] = {0, vk::comma, 0, 0};
  const int acted_on[] = {0, 0, 1, 0};  // a single tick's press still arrives, one tick late
  for (int t = 0; t < 4; ++t) {
    SCOPED_TRACE(t);
    tick(held[t]);
    EXPECT_EQ(p[0]->fire1, acted_on[t]);
  }
}

TEST_F(InputTest, ResetClearsHistoryButKeepsDeviceAndKicking) {
  p[0]->device = 1;
  for (int t = 0; t < 3; ++t) tick(vk::right);
  // Without a filtered 1 here, the zeros checked after the reset would prove nothing.
  ASSERT_EQ(p[0]->x, 1);
  // Values other than zero, so a reset that cleared these fields as well would be noticed.
  p[0]->direction = 90;
  p[0]->kick_state = 1;
  p[0]->charge = 7;
  reset_input_buffer(0);
  EXPECT_EQ(p[0]->raw_x, 0);
  EXPECT_EQ(p[0]->x, 0);
  EXPECT_EQ(p[0]->old_x, 0);
  EXPECT_EQ(p[0]->device, 1);
  EXPECT_EQ(p[0]->direction, 90);
  EXPECT_EQ(p[0]->kick_state, 1);
  EXPECT_EQ(p[0]->charge, 7);
  // The first tick after it shifts in the cleared reading; the held key shows next tick.
  EXPECT_EQ(tick(vk::right), 0);
  EXPECT_EQ(tick(vk::right), 1);
}

TEST_F(InputTest, FlushjoysKeepsHeldInputAndPauses) {
  hold_only({vk::left});
  joystick(1, 0, 1);
  // The clock is read on both sides of the call, so the pause shows up as at least 10 ms.
  const int before = MilliSecs();
  flushjoys();
  EXPECT_GE(MilliSecs() - before, 10);
  EXPECT_EQ(x_input(1), -1);
  EXPECT_EQ(x_input(3), 1);
  EXPECT_EQ(fire1_input(3), 1);
}

TEST_F(InputTest, ReadMouseKeepsThePreviousReading) {
  headless::set_mouse(5, 0);
  read_mouse();
  EXPECT_EQ(mouse->moved, 1);  // from (0, 0)
  headless::set_mouse(5, 0);
  headless::set_mouse_button(1, true);
  // Only the position counts as movement: pressing a button at the same place leaves moved at 0.
  read_mouse();
  EXPECT_EQ(mouse->moved, 0);
  EXPECT_EQ(mouse->button1, 1);
  EXPECT_EQ(mouse->prev_button1, 0);
  headless::set_mouse(7, 9);
  headless::set_mouse_button(1, false);
  headless::set_mouse_button(2, true);
  read_mouse();
  EXPECT_EQ(mouse->moved, 1);
  // The prev fields hold the reading before this one, so comparing them with the current fields
  // shows a press or a release.
  EXPECT_EQ(mouse->prev_x, 5);
  EXPECT_EQ(mouse->x, 7);
  EXPECT_EQ(mouse->prev_y, 0);
  EXPECT_EQ(mouse->y, 9);
  EXPECT_EQ(mouse->prev_button1, 1);
  EXPECT_EQ(mouse->button1, 0);
  EXPECT_EQ(mouse->button2, 1);
}

TEST_F(InputTest, KeyIsFreeUnlessEitherSetBindsIt) {
  EXPECT_EQ(key_isfree(vk::up), 0);
  EXPECT_EQ(key_isfree('V'), 0);
  EXPECT_EQ(key_isfree(vk::space), 1);
  EXPECT_EQ(key_isfree(0), 1);
  // Code 0 gets no special treatment: once a set has 0 as a binding, 0 is no longer free.
  bind(*key[1], 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(key_isfree(0), 0);
}

}  // namespace
