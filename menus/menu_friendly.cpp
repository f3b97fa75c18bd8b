/*
 * Steps the two squad settings for friendlies and sends the player on to the choice of teams. The
 * values live in the shared settings, so the step functions change them there and save at once,
 * and the captions are read back from them at the top of each pass. A team source goes through
 * choose_source, which empties the team list and sets the next menu, after which the loop returns.
 * The index constants must follow the order of the specs, since entry i becomes bt[i + 1].
 */
#include "menus/menu_friendly.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/settings_file.h"
#include "core/team_file.h"
#include "core/team_list.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/list.h"
#include "platform/core/text.h"

namespace {

// The two values have no caption term: their captions are their numbers.
constexpr std::array<button_spec, 9> buttons = {{
    {0, {0xA905A3, 0xE808E0, 0x5A0259}, {400, 40, 312, 40}, &t_dictionary::term_friendly},
    {0, {0x800000, 0xB40000, 0x400000}, {440, 34, 72, 150}, &t_dictionary::term_substitutions},
    {1, {0x1F1F95, 0x3030D4, 0x151563}, {240, 34, 592, 150}},
    {0, {0x800000, 0xB40000, 0x400000}, {440, 34, 72, 200}, &t_dictionary::term_bench_size},
    {1, {0x3C3C78, 0x5858AC, 0x202040}, {240, 34, 592, 200}},
    {1, {0x568200, 0x77B400, 0x243E00}, {340, 40, 342, 400}, &t_dictionary::term_clubs},
    {1, {0x568200, 0x77B400, 0x243E00}, {340, 40, 342, 475}, &t_dictionary::term_national_teams},
    {1, {0x568200, 0x77B400, 0x243E00}, {340, 40, 342, 550}, &t_dictionary::term_custom_teams},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_back},
}};
constexpr int substitutions_button = 3;
constexpr int bench_button = 5;
constexpr int clubs_button = 6;
constexpr int nationals_button = 7;
constexpr int custom_button = 8;
constexpr int back_button = 9;
constexpr int first_selection = clubs_button;

// The friendly squad rules: 2 <= substitutions <= bench size <= 5.
constexpr int fewest = 2;
constexpr int largest_bench = 5;

constexpr int custom_division = 1;

// Takes the fires one after the other, up before down, and wraps between 2 and the current bench
// size. With a bench of 4, up from 4 gives 2 and down from 2 gives 4. Both fires in one pass mean
// two steps and two saves.
void step_substitutions(bool up, bool down) {
  t_settings& s = *settings;
  if (up) {
    if (++s.substitutions > s.bench_size) s.substitutions = fewest;
    save_settings();
  }
  if (down) {
    if (--s.substitutions < fewest) s.substitutions = s.bench_size;
    save_settings();
  }
}

// Keeps the substitutions at or below the bench while that moves through 2 to 5, so
// step_substitutions can use the bench as its upper end.
void step_bench(bool up, bool down) {
  t_settings& s = *settings;
  if (up) {
    // Only the wrap from 5 to 2 can leave too many substitutions on the way up, so they are reset
    // just here.
    if (++s.bench_size > largest_bench) {
      s.bench_size = fewest;
      s.substitutions = fewest;
    }
    save_settings();
  }
  if (down) {
    if (--s.bench_size < fewest) s.bench_size = largest_bench;
    // Matters on an ordinary step down: a bench of 4 with 4 substitutions becomes 3 and 3. After a
    // wrap from 2 to 5 it changes nothing.
    s.substitutions = std::min(s.substitutions, s.bench_size);
    save_settings();
  }
}

// A new choice of teams forgets the teams of an earlier friendly.
void choose_source(int next_menu) {
  team_list = CreateList<t_team>();
  set_menu(next_menu);
}

}  // namespace

void menu_friendly() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu3.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  btc = static_cast<int>(buttons.size());
  int selection = first_selection;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    // These two specs carry no term, so their text comes from the settings; setting it each pass
    // makes a step visible on the next frame.
    bt[substitutions_button]->caption_text = Str(settings->substitutions);
    bt[bench_button]->caption_text = Str(settings->bench_size);
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat()) {
      // The answer of menu_fire_repeat does not tell the fires apart, so both are read here for
      // the step functions.
      const bool up = menu_input->fire1 != 0;
      const bool down = menu_input->fire2 != 0;
      switch (selection) {
        case substitutions_button:
          step_substitutions(up, down);
          break;
        case bench_button:
          step_bench(up, down);
          break;
        case clubs_button:
          choose_source(menu_clubs_confederation_number);
          return;
        case nationals_button:
          choose_source(menu_nationals_confederation_number);
          return;
        case custom_button:
          // The other two sources open a confederation menu first. This one goes directly to the
          // team selection, so the place of the teams is set before it opens.
          menu->area = area_custom_teams;
          menu->division = custom_division;
          menu->team_file = custom_team_file;
          choose_source(menu_select_teams_number);
          return;
        case back_button:
          // Back follows the recorded previous menu and not a fixed one.
          set_menu(menu->previous);
          return;
        default:
          break;
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
