/*
 * Offers the choice between playing the friendly once more and leaving for the main menu. The
 * buttons come from one table and land in bt one place higher, so table entry 1 is button 2. A
 * loop then draws, reads input and returns as soon as a choice has set the next menu.
 */
#include "menus/menu_replay_match.h"

#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/timing.h"

namespace {

constexpr std::array<button_spec, 3> buttons = {{
    {0, {0x6101D7, 0x7D1DFF, 0x3A0181}, {400, 40, 312, 40}, &t_dictionary::term_friendly},
    {1, {0xDC0000, 0xFF4141, 0x8C0000}, {260, 44, 382, 350}, &t_dictionary::term_play},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_back},
}};
// These numbers follow the order of the table; the inactive title takes number 1.
constexpr int play_again_button = 2;
constexpr int main_menu_button = 3;
}  // namespace

void menu_replay_match() {
  btc = static_cast<int>(buttons.size());
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu16.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  int selection = play_again_button;

  for (;;) {
    WaitTimer(timer);
    // The music stays as low as the match left it; only the main menu eases
    // it back.
    apply_menu_music();
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire1_pressed()) {
      if (selection == play_again_button) {
        // This goes straight to the match, past the presentation, so teams, kits and stored
        // conditions stay as this screen found them.
        set_menu(menu_match_number);
        return;
      }
      if (selection == main_menu_button) {
        set_menu(menu_main_number);
        return;
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
