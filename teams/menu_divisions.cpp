// Menu 12: the divisions of the chosen nation's team file, read anew from
// the file on every entry. A file whose teams all play in the top division
// has nothing to choose, and the screen passes straight on in whichever
// direction the user is going.
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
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

// Always one column, however many divisions there are.
constexpr list_layout division_layout = {260, 30, 36, 36, 350, 350};
constexpr button_colours division_colours = {0x1B4D85, 0x256AB7, 0x001D3E};
constexpr int first_division_button = 2;
// Title and Back.
constexpr int other_buttons = 2;
// A division is read from two digits, so the division buttons, one for the
// teams of no league and the others always fit the button table.
static_assert(99 + 1 + other_buttons <= most_buttons);

struct division_scan {
  int highest = premier_division;  // never below the top division
  bool no_league = false;          // some team plays in no league
};

std::string file_name(const std::u16string& code) { return "team_" + platform::to_latin1(code) + ".zvt"; }

division_scan scan_divisions(const std::u16string& code) {
  const std::vector<team_header> headers = scan_team_headers(code);
  if (headers.empty()) RuntimeError("Cannot find teams in file: " + file_name(code));
  division_scan scan;
  for (const team_header& header : headers) {
    if (header.division > scan.highest) scan.highest = header.division;
    if (header.division == 0) scan.no_league = true;
  }
  return scan;
}

int team_list_screen() {
  return menu->game_mode == game_mode_team_editing ? menu_team_to_edit_number : menu_select_teams_number;
}

bool coming_back() {
  return menu->previous == menu_select_teams_number || menu->previous == menu_team_to_edit_number;
}

}  // namespace

void menu_clubs_division() {
  const std::u16string code = Lower(menu->team_file);
  const division_scan scan = scan_divisions(code);
  if (scan.highest == premier_division && !scan.no_league) {
    menu->division = premier_division;
    set_menu(coming_back() ? menu_nations_number : team_list_screen());
    return;
  }
  const int m = scan.highest + (scan.no_league ? 1 : 0);
  btc = m + other_buttons;
  team_frame frame;
  frame.background = load_mode_background(menu->game_mode);
  bt[1] = make_mode_title(menu->game_mode, dictionary->term_clubs + u" - " +
                                               nations[static_cast<std::size_t>(ext2index(menu->team_file))]);
  for (int i = 1; i <= m; ++i) {
    const int division = i <= scan.highest ? i : 0;
    const list_place at = one_column_place(division_layout, m, i);
    bt[first_division_button + i - 1] = make_button(1, division_colours, division_layout.width,
                                                    division_layout.height, at.x, at.y, division_caption(division));
  }
  const int back_button = btc;
  bt[back_button] =
      make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y, dictionary->term_back);
  frame.selection = first_division_button;
  frame.act = [back_button, scan](int& selection) {
    if (selection == back_button) {
      set_menu(menu_nations_number);
      return frame_action::leave;
    }
    if (selection < first_division_button) return frame_action::stay;
    const bool no_league_button = scan.no_league && selection == back_button - 1;
    menu->division = no_league_button ? 0 : selection - 1;
    set_menu(team_list_screen());
    return frame_action::leave;
  };
  run_team_frame(frame);
}
