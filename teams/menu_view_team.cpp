// Menu 57: the sheet of the team chosen on menu 56, read-only, its rows
// ending in each player's goals in the competition. Only Back can be
// selected. The badge is lent for the visit: every way out takes it back.
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/toolkit/badges.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "teams/faces.h"
#include "teams/roster_rows.h"
#include "teams/sheet_chrome.h"
#include "teams/squad_views.h"
#include "teams/tactics_board.h"
#include "teams/team_frame.h"
#include "teams/team_sheet.h"

namespace {

// Rows take buttons 1 to roster_row_count, so a row's number is also its button number, which
// draw_players relies on. Back comes right after and is the last button.
constexpr int back_button = roster_row_count + 1;
constexpr button_spec back = {1, {0xC84200, 0xFF6519, 0x803300}, {145, 40, 809, 688}, &t_dictionary::term_back};

struct view_images {
  TImage tile;
  TImage board;
  TImage flag;
  TImage nationality_flags;  // none for a national team
  TImage numbers;
  TImage pieces;
  TImage yellow_font;
};

view_images prepare_view(t_team& shown) {
  view_images im;
  im.tile = load_sheet_tile();
  im.board = load_sheet_board();
  im.flag = load_small_flag(shown);
  // A national team's rows show no nationality, so draw_players never touches this image when it
  // is left empty.
  if (shown.national == 0) im.nationality_flags = load_nationality_flags();
  if (shown.players) {
    // Faces are made for the whole squad before the first frame, as draw_players draws each shown
    // player's face and shadow.
    for (const auto& member : *shown.players) create_face(*member);
  }
  load_clnf(shown, 0);
  im.numbers = load_board_numbers();
  im.pieces = load_board_pieces();
  im.yellow_font = make_yellow_small_font();
  return im;
}

}  // namespace

void menu_view_team() {
  // This own shared pointer keeps the team alive for the whole visit, including on_exit, whatever
  // happens to league->selected_team.
  const std::shared_ptr<t_team> shown = league->selected_team;
  btc = back_button;
  const view_images im = prepare_view(*shown);
  for (int r = 1; r <= roster_row_count; ++r) {
    // The zero colours are placeholders that update replaces. Row 1 sits at sheet_row_top and each
    // further row one pitch lower.
    bt[static_cast<std::size_t>(r)] = add_button(font_large, 0, 0, 0, 0, sheet_row_width, sheet_row_height,
                                                 sheet_row_x, sheet_row_top + sheet_row_pitch * (r - 1));
  }
  bt[back_button] = add_button(back);

  team_frame frame;
  frame.background = im.tile;
  frame.tiled = true;
  frame.music = frame_music::untouched;
  frame.fire = frame_fire::both;
  frame.selection = back_button;
  frame.update = [&] {
    for (int r = 1; r <= roster_row_count; ++r) {
      // The colours depend on the row and the squad size, so they are looked up for all rows,
      // including those without a player.
      const button_colours& c = squad_row_colours(own_rows, r, shown->player_count);
      bt[static_cast<std::size_t>(r)]->color(c.main, c.light, c.dark);
    }
  };
  frame.draw = [&] {
    draw_sheet_heading(*shown, im.flag, own_sheet_look);
    draw_board_(0, 0, im.board, im.pieces, im.numbers, *shown, nullptr);
    // Buttons are drawn before the players: draw_players puts faces and text on top of the rows,
    // and in the other order the rows would cover them.
    for (int i = 1; i <= btc; ++i) draw_button10u(i, img_ucode10);
    // Passing no star image makes draw_players print goals and their header in the last column.
    draw_players(*shown, im.yellow_font, im.nationality_flags, nullptr);
  };
  frame.act = [](int& selection) {
    if (selection != back_button) return frame_action::stay;
    set_menu(menu->previous);
    return frame_action::leave;
  };
  // The team object outlives this screen, so its two badge images are dropped here and not in act,
  // which handles only Back.
  frame.on_exit = [&] {
    shown->logo = nullptr;
    shown->logo_shadow = nullptr;
  };
  run_team_frame(frame);
}
