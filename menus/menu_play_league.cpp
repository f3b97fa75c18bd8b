/*
 * Runs the competition's hub: the standings, the current fixture, and buttons to play it, simulate
 * it, see statistics or go back. On entry the league is closed if complete, and that decides
 * whether a fixture and its two buttons exist for the whole visit. The loop then draws, reads
 * input and leaves through set_menu; playing also fills team for the match. skip_human carries the
 * last choice over to the next visit.
 */
#include "menus/menu_play_league.h"

#include <optional>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/main_loop.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/league.h"
#include "menus/league_fixtures.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "menus/standings_table.h"
#include "platform/core/timing.h"
#include "teams/team_choice.h"

namespace {

constexpr button_colours green = {0x138B21, 0x1BC12F, 0x004814};
constexpr button_colours orange = {0xC84200, 0xFF6519, 0x803300};
constexpr int bottom_height = 34;
constexpr int bottom_y = 700;
// The four buttons stand 20 pixels apart and are centred on x 512: 82 to 302, 322 to 542, 562 to
// 742 and 762 to 942.
constexpr button_place play_place = {220, bottom_height, 82, bottom_y};
constexpr button_place result_place = {220, bottom_height, 322, bottom_y};
constexpr button_place statistics_place = {180, bottom_height, 562, bottom_y};
constexpr button_place back_place = {180, bottom_height, 762, bottom_y};

// The fixture line under the table: home name ending left of the dash, away
// name starting right of it.
constexpr int fixture_y = 660;
constexpr int home_name_x = 487;
constexpr int dash_x = 512;
constexpr int away_name_x = 537;
constexpr char16_t fixture_dash[] = u"-";

// The own fixtures stand out between dashes.
std::u16string fixture_caption(bool human, const std::u16string& own, const std::u16string& computer) {
  return human ? u"- " + own + u" -" : computer;
}

button_ptr bottom_button(const button_colours& c, const button_place& p, const std::u16string& caption) {
  button_ptr b = add_button(font_large, 1, c.main, c.light, c.dark, p.w, p.h, p.x, p.y);
  b->caption_text = caption;
  return b;
}

// Button numbers in bt, known only once the table is built. A 0 means the button does not exist;
// slot 0 is never used, so no selection can match it.
struct hub_buttons {
  int play = 0;  // 0 while finished
  int result = 0;
  int statistics = 0;
  int back = 0;
};

// Side 0 is the home team and side 1 the away team, in team and in hand_over_team alike. Clearing
// skip_human puts the selection back on Play at the next own fixture.
void play_fixture(const league_fixture& fixture) {
  league->skip_human = 0;
  team[0] = fixture.home;
  team[1] = fixture.away;
  hand_over_team(0, *fixture.home);
  hand_over_team(1, *fixture.away);
  set_menu(menu_team_sheets_number);
}

}  // namespace

void menu_play_league() {
  t_league& competition = *league;
  // Comes before finished is tested below, so that current_fixture is not asked of a league that
  // has just been completed.
  finish_league_if_complete(competition);
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");

  const t_dictionary& d = *dictionary;
  // k is the last button number the table took, and the bottom buttons continue from it. With k at
  // 40, Play, Result, Statistics and Back become 41 to 44; in a finished league Statistics and
  // Back become 41 and 42.
  int k = build_standings_table(*league_standings(competition));
  std::optional<league_fixture> fixture;
  bool human = false;
  hub_buttons b;
  if (competition.finished == 0) {
    fixture = current_fixture(competition);
    human = is_human_fixture(*fixture);
    b.play = ++k;
    bt[b.play] =
        bottom_button(green, play_place, fixture_caption(human, d.term_play_own_fixture, d.term_play_cpu_fixture));
    b.result = ++k;
    bt[b.result] = bottom_button(green, result_place,
                                 fixture_caption(human, d.term_simulate_own_fixture, d.term_simulate_cpu_fixture));
  }
  b.statistics = ++k;
  bt[b.statistics] = bottom_button(green, statistics_place, d.term_statistics);
  b.back = ++k;
  bt[b.back] = bottom_button(orange, back_place, d.term_back);
  // Set after the last button is added, since drawing, pointer and navigation all stop at btc.
  btc = k;

  int selection = b.back;
  // Starts on Play for an own fixture, unless the last own one was simulated; then, and for
  // computer fixtures, on Result, so that a run of results needs no moves. A finished league
  // starts on Back.
  if (fixture) selection = human && competition.skip_human == 0 ? b.play : b.result;

  for (;;) {
    WaitTimer(timer);
    ease_menu_music();
    apply_menu_music();
    draw_image(background, 0, 0);
    for (int i = 1; i <= btc; ++i) draw_button(i);
    if (fixture) {
      text14u(fixture->home->name, home_name_x, fixture_y, img_ucode14, align_right);
      text14u(fixture_dash, dash_x, fixture_y, img_ucode14, align_centre);
      text14u(fixture->away->name, away_name_x, fixture_y, img_ucode14, align_left);
    }
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    // Result and Statistics repeat while fire 1 is held; Play and Back need
    // a fresh press, so a held fire never starts a match or leaves.
    if (menu_fire1_repeat()) {
      if (fixture && selection == b.result) {
        // Only simulating an own fixture sets this; passing over a computer fixture leaves the
        // earlier choice alone.
        if (human) competition.skip_human = 1;
        set_menu(menu_result_number);
        return;
      }
      if (selection == b.statistics) {
        set_menu(menu_competition_statistics_number);
        return;
      }
    }
    if (menu_fire1_pressed()) {
      if (fixture && selection == b.play) {
        play_fixture(*fixture);
        return;
      }
      if (selection == b.back) {
        set_menu(menu_main_number);
        return;
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
