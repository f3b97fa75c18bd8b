// SDL start-up and the event pump: keys, typed text, mouse, joysticks and
// the window's close button.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"
#include "platform/gfx/input_feed.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
// Maps 32767 to 1. The lowest axis value, -32768, comes out just below -1, which is why
// read_joysticks clamps.
constexpr float kAxisScale = 1.0f / 32767.0f;
// How long WaitKey sleeps between looks at the queue when nothing happens.
constexpr int kWaitSliceMs = 5;

bool g_started = false;
std::vector<SDL_Joystick*> g_joysticks;
std::string g_title = "display";

void close_joysticks() {
  for (SDL_Joystick* j : g_joysticks) SDL_JoystickClose(j);
  g_joysticks.clear();
}

// Closes and reopens the whole set, because SDL's device indices can shift when a stick is added
// or removed. Sticks that fail to open are left out, so positions in g_joysticks need not equal
// device indices.
void open_joysticks() {
  close_joysticks();
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_Joystick* j = SDL_JoystickOpen(i)) g_joysticks.push_back(j);
}

void read_joysticks() {
  std::vector<input::Joystick> state;
  state.reserve(g_joysticks.size());
  for (SDL_Joystick* j : g_joysticks) {
    input::Joystick s;
    s.x = std::clamp(SDL_JoystickGetAxis(j, kAxisX) * kAxisScale, -1.0f, 1.0f);
    s.y = std::clamp(SDL_JoystickGetAxis(j, kAxisY) * kAxisScale, -1.0f, 1.0f);
    // The buttons go into a 32-bit mask, button b at bit b; a shift by 32 or more would be
    // undefined.
    int buttons = std::min(SDL_JoystickNumButtons(j), 32);
    for (int b = 0; b < buttons; ++b)
      if (SDL_JoystickGetButton(j, b)) s.buttons |= 1u << b;
    state.push_back(s);
  }
  input::set_joysticks(state);
}

// SDL numbers the middle button 2 and the right one 3; here the right is 2 and the middle 3. Other
// buttons give 0.
int mouse_button(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

// Passes on only units below 256: é (0xE9) gets through, the euro sign (0x20AC) is dropped.
void typed(const char* utf8) {
  for (char16_t unit : from_utf8(utf8))
    if (unit < 256) input::char_event(unit);
}

// With a null event SDL waits but leaves the event in the queue, so the next pump still receives
// it.
void wait_a_little() { SDL_WaitEventTimeout(nullptr, kWaitSliceMs); }

}  // namespace

// Later calls return at once. Failing to start events is an error, while failing to start
// joysticks just leaves the list empty.
void start() {
  if (g_started) return;
  if (SDL_Init(SDL_INIT_EVENTS) != 0) RuntimeError(std::string("Unable to start SDL: ") + SDL_GetError());
  g_started = true;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) open_joysticks();
  open_audio();
  platform::set_event_pump(pump);
  input::set_wait_hook(wait_a_little);
}

void shut_down() {
  if (!g_started) return;
  // The hooks go first, so that neither can call into SDL once it is being closed.
  platform::set_event_pump(nullptr);
  input::set_wait_hook(nullptr);
  close_audio();
  close_joysticks();
  SDL_Quit();
  g_started = false;
}

void pump() {
  if (!g_started) return;
  SDL_Event e;
  bool joysticks_changed = false;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        End();
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped here, though held keys still repeat as typed text. The scancode
        // names the key's place on the keyboard, whatever the layout.
        if (!e.key.repeat) input::key_event(key_code(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        typed(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        input::mouse_position(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The position is set before the button, so a click is registered where it happened.
        input::mouse_position(e.button.x, e.button.y);
        input::mouse_button(mouse_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_JOYDEVICEADDED:
      case SDL_JOYDEVICEREMOVED:
        // Only noted here, so a burst of device events causes one reopening after the queue is
        // empty.
        joysticks_changed = true;
        break;
      case SDL_WINDOWEVENT:
        // The key-up of a key released in another window may never arrive here, which would leave
        // it held down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::release_all();
        break;
      default:
        break;
    }
  }
  if (joysticks_changed) open_joysticks();
  // The second test matters when the last stick is unplugged: the empty list must still be handed
  // over to replace the old state.
  if (!g_joysticks.empty() || joysticks_changed) read_joysticks();
}

void set_title(const std::string& title) { g_title = title; }
const std::string& title() { return g_title; }

}  // namespace platform::sdl
