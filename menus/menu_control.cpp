#include "menus/menu_control.h"

#include <array>
#include <cstdint>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/settings_file.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"

namespace {

constexpr button_colours label_colours = {0x800000, 0xB40000, 0x400000};
constexpr button_colours key_colours_a = {0x3C3C78, 0x5858AC, 0x202040};
constexpr button_colours key_colours_b = {0x1F1F95, 0x3030D4, 0x151563};

constexpr std::array<button_spec, 23> buttons = {{
    {0, {0xBA9206, 0xE9B607, 0x6A5304}, {400, 40, 312, 40}, &t_dictionary::term_controls},
    {0, {0x548854, 0x70A870, 0x263E26}, {280, 34, 92, 210}, &t_dictionary::term_keys},
    {0, label_colours, {220, 34, 402, 210}},
    {0, label_colours, {220, 34, 642, 210}},
    {0, label_colours, {280, 34, 92, 280}, &t_dictionary::term_up},
    {0, label_colours, {280, 34, 92, 330}, &t_dictionary::term_down},
    {0, label_colours, {280, 34, 92, 380}, &t_dictionary::term_left},
    {0, label_colours, {280, 34, 92, 430}, &t_dictionary::term_right},
    {0, label_colours, {280, 34, 92, 480}, &t_dictionary::term_fire_1},
    {0, label_colours, {280, 34, 92, 530}, &t_dictionary::term_fire_2},
    {1, key_colours_a, {220, 34, 402, 280}},
    {1, key_colours_b, {220, 34, 402, 330}},
    {1, key_colours_a, {220, 34, 402, 380}},
    {1, key_colours_b, {220, 34, 402, 430}},
    {1, key_colours_a, {220, 34, 402, 480}},
    {1, key_colours_b, {220, 34, 402, 530}},
    {1, key_colours_a, {220, 34, 642, 280}},
    {1, key_colours_b, {220, 34, 642, 330}},
    {1, key_colours_a, {220, 34, 642, 380}},
    {1, key_colours_b, {220, 34, 642, 430}},
    {1, key_colours_a, {220, 34, 642, 480}},
    {1, key_colours_b, {220, 34, 642, 530}},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 680}, &t_dictionary::term_back},
}};
constexpr int set_1_header = 3;
constexpr int set_2_header = 4;
constexpr int first_key_button = 11;
constexpr int controls_per_set = 6;
constexpr int last_key_button = first_key_button + 2 * controls_per_set - 1;
constexpr int back_button = 23;
constexpr int first_selection = first_key_button;

// The controls of a key set in the order of the rows.
constexpr std::array<int t_key_set::*, controls_per_set> controls = {
    &t_key_set::up, &t_key_set::down, &t_key_set::left, &t_key_set::right, &t_key_set::fire1, &t_key_set::fire2};

constexpr int first_key_code = 1;
constexpr int last_key_code = 255;

// While waiting the chosen key blinks: a blank for the first 401 ms of every
// 800, then the question mark.
constexpr std::int64_t blink_period_ms = 800;
constexpr std::int64_t blink_blank_through_ms = 400;
constexpr char16_t blink_blank[] = u" ";
constexpr char16_t blink_question[] = u"?";

int& control_of(int button) {
  const int index = button - first_key_button;
  return (*key[std::size_t(index / controls_per_set)]).*controls[std::size_t(index % controls_per_set)];
}

// A settings file may leave a code without a name slot (0 from a short
// file); such a key shows no name.
std::u16string key_name(int code) {
  if (code < 1 || code > keycode_slots) return u"";
  const auto& slot = keycode[std::size_t(code - 1)];
  return slot ? slot->name : u"";
}

bool assignable(int code) {
  const auto& slot = keycode[std::size_t(code - 1)];
  return slot && slot->assignable != 0;
}

std::u16string blink_text() {
  std::int64_t t = MilliSecs();
  if (t < 0) t = -t;
  return t % blink_period_ms <= blink_blank_through_ms ? blink_blank : blink_question;
}

// The lowest key held that may be bound and is free, or already the chosen
// control's own key, becomes its key; true when one was taken. Keys bound to
// other controls are passed over in silence.
bool take_key(int button) {
  int& code = control_of(button);
  for (int k = first_key_code; k <= last_key_code; ++k) {
    if (KeyDown(k) == 0 || !assignable(k)) continue;
    if (key_isfree(k) == 0 && k != code) continue;
    code = k;
    return true;
  }
  return false;
}

}  // namespace

void menu_control() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu7.jpg");
  // The names follow the interface language as it is now.
  load_keycodes(settings->language);
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  bt[set_1_header]->caption_text = u"1";
  bt[set_2_header]->caption_text = u"2";
  btc = static_cast<int>(buttons.size());
  int selection = first_selection;
  bool waiting = false;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    for (int b = first_key_button; b <= last_key_button; ++b) bt[b]->caption_text = key_name(control_of(b));
    if (waiting) bt[selection]->caption_text = blink_text();
    draw_image(background, 0, 0);
    draw_buttons14u();
    if (waiting) {
      if (take_key(selection)) {
        waiting = false;
        wait_nokey();
      }
    } else {
      const t_button& chosen = *bt[selection];
      draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
      selection = pointer_selection(selection);
      selection = read_menu_input(selection);
      if (menu_fire1_repeat()) {
        if (selection >= first_key_button && selection <= last_key_button) {
          waiting = true;
          wait_nokey();
          // The key that chose the control is not to become its key.
          FlushKeys();
        } else if (selection == back_button) {
          save_settings();
          set_menu(menu_main_number);
          return;
        }
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
