// The scripted input of the test backend.
#include <algorithm>

#include "platform/core/timing.h"
#include "platform/gfx/input_feed.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_internal.h"

namespace headless {
namespace {

// Input reads without a Flip and without the clock moving that count as the
// program waiting for input: far more than any frame makes (a text entry
// tests 255 keys per frame), few enough to cost no noticeable time.
constexpr int kBusyPolls = 100000;
constexpr int kMouseButtons = 3;

struct ScriptState {
  std::deque<Input> script;
  Input current;
  // Starts true so that the first input read after a reset takes the first scripted state without
  // needing a Flip.
  bool advance_pending = true;
  // Counts input reads in a row that saw the same clock value; a Flip or a clock change sets it
  // back to 0.
  int polls = 0;
  int last_ms = 0;
  std::function<void()> wait_hook;
};

ScriptState g;

// Turns a whole state into events by comparing it with g.current: a key held in both gives no
// event, a key only in next goes down, a key only in g.current goes up. Key codes outside 1 to
// vk::count - 1 are not reported. g.current must be replaced last, since the comparisons need the
// old state.
void feed(const Input& next) {
  for (int key = 1; key < vk::count; ++key) {
    bool want = next.holds(key);
    if (want != g.current.holds(key)) platform::input::key_event(key, want);
  }
  for (char16_t c : next.chars) platform::input::char_event(c);
  platform::input::mouse_position(next.mouse_x, next.mouse_y);
  for (int b = 1; b <= kMouseButtons; ++b) {
    std::uint32_t bit = 1u << (b - 1);
    if ((next.mouse_buttons & bit) != (g.current.mouse_buttons & bit))
      platform::input::mouse_button(b, (next.mouse_buttons & bit) != 0);
  }
  std::vector<platform::input::Joystick> joys;
  for (const auto& j : next.joysticks) joys.push_back({j.x, j.y, j.buttons});
  platform::input::set_joysticks(joys);
  g.current = next;
  // Typed characters belong to one feed only. The direct setters copy g.current and feed it again,
  // so characters left here would be typed a second time.
  g.current.chars.clear();
}

bool advance_script() {
  if (g.script.empty()) return false;
  Input next = std::move(g.script.front());
  g.script.pop_front();
  feed(next);
  return true;
}

// The program waits for input without drawing.
void wait_step() {
  if (advance_script()) return;
  if (g.wait_hook) {
    // The hook may queue states, but none is taken in this call; a later wait step or the first
    // read after a Flip does that.
    g.wait_hook();
    return;
  }
  throw Stalled("the program waits for input, but the input script is empty");
}

// Runs as the event pump. It moves the script on at most once per Flip, then looks for a program
// stuck in a read loop: reads that keep finding the same millisecond are counted, and the 100000th
// triggers a wait step. A loop that waits between reads moves the virtual clock and so starts the
// count again.
void pump() {
  if (g.advance_pending) {
    g.advance_pending = false;
    advance_script();
  }
  int now = MilliSecs();
  if (now != g.last_ms) {
    g.last_ms = now;
    g.polls = 0;
    return;
  }
  if (++g.polls >= kBusyPolls) {
    // Cleared before the call because wait_step may throw; the next wait then needs a full count
    // again.
    g.polls = 0;
    wait_step();
  }
}

Input next_base() {
  // Building on the last queued state lets the helpers chain: hold(key) followed by click() keeps
  // the key down during the click.
  Input s = last_state();
  s.chars.clear();
  return s;
}

// A count of 0 or less queues nothing, so press(key, 0) leaves only the released frame.
void push(const Input& s, int frames) {
  for (int i = 0; i < frames; ++i) g.script.push_back(s);
}

}  // namespace

bool Input::holds(int key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

Input& Input::hold(int key) {
  if (!holds(key)) keys.push_back(key);
  return *this;
}

Input& Input::release(int key) {
  keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
  return *this;
}

std::deque<Input>& script() { return g.script; }

Input last_state() { return g.script.empty() ? g.current : g.script.back(); }

void idle(int frames) { push(next_base(), frames); }

void press(int key, int frames) {
  Input s = next_base();
  // hold and release both change s itself, so press(key, 2) queues down, down, up.
  push(s.hold(key), frames);
  push(s.release(key), 1);
}

void hold(int key, int frames) {
  Input s = next_base();
  push(s.hold(key), frames);
}

void release(int key, int frames) {
  Input s = next_base();
  push(s.release(key), frames);
}

void type_text(const std::u16string& text) {
  Input s = next_base();
  s.chars = text;
  push(s, 1);
}

void type_text(const std::string& latin1) {
  std::u16string units;
  // The step through unsigned char matters where char is signed: byte 0xE9 would otherwise widen
  // to 0xFFE9 instead of 0x00E9.
  for (char c : latin1) units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  type_text(units);
}

void mouse_to(int x, int y, int frames) {
  Input s = next_base();
  s.mouse_x = x;
  s.mouse_y = y;
  push(s, frames);
}

void click(int x, int y, int button, int frames) {
  Input s = next_base();
  s.mouse_x = x;
  s.mouse_y = y;
  // Button 2 gives bit value 2. A button outside 1 to 3 gives 0: the mouse still moves, but no
  // button changes.
  std::uint32_t bit = button >= 1 && button <= kMouseButtons ? 1u << (button - 1) : 0;
  s.mouse_buttons |= bit;
  push(s, frames);
  s.mouse_buttons &= ~bit;
  push(s, 1);
}

void set_key(int key, bool down) {
  // Like the other setters that feed a state, this edits a copy of the present one, so only the
  // difference becomes events. The queue is untouched, and the next scripted state replaces the
  // change.
  Input s = g.current;
  if (down)
    s.hold(key);
  else
    s.release(key);
  feed(s);
}

void add_chars(const std::u16string& text) {
  for (char16_t c : text) platform::input::char_event(c);
}

void set_mouse(int x, int y) {
  Input s = g.current;
  s.mouse_x = x;
  s.mouse_y = y;
  feed(s);
}

void set_mouse_button(int button, bool down) {
  if (button < 1 || button > kMouseButtons) return;
  Input s = g.current;
  std::uint32_t bit = 1u << (button - 1);
  s.mouse_buttons = down ? (s.mouse_buttons | bit) : (s.mouse_buttons & ~bit);
  feed(s);
}

void set_joysticks(const std::vector<Joystick>& joysticks) {
  Input s = g.current;
  s.joysticks = joysticks;
  feed(s);
}

Input current_state() { return g.current; }

void on_wait(std::function<void()> hook) { g.wait_hook = std::move(hook); }

namespace detail {

void reset_input() {
  g = ScriptState{};
  // Read after the clock has been restarted by init, so that the first poll compares against the
  // new time.
  g.last_ms = MilliSecs();
  platform::input::reset();
  platform::input::set_wait_hook(wait_step);
  platform::set_event_pump(pump);
}

void frame_passed() {
  // A frame that read no input still uses up its state.
  if (g.advance_pending) advance_script();
  // Only marks the move; the next state is taken at the next read, or by the next Flip if nothing
  // reads.
  g.advance_pending = true;
  g.polls = 0;
}

}  // namespace detail
}  // namespace headless
