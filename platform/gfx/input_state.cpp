// The polled input state, identical in every backend: backends feed events
// into it and the input calls read it after pumping.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "platform/gfx/input_feed.h"
#include "platform/gfx/keycodes.h"

namespace {

// Buttons are numbered from 1, so the mouse arrays have one more element than this and slot 0
// stays unused.
constexpr int kMouseButtons = 3;
constexpr float kDirectionThreshold = 0.5f;

struct KeyState {
  // The state as the backend reports it, whatever a flush has done. The either-side codes have
  // slots of their own, derived from their two sides.
  std::array<bool, vk::count> held{};
  // Held through a flush: reads as up until released.
  std::array<bool, vk::count> suppressed{};
  // Counts changes from up to down, so a press that is over before the next poll still shows here
  // although KeyDown misses it.
  std::array<int, vk::count> hits{};
  std::deque<int> chars;
  // Moves on with each accepted press. WaitKey only tests whether it differs from an earlier
  // value, so wrapping round does no harm.
  unsigned press_serial = 0;
  int last_press = 0;
};

struct MouseState {
  int x = 0, y = 0;
  std::array<bool, kMouseButtons + 1> held{};
  std::array<int, kMouseButtons + 1> hits{};
};

KeyState g_keys;
MouseState g_mouse;
std::vector<platform::input::Joystick> g_joysticks;
platform::input::WaitHook g_wait_hook = nullptr;

bool valid_key(int key) { return key >= 0 && key < vk::count; }

// Shift, Ctrl and Alt have a code for each side and one for either.
int either_side(int key) {
  // 0 can stand for "no pair" because key_event turns key 0 away.
  switch (key) {
    case vk::left_shift:
    case vk::right_shift:
      return vk::shift;
    case vk::left_control:
    case vk::right_control:
      return vk::control;
    case vk::left_alt:
    case vk::right_alt:
      return vk::alt;
    default:
      return 0;
  }
}

// Acts on changes only, and leaves press_serial alone, so updating an either-side code adds a hit
// for that code without counting as a second press. The caller must have checked the key.
void set_key(int key, bool down) {
  bool& held = g_keys.held[static_cast<std::size_t>(key)];
  if (held == down) return;
  held = down;
  if (down) {
    ++g_keys.hits[static_cast<std::size_t>(key)];
  } else {
    g_keys.suppressed[static_cast<std::size_t>(key)] = false;
  }
}

// The pointer leads into g_joysticks and is good only until set_joysticks or reset changes the
// list.
const platform::input::Joystick* joystick(int port) {
  if (port < 0 || port >= static_cast<int>(g_joysticks.size())) return nullptr;
  return &g_joysticks[static_cast<std::size_t>(port)];
}

int direction(float axis) {
  // Exactly half way is still 0: 0.5 gives 0, 0.51 gives 1 and -0.51 gives -1.
  if (axis > kDirectionThreshold) return 1;
  if (axis < -kDirectionThreshold) return -1;
  return 0;
}

}  // namespace

namespace platform::input {

void key_event(int key, bool down) {
  if (!valid_key(key) || key == 0) return;
  // A repeat must leave before press_serial moves, or a key held since before WaitKey would end
  // the wait.
  if (down && g_keys.held[static_cast<std::size_t>(key)]) return;
  set_key(key, down);
  if (int both = either_side(key)) {
    int a = both == vk::shift ? vk::left_shift : both == vk::control ? vk::left_control : vk::left_alt;
    // The right code follows the left one, hence a + 1. With 160 and 161 both down, releasing 160
    // keeps 16 held; it goes up only with the second release, and the second press added no hit to
    // 16.
    set_key(both, g_keys.held[static_cast<std::size_t>(a)] || g_keys.held[static_cast<std::size_t>(a + 1)]);
  }
  if (down) {
    ++g_keys.press_serial;
    g_keys.last_press = key;
  }
}

void char_event(int code) {
  // 0 is kept out of the queue because GetChar returns it for "none".
  if (code > 0 && code < 256) g_keys.chars.push_back(code);
}

void mouse_position(int x, int y) {
  g_mouse.x = x;
  g_mouse.y = y;
}

void mouse_button(int button, bool down) {
  if (button < 1 || button > kMouseButtons) return;
  bool& held = g_mouse.held[static_cast<std::size_t>(button)];
  if (down && !held) ++g_mouse.hits[static_cast<std::size_t>(button)];
  held = down;
}

void set_joysticks(const std::vector<Joystick>& joysticks) { g_joysticks = joysticks; }

// Going through set_key also ends any suppression. Hits, typed characters and stick axes stay as
// they are.
void release_all() {
  for (int key = 1; key < vk::count; ++key) set_key(key, false);
  g_mouse.held.fill(false);
  for (auto& j : g_joysticks) j.buttons = 0;
}

// The wait hook survives, as it belongs to the backend and not to the input state.
void reset() {
  release_all();
  g_keys = KeyState{};
  g_mouse = MouseState{};
  g_joysticks.clear();
}

void set_wait_hook(WaitHook hook) { g_wait_hook = hook; }

}  // namespace platform::input

int KeyDown(int key) {
  platform::pump_events();
  if (!valid_key(key)) return 0;
  auto k = static_cast<std::size_t>(key);
  return g_keys.held[k] && !g_keys.suppressed[k] ? 1 : 0;
}

int KeyHit(int key) {
  platform::pump_events();
  if (!valid_key(key)) return 0;
  // Reading empties the counter. Each code has its own, so asking for 160 leaves the hit that the
  // same press gave to 16.
  return std::exchange(g_keys.hits[static_cast<std::size_t>(key)], 0);
}

int GetChar() {
  platform::pump_events();
  if (g_keys.chars.empty()) return 0;
  int c = g_keys.chars.front();
  g_keys.chars.pop_front();
  return c;
}

void FlushKeys() {
  // Events still waiting must arrive first: their hits are then dropped too, and held is current
  // when it is copied below.
  platform::pump_events();
  g_keys.hits.fill(0);
  g_keys.chars.clear();
  // A plain copy also clears the mark of every key that is up, so its next press reads normally.
  g_keys.suppressed = g_keys.held;
}

void RestoreHeldKeys() {
  platform::pump_events();
  g_keys.suppressed.fill(false);
}

int WaitKey() {
  FlushKeys();
  // Taken after the flush, so presses which the flush itself pumped do not end the wait.
  unsigned serial = g_keys.press_serial;
  for (;;) {
    platform::pump_events();
    if (g_keys.press_serial != serial) {
      // If one pump brings several presses, the latest is returned and the others keep their hits.
      int key = g_keys.last_press;
      int& hits = g_keys.hits[static_cast<std::size_t>(key)];
      // Uses up the returned press, so KeyHit does not report it again. A character typed with it
      // stays queued, as does the hit of an either-side code.
      if (hits > 0) --hits;
      return key;
    }
    if (g_wait_hook) g_wait_hook();
  }
}

void WaitInputSlice() {
  platform::pump_events();
  if (g_wait_hook) g_wait_hook();
}

int MouseX() {
  platform::pump_events();
  return g_mouse.x;
}

int MouseY() {
  platform::pump_events();
  return g_mouse.y;
}

int MouseDown(int button) {
  platform::pump_events();
  if (button < 1 || button > kMouseButtons) return 0;
  return g_mouse.held[static_cast<std::size_t>(button)] ? 1 : 0;
}

int MouseHit(int button) {
  platform::pump_events();
  if (button < 1 || button > kMouseButtons) return 0;
  return std::exchange(g_mouse.hits[static_cast<std::size_t>(button)], 0);
}

int JoyCount() {
  platform::pump_events();
  return static_cast<int>(g_joysticks.size());
}

float JoyX(int port) {
  platform::pump_events();
  const auto* j = joystick(port);
  // set_joysticks stores axes unchecked, so the range is enforced on reading.
  return j ? std::clamp(j->x, -1.0f, 1.0f) : 0.0f;
}

float JoyY(int port) {
  platform::pump_events();
  const auto* j = joystick(port);
  return j ? std::clamp(j->y, -1.0f, 1.0f) : 0.0f;
}

int JoyDown(int button, int port) {
  platform::pump_events();
  const auto* j = joystick(port);
  // Shifting a 32-bit word by 32 or more is undefined, so the button is checked first.
  if (!j || button < 0 || button >= 32) return 0;
  return (j->buttons >> button) & 1u ? 1 : 0;
}

int JoyXDir(int port) { return direction(JoyX(port)); }
int JoyYDir(int port) { return direction(JoyY(port)); }

void FlushJoy(int) {}
