/*
 * Settles one fixture on entry and then shows its score under the new table. The order matters:
 * the result is applied first, the standings are sorted from the updated teams, and the three
 * buttons are numbered from where the table ends. The loop changes nothing in the competition; it
 * draws, reads input and leaves through one of the three destinations.
 */
#include "menus/menu_view_result.h"

#include <array>
#include <cstddef>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/fixture_result.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "menus/standings_table.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"

namespace {

constexpr button_spec continue_button = {
    1, {0x138B21, 0x1BC12F, 0x004814}, {460, 34, 82, 700}, &t_dictionary::term_continue};
constexpr button_spec statistics_button = {
    1, {0x138B21, 0x1BC12F, 0x004814}, {180, 34, 562, 700}, &t_dictionary::term_statistics};
constexpr button_spec back_button = {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 762, 700}, &t_dictionary::term_back};

// The score line under the table, where the hub shows the fixture.
constexpr int score_y = 660;
// The home side ends and the away side starts 25 from the dash at 512, so the dash stays put
// however long the names are.
constexpr int home_x = 487;
constexpr int dash_x = 512;
constexpr int away_x = 537;
constexpr char16_t score_dash[] = u"-";

// Where the buttons after the table lead, in their order: the only buttons
// that can be selected.
constexpr std::array<int, 3> destinations = {menu_league_hub_number, menu_competition_statistics_number,
                                             menu_main_number};

}  // namespace

void menu_view_result() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");

  t_league& competition = *league;
  const bool simulated = menu->previous == menu_league_hub_number;
  // This stands outside the loop because each call settles a fixture; entering the screen again
  // settles another. The score line is built from the returned copy, as the schedule has already
  // moved on.
  const applied_result r = apply_current_result(competition, simulated);
  const std::u16string home_line = r.fixture.home->name + u" " + Str(r.home_goals);
  const std::u16string away_line = Str(r.away_goals) + u" " + r.fixture.away->name;

  // With four teams the table ends at 8 + 9 * 4 = 44, so the buttons take 45, 46 and 47.
  const int table_end = build_standings_table(*league_standings(competition));
  const int go_on = table_end + 1;
  bt[go_on] = add_button(continue_button);
  bt[go_on + 1] = add_button(statistics_button);
  bt[go_on + 2] = add_button(back_button);
  btc = go_on + 2;
  int selection = go_on;

  for (;;) {
    WaitTimer(timer);
    ease_menu_music();
    apply_menu_music();
    draw_image(background, 0, 0);
    for (int i = 1; i <= btc; ++i) draw_button(i);
    text14u(home_line, home_x, score_y, img_ucode14, align_right);
    text14u(score_dash, dash_x, score_y, img_ucode14, align_centre);
    text14u(away_line, away_x, score_y, img_ucode14, align_left);
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    // The table's labels have numbers below go_on and would give a negative index. Statistics, at
    // go_on + 1, reads destinations[1].
    if (menu_fire_repeat() && selection >= go_on) {
      set_menu(destinations[static_cast<std::size_t>(selection - go_on)]);
      return;
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
