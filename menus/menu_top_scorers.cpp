/*
 * Turns the competition's scorers into a page of inactive buttons, with Back as the one button
 * that acts. The players are gathered and sorted first, then laid out line by line with a header
 * wherever the number of goals falls. Once the last line is known, the whole list is shifted to
 * the middle of the screen. All of this happens once on entry; the loop only draws bt and waits
 * for Back.
 */
#include "menus/menu_top_scorers.h"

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
#include "platform/core/list.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"

namespace {

constexpr button_spec title = {0, {0x415600, 0x5E7D00, 0x243000}, {400, 40, 312, 40}, &t_dictionary::term_top_scorers};
constexpr button_spec back = {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 700}, &t_dictionary::term_back};

constexpr int line_height = 22;
constexpr int lines_before_group = 2;  // a blank line, then the group's header
// The list stops after the scorer whose row passes this line.
constexpr int last_full_line = 24;
// The list is moved so that its middle comes to y 408: 375 less half its
// height counted from line 1.
constexpr int centring_base = 375;
// The first scorer has to look like a fall in goals to get a header, which holds while goals stay
// below this number.
constexpr int before_first_group = 10000;

constexpr button_colours header_colours = {0x00825F, 0x00C28E, 0x00402F};
constexpr button_colours name_colours = {0x1F1F95, 0, 0};
constexpr button_colours team_colours = {0, 0, 0};
constexpr int column_width = 240;
constexpr int middle_x = 392;
constexpr int team_x = 642;

// A competition without teams gives an empty list, and a team without players adds nothing. The
// sort must put most goals first, because build_buttons opens a group only when the number falls.
TListPtr<t_player> competition_scorers(const t_league& competition) {
  TListPtr<t_player> scorers = CreateList<t_player>();
  if (!competition.teams) return scorers;
  for (const auto& t : *competition.teams) {
    if (!t->players) continue;
    for (const auto& member : *t->players) {
      if (member->goals > 0) scorers->add_last(member);
    }
  }
  scorers->sort();
  return scorers;
}

std::u16string display_name(const t_player& scorer) { return scorer.surname.empty() ? scorer.name : scorer.surname; }

// The player holds just a weak link to his team; if the team is gone the caption is " ()".
std::u16string team_caption(const t_player& scorer) {
  const auto own = scorer.team.lock();
  return u" (" + (own ? own->name : std::u16string()) + u")";
}

// Fills bt from 1 upwards.
struct scorer_rows {
  int made = 0;
  button_ptr add(const button_colours& c, int x, int line, const std::u16string& caption) {
    button_ptr b = add_button(font_small, 0, c.main, c.light, c.dark, column_width, line_height, x, line_height * line);
    b->caption_text = caption;
    bt[static_cast<std::size_t>(++made)] = b;
    return b;
  }
};

void build_buttons(const t_league& competition) {
  scorer_rows rows;
  bt[static_cast<std::size_t>(++rows.made)] = add_button(title);
  const TListPtr<t_player> scorers = competition_scorers(competition);
  int line = 0;
  int last = before_first_group;
  for (const auto& scorer : *scorers) {
    if (scorer->goals < last) {
      line += lines_before_group;
      rows.add(header_colours, middle_x, line, Str(scorer->goals));
      last = scorer->goals;
    }
    ++line;
    rows.add(name_colours, middle_x, line, display_name(*scorer));
    rows.add(team_colours, team_x, line, team_caption(*scorer))->align = align_left;
    if (line > last_full_line) break;
  }
  if (!scorers->empty()) {
    const int shift = centring_base - line_height / 2 * line;
    for (int i = 2; i <= rows.made; ++i) bt[static_cast<std::size_t>(i)]->y += shift;
  }
  bt[static_cast<std::size_t>(++rows.made)] = add_button(back);
  btc = rows.made;
}

}  // namespace

void menu_top_scorers() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu13.jpg");
  build_buttons(*league);
  // Back is added last, so the count is also its number.
  const int back_button = btc;
  int selection = back_button;

  for (;;) {
    WaitTimer(timer);
    apply_menu_music();
    draw_image(background, 0, 0);
    for (int i = 1; i <= btc; ++i) draw_button(i);
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat() && selection == back_button) {
      set_menu(menu->previous);
      return;
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
