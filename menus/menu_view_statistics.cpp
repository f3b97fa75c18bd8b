/*
 * Shows a fixed menu whose table holds, for each button, both its look and the screen it opens.
 * Entry copies the looks into bt, and the loop finds the destination through the selected number,
 * so a new row in the table needs no new branch. The inactive title shares the table and is kept
 * from acting by its flag.
 */
#include "menus/menu_view_statistics.h"

#include <array>
#include <cstddef>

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

constexpr button_colours view_colours = {0x568200, 0x77B400, 0x243E00};

struct statistics_button {
  button_spec spec;
  int destination;  // of a selectable button
};

// Back names the hub instead of the previous menu: a return to the result screen would settle
// another fixture on entry.
constexpr std::array<statistics_button, 5> buttons = {{
    {{0, {0x415600, 0x5E7D00, 0x243000}, {400, 40, 312, 40}, &t_dictionary::term_statistics_title}, 0},
    {{1, view_colours, {340, 40, 342, 300}, &t_dictionary::term_top_scorers}, menu_top_scorers_number},
    {{1, view_colours, {340, 40, 342, 400}, &t_dictionary::term_competition_info}, menu_competition_info_number},
    {{1, view_colours, {340, 40, 342, 500}, &t_dictionary::term_squads}, menu_squads_number},
    {{1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_back}, menu_league_hub_number},
}};
constexpr int first_selection = 2;

}  // namespace

void menu_view_statistics() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i].spec);
  btc = static_cast<int>(buttons.size());
  int selection = first_selection;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    // bt counts from 1 and the table from 0, so selection 3 reads entry 2, the competition info.
    // The title's destination 0 is not used, because its active flag is 0.
    const statistics_button& b = buttons[static_cast<std::size_t>(selection - 1)];
    if (menu_fire_repeat() && b.spec.active != 0) {
      set_menu(b.destination);
      return;
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
