#include "menus/menu_match_options.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/settings_file.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"

namespace {

constexpr button_colours label_colours = {0x76683C, 0xA99757, 0x463E24};
constexpr button_colours pink_colours = {0xB32D95, 0xD555B8, 0x6E1C5C};
constexpr button_colours blue_colours = {0x2B4A61, 0x3F6A8B, 0x1E3242};

// The values' captions follow the options; they are set every pass.
constexpr std::array<button_spec, 14> buttons = {{
    {0, {0x6101D7, 0x7D1DFF, 0x3A0181}, {400, 40, 312, 40}, &t_dictionary::term_match_options},
    {0, label_colours, {460, 34, 110, 170}, &t_dictionary::term_match_length},
    {1, pink_colours, {240, 34, 632, 170}},
    {0, label_colours, {460, 34, 110, 230}, &t_dictionary::term_weather_effects},
    {1, blue_colours, {240, 34, 632, 230}},
    {0, label_colours, {460, 34, 110, 290}, &t_dictionary::term_auto_replay},
    {1, pink_colours, {240, 34, 632, 290}},
    {0, label_colours, {460, 34, 110, 350}, &t_dictionary::term_resolution},
    {1, blue_colours, {240, 34, 632, 350}},
    {0, label_colours, {460, 34, 110, 410}, &t_dictionary::term_sound_volume},
    {1, pink_colours, {240, 34, 632, 410}},
    {0, label_colours, {460, 34, 110, 470}, &t_dictionary::term_commentary},
    {1, blue_colours, {240, 34, 632, 470}},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 680}, &t_dictionary::term_back},
}};
constexpr int length_button = 3;
constexpr int weather_button = 5;
constexpr int replay_button = 7;
constexpr int resolution_button = 9;
constexpr int volume_button = 11;
constexpr int commentary_button = 13;
constexpr int back_button = 14;
constexpr int first_selection = length_button;

constexpr int weather_levels = 3;  // off, limited, full
constexpr int weather_off = 0;
constexpr int weather_limited = 1;
constexpr int weather_full = 2;
constexpr int loudest = 10;
constexpr int silent = 0;

constexpr char16_t minutes_mark[] = u"nn";
constexpr char16_t times_sign[] = u" \u00D7 ";
// A size the display cannot show full screen blinks: hidden for the first
// half of every period.
constexpr std::int64_t blink_period_ms = 800;
constexpr std::int64_t blink_hidden_ms = 400;

int toggled(int value) { return value == 0 ? 1 : 0; }

// The value stepped by `by` and wrapped into 0..count-1; a value already
// outside that range (set from outside this screen) lands inside as well.
int wrapped(int value, int by, int count) {
  const int rest = (value % count + by % count) % count;
  return rest < 0 ? rest + count : rest;
}

// The settings file may hold a length or a mode this screen would never
// choose; they index tables, so they are taken into range before any use.
void bring_indices_into_range() {
  settings->match_length = wrapped(settings->match_length, 0, match_length_count);
  settings->graphics_mode = wrapped(settings->graphics_mode, 0, graphics_mode_count);
}

bool blink_hidden() {
  const std::int64_t t = MilliSecs();
  const std::int64_t phase = t % blink_period_ms;
  return (phase < 0 ? -phase : phase) < blink_hidden_ms;
}

std::u16string resolution_caption() {
  const auto& mode = graphics_mode[settings->graphics_mode];
  if (mode[graphics_mode_exists] == 0 && blink_hidden()) return u"";
  return Str(mode[graphics_mode_width]) + times_sign + Str(mode[graphics_mode_height]);
}

void set_captions() {
  const t_dictionary& d = *dictionary;
  const t_settings& s = *settings;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].caption) bt[i + 1]->caption_text = d.*buttons[i].caption;
  }
  bt[length_button]->caption_text = Replace(d.term_nn_minutes, minutes_mark, Str(match_length[s.match_length]));
  // Any other value keeps whatever the button showed before.
  if (s.weather_effects == weather_off) bt[weather_button]->caption_text = d.term_off;
  if (s.weather_effects == weather_limited) bt[weather_button]->caption_text = d.term_weather_limited;
  if (s.weather_effects == weather_full) bt[weather_button]->caption_text = d.term_weather_full;
  bt[replay_button]->caption_text = s.auto_replay == 1 ? d.term_on : d.term_off;
  bt[resolution_button]->caption_text = resolution_caption();
  bt[volume_button]->caption_text = s.sound_volume < 1 ? d.term_off : Str(s.sound_volume);
  bt[commentary_button]->caption_text = s.commentary == 1 ? d.term_on : d.term_off;
}

// Acts on the selected button, fire 1 before fire 2; true when the screen is
// to be left.
bool act(int selection, bool fire1, bool fire2) {
  t_settings& s = *settings;
  const int step = (fire1 ? 1 : 0) - (fire2 ? 1 : 0);
  switch (selection) {
    case length_button:
      s.match_length = wrapped(s.match_length, step, match_length_count);
      break;
    case weather_button:
      s.weather_effects = wrapped(s.weather_effects, step, weather_levels);
      break;
    case replay_button:
      s.auto_replay = toggled(s.auto_replay);
      break;
    case resolution_button:
      // Sizes the display does not offer are not skipped: in a window the
      // match opens any of them.
      s.graphics_mode = wrapped(s.graphics_mode, step, graphics_mode_count);
      break;
    case volume_button:
      if (fire1) s.sound_volume = std::min(s.sound_volume + 1, loudest);
      if (fire2) s.sound_volume = std::max(silent, s.sound_volume - 1);
      break;
    case commentary_button:
      s.commentary = toggled(s.commentary);
      break;
    case back_button:
      set_menu(menu_main_number);
      return true;
    default:
      break;
  }
  return false;
}

}  // namespace

void menu_match_options() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu5.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  btc = static_cast<int>(buttons.size());
  int selection = first_selection;

  for (;;) {
    WaitTimer(timer);
    // The music is not eased here: it stays at the level it has.
    apply_menu_music();
    bring_indices_into_range();
    set_captions();
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat() && act(selection, menu_input->fire1 != 0, menu_input->fire2 != 0)) {
      save_settings();
      return;
    }
    if (quit_keys_hit()) {
      save_settings();
      return;
    }
    end_pass();
  }
}
