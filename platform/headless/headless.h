#pragma once
// The test backend's controls. The display is an in-memory framebuffer, time
// is the virtual clock (waits return at once and move it on), input comes from
// a script of per-frame states, and audio calls are recorded.
//
// Input script: script() holds the states of the coming frames. The first
// state is in force from the first input read after init(); every Flip moves
// on to the next one (a state replaces the whole input: keys held, mouse,
// joysticks; its typed characters join the character queue once). When the
// script is empty the input stays as it is. Key hits come from keys that go
// down between one state and the next. Direct setters change the present
// state at once, typically from the Flip hook.
//
// A program that waits for input without drawing (WaitKey, or a loop testing
// keys until all are up) moves the script on by itself; with nothing left to
// move on to it calls the wait hook, or throws Stalled when there is none.
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace headless {

struct Joystick {
  float x = 0;
  float y = 0;
  std::uint32_t buttons = 0;  // bit b: button b held
};

struct Input {
  std::vector<int> keys;   // held key codes
  std::u16string chars;    // typed during this frame (Latin-1 codes)
  int mouse_x = 0;
  int mouse_y = 0;
  std::uint32_t mouse_buttons = 0;  // bit 0 left (button 1), bit 1 right, bit 2 middle
  std::vector<Joystick> joysticks;  // present joysticks, port 0 first

  bool holds(int key) const;
  Input& hold(int key);
  Input& release(int key);
};

// Resets everything (input, script, hooks, counters, audio log, display,
// drawing state) and switches to the virtual clock. width/height > 0 also
// opens a display of that size.
void init(int width = 0, int height = 0);

// --- input script
std::deque<Input>& script();
// The state the input will have after the last queued entry.
Input last_state();
void idle(int frames = 1);                 // the last state for more frames (no new characters)
void press(int key, int frames = 1);       // held for frames, then one frame released
void hold(int key, int frames = 1);        // pressed and left held
void release(int key, int frames = 1);
void type_text(const std::u16string& text);  // one frame typing these characters
void type_text(const std::string& latin1);
void mouse_to(int x, int y, int frames = 1);
void click(int x, int y, int button = 1, int frames = 1);  // held for frames, then released

// --- direct setters (the present state)
void set_key(int key, bool down);
void add_chars(const std::u16string& text);
void set_mouse(int x, int y);
void set_mouse_button(int button, bool down);
void set_joysticks(const std::vector<Joystick>& joysticks);
Input current_state();

// --- frames
int flips();  // Flips since init
// Called at the end of every Flip with the number of that Flip (1 for the
// first): read the framebuffer, change the input, or stop the program by
// throwing (stop() throws Stop).
void on_flip(std::function<void(int frame)> hook);
// Called when the program waits for input and the script is empty.
void on_wait(std::function<void()> hook);
// A Flip beyond this count throws FrameLimit (0: no limit, the default).
void set_flip_limit(int flips);

struct Stop {};
[[noreturn]] void stop();
struct Stalled : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct FrameLimit : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --- display
struct Frame {
  const std::uint32_t* pixels = nullptr;  // ARGB, alpha 255
  int width = 0;
  int height = 0;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t rgb(int x, int y) const { return at(x, y) & 0xFFFFFFu; }
};
Frame framebuffer();  // the frame being drawn (at a Flip hook: the frame just shown)
bool save_framebuffer(const std::string& path);  // PNG
// Sizes for which GraphicsModeExists is true; by default every size.
void set_display_modes(std::vector<std::pair<int, int>> modes);
bool display_open();
bool mouse_visible();

// --- audio
struct AudioEvent {
  enum Kind { Load, Play, Stop, Volume } kind;
  int channel = 0;     // 1.. in allocation order; 0 for a load
  std::string sound;   // the path it was loaded from
  float volume = 0;    // the channel's volume (the new one for Volume)
  int ms = 0;          // MilliSecs when it happened
  int flip = 0;        // flips() when it happened
};
const std::vector<AudioEvent>& audio_log();
void clear_audio_log();

}  // namespace headless
