// The team details editor's drawing: every pass rebuilds its colours,
// switches and captions from the team, so the screen never keeps a state of
// its own that could drift from the data.
#include <array>

#include "core/globals.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"
#include "teams/details_editor_buttons.h"
#include "teams/editor_look.h"
#include "teams/faces.h"
#include "teams/roster_rows.h"
#include "teams/tactics_board.h"
#include "teams/team_editors.h"

namespace {

// One shade darker than other_tactic: the main colour here is the dark one there.
constexpr button_colours chosen_tactic = {0x9D7B03, 0xE2B004, 0x675103};
constexpr button_colours other_tactic = {0xE2B004, 0xFCCE30, 0x9D7B03};
constexpr button_colours edited_kit = {0x881845, 0xDC246E, 0x510F29};
constexpr button_colours other_kit = {0xDA2A70, 0xE45C92, 0xA41C52};

constexpr int badge_centre_x = 650;
constexpr int badge_y = 32;
constexpr int kit_x = 233;
constexpr int kit_y = 385;
constexpr int kit_shadow_offset = 2;
constexpr int editor_board_x = 720;
constexpr int editor_board_y = 55;
constexpr int white = 0xFFFFFF;
constexpr int face_dx = 3;
constexpr int face_dy = 1;
constexpr int shadow_dx = 5;
constexpr int shadow_dy = 3;

// A held_row outside 1 to 11 marks no row. It is tested before the keeper's row, so a held keeper
// shows the picked colour. Tactics count from 0: tactic 3 is button 59.
void colour_rows_and_tactics(const t_team& team, int held_row) {
  for (int r = 1; r <= details::rows; ++r) {
    const button_colours& c = r == held_row ? editor_picked_row : (r == 1 ? editor_keeper_row : editor_starter_row);
    paint(*bt[std::size_t(details::face_cell(r))], c);
    paint(*bt[std::size_t(details::name_cell(r))], c);
  }
  for (int t = 0; t < tactic_count; ++t) {
    paint(*bt[std::size_t(details::first_tactic_button + t)], t == team.tactics ? chosen_tactic : other_tactic);
  }
}

// Kits count from 0, so with two kits the first two kit buttons work and the rest turn grey.
// Adding is switched off at editor_most_kits and deleting at editor_fewest_kits, so these buttons
// cannot take kit_count past either limit.
void switch_kit_buttons(const t_team& team) {
  for (int k = 0; k < editor_most_kits; ++k) {
    const bool exists = k < team.kit_count;
    switch_button(*bt[std::size_t(details::first_kit_button + k)], exists, k == team.kit_index ? edited_kit : other_kit);
  }
  switch_button(*bt[details::add_kit_button], team.kit_count < editor_most_kits, editor_add_colours);
  switch_button(*bt[details::delete_kit_button], team.kit_count > editor_fewest_kits, editor_delete_colours);
  switch_button(*bt[details::save_button], menu->modified == 1, editor_save_colours);
}

void draw_pictures(const t_team& team, const TImage& board, const TImage& kit_image, const TImage& kit_shadow) {
  // A team may have no logo. Halving by 2.0 keeps the half pixel until the end: a width of 65
  // gives 617.5, cut to 617.
  if (team.logo) draw_image(team.logo, trunc_int(badge_centre_x - ImageWidth(team.logo) / 2.0), badge_y);
  // The shadow goes first so that the kit lies over it and leaves just the offset edge showing.
  draw_image(kit_shadow, kit_x + kit_shadow_offset, kit_y + kit_shadow_offset);
  draw_image(kit_image, kit_x, kit_y);
  draw_board_names(board, editor_board_x, editor_board_y, team);
}

void set_field_captions(const t_team& team) {
  bt[details::team_name_field]->caption(team.name, align_left);
  bt[details::city_field]->caption(team.city, align_left);
  bt[details::stadium_field]->caption(team.stadium, align_left);
  bt[details::coach_field]->caption(team.coach_name, align_left);
}

void draw_rows(const t_team& team) {
  for (int r = 1; r <= details::rows; ++r) {
    // A null player means an empty row, which is passed over before anything is read from him.
    const std::shared_ptr<t_player> shown = row_player(team, r);
    if (!shown) continue;
    const t_player& p = *shown;
    const t_button& face_cell = *bt[std::size_t(details::face_cell(r))];
    set_color(white);
    // The frames stand side by side, 16 pixels apart, so frame 2 starts at x 32. The shadow is
    // drawn before the face and lies 2 pixels further right and down.
    draw_image_rect(p.face_shadow, face_cell.x + shadow_dx, face_cell.y + shadow_dy, face_cell_width * p.face_frame, 0,
                    face_cell_width, face_cell_height, 0);
    draw_image_rect(p.face, face_cell.x + face_dx, face_cell.y + face_dy, face_cell_width * p.face_frame, 0,
                    face_cell_width, face_cell_height, 0);
    bt[std::size_t(details::number_cell(r))]->caption_text = Str(p.number);
    bt[std::size_t(details::name_cell(r))]->caption(full_name(p), align_left);
    bt[std::size_t(details::role_cell(r))]->caption_text = player_type[std::size_t(p.role)];
  }
}

}  // namespace

// The order matters. Colours and switches are set before the buttons are drawn and so show in this
// pass; the faces come after the buttons, which would otherwise be drawn over them. Shirt numbers,
// names and roles are also written after the loop, so a change in them shows one pass later.
int update_buttons(const t_team& team, int held_row, const TImage& board, const TImage& kit_image,
                   const TImage& kit_shadow) {
  colour_rows_and_tactics(team, held_row);
  switch_kit_buttons(team);
  draw_pictures(team, board, kit_image, kit_shadow);
  for (int n = 1; n <= btc; ++n) draw_button(n);
  // Set after drawing: what the editor writes into a caption after this call
  // (the text being typed) is what the next pass shows.
  set_field_captions(team);
  draw_rows(team);
  return 0;
}
