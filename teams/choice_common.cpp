/*
 * Builds the buttons and texts that the team-choice screens have in common. A screen gets its
 * teams from division_teams or its table slots from team_tab_group, places them through the list
 * layout and keeps the buttons in the shared table bt. The fields area, division and team_file of
 * menu say which source is meant, so they must be set before titles and lists are made.
 * update_counter compares team_list with team_list_target, and play_chosen_teams hands the
 * finished list to the match or the league.
 */
#include "teams/choice_common.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_file.h"
#include "core/team_list.h"
#include "core/team_table.h"
#include "core/toolkit/list_helpers.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "teams/team_choice.h"

namespace {

using term = std::u16string t_dictionary::*;

// The place in the table is the area number. The entries point at dictionary members, so area_name
// takes the text from the dictionary in force at the call.
constexpr std::array<term, 6> area_terms = {
    &t_dictionary::term_confederation_0, &t_dictionary::term_confederation_1, &t_dictionary::term_confederation_2,
    &t_dictionary::term_confederation_3, &t_dictionary::term_confederation_4, &t_dictionary::term_confederation_5};

constexpr char16_t premier_caption[] = u"PREMIER DIVISION";
constexpr char16_t no_league_caption[] = u"NO LEAGUE";
constexpr char16_t lower_division_caption[] = u"DIVISION ";

// Indexed by control state, so the order must follow the states from control_none to
// control_coach.
constexpr std::array<button_colours, 4> control_state_colours = {{
    {0x98691E, 0xC88B28, 0x3E2600},
    {0x981E1E, 0xC72929, 0x640000},
    {0x0000C8, 0x1919FF, 0x000078},
    {0x009BDC, 0x19BBFF, 0x0071A0},
}};

constexpr int legend_width = 300;
constexpr int legend_height = 30;
// Boxes of 300 pixels with gaps of 20: 42 + 300 + 20 = 362. The last one ends at 982, which leaves
// 42 pixels on either side of a 1024-pixel display.
constexpr std::array<int, 3> legend_x = {42, 362, 682};
constexpr int legend_y = 100;
constexpr int first_legend_button = 2;

constexpr button_colours play_colours = {0x138B21, 0x1BC12F, 0x004814};
constexpr int counter_width = 360;
constexpr int counter_x = 632;
// What the counter's texts put the number in place of.
constexpr char16_t count_mark[] = u"nn";

int teams_chosen() { return team_list ? team_list->count() : 0; }

}  // namespace

button_ptr make_button(int active, const button_colours& colours, int w, int h, int x, int y,
                       const std::u16string& caption) {
  button_ptr b = add_button(button_spec{active, colours, {w, h, x, y}});
  b->caption_text = caption;
  return b;
}

void paint(t_button& button, const button_colours& colours) {
  button.color(colours.main, colours.light, colours.dark);
}

std::vector<int> team_tab_group(int group) {
  std::vector<int> slots;
  for (int i = 1; i < team_table_size; ++i) {
    const auto& entry = team_tab[static_cast<std::size_t>(i)];
    if (entry && entry->group == group) slots.push_back(i);
  }
  return slots;
}

// Slot i must hold an entry, as those from team_tab_group do. The button is active even when the
// team file is absent, so the screen's own handler has to turn such a choice down.
button_ptr make_nation_button(int i, const list_layout& layout, list_place at) {
  auto b = std::make_shared<t_button>();
  const std::size_t slot = static_cast<std::size_t>(i);
  b->caption_text = nations[slot];
  b->active = 1;
  b->item_number = i;
  paint(*b, team_tab[slot]->present == 1 ? choice_colours : absent_colours);
  b->width = layout.width;
  b->height = layout.height;
  b->x = at.x;
  b->y = at.y;
  return b;
}

// Division 2 is shown as "DIVISION 1", since the premier division takes number 1.
std::u16string division_caption(int division) {
  if (division == premier_division) return premier_caption;
  if (division == 0) return no_league_caption;
  return lower_division_caption + Str(division - 1);
}

std::u16string source_title() {
  if (menu->area == area_national_teams) {
    return dictionary->term_national_teams + u" - " + nations[static_cast<std::size_t>(ext2index(menu->team_file))];
  }
  return division_caption(menu->division);
}

std::vector<team_header> division_teams(int other_buttons) {
  std::vector<team_header> listed;
  for (team_header& header : scan_team_headers(menu->team_file)) {
    if (header.division == menu->division) listed.push_back(std::move(header));
  }
  // Tested before a single button is made. With 10 other buttons, 589 teams still fit and 590 stop
  // the program.
  if (static_cast<int>(listed.size()) + other_buttons > most_buttons) {
    RuntimeError("Too many teams to list in file: team_" + platform::to_latin1(menu->team_file) + ".zvt");
  }
  // Places stay with the buttons; the names move through them in text order.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const team_header& a, const team_header& b) { return text_order(a.name, b.name) < 0; });
  return listed;
}

// k counts from 1, as list_item_place expects, while the vector starts at 0. The team's own number
// goes into item_number because, after sorting, a button's place no longer tells which team it
// stands for.
void make_team_buttons(const std::vector<team_header>& listed, int first_button, const list_layout& layout) {
  const int n = static_cast<int>(listed.size());
  for (int k = 1; k <= n; ++k) {
    const team_header& header = listed[static_cast<std::size_t>(k - 1)];
    const list_place at = list_item_place(layout, n, k);
    button_ptr b = make_button(1, state_colours(control_none), layout.width, layout.height, at.x, at.y, header.name);
    b->item_number = header.number;
    bt[static_cast<std::size_t>(first_button + k - 1)] = b;
  }
}

// For the club and national areas team_list and league stay as they are, so teams already chosen
// survive a change of source.
void leave_team_list_by_back() {
  if (menu->area == area_custom_teams) {
    if (menu->game_mode == game_mode_competition) {
      team_list.reset();
      league.reset();
    }
    set_menu(menu_main_number);
  } else if (menu->area == area_national_teams) {
    set_menu(menu_nationals_confederation_number);
  } else {
    set_menu(menu_divisions_number);
  }
}

std::u16string area_name(int area) {
  const bool known = area >= 0 && area < static_cast<int>(area_terms.size());
  return known ? (*dictionary).*area_terms[static_cast<std::size_t>(area)] : std::u16string();
}

const button_colours& state_colours(int state) {
  const bool known = state >= control_none && state <= control_coach;
  return control_state_colours[known ? static_cast<std::size_t>(state) : control_none];
}

void make_state_legend() {
  const t_dictionary& d = *dictionary;
  const std::array<std::u16string, 3> captions = {d.term_computer, d.term_player + u"-" + d.term_coach,
                                                  d.term_coach};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // Relies on the three states following one another from control_computer in the order of the
    // captions.
    const int state = control_computer + static_cast<int>(i);
    bt[first_legend_button + i] =
        make_button(0, state_colours(state), legend_width, legend_height, legend_x[i], legend_y, captions[i]);
  }
}

button_ptr make_counter() {
  return make_button(1, no_colours, counter_width, bottom_button_height, counter_x, bottom_row_y, u"");
}

bool chosen_teams_complete() { return team_list_target - teams_chosen() == 0; }

// Starts from the inactive, colourless form on each call, so nothing of the last pass remains.
// With a target of 8, 6 chosen teams give 2 missing, 9 give -1 and the singular text, and 11 give
// -3, shown as 3.
void update_counter(t_button& counter) {
  const t_dictionary& d = *dictionary;
  const int missing = team_list_target - teams_chosen();
  counter.active = 0;
  paint(counter, no_colours);
  if (missing == 0) {
    counter.caption_text = menu->game_mode == game_mode_competition ? d.term_league_title : d.term_friendly;
    paint(counter, play_colours);
    counter.active = 1;
  } else if (missing == 1) {
    counter.caption_text = d.term_one_team_missing;
  } else if (missing >= 2) {
    counter.caption_text = Replace(d.term_nn_teams_missing, count_mark, Str(missing));
  } else if (missing == -1) {
    counter.caption_text = d.term_one_team_too_many;
  } else {
    counter.caption_text = Replace(d.term_nn_teams_too_many, count_mark, Str(-missing));
  }
}

// Needs an existing team_list, with two teams in it for a friendly; chosen_teams_complete is the
// test to make first.
void play_chosen_teams() {
  for (const auto& chosen : *team_list) load_listed_team(*chosen);
  if (menu->game_mode == game_mode_competition) {
    // The league takes the list before team_list lets go of it, and the shuffle then works on the
    // league's list.
    league->teams = team_list;
    team_list.reset();
    shuffle_list(*league->teams);
    set_menu(menu_league_hub_number);
    return;
  }
  team[0] = team_list->value_at(0);
  team[1] = team_list->value_at(1);
  set_menu(menu_team_sheets_number);
}
