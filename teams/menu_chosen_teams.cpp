// Menu 20: the teams of one source, sorted by name. Each activation walks a
// team through computer, player-coach, coach and out of the chosen list.
#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "core/team_table.h"
#include "core/types.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "teams/choice_common.h"
#include "teams/list_layout.h"
#include "teams/mode_look.h"
#include "teams/team_choice.h"
#include "teams/team_frame.h"
#include "teams/team_header_scan.h"

namespace {

constexpr list_layout team_layout = {270, 30, 32, 32, 386, 386};
constexpr int first_team_button = 5;
// Title, legend, and the three buttons of the bottom row.
constexpr int other_buttons = 7;

constexpr button_colours view_colours = {0x9A6C9C, 0xBA99BB, 0x4F294F};
constexpr int view_width = 360;
constexpr int view_x = 32;

std::u16string title_caption() {
  if (menu->area == area_national_teams) {
    return dictionary->term_national_teams + u" - " + nations[static_cast<std::size_t>(ext2index(menu->team_file))];
  }
  return division_caption(menu->division);
}

std::vector<team_header> teams_of_division() {
  std::vector<team_header> listed;
  for (team_header& header : scan_team_headers(menu->team_file)) {
    if (header.division == menu->division) listed.push_back(std::move(header));
  }
  if (static_cast<int>(listed.size()) + other_buttons > most_buttons) {
    RuntimeError("Too many teams to list in file: team_" + platform::to_latin1(menu->team_file) + ".zvt");
  }
  // Places stay with the buttons; the names move through them in text order,
  // teams of one name keeping their order in the file.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const team_header& a, const team_header& b) { return text_order(a.name, b.name) < 0; });
  return listed;
}

void leave_by_back() {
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

}  // namespace

void menu_select_teams() {
  const std::vector<team_header> listed = teams_of_division();
  const int n = static_cast<int>(listed.size());
  const int view_button = first_team_button + n;
  const int back_button = view_button + 1;
  const int counter_button = back_button + 1;
  btc = n + other_buttons;

  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  frame.music = frame_music::fade_in;
  bt[1] = make_mode_title(menu->game_mode, title_caption());
  make_state_legend();
  for (int k = 1; k <= n; ++k) {
    const team_header& header = listed[static_cast<std::size_t>(k - 1)];
    const list_place at = list_item_place(team_layout, n, k);
    button_ptr b = make_button(1, state_colours(control_none), team_layout.width, team_layout.height, at.x, at.y,
                               header.name);
    b->item_number = header.number;
    bt[first_team_button + k - 1] = b;
  }
  bt[view_button] = make_button(1, no_colours, view_width, bottom_button_height, view_x, bottom_row_y, u"");
  bt[back_button] = make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y,
                                dictionary->term_back);
  bt[counter_button] = make_counter();
  frame.selection = middle_column_first(first_team_button, n);

  frame.update = [&] {
    for (int i = first_team_button; i < view_button; ++i) {
      paint(*bt[i], state_colours(inlist_team(menu->team_file, bt[i]->item_number)));
    }
    t_button& view = *bt[view_button];
    const bool none_chosen = !team_list || team_list->empty();
    view.caption_text = none_chosen ? u"" : dictionary->term_view_selected_teams;
    paint(view, none_chosen ? no_colours : view_colours);
    view.active = none_chosen ? 0 : 1;
    update_counter(*bt[counter_button]);
  };
  frame.act = [&](int& selection) {
    if (selection < view_button) {
      if (selection >= first_team_button) {
        add_team(bt[selection]->caption_text, menu->team_file, bt[selection]->item_number);
      }
      return frame_action::stay;
    }
    if (selection == view_button) {
      set_menu(menu_selected_teams_number);
      return frame_action::leave;
    }
    if (selection == back_button) {
      leave_by_back();
      return frame_action::leave;
    }
    if (!chosen_teams_complete()) return frame_action::stay;
    play_chosen_teams();
    return frame_action::leave;
  };
  run_team_frame(frame);
}
