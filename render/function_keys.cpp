#include "render/function_keys.h"

#include <string>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/lexicon/dictionary.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/timing.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "render/highlights.h"
#include "render/render_globals.h"

namespace {

constexpr int pause_key = 'P';
constexpr int record_key = vk::space;
constexpr int volume_down_key = vk::f1 + 4;  // F5
constexpr int volume_up_key = vk::f1 + 5;    // F6
constexpr int commentary_key = vk::f1 + 7;   // F8
constexpr int chants_key = vk::f1 + 9;       // F10
constexpr int auto_replay_key = vk::f1 + 11; // F12

constexpr int max_volume = 10;
constexpr float channel_volume_step = 0.1f;  // of t_match_settings.sound_volume

bool pressed(int key, int previous) { return KeyDown(key) != 0 && previous == 0; }

void show_message(const std::u16string& text) {
  message = text;
  message_timer = now;
}

// Waits, drawing nothing, for every key to be let go and then for P or fire 1
// of either side; the timer's ticks of the pause are dropped afterwards, so
// the match clock stands still meanwhile.
void pause_match() {
  wait_nokey();
  while (KeyDown(pause_key) == 0 && fire1_input(p[0]->device) != 1 && fire1_input(p[1]->device) != 1) {
    WaitInputSlice();
  }
  WaitTimer(timer);
  frames = 1;
}

std::u16string volume_bar(int volume) {
  std::u16string bar;
  for (int i = 1; i <= max_volume; ++i) bar += i <= volume ? u'|' : u' ';
  return bar;
}

void set_volume(int volume) {
  match_settings->sound_volume = volume;
  SetChannelVolume(channel->crowd, float(double(channel_volume_step) * volume));
  show_message(dictionary->term_sound_volume + u" <" + volume_bar(volume) + u">");
}

// Flips a 0/1 switch and shows its name with the new state.
void toggle(int& value, const std::u16string& name) {
  value = value == 0 ? 1 : 0;
  show_message(name + u" " + (value == 1 ? dictionary->term_on : dictionary->term_off));
}

}  // namespace

int read_function_keys() {
  t_function_key& keys = *function_key;
  t_match_settings& options = *match_settings;
  const t_dictionary& d = *dictionary;

  if (pressed(pause_key, keys.pause_key)) pause_match();
  if (pressed(record_key, keys.record_key)) {
    record_action();
    show_message(d.term_highlight_saved);
  }
  if (pressed(volume_down_key, keys.volume_down_key)) {
    set_volume(options.sound_volume > 0 ? options.sound_volume - 1 : options.sound_volume);
  }
  if (pressed(volume_up_key, keys.volume_up_key)) {
    set_volume(options.sound_volume < max_volume ? options.sound_volume + 1 : options.sound_volume);
  }
  if (pressed(chants_key, keys.chants_key)) toggle(settings->chants, d.term_chants);
  if (pressed(commentary_key, keys.commentary_key)) toggle(options.commentary, d.term_commentary);
  if (pressed(auto_replay_key, keys.auto_replay_key)) toggle(options.auto_replay, d.term_auto_replay);

  // Taken after the pause, so that the P that ended it does not start another.
  keys.pause_key = KeyDown(pause_key);
  keys.record_key = KeyDown(record_key);
  keys.volume_down_key = KeyDown(volume_down_key);
  keys.volume_up_key = KeyDown(volume_up_key);
  keys.commentary_key = KeyDown(commentary_key);
  keys.chants_key = KeyDown(chants_key);
  keys.auto_replay_key = KeyDown(auto_replay_key);
  return 0;
}
