// Menu 36, the team details and kits editor: team[0]'s name, city, stadium,
// coach, tactic, the order of its starting eleven and its three to five
// kits, with a preview of the kit being edited and the badge.
#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_file.h"
#include "core/team_table.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/list_helpers.h"
#include "core/toolkit/loaders.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "teams/details_editor_buttons.h"
#include "teams/editor_look.h"
#include "teams/player_field_edit.h"
#include "teams/roster_rows.h"
#include "teams/team_choice.h"
#include "teams/team_editors.h"
#include "teams/team_frame.h"

namespace {

using namespace details;

// --- buttons
constexpr int row_top = 400;
constexpr int row_pitch = 25;
constexpr int row_height = 21;

constexpr int tactic_x = 490;
constexpr int tactic_column_pitch = 110;
// Tactics fill a column of nine before starting the next. Tactic 10 falls in column 10 / 9 = 1,
// place 10 % 9 = 1, so it is drawn at x 600, y 156.
constexpr int tactic_y = 130;
constexpr int tactic_pitch = 26;
constexpr int tactics_per_column = 9;
constexpr int tactic_width = 90;
constexpr int tactic_height = 22;

constexpr button_colours label_grey = {0x808080, 0xC0C0C0, 0x404040};
constexpr button_colours value_grey = {0x666666, 0x8F8D8D, 0x404040};
constexpr button_colours field_green = {0x10A000, 0x15E000, 0x096000};
constexpr button_colours kit_purple = {0x530DB3, 0x6F12EE, 0x380977};
constexpr button_colours no_face = {0, 0, 0};
constexpr int label_x = 44;
constexpr int value_x = 254;
constexpr int line_width = 202;
constexpr int line_height = 30;
constexpr int city_y = 110;
constexpr int stadium_y = 160;
constexpr int club_country_y = 210;
// A club has lines at 110, 160, 210 and 260. A national team has no division line, so its single
// last line sits at 235, midway between the two it replaces.
constexpr int national_country_y = 235;
constexpr int division_y = 260;

// The number is an offset, and the button for row r is number + r. The name cell of row 3 is
// therefore 22 + 3 = 25.
struct cell_place {
  int number;
  int w;
  int x;
};
// The offsets are 11 apart because each kind of cell takes one number for each of the eleven
// starters. The four narrow cells adjoin: 24 + 30 + 280 + 30 = 364, the width of the whole-row
// button behind the same x.
constexpr std::array<cell_place, 5> row_cells = {{
    {0, 24, 630},    // face
    {11, 30, 654},   // shirt number
    {22, 280, 684},  // name
    {33, 30, 964},   // role
    {44, 364, 630},  // the whole row
}};

using term = std::u16string t_dictionary::*;
struct kit_control {
  int number;
  term caption;
};
constexpr std::array<kit_control, 5> kit_controls = {{
    {kit_style_button, &t_dictionary::term_kit_type},
    {first_colour_button, &t_dictionary::term_first_colour},
    {second_colour_button, &t_dictionary::term_second_colour},
    {shorts_button, &t_dictionary::term_shorts},
    {socks_button, &t_dictionary::term_socks},
}};
constexpr int kit_control_x = 50;
constexpr int kit_choice_x = 440;
constexpr int kit_button_top = 397;
constexpr int kit_button_pitch = 60;
constexpr int kit_button_width = 140;
constexpr int kit_button_height = 36;
// Indexed by the kit's place in the team's list, so home must stay at 0, as
// renew_badge_after_home_kit_edit also expects.
constexpr std::array<term, editor_most_kits> kit_terms = {
    &t_dictionary::term_kit_home, &t_dictionary::term_kit_away, &t_dictionary::term_kit_third,
    &t_dictionary::term_kit_change_1, &t_dictionary::term_kit_change_2};

struct fixed_button {
  int number;
  button_spec spec;
};
constexpr std::array<fixed_button, 10> fixed_buttons = {{
    {team_name_field, {1, editor_name_colours, editor_name_place}},
    {city_field, {1, field_green, {line_width, line_height, value_x, city_y}, nullptr, font_small}},
    {stadium_field, {1, field_green, {line_width, line_height, value_x, stadium_y}, nullptr, font_small}},
    {coach_label, {0, label_grey, {148, 30, 44, 325}, nullptr, font_small}},
    {coach_field, {1, field_green, {266, 30, 200, 325}, nullptr, font_small}},
    {players_button, {1, editor_other_page_colours, editor_other_page_place, &t_dictionary::term_players}},
    {add_kit_button, {0, no_face, editor_add_place, &t_dictionary::term_add_kit}},
    {delete_kit_button, {0, no_face, editor_delete_place, &t_dictionary::term_delete_kit}},
    {save_button, {0, no_face, editor_save_place, &t_dictionary::term_save}},
    {back_button, {1, editor_back_colours, editor_back_place, &t_dictionary::term_back}},
}};

// --- field limits
constexpr int team_name_limit = 16;
constexpr int place_limit = 15;  // city and stadium
constexpr int coach_limit = 22;
// Styles count from 0, so the highest one is one less than their number.
constexpr int highest_kit_style = kit_style_count - 1;
constexpr int highest_kit_colour = 22;

// --- pictures
constexpr char16_t images_folder[] = u"images";
constexpr int board_mask = 0x161616;
// Kit templates have a clear background; the mask the presentation screen
// uses keeps any masked pixel of a custom picture transparent here too.
constexpr int kit_mask = 0xFF3399;
constexpr int kit_shadow_colour = 0x242424;

// Only builds the button. It has no number until the caller stores it in bt.
button_ptr small_button(int active, const button_colours& c, int w, int h, int x, int y, const std::u16string& caption,
                        int align) {
  button_ptr b = add_button(font_small, active, c.main, c.light, c.dark, w, h, x, y);
  b->caption(caption, align);
  return b;
}

// The label and value lines of the details; a national team shows its
// confederation and no division.
void make_detail_lines(const t_team& team) {
  const t_dictionary& d = *dictionary;
  const bool national = team.national == 1;
  const int country_y = national ? national_country_y : club_country_y;
  bt[city_label] = small_button(0, label_grey, line_width, line_height, label_x, city_y, d.term_city + u":", align_right);
  bt[stadium_label] =
      small_button(0, label_grey, line_width, line_height, label_x, stadium_y, d.term_stadium + u":", align_right);
  bt[country_label] = small_button(0, label_grey, line_width, line_height, label_x, country_y,
                                   (national ? d.term_confederation : d.term_country) + u":", align_right);
  bt[country_value] = small_button(0, value_grey, line_width, line_height, value_x, country_y, team.country, align_left);
  // The division buttons are made for a national team too, blank and without colours, so that
  // their numbers within btc still have a button behind them.
  bt[division_label] = small_button(0, national ? no_face : label_grey, line_width, line_height, label_x, division_y,
                                    national ? u"" : d.term_division + u":", align_right);
  bt[division_value] = small_button(0, national ? no_face : value_grey, line_width, line_height, value_x, division_y,
                                    national ? u"" : Str(team.division), align_left);
}

// Every number that later code looks up in bt is filled here, so this must run before the frame
// starts. Captions taken from the team are the values on entry.
void make_buttons(const t_team& team) {
  btc = button_count;
  for (int r = 1; r <= rows; ++r) {
    const int y = row_top + row_pitch * (r - 1);
    for (const cell_place& c : row_cells) {
      // Only the wide button over the whole row can be fired. The four narrow cells just show the
      // face, number, name and role.
      const bool whole_row = c.number == row_button(0);
      bt[std::size_t(c.number + r)] = add_button(font_small, whole_row ? 1 : 0, 0, 0, 0, c.w, row_height, c.x, y);
    }
  }
  for (int t = 0; t < tactic_count; ++t) {
    button_ptr b = add_button(font_small, 1, 0, 0, 0, tactic_width, tactic_height,
                              tactic_x + tactic_column_pitch * (t / tactics_per_column),
                              tactic_y + tactic_pitch * (t % tactics_per_column));
    b->caption_text = tactics_name[std::size_t(t)];
    bt[std::size_t(first_tactic_button + t)] = b;
  }
  // These must be in bt before the captions below are written through it.
  for (const fixed_button& f : fixed_buttons) bt[std::size_t(f.number)] = add_button(f.spec);
  const t_dictionary& d = *dictionary;
  bt[team_name_field]->caption_text = team.name;
  bt[city_field]->caption(team.city, align_left);
  bt[stadium_field]->caption(team.stadium, align_left);
  bt[coach_label]->caption(d.term_coach + u":", align_right);
  bt[coach_field]->caption(team.coach_name, align_left);
  make_detail_lines(team);
  for (std::size_t i = 0; i < kit_controls.size(); ++i) {
    bt[std::size_t(kit_controls[i].number)] =
        small_button(1, kit_purple, kit_button_width, kit_button_height, kit_control_x,
                     kit_button_top + kit_button_pitch * int(i), d.*kit_controls[i].caption, align_centre);
  }
  // All five kit buttons are made, inactive, even when the team has three kits, so that adding a
  // kit needs no new button.
  for (int k = 0; k < editor_most_kits; ++k) {
    bt[std::size_t(first_kit_button + k)] =
        small_button(0, no_face, kit_button_width, kit_button_height, kit_choice_x,
                     kit_button_top + kit_button_pitch * k, d.*kit_terms[std::size_t(k)], align_centre);
  }
}

// The template of the edited kit: the team's own picture, else the standard
// one of its style. Loading either is checked, so a missing or broken file
// gives a clear stop rather than an empty preview.
TImage load_kit_template(const t_team& team) {
  // The mask colour is set before either picture is loaded, so both load under the same one.
  set_mask_color(kit_mask);
  const std::u16string own = get_custom_path(team, u"kit");
  // A team picture that is absent or fails to load is not an error; the code falls through to the
  // standard template.
  if (FileType(own) == file_type_regular) {
    if (TImage image = LoadImage(own, masked_dynamic_image)) return image;
  }
  // kit_index decides which style is loaded, so it must be set before this is called. Style -1
  // stands in when the list has no kit there.
  const std::shared_ptr<t_kit> edited = team.kits->value_at(team.kit_index);
  const std::u16string standard = u"images/kit/" + kit_style_name(edited ? edited->type : -1) + u".png";
  TImage image = FileType(standard) == file_type_regular ? LoadImage(standard, masked_dynamic_image) : nullptr;
  if (!image) RuntimeError(u"File not found: " + standard);
  return image;
}

// Keeps three pictures of the edited kit: the plain template, the coloured image and the shadow.
// The last two are built from the first, so the template has to be loaded before either is
// rebuilt.
struct details_editor {
  explicit details_editor(t_team& edited)
      : team(edited),
        tile(load_image(images_folder, u"tile4.png", 0, 0)),
        board(load_image(images_folder, u"board.png", 0, board_mask)) {}

  t_team& team;
  TImage tile;
  TImage board;
  TImage kit_template;
  TImage kit_image;
  TImage kit_shadow;
  // The starter picked for an exchange, counted from 1; 0 means none.
  int held_row = 0;
  text_entry entry;

  // Reads through the pointer unchecked, so kit_index must name a kit that exists.
  t_kit& edited_kit() const { return *team.kits->value_at(team.kit_index); }

  void reload_template() { kit_template = load_kit_template(team); }
  void rebuild_kit_image() {
    // The colours go onto a copy. The template stays plain and can be coloured again after the
    // next change without a reload.
    kit_image = copy_image(kit_template);
    render_kit(kit_image, edited_kit());
  }
  void rebuild_kit_shadow() {
    kit_shadow = copy_image(kit_template);
    image2shadow(kit_shadow, kit_shadow_colour);
  }
  // A team without a badge of its own wears the standard one in its home
  // kit, so an edit of the home kit redraws it.
  void renew_badge_after_home_kit_edit() {
    if (team.kit_index == 0) load_clnf(team, 0);
  }
  // The index comes first because both the template and the colours are looked up through it, and
  // the template comes before the two pictures copied from it.
  void show_kit(int index) {
    team.kit_index = index;
    reload_template();
    rebuild_kit_image();
    rebuild_kit_shadow();
  }

  void row(int r) {
    // The first fire only picks a row. The team is marked as modified only when pick_or_exchange
    // reports a change.
    if (pick_or_exchange(team, held_row, r)) menu->modified = 1;
  }

  void retype(int button, int limit, std::u16string& field) { text_field_fire(entry, button, limit, field); }

  // The pointer to member lets one method step any of the four colours, from 0 to
  // highest_kit_colour. Only the colours change, so the template is not loaded again.
  void change_colour(int t_kit::*colour, int step) {
    t_kit& kit = edited_kit();
    kit.*colour = rotate(kit.*colour, 0, highest_kit_colour, step);
    rebuild_kit_image();
    renew_badge_after_home_kit_edit();
    menu->modified = 1;
  }

  // Rows, tactics and kits are number ranges and are turned into an index here; single buttons go
  // on to act_on_button. Everything handled here stays on the screen.
  frame_action act(int selection) {
    const int step = menu_input->fire1 != 0 ? 1 : -1;
    if (selection >= first_row_button && selection <= last_row_button) {
      row(selection - row_button(0));
    } else if (selection >= first_tactic_button && selection <= last_tactic_button) {
      const int t = selection - first_tactic_button;
      // Firing the tactic already in use changes nothing, so it must not enable saving.
      if (t != team.tactics) {
        team.tactics = t;
        menu->modified = 1;
      }
    } else if (selection >= first_kit_button && selection <= last_kit_button) {
      const int k = selection - first_kit_button;
      // Buttons for kits the team does not have are ignored: with three kits, only k = 0 to 2 get
      // through.
      if (k < team.kit_count) show_kit(k);
    } else {
      return act_on_button(selection, step);
    }
    return frame_action::stay;
  }

  frame_action act_on_button(int selection, int step) {
    switch (selection) {
      case team_name_field: retype(selection, team_name_limit, team.name); break;
      case city_field: retype(selection, place_limit, team.city); break;
      case stadium_field: retype(selection, place_limit, team.stadium); break;
      case coach_field: retype(selection, coach_limit, team.coach_name); break;
      case kit_style_button:
        // A new style means another template, so it is reloaded before the image is coloured from
        // it.
        edited_kit().type = rotate(edited_kit().type, 0, highest_kit_style, step);
        reload_template();
        rebuild_kit_image();
        renew_badge_after_home_kit_edit();
        menu->modified = 1;
        break;
      case first_colour_button: change_colour(&t_kit::first, step); break;
      case second_colour_button: change_colour(&t_kit::second, step); break;
      case shorts_button: change_colour(&t_kit::shorts, step); break;
      case socks_button: change_colour(&t_kit::socks, step); break;
      case players_button:
        set_menu(menu_edit_players_number);
        return frame_action::leave;
      case add_kit_button:
        // A full set gets no new kit, but the last one is still brought up for editing.
        if (team.kit_count < editor_most_kits) {
          add_kit(team);
          menu->modified = 1;
        }
        show_kit(team.kit_count - 1);
        break;
      case delete_kit_button:
        if (team.kit_count > editor_fewest_kits) {
          team.delete_kit();
          menu->modified = 1;
          // The count is read after the deletion. Going from five kits to four, index 4 no longer
          // exists and the preview moves to 3; index 1 is left alone.
          if (team.kit_index >= team.kit_count - 1) show_kit(team.kit_count - 1);
        }
        break;
      case save_button:
        // Without a change, save does nothing and the screen stays open. Back leaves without
        // calling save_team at all.
        if (menu->modified != 1) break;
        save_team(team);
        set_menu(menu_team_to_edit_number);
        return frame_action::leave;
      case back_button:
        set_menu(menu_team_to_edit_number);
        return frame_action::leave;
      default: break;
    }
    return frame_action::stay;
  }
};

}  // namespace

// Mixes the new kit from the first two, with n already counting the new one. The fourth kit (n =
// 4) takes its shirt from kit 0 and its shorts and socks from kit 1; the fifth (n = 5) does the
// reverse. Other values of n give a negative index, so the caller must keep to these two. The
// result is always 0.
int add_kit(t_team& team) {
  const std::shared_ptr<t_kit> kit = team.new_kit();
  const int n = team.kit_count;
  const t_kit& shirt = *team.kits->value_at(n - 4);
  const t_kit& legs = *team.kits->value_at(5 - n);
  kit->type = shirt.type;
  kit->first = shirt.first;
  kit->second = shirt.second;
  kit->shorts = legs.shorts;
  kit->socks = legs.socks;
  return 0;
}

// The editor opens on whichever kit kit_index already names. The template is loaded first, since
// the image is coloured from a copy of it.
void menu_edit_team(t_team& team) {
  details_editor editor(team);
  editor.reload_template();
  load_clnf(team, 0);
  editor.rebuild_kit_image();
  // The first shadow is made from the coloured image, so that must exist by now. Copying keeps
  // image2shadow from darkening the preview itself.
  editor.kit_shadow = copy_image(editor.kit_image);
  image2shadow(editor.kit_shadow, kit_shadow_colour);
  make_buttons(team);

  team_frame frame;
  frame.background = editor.tile;
  frame.tiled = true;
  frame.music = frame_music::untouched;
  frame.fire = frame_fire::both;
  frame.selection = players_button;
  // There is no separate update step on this screen: each draw hands the current team, held row
  // and pictures to update_buttons, so it always gets the latest rebuilt images.
  frame.draw = [&editor] {
    update_buttons(editor.team, editor.held_row, editor.board, editor.kit_image, editor.kit_shadow);
  };
  frame.view = [&editor] { return editor.entry.open ? frame_view::text_entry : frame_view::standard; };
  frame.typed_keys = [&editor, &frame] { text_entry_pass(editor.entry, frame.selection, details_editor_case); };
  frame.act = [&editor](int& selection) { return editor.act(selection); };
  run_team_frame(frame);
}
