// Menu 35, the squad editor: team[0]'s squad as a grid of 32 rows by 17
// cells. Each fire on a cell steps or retypes one field of that row's player;
// the face column picks, copies and exchanges players; the buttons below add,
// delete, save, go back or go on to the team details.
#include <array>

#include "core/flags.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/skills.h"
#include "core/team_file.h"
#include "core/team_table.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/list_helpers.h"
#include "core/toolkit/loaders.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "teams/editor_look.h"
#include "teams/faces.h"
#include "teams/player_field_edit.h"
#include "teams/roster_rows.h"
#include "teams/team_choice.h"
#include "teams/team_editors.h"
#include "teams/team_frame.h"

namespace {

// --- the grid: cell (column c, row r) is button c * 32 + r
constexpr int grid_rows = 32;
constexpr int grid_columns = 17;
// Row r is drawn at 86 + 19 * (r - 1), so row 1 is at 86 and row 32 at 675. The headings at y 67
// sit exactly one pitch above row 1.
constexpr int grid_top = 86;
constexpr int grid_pitch = 19;
constexpr int cell_height = 17;

enum grid_column : int {
  col_hair_colour = 0,
  col_hair_type = 1,
  col_skin = 2,
  col_face = 3,
  col_number = 4,
  col_name = 5,
  col_surname = 6,
  col_nationality = 7,
  col_role = 8,
  col_first_skill = 9,
  col_last_skill = 15,
  col_price = 16,
};

struct column_look {
  int x;
  int width;
  bool coloured;           // painted in the row's colours; the others show only a caption
  const char16_t* caption;  // fixed caption, or none
};
// The entries stand in grid_column order. The seven skill columns run from x 654 in steps of 40,
// the same figures as heading_x and heading_pitch, so moving one means moving the other.
constexpr std::array<column_look, grid_columns> columns = {{
    {50, 20, true, u"H"},   {74, 20, true, u"T"},    {98, 20, true, u"S"},     {122, 24, true, nullptr},
    {146, 30, false, nullptr}, {176, 194, true, nullptr}, {374, 194, true, nullptr}, {568, 56, false, nullptr},
    {624, 30, false, nullptr}, {654, 36, true, nullptr}, {694, 36, true, nullptr},  {734, 36, true, nullptr},
    {774, 36, true, nullptr},  {814, 36, true, nullptr}, {854, 36, true, nullptr},  {894, 36, true, nullptr},
    {930, 66, false, nullptr},
}};

// Columns count from 0 but rows from 1, so the numbers run from cell(0, 1) = 1 to cell(16, 32) =
// 544 without a gap. squad_editor::act holds the inverse and must change together with this.
constexpr int cell(int column, int row) { return column * grid_rows + row; }

// --- the buttons after the grid
constexpr int first_heading = grid_columns * grid_rows + 1;  // 545
// The seven headings take 545 to 551, so the command buttons start right after them; another skill
// column would push all of these numbers up.
constexpr int team_name_button = 552;
constexpr int details_button = 553;
constexpr int add_player_button = 554;
constexpr int delete_player_button = 555;
constexpr int save_button = 556;
constexpr int back_button = 557;
constexpr int button_count = back_button;

using term = std::u16string t_dictionary::*;
// Heading k is placed over skill column k, so this order must follow skill_fields.
constexpr std::array<term, skill_fields.size()> heading_terms = {
    &t_dictionary::term_skill_passing, &t_dictionary::term_skill_shooting, &t_dictionary::term_skill_heading,
    &t_dictionary::term_skill_tackling, &t_dictionary::term_skill_control, &t_dictionary::term_skill_speed,
    &t_dictionary::term_skill_finishing};
constexpr int heading_x = 654;
constexpr int heading_pitch = 40;
constexpr int heading_y = 67;
constexpr int heading_width = 36;

struct fixed_button {
  int number;
  button_spec spec;
};
// Add, delete and save start inactive and without colours, because update switches them on and off
// as the squad changes.
constexpr std::array<fixed_button, 6> command_buttons = {{
    {team_name_button, {1, editor_name_colours, editor_name_place}},
    {details_button, {1, editor_other_page_colours, editor_other_page_place, &t_dictionary::term_team_details}},
    {add_player_button, {0, {0, 0, 0}, editor_add_place, &t_dictionary::term_add_player}},
    {delete_player_button, {0, {0, 0, 0}, editor_delete_place, &t_dictionary::term_delete_player}},
    {save_button, {0, {0, 0, 0}, editor_save_place, &t_dictionary::term_save}},
    {back_button, {1, editor_back_colours, editor_back_place, &t_dictionary::term_back}},
}};

constexpr button_colours bench_row = {0x2C7231, 0x40984A, 0x19431C};
constexpr button_colours reserve_row = {0x404040, 0x606060, 0x202020};
constexpr button_colours empty_row = {0x202020, 0x404040, 0x101010};
constexpr int last_starter_row = 11;

// --- field ranges and limits
constexpr int highest_hair_colour = 8;
constexpr int highest_hair_type = 41;
constexpr int highest_skin_step = 6;  // tones 7..9 from a file are kept until stepped
constexpr int highest_role = 7;
// The price is an index into the price table, not an amount, so this bound also keeps the lookup
// in draw_row in range.
constexpr int highest_price = 49;
constexpr int highest_flag_step = 203;
constexpr int name_limit = 14;
constexpr int team_name_limit = 16;

// --- pictures
constexpr char16_t images_folder[] = u"images";
constexpr int skill_mask = 0x808080;
constexpr int skill_cell_width = 32;
constexpr int skill_cell_height = 13;
constexpr int skill_inset = 2;
// Must match the bit position of skill_star, so that the masked flag shifts down to 0 or 1 and can
// pick a row of the skill picture.
constexpr int star_shift = 3;
constexpr int white = 0xFFFFFF;
// Where the face and its shadow sit on the face cell.
constexpr int face_dx = 3;
constexpr int face_dy = -1;
constexpr int shadow_dx = 5;
constexpr int shadow_dy = 1;

// Holds what the screen keeps between passes. The team is held by reference, so edits go straight
// into it and it must outlive the editor.
struct squad_editor {
  explicit squad_editor(t_team& edited)
      : team(edited),
        tile(load_image(images_folder, u"tile2.png", 0, 0)),
        skills(load_image(images_folder, u"skill.png", MASKEDIMAGE, skill_mask)) {}

  t_team& team;
  TImage tile;
  TImage skills;
  // Rows count from 1, so 0 means that no player is picked.
  int selected_row = 0;
  text_entry entry;

  // List position of the player shown on a row: the tactic's line-up slot
  // for rows 1..11, then the list order.
  int position(int row) const { return tactics_list[std::size_t(team.tactics)][std::size_t(row)] - 1; }

  // The tests run from the top row down, and the first that fits wins. With a bench of 5 and 20
  // players, row 1 is the keeper, 2 to 11 starters, 12 to 16 bench, 17 to 20 reserves and 21 to 32
  // empty.
  const button_colours& row_colours(int r) const {
    if (r == 1) return editor_keeper_row;
    if (r <= last_starter_row) return editor_starter_row;
    if (r <= last_starter_row + settings->bench_size) return bench_row;
    return r <= team.player_count ? reserve_row : empty_row;
  }

  // Must run before update, draw or act, which all reach the buttons through bt. Cells are made
  // without colours; update paints them, and draw_row fills in the captions that depend on the
  // player.
  void build_buttons() const {
    btc = button_count;
    for (int c = 0; c < grid_columns; ++c) {
      const column_look& look = columns[std::size_t(c)];
      for (int r = 1; r <= grid_rows; ++r) {
        button_ptr b = add_button(font_small, 1, 0, 0, 0, look.width, cell_height, look.x, grid_top + grid_pitch * (r - 1));
        if (look.caption) b->caption_text = look.caption;
        bt[std::size_t(cell(c, r))] = b;
      }
    }
    for (std::size_t k = 0; k < heading_terms.size(); ++k) {
      button_ptr b = add_button(font_small, 0, 0, 0, 0, heading_width, cell_height, heading_x + heading_pitch * int(k),
                                heading_y);
      b->caption_text = (*dictionary).*heading_terms[k];
      bt[first_heading + k] = b;
    }
    for (const fixed_button& f : command_buttons) bt[std::size_t(f.number)] = add_button(f.spec);
  }

  // Colours and switches that follow the squad, before the buttons are drawn.
  void update() const {
    for (int r = 1; r <= grid_rows; ++r) {
      for (int c = 0; c < grid_columns; ++c) {
        t_button& b = *bt[std::size_t(cell(c, r))];
        if (columns[std::size_t(c)].coloured) paint(b, r == selected_row ? editor_picked_row : row_colours(r));
        // This switches on every cell of a squad row, including ones that cannot be edited.
        // draw_row then switches off a goalkeeper's skills and an outfield player's price, so it
        // has to come after this on each pass.
        b.active = r <= team.player_count ? 1 : 0;
      }
    }
    const bool can_add = team.player_count < editor_most_players;
    const bool can_delete = selected_row != 0 && team.player_count > editor_fewest_players;
    const bool can_save = menu->modified == 1;
    switch_button(*bt[add_player_button], can_add, editor_add_colours);
    switch_button(*bt[delete_player_button], can_delete, editor_delete_colours);
    switch_button(*bt[save_button], can_save, editor_save_colours);
  }

  // The buttons, then what each row shows for the next pass, then the faces
  // and skill cells over the buttons.
  void draw() const {
    for (int n = 1; n <= btc; ++n) draw_button(n);
    bt[team_name_button]->caption_text = team.name;
    // The second bound keeps a squad larger than the grid from running into the heading buttons;
    // players past row 32 are not shown.
    for (int r = 1; r <= team.player_count && r <= grid_rows; ++r) {
      const std::shared_ptr<t_player> shown = row_player(team, r);
      if (shown) draw_row(r, *shown);
    }
  }

  void draw_row(int r, t_player& p) const {
    const t_button& face_cell = *bt[std::size_t(cell(col_face, r))];
    set_color(white);
    // The shadow goes first so that the face covers it, two pixels further right and down. Both
    // pictures are strips of frames side by side, and face_frame times the cell width finds the
    // frame.
    draw_image_rect(p.face_shadow, face_cell.x + shadow_dx, face_cell.y + shadow_dy, face_cell_width * p.face_frame, 0,
                    face_cell_width, face_cell_height, 0);
    draw_image_rect(p.face, face_cell.x + face_dx, face_cell.y + face_dy, face_cell_width * p.face_frame, 0,
                    face_cell_width, face_cell_height, 0);
    bt[std::size_t(cell(col_number, r))]->caption_text = Str(p.number);
    bt[std::size_t(cell(col_name, r))]->caption(p.name, align_left);
    bt[std::size_t(cell(col_surname, r))]->caption(p.surname, align_left);
    // In a national team the nationality caption is left unset, so the cell stays blank.
    if (team.national == 0) bt[std::size_t(cell(col_nationality, r))]->caption_text = u"(" + p.nationality + u")";
    bt[std::size_t(cell(col_role, r))]->caption_text = player_type[std::size_t(p.role)];
    for (std::size_t k = 0; k < skill_fields.size(); ++k) {
      t_button& b = *bt[std::size_t(cell(col_first_skill + int(k), r))];
      // Role 0 is the goalkeeper, who has no editable skills: the cell is turned off and no skill
      // picture is drawn over it.
      if (p.role == 0) {
        b.active = 0;
        continue;
      }
      const int v = p.*skill_fields[k];
      // The level picks the column of the skill picture and the star its row. Level 5 with a star
      // is cut from x 5 * 32 = 160, y 1 * 13 = 13; without the star, y is 0.
      draw_image_rect(skills, b.x + skill_inset, b.y + skill_inset, (v & skill_level_mask) * skill_cell_width,
                      ((v & skill_star) >> star_shift) * skill_cell_height, skill_cell_width, skill_cell_height, 0);
    }
    // An outfield player's price is left to update_price on every draw, so its cell is turned off.
    // Only a goalkeeper's price can be stepped by hand.
    if (p.role != 0) {
      bt[std::size_t(cell(col_price, r))]->active = 0;
      p.update_price();
    }
    bt[std::size_t(cell(col_price, r))]->caption_text = price[std::size_t(p.price)]->text;
  }

  // --- actions

  // A picked player is copied to the clipboard.
  void face(int r) {
    // The copy is taken only while nothing is picked, so the second fire of an exchange does not
    // replace it. The row must hold a player, which act has checked.
    if (selected_row == 0) copy_player(*row_player(team, r));
    if (pick_or_exchange(team, selected_row, r)) menu->modified = 1;
  }

  void retype(int button, int limit, std::u16string& field) { text_field_fire(entry, button, limit, field); }

  // Cases that break reach the mark at the end; those that return skip it. A fire on a name only
  // hands the field to text entry, which is not yet a change, and the skill case leaves the
  // marking to toggle_diamond.
  void change_cell(int column, int r, int selection, int step) {
    t_player& p = *row_player(team, r);
    switch (column) {
      case col_hair_colour:
        p.hair_color = rotate(p.hair_color, 0, highest_hair_colour, step);
        create_face(p);
        break;
      case col_hair_type:
        p.hair_type = rotate(p.hair_type, 0, highest_hair_type, step);
        create_face(p);
        break;
      case col_skin:
        p.skin = rotate(p.skin, 0, highest_skin_step, step);
        create_face(p);
        break;
      case col_number:
        if (step > 0) {
          p.increase_number();
        } else {
          p.decrease_number();
        }
        break;
      case col_name:
        retype(selection, name_limit, p.name);
        return;
      case col_surname:
        retype(selection, name_limit, p.surname);
        return;
      case col_nationality:
        // The code is turned into its index in flags_table, stepped there and turned back, so the
        // player always ends up with a code from the table.
        p.nationality = flags_table[std::size_t(rotate(nationality_flag(p.nationality), 0, highest_flag_step, step))];
        break;
      case col_role:
        p.role = rotate(p.role, 0, highest_role, step);
        break;
      case col_price:
        p.price = rotate(p.price, 0, highest_price, step);
        break;
      default: {
        // One int packs the level and the star flag. They are taken apart for toggle_diamond and
        // joined again, so level 3 with a star is stored as 3 + skill_star.
        int& value = p.*skill_fields[std::size_t(column - col_first_skill)];
        int level = value & skill_level_mask;
        int star = (value & skill_star) >> star_shift;
        toggle_diamond(p, level, star);  // marks the change itself
        value = level + skill_star * star;
        return;
      }
    }
    menu->modified = 1;
  }

  // The caller must have checked editor_most_players. Nationality and number are set first as
  // defaults, then a copied player, if there is one, is pasted over them. The face is built last
  // so that it shows the final looks.
  void add_player() {
    const std::shared_ptr<t_player> added = team.new_player();
    added->nationality = team.country;
    added->number = 0;
    added->increase_number();  // the lowest free number
    if (ply_temp) {
      paste_player(*added);
      selected_row = 0;
    }
    create_face(*added);
    menu->modified = 1;
  }

  // The last player takes the deleted one's place, in the line-up too.
  void delete_player() {
    const int last = team.player_count - 1;
    swap_elements(*team.players, position(selected_row), last);
    // Draws visit only rows that hold a player, so the row about to fall empty would keep its old
    // text. With 20 players that is row 20. This must come before the deletion, while player_count
    // still includes the player leaving.
    for (int c : {int(col_number), int(col_name), int(col_surname), int(col_nationality), int(col_role), int(col_price)}) {
      bt[std::size_t(cell(c, team.player_count))]->caption_text = u"";
    }
    team.delete_player(team.players->value_at(last));
    // The row now shows another player, so keeping it picked would aim the next delete or exchange
    // at the wrong one.
    selected_row = 0;
    menu->modified = 1;
  }

  frame_action act(int selection) {
    const int step = menu_input->fire1 != 0 ? 1 : -1;
    if (selection >= 1 && selection < first_heading) {
      // Undoes cell(): button 101 gives column 100 / 32 = 3 and row 100 % 32 + 1 = 5, the face of
      // row 5.
      const int column = (selection - 1) / grid_rows;
      const int r = (selection - 1) % grid_rows + 1;
      // A cell acts only while it can be selected: a row of the squad, a
      // skill of an outfield player, the price of a goalkeeper.
      if (bt[std::size_t(selection)]->active == 0 || r > team.player_count) return frame_action::stay;
      if (column == col_face) {
        face(r);
      } else {
        change_cell(column, r, selection, step);
      }
      return frame_action::stay;
    }
    switch (selection) {
      case team_name_button:
        retype(selection, team_name_limit, team.name);
        return frame_action::stay;
      case details_button:
        // The modified mark is left as it is, so a change made here can still be saved from the
        // details page.
        set_menu(menu_edit_team_number);
        return frame_action::leave;
      case add_player_button:
        if (team.player_count < editor_most_players) add_player();
        return frame_action::stay;
      case delete_player_button:
        // The same limits as in update are tested again, so the action does not depend on the
        // button having been switched off in time.
        if (selected_row != 0 && team.player_count > editor_fewest_players) delete_player();
        return frame_action::stay;
      case save_button:
        if (menu->modified != 1) return frame_action::stay;
        save_team(team);
        set_menu(menu_team_to_edit_number);
        return frame_action::leave;
      case back_button:
        set_menu(menu_team_to_edit_number);
        return frame_action::leave;
      default:
        return frame_action::stay;
    }
  }
};

}  // namespace

// The lambdas hold references to the local editor and frame, so both must live until
// run_team_frame returns.
void menu_edit_players(t_team& team) {
  squad_editor editor(team);
  editor.build_buttons();
  team_frame frame;
  frame.background = editor.tile;
  frame.tiled = true;
  frame.music = frame_music::untouched;
  frame.fire = frame_fire::both;
  frame.selection = details_button;
  frame.update = [&editor] { editor.update(); };
  frame.draw = [&editor] { editor.draw(); };
  // While a field is open the frame takes the typing view, and typed_keys feeds that field.
  // Closing the entry brings the standard view back on its own, since this is asked anew on each
  // call.
  frame.view = [&editor] { return editor.entry.open ? frame_view::text_entry : frame_view::standard; };
  frame.typed_keys = [&editor, &frame] { text_entry_pass(editor.entry, frame.selection, squad_editor_case); };
  frame.act = [&editor](int& selection) { return editor.act(selection); };
  run_team_frame(frame);
}
