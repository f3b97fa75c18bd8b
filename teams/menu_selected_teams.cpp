// Menu 25: every chosen team, from whatever source, in the order chosen. A
// team taken out here keeps its button until the screen is left, so it can
// be chosen again where it stood.
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "teams/choice_common.h"
#include "teams/list_layout.h"
#include "teams/mode_look.h"
#include "teams/team_choice.h"
#include "teams/team_frame.h"

namespace {

constexpr list_layout team_layout = {270, 30, 36, 36, 386, 386};
// The title is button 1 and the legend takes 2 to 4, so the teams start at 5.
constexpr int first_team_button = 5;
// Title, legend, Back and the counter.
constexpr int other_buttons = 6;
constexpr char16_t competition_title[] = u"SELECTED TEAMS FOR DIY LEAGUE";

std::u16string title_caption() {
  return menu->game_mode == game_mode_competition ? std::u16string(competition_title)
                                                  : dictionary->term_selected_teams;
}

}  // namespace

void menu_view_selected_teams() {
  const int m = team_list ? team_list->count() : 0;
  // The highest number used below is the counter's, m + 6, which is exactly this sum. The test
  // stands before the first write to bt, so an overlong list stops here.
  if (m + other_buttons > most_buttons) RuntimeError(std::string("Too many teams chosen to list!"));
  const int back_button = first_team_button + m;
  const int counter_button = back_button + 1;
  btc = m + other_buttons;

  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  bt[1] = make_mode_title(menu->game_mode, title_caption());
  make_state_legend();
  for (int k = 1; k <= m; ++k) {
    const t_team& chosen = *team_list->value_at(k - 1);
    const list_place at = list_item_place(team_layout, m, k);
    button_ptr b = make_button(1, no_colours, team_layout.width, team_layout.height, at.x, at.y, chosen.name);
    // The number and file code are kept on the button itself, because they must still identify the
    // team after it has left team_list.
    b->item_number = chosen.number;
    b->item_code = chosen.file;
    bt[first_team_button + k - 1] = b;
  }
  bt[back_button] = make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y,
                                dictionary->term_back);
  bt[counter_button] = make_counter();
  // With no teams chosen this number is Back's, so the selection is valid for an empty list too.
  frame.selection = first_team_button;

  // Colours and counter are worked out afresh from the current choice whenever this runs, which is
  // how a change made in act becomes visible.
  frame.update = [&] {
    for (int i = first_team_button; i < back_button; ++i) {
      paint(*bt[i], state_colours(inlist_team(bt[i]->item_code, bt[i]->item_number)));
    }
    update_counter(*bt[counter_button]);
  };
  frame.act = [&](int& selection) {
    if (selection >= first_team_button && selection < back_button) {
      // The same call serves for taking a team out and putting it back. The list may change length
      // here, but m and the button numbers were fixed on entry, so no button moves.
      add_team(bt[selection]->caption_text, bt[selection]->item_code, bt[selection]->item_number);
      return frame_action::stay;
    }
    if (selection == back_button) {
      set_menu(menu->previous);
      return frame_action::leave;
    }
    // The counter doubles as the button that starts play, and does nothing until the choice is
    // complete.
    if (selection != counter_button || !chosen_teams_complete()) return frame_action::stay;
    play_chosen_teams();
    return frame_action::leave;
  };
  run_team_frame(frame);
}
