// Menu 21: the teams of one division of a team file, sorted by name. Choosing
// one loads it for the editors and makes the pre-edit copy that Save later
// rebuilds the team file from.
#include <algorithm>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_file.h"
#include "core/team_file_format.h"
#include "core/team_table.h"
#include "core/types.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"
#include "teams/choice_common.h"
#include "teams/faces.h"
#include "teams/list_layout.h"
#include "teams/mode_look.h"
#include "teams/team_choice.h"
#include "teams/team_editors.h"
#include "teams/team_frame.h"
#include "teams/team_header_scan.h"

namespace {

constexpr list_layout team_layout = {270, 30, 32, 32, 386, 386};
constexpr int first_team_button = 2;
constexpr int other_buttons = 2;  // the title and Back
constexpr char16_t background_file[] = u"menu11.jpg";
constexpr char16_t team_file_extension[] = u".zvt";
constexpr char16_t copy_extension[] = u".zv0";

// The lines of a text file as the line reader gives them; none when it
// cannot be opened.
std::vector<std::u16string> lines_of(const std::u16string& path) {
  std::vector<std::u16string> lines;
  const TStream in = ReadFile(path, team_file::most_team_file_bytes);
  if (!in) return lines;
  while (!Eof(in)) lines.push_back(ReadLine(in));
  CloseFile(in);
  return lines;
}

// The copy is what every later Save is built from: a copy that lost lines
// would drop teams from the file, so the editor opens only on a whole one.
void make_pre_edit_copy(const std::u16string& code) {
  const std::u16string source = team_file_path(code, team_file_extension);
  const std::u16string copy = team_file_path(code, copy_extension);
  backup_file(source, copy);
  if (lines_of(copy) != lines_of(source)) RuntimeError(u"Cannot save:" + copy);
}

void choose_team(int number) {
  team[0] = std::make_shared<t_team>();
  t_team& chosen = *team[0];
  chosen.file = menu->team_file;
  chosen.number = number;
  // As a team chosen to play is: one that could not be played is not edited.
  load_listed_team(chosen);
  chosen.kit_index = 0;
  for (const auto& player : *chosen.players) create_face(*player);
  make_pre_edit_copy(Lower(chosen.file));
  menu->modified = 0;
  set_menu(menu_edit_players_number);
}

}  // namespace

void menu_select_team_to_edit() {
  const std::vector<team_header> listed = division_teams(other_buttons);
  const int n = static_cast<int>(listed.size());
  const int back_button = first_team_button + n;
  btc = n + other_buttons;

  team_frame frame;
  frame.background = load_menu_background(background_file);
  bt[1] = make_mode_title(game_mode_team_editing, source_title());
  make_team_buttons(listed, first_team_button, team_layout);
  bt[static_cast<std::size_t>(back_button)] =
      make_button(1, back_colours, back_width, bottom_button_height, back_x, bottom_row_y, dictionary->term_back);
  frame.selection = middle_column_first(first_team_button, n);

  frame.act = [back_button](int& selection) {
    if (selection == back_button) {
      leave_team_list_by_back();
      return frame_action::leave;
    }
    if (selection < first_team_button) return frame_action::stay;
    choose_team(bt[static_cast<std::size_t>(selection)]->item_number);
    return frame_action::leave;
  };
  run_team_frame(frame);
}
