/*
 * Shows a two-line warning and waits for the player to pick one of two ways out. The four specs
 * are copied into bt one place up, so the button constants are indices into bt and not into the
 * array. Discard empties the shared league pointer before the next menu is set; Cancel leaves the
 * league as it is.
 */
#include "menus/menu_competition_warning.h"

#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/timing.h"

namespace {

// The red panel carries the two lines of the warning.
constexpr std::array<button_spec, 4> buttons = {{
    {0, {0x415600, 0x5E7D00, 0x243000}, {400, 40, 312, 40}, &t_dictionary::term_diy_competition},
    {0, {0xDC0000, 0xFF4141, 0x8C0000}, {580, 240, 222, 240}},
    {1, {0x568200, 0x77B400, 0x243E00}, {180, 34, 422, 620}, &t_dictionary::term_discard_competition},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_cancel},
}};
constexpr int discard_button = 3;
constexpr int cancel_button = 4;

// The centre of the red panel, 222 + 580 / 2 = 512. The two lines at 330 and 370 fall inside its
// height, which runs from 240 to 480.
constexpr int line_x = 512;
constexpr int first_line_y = 330;
constexpr int second_line_y = 370;

}  // namespace

void menu_competition_warning() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  btc = static_cast<int>(buttons.size());
  // Starting on Cancel means that a fire pressed at once keeps the competition.
  int selection = cancel_button;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    draw_image(background, 0, 0);
    for (int i = 1; i <= btc; ++i) draw_button(i);
    // The text goes on after the buttons, as the red panel is one of them and would otherwise
    // cover it.
    text14u(dictionary->term_warning_line_1, line_x, first_line_y, img_ucode14, align_centre);
    text14u(dictionary->term_warning_line_2, line_x, second_line_y, img_ucode14, align_centre);
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat()) {
      if (selection == discard_button) {
        league.reset();
        set_menu(menu_competition_type_number);
        return;
      }
      if (selection == cancel_button) {
        set_menu(menu->previous);
        return;
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
