// Menu 56: the competition's teams in name order, from a sorted copy of its
// list, so the league's own order (the key of its fixtures) never changes.
#include <string>

#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "teams/choice_common.h"
#include "teams/list_layout.h"
#include "teams/squad_views.h"
#include "teams/team_frame.h"

namespace {

constexpr list_layout team_layout = {270, 30, 36, 36, 386, 386};
constexpr button_colours team_colours = {0x98691E, 0xC88B28, 0x3E2600};
constexpr button_spec title = {0, {0x415600, 0x5E7D00, 0x243000}, {660, 40, 182, 40}, &t_dictionary::term_squads_title};
constexpr int first_team_button = 2;

}  // namespace

void menu_select_squad_to_view() {
  // A league without a team list gets an empty one here, so the sort, the count and the loop below
  // need no null check of their own.
  const TListPtr<t_team> sorted = league->teams ? league->teams->copy() : CreateList<t_team>();
  sort_by_names(*sorted);
  const int n = sorted->count();
  // Back follows the last team: 20 teams take buttons 2 to 21 and Back is 22. With no teams it is
  // button 2.
  const int back_button = first_team_button + n;

  team_frame frame;
  frame.background = load_menu_background(u"menu13.jpg");
  frame.fire = frame_fire::both;
  bt[1] = add_button(title);
  int k = 0;
  for (const auto& t : *sorted) {
    ++k;
    const list_place at = list_item_place(team_layout, n, k);
    button_ptr b = make_button(1, team_colours, team_layout.width, team_layout.height, at.x, at.y, t->name);
    b->item = t;
    bt[first_team_button + k - 1] = b;
  }
  bt[back_button] =
      make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y, dictionary->term_back);
  btc = back_button;
  // Back exists even when the list is empty, so the first selection is always a real button.
  frame.selection = back_button;

  // Capturing by reference holds because run_team_frame is called before this function returns,
  // while back_button is still alive.
  frame.act = [&](int& selection) {
    if (selection == back_button) {
      set_menu(menu_competition_statistics_number);
      return frame_action::leave;
    }
    if (selection < first_team_button) return frame_action::stay;
    // The sheet on menu 57 reads its team from league->selected_team and dereferences it, so it is
    // set before that menu is chosen.
    league->selected_team = bt[selection]->item;
    set_menu(menu_squad_view_number);
    return frame_action::leave;
  };
  run_team_frame(frame);
}
