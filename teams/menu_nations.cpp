// Menu 11: the nations of the club area chosen on menu 10, each standing for
// its team file; a nation whose file is missing is shown grey and leads
// nowhere.
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "teams/choice_common.h"
#include "teams/list_layout.h"
#include "teams/mode_look.h"
#include "teams/team_choice.h"
#include "teams/team_frame.h"

namespace {

constexpr list_layout nation_layout = {290, 30, 34, 34, 350, 356};
constexpr int first_nation_button = 2;

}  // namespace

void menu_clubs_country() {
  const std::vector<int> slots = team_tab_group(menu->area);
  const int n = static_cast<int>(slots.size());
  // Numbers run title 1, nations 2 to n + 1, Back n + 2. With 12 nations Back is button 14, and
  // btc, being the last number, doubles as Back's.
  btc = n + 2;
  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  bt[1] = make_mode_title(menu->game_mode, dictionary->term_clubs + u" - " + area_name(menu->area));
  for (int j = 1; j <= n; ++j) {
    const int i = slots[static_cast<std::size_t>(j - 1)];
    bt[first_nation_button + j - 1] = make_nation_button(i, nation_layout, list_item_place(nation_layout, n, j));
  }
  const int back_button = btc;
  bt[back_button] =
      make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y, dictionary->term_back);
  frame.selection = middle_column_first(first_nation_button, n);
  frame.act = [back_button](int& selection) {
    if (selection == back_button) {
      set_menu(menu_clubs_confederation_number);
      return frame_action::leave;
    }
    // Only the title lies below the first nation, and firing on it keeps the screen open.
    if (selection < first_nation_button) return frame_action::stay;
    // The item number is used as an index into team_tab, so each nation button has to carry its
    // slot i there, not its place j in the list.
    const t_file& file = *team_tab[static_cast<std::size_t>(bt[selection]->item_number)];
    if (file.present != 1) return frame_action::stay;
    // The code must be in the menu state before this screen is left, since the team lists behind
    // it work from menu->team_file.
    menu->team_file = file.code;
    set_menu(menu_divisions_number);
    return frame_action::leave;
  };
  run_team_frame(frame);
}
