/*
 * Paces and draws single frames for a playback loop and polls its keys and buttons. The loop keeps
 * each key's previous state and passes it in on every pass, so that a held key counts once.
 */
#include "render/playback.h"

#include "core/globals.h"
#include "core/input/input.h"
#include "match/match_globals.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "render/render_game.h"

std::function<void(int, int)> playback_frame_observer;

namespace {
constexpr int pause_key = 'P';
constexpr int presented = 1;
}  // namespace

void show_playback_frame(int replay_flag, int brightness) {
  WaitTimer(timer);
  if (playback_frame_observer) playback_frame_observer(replay_flag, brightness);
  render_game(replay_flag, brightness, presented);
}

bool key_pressed(int key, int& previous) {
  const int down = KeyDown(key);
  const bool pressed = down != 0 && previous == 0;
  previous = down;
  return pressed;
}

void pause_on_p(int& previous) {
  if (KeyDown(pause_key) != 0 && previous == 0) {
    while (KeyDown(pause_key) != 0) WaitInputSlice();
    while (KeyDown(pause_key) == 0) WaitInputSlice();
  }
  previous = KeyDown(pause_key);
}

bool leave_requested() {
  // These are states, not fresh presses: a button still held when a playback begins asks to leave
  // at once.
  return KeyDown(vk::escape) != 0 || fire1_input(p[0]->device) != 0 || fire1_input(p[1]->device) != 0;
}

void wait_fire2_released(int device) {
  while (fire2_input(device) != 0) WaitInputSlice();
}
