/*
 * Edits a newly created league in place, then passes it on to the team choice or drops it. On each
 * pass refresh copies the league's values into the captions, the buttons are drawn, and a fire
 * either changes a value through design_league_step or leaves the screen. Switches are tried
 * before stepped values, and a button belongs to one of the two groups at most. choose_source
 * works out the match total and starts an empty team list on the way out, when the team and leg
 * counts are final. The league lives in the shared pointer from entry on.
 */
#include "menus/menu_design_diy_league.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_file.h"
#include "core/team_list.h"
#include "core/team_table.h"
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

constexpr button_colours title = {0x415600, 0x5E7D00, 0x243000};
constexpr button_colours value = {0x1F1F95, 0x3030D4, 0x151563};
constexpr button_colours label = {0x800000, 0xB40000, 0x400000};
constexpr button_colours source = {0x568200, 0x77B400, 0x243E00};
constexpr button_colours back = {0xC84200, 0xFF6519, 0x803300};
// show uses these colours with an empty caption and an inactive state for the buttons that the
// current pitch rule does not need.
constexpr button_colours hidden = {0, 0, 0};

// The order matters: entry i becomes bt[i + 1], and the button constants of the header count on
// it. Buttons 3 to 5 and button 6 lie on the same strip, x 612 to 852, and refresh fills one group
// or the other.
constexpr std::array<button_spec, 22> buttons = {{
    {0, title, {520, 40, 252, 40}, &t_dictionary::term_design_league},
    {1, value, {440, 34, 92, 135}},
    {1, value, {100, 34, 612, 135}},
    {0, label, {40, 34, 712, 135}},
    {1, value, {100, 34, 752, 135}},
    {0, hidden, {240, 34, 612, 135}},
    {0, label, {440, 34, 92, 185}, &t_dictionary::term_time_of_day},
    {1, value, {240, 34, 612, 185}},
    {0, label, {440, 34, 92, 235}, &t_dictionary::term_number_of_teams},
    {1, value, {240, 34, 612, 235}},
    {0, label, {440, 34, 92, 285}, &t_dictionary::term_meetings},
    {1, value, {240, 34, 612, 285}},
    {0, label, {440, 34, 92, 335}, &t_dictionary::term_points_for_win},
    {1, value, {240, 34, 612, 335}},
    {0, label, {440, 34, 92, 385}, &t_dictionary::term_substitutions},
    {1, value, {240, 34, 612, 385}},
    {0, label, {440, 34, 92, 435}, &t_dictionary::term_bench_size},
    {1, value, {240, 34, 612, 435}},
    {1, source, {340, 40, 342, 505}, &t_dictionary::term_clubs},
    {1, source, {340, 40, 342, 565}, &t_dictionary::term_national_teams},
    {1, source, {340, 40, 342, 625}, &t_dictionary::term_custom_teams},
    {1, back, {180, 34, 422, 700}, &t_dictionary::term_back},
}};
constexpr int month_dash_button = 4;
constexpr int first_selection = design_time_button;

constexpr char16_t month_dash[] = u"-";
constexpr char16_t legs_mark[] = u"\u00D7";
constexpr int month_letters = 3;

constexpr int months = 12;
constexpr int pitch_choices = 10;  // the nine pitch types and random
// Both ends are allowed, hence the + 1; without it wrap_step would not reach league_max_teams.
constexpr int team_counts = league_max_teams - league_min_teams + 1;
// Serves as the count for wrap_step, which equals the highest value here because legs start at 1.
constexpr int most_legs = 10;
// The squad rules: 2 <= substitutions <= bench size <= 5.
constexpr int fewest_substitutions = 2;
constexpr int largest_bench = 5;

constexpr int custom_division = 1;

// One step of a value with wrap: up is +1, down is -1.
int wrap_step(int value, int low, int count, int by) { return (value - low + by + count) % count + low; }

// Wraps between 2 and the current bench size, so the upper end moves with the bench. With a bench
// of 3, up from 3 gives 2 and down from 2 gives 3.
void step_substitutions(t_league& l, bool up) {
  if (up) {
    if (++l.substitutions > l.bench_size) l.substitutions = fewest_substitutions;
  } else {
    if (--l.substitutions < fewest_substitutions) l.substitutions = l.bench_size;
  }
}

// Moves the bench through 2 to 5 and pulls the substitutions along so that they do not exceed it.
// Up from 5 wraps to 2, and the substitutions must fall to 2 with it; any other step up only
// widens the room. Down from 4 with 4 substitutions gives 3 and 3, while down from 2 wraps to 5
// and leaves the substitutions alone.
void step_bench(t_league& l, bool up) {
  if (up) {
    if (++l.bench_size > largest_bench) {
      l.bench_size = fewest_substitutions;
      l.substitutions = fewest_substitutions;
    }
  } else {
    if (--l.bench_size < fewest_substitutions) l.bench_size = largest_bench;
    l.substitutions = std::min(l.substitutions, l.bench_size);
  }
}

void step_value(t_league& l, int button, bool up) {
  const int by = up ? 1 : -1;
  switch (button) {
    case design_start_month_button:
      // Down from 0 gives (0 - 0 - 1 + 12) % 12 + 0 = 11; adding the count keeps the left side of
      // the remainder from being negative. The two months step independently, so the first may lie
      // after the last.
      l.start_month = wrap_step(l.start_month, 0, months, by);
      break;
    case design_end_month_button:
      l.end_month = wrap_step(l.end_month, 0, months, by);
      break;
    case design_pitch_button:
      l.pitch_type = wrap_step(l.pitch_type, 0, pitch_choices, by);
      break;
    case design_teams_button:
      l.team_count = wrap_step(l.team_count, league_min_teams, team_counts, by);
      break;
    case design_legs_button:
      l.legs = wrap_step(l.legs, 1, most_legs, by);
      break;
    case design_substitutions_button:
      step_substitutions(l, up);
      break;
    case design_bench_button:
      step_bench(l, up);
      break;
    default:
      break;
  }
}

// Switches of two states, which either fire changes once.
bool toggle(t_league& l, int button) {
  switch (button) {
    case design_pitch_rule_button:
      // 1 - value swaps 0 and 1 and relies on the field holding nothing else; the same goes for
      // the time below.
      l.season_mode = 1 - l.season_mode;
      return true;
    case design_time_button:
      l.time = 1 - l.time;
      return true;
    case design_points_button:
      // From 3 this is 4 % 2 + 2 = 2, and from 2 it is 3 % 2 + 2 = 3.
      l.points_per_win = (l.points_per_win + 1) % 2 + 2;  // 3 and 2 take turns
      return true;
    default:
      return false;
  }
}

// Sets caption, active state and colours together, because a change of pitch rule alters all
// three. Buttons that change only their text get it directly in refresh.
void show(t_button& b, const std::u16string& caption, int active, const button_colours& c) {
  b.caption_text = caption;
  b.active = active;
  b.color(c.main, c.light, c.dark);
}

std::u16string month_caption(int month) {
  return Left(month_name[static_cast<std::size_t>(month)], month_letters);
}

// Runs before drawing on every pass, so a step made in one pass shows in the next. Both branches
// write all four buttons of the pitch row; leaving one out would keep the other mode's caption on
// the screen after a switch.
void refresh(const t_league& l) {
  const t_dictionary& d = *dictionary;
  const bool seasonal = l.season_mode == 1;
  bt[design_pitch_rule_button]->caption_text = seasonal ? d.term_seasonal_pitch : d.term_fixed_pitch;
  if (seasonal) {
    show(*bt[design_start_month_button], month_caption(l.start_month), 1, value);
    show(*bt[month_dash_button], month_dash, 0, label);
    show(*bt[design_end_month_button], month_caption(l.end_month), 1, value);
    show(*bt[design_pitch_button], u"", 0, hidden);
  } else {
    show(*bt[design_start_month_button], u"", 0, hidden);
    show(*bt[month_dash_button], u"", 0, hidden);
    show(*bt[design_end_month_button], u"", 0, hidden);
    show(*bt[design_pitch_button], pitch_type[static_cast<std::size_t>(l.pitch_type)], 1, value);
  }
  bt[design_time_button]->caption_text = l.time == 0 ? d.term_day : d.term_night;
  bt[design_teams_button]->caption_text = Str(l.team_count);
  bt[design_legs_button]->caption_text = legs_mark + Str(l.legs);
  bt[design_points_button]->caption_text = Str(l.points_per_win);
  bt[design_substitutions_button]->caption_text = Str(l.substitutions);
  bt[design_bench_button]->caption_text = Str(l.bench_size);
}

// Fixes the size of the competition and hands it to the team choice.
void choose_source(int button) {
  t_league& l = *league;
  // Depends on both counts, so it is worked out when the screen is left and not at each step.
  l.total_matches = league_total_matches(l.team_count, l.legs);
  team_list = CreateList<t_team>();
  team_list_target = l.team_count;
  // The custom teams go straight to the team selection, without a confederation menu in between,
  // so the area, division and file are filled in here.
  if (button == design_custom_button) {
    menu->area = area_custom_teams;
    menu->division = custom_division;
    menu->team_file = custom_team_file;
  }
  switch (button) {
    case design_clubs_button:
      set_menu(menu_clubs_confederation_number);
      break;
    case design_nationals_button:
      set_menu(menu_nationals_confederation_number);
      break;
    // Stands for the custom button, since the loop calls this with the three source buttons only.
    default:
      set_menu(menu_select_teams_number);
      break;
  }
}

}  // namespace

// Trying toggle first and stopping there makes both fires together flip a switch once, not twice.
// A stepped value goes up and then down, which need not restore everything: a bench of 5 with 4
// substitutions goes to 2 and 2, then to 5 and 2.
void design_league_step(t_league& competition, int button, bool fire1, bool fire2) {
  if (!fire1 && !fire2) return;
  if (toggle(competition, button)) return;
  if (fire1) step_value(competition, button, true);
  if (fire2) step_value(competition, button, false);
}

void menu_design_diy_league() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");
  // Must come before the loop, as refresh reads the league on the first pass. It also replaces the
  // league that was held until now.
  league = new_designed_league();
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  bt[month_dash_button]->caption_text = month_dash;
  btc = static_cast<int>(buttons.size());
  int selection = first_selection;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    refresh(*league);
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat()) {
      switch (selection) {
        case design_clubs_button:
        case design_nationals_button:
        case design_custom_button:
          choose_source(selection);
          return;
        case design_back_button:
          set_menu(menu_main_number);
          // The return has to follow at once: another pass would dereference the emptied pointer
          // in refresh.
          league.reset();
          return;
        default:
          // menu_fire_repeat gives one answer for both fires, so the direction is read from
          // menu_input.
          design_league_step(*league, selection, menu_input->fire1 != 0, menu_input->fire2 != 0);
          break;
      }
    }
    // Unlike Back, this way out leaves the league in place and sets no menu.
    if (quit_keys_hit()) return;
    end_pass();
  }
}
