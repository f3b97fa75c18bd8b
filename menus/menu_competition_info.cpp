/*
 * Turns the fields of the current league into a fixed set of greyed captions once, then redraws
 * them on every timer tick until the player leaves. build_buttons stores the buttons in the shared
 * bt array and their number in btc, and the loop finds its one active choice through that number.
 * Because the captions are made before the loop, the screen does not follow a later change to the
 * league. A league must exist on entry, since its fields are read straight away.
 */
#include "menus/menu_competition_info.h"

#include <array>
#include <string>
#include <utility>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"

namespace {

constexpr button_colours grey = {0x666666, 0x8F8D8D, 0x404040};
constexpr button_spec title = {0, {0x415600, 0x5E7D00, 0x243000}, {520, 40, 252, 40}, &t_dictionary::term_league_title};
constexpr button_spec back = {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_back};

// The rows of the design screen, a little lower: a label on the left, its
// value on the right.
constexpr int first_row_y = 190;
// The pitch row is at 190 and six more follow, so the last one is at 190 + 6 * 50 = 490, well
// above the back button at 700.
constexpr int row_pitch = 50;
// The y in these places is a filler: grey_label takes its y from the caller, so one place serves
// every row.
constexpr button_place label_place = {440, 34, 92, 0};
constexpr button_place value_place = {240, 34, 612, 0};
// The first row's right part in season mode: first month, dash, last month.
constexpr button_place start_month_place = {100, 34, 612, 0};
constexpr button_place dash_place = {40, 34, 712, 0};
constexpr button_place end_month_place = {100, 34, 752, 0};

constexpr char16_t month_dash[] = u"-";
constexpr char16_t legs_mark[] = u"\u00D7";
constexpr int month_letters = 3;

// Fills bt from 1 upwards.
struct button_row {
  // Index of the last button stored and at the same time their number, which is why build_buttons
  // can copy it straight to btc.
  int made = 0;
  void add(button_ptr b) { bt[static_cast<std::size_t>(++made)] = std::move(b); }
  void grey_label(const button_place& p, int y, const std::u16string& caption) {
    button_ptr b = add_button(font_large, 0, grey.main, grey.light, grey.dark, p.w, p.h, p.x, y);
    b->caption_text = caption;
    add(b);
  }
};

// The month counts from 0, as the design screen steps it, so it indexes the name table without a
// shift.
std::u16string month_caption(int month) {
  return Left(month_name[static_cast<std::size_t>(month)], month_letters);
}

void build_buttons(const t_league& l) {
  const t_dictionary& d = *dictionary;
  button_row row;
  row.add(add_button(title));
  int y = first_row_y;
  row.grey_label(label_place, y, l.season_mode == 1 ? d.term_seasonal_pitch : d.term_fixed_pitch);
  // A season takes three buttons on the right where a fixed pitch takes one, so the total varies:
  // 1 + 4 + 12 + 1 = 18 with a season, 1 + 2 + 12 + 1 = 16 without.
  if (l.season_mode == 1) {
    row.grey_label(start_month_place, y, month_caption(l.start_month));
    row.grey_label(dash_place, y, month_dash);
    row.grey_label(end_month_place, y, month_caption(l.end_month));
  } else {
    row.grey_label(value_place, y, pitch_type[static_cast<std::size_t>(l.pitch_type)]);
  }
  const std::array<std::pair<std::u16string, std::u16string>, 6> rows = {{
      {d.term_time_of_day, l.time == 0 ? d.term_day : d.term_night},
      {d.term_number_of_teams, Str(l.team_count)},
      {d.term_meetings, legs_mark + Str(l.legs)},
      {d.term_points_for_win, Str(l.points_per_win)},
      {d.term_substitutions, Str(l.substitutions)},
      {d.term_bench_size, Str(l.bench_size)},
  }};
  for (const auto& [name, shown] : rows) {
    y += row_pitch;
    row.grey_label(label_place, y, name);
    row.grey_label(value_place, y, shown);
  }
  // Back has to be added last: menu_competition_info takes the highest index as the back button.
  row.add(add_button(back));
  btc = row.made;
}

}  // namespace

void menu_competition_info() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");
  build_buttons(*league);
  const int back_button = btc;
  int selection = back_button;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat() && selection == back_button) {
      set_menu(menu_competition_statistics_number);
      return;
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
