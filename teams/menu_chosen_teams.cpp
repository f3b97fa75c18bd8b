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
// Button 1 is the title and 2 to 4 are left for the legend, so the teams start at 5. With 10 teams
// they take 5 to 14, then view, back and counter take 15, 16 and 17, and 17 is also btc.
constexpr int first_team_button = 5;
// Title, legend, and the three buttons of the bottom row.
constexpr int other_buttons = 7;

constexpr button_colours view_colours = {0x9A6C9C, 0xBA99BB, 0x4F294F};
constexpr int view_width = 360;
constexpr int view_x = 32;

}  // namespace

void menu_select_teams() {
  const std::vector<team_header> listed = division_teams(other_buttons);
  const int n = static_cast<int>(listed.size());
  const int view_button = first_team_button + n;
  const int back_button = view_button + 1;
  const int counter_button = back_button + 1;
  btc = n + other_buttons;

  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  frame.music = frame_music::fade_in;
  bt[1] = make_mode_title(menu->game_mode, source_title());
  make_state_legend();
  make_team_buttons(listed, first_team_button, team_layout);
  bt[view_button] = make_button(1, no_colours, view_width, bottom_button_height, view_x, bottom_row_y, u"");
  bt[back_button] = make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y,
                                dictionary->term_back);
  bt[counter_button] = make_counter();
  frame.selection = middle_column_first(first_team_button, n);

  // The team colours and the view button are worked out again from the chosen list on each call,
  // so no copy kept here can fall out of step with it.
  frame.update = [&] {
    for (int i = first_team_button; i < view_button; ++i) {
      paint(*bt[i], state_colours(inlist_team(menu->team_file, bt[i]->item_number)));
    }
    t_button& view = *bt[view_button];
    // A null list and an empty one both mean that nothing is chosen. The null test must come
    // first, since the second half reads through the pointer.
    const bool none_chosen = !team_list || team_list->empty();
    view.caption_text = none_chosen ? u"" : dictionary->term_view_selected_teams;
    paint(view, none_chosen ? no_colours : view_colours);
    view.active = none_chosen ? 0 : 1;
    update_counter(*bt[counter_button]);
  };
  frame.act = [&](int& selection) {
    // The title and legend numbers also lie below view_button. The inner test keeps them from
    // reaching add_team, and either way the screen stays so that more teams can be chosen.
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
      leave_team_list_by_back();
      return frame_action::leave;
    }
    // Only the counter button is left here. It starts play once chosen_teams_complete agrees;
    // until then a fire on it just stays.
    if (!chosen_teams_complete()) return frame_action::stay;
    play_chosen_teams();
    return frame_action::leave;
  };
  run_team_frame(frame);
}
