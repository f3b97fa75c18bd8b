/*
 * Offers the kinds of competition and sets the next menu from the one picked. The specs are copied
 * into bt from index 1, and a fire counts only when the selection is the league or Back; on
 * another button the loop simply goes on.
 */
#include "menus/menu_diy_competition.h"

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

// Goes with the leading 0 of the two kinds that have no branch in the loop.
constexpr button_colours grey = {0x666666, 0x8F8D8D, 0x404040};
constexpr std::array<button_spec, 5> buttons = {{
    {0, {0x415600, 0x5E7D00, 0x243000}, {520, 40, 252, 40}, &t_dictionary::term_competition_kinds},
    {1, {0x568200, 0x77B400, 0x243E00}, {340, 40, 342, 300}, &t_dictionary::term_league},
    {0, grey, {340, 40, 342, 380}, &t_dictionary::term_competition_kind_2},
    {0, grey, {340, 40, 342, 460}, &t_dictionary::term_competition_kind_3},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_back},
}};
// Indices into bt, one above the place in the array: the league is entry 1 there and button 2
// here. Reordering the specs means changing both constants.
constexpr int league_button = 2;
constexpr int back_button = 5;

}  // namespace

void menu_diy_competition() {
  btc = static_cast<int>(buttons.size());
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  int selection = league_button;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    // Asks for fire 1 alone, as there is no value here for fire 2 to step down.
    if (menu_fire1_repeat()) {
      if (selection == league_button) {
        set_menu(menu_design_league_number);
        return;
      }
      if (selection == back_button) {
        set_menu(menu_main_number);
        return;
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
