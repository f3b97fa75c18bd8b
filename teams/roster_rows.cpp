/*
 * Draws the squad table on top of the row buttons and maps its rows to players. A row is not a
 * place in the squad: the team's tactic gives each row a one-based list position, and both
 * row_player and pick_or_exchange go through that map. draw_players takes each row's height and
 * colours from bt, so the buttons must be set up first. Column places depend on the kind of team
 * and the flag setting, and the last column shows stars or goals depending on whether a star image
 * is passed.
 */
#include "teams/roster_rows.h"

#include <algorithm>

#include "core/flags.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/list_helpers.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/gfx/draw.h"
#include "teams/faces.h"

namespace {

constexpr int face_cell_x = 30;
constexpr int face_cell_width_px = 24;
constexpr int face_x = 34;
constexpr int face_dy = -1;
constexpr int face_shadow_x = 36;
constexpr int face_shadow_dy = 1;
constexpr int number_x = 69;
constexpr int name_x = 94;
constexpr int flag_x = 366;
constexpr int flag_dy = 3;
constexpr int flag_shadow_x = 368;
constexpr int flag_shadow_dy = 5;
constexpr int flag_shadow_colour = 0x303030;
constexpr int white = 0xFFFFFF;
constexpr int skills_shown = 3;
constexpr char16_t goals_header[] = u"GOALS";

// The dictionary term of a skill letter; none for any other character.
const std::u16string* skill_term(char16_t letter) {
  const t_dictionary& d = *dictionary;
  switch (letter) {
    case u'P': return &d.term_skill_passing;
    case u'V': return &d.term_skill_shooting;
    case u'H': return &d.term_skill_heading;
    case u'T': return &d.term_skill_tackling;
    case u'C': return &d.term_skill_control;
    case u'S': return &d.term_skill_speed;
    case u'F': return &d.term_skill_finishing;
    // A null result makes draw_skills leave that place blank, without moving the skills after it.
    default: return nullptr;
  }
}

void draw_face_cell(const t_button& row, const t_player& player) {
  // The cell borrows the row button's current colours, so it follows any recolouring of the row.
  set_color(row.main_color);
  DrawRect(face_cell_x, row.y, face_cell_width_px, row.height);
  draw_border(face_cell_x, row.y, face_cell_width_px, row.height, row.light_color, row.dark_color);
  set_color(white);
  // Face frames lie side by side in one image, so frame 2 starts at twice the cell width.
  const int sx = face_cell_width * player.face_frame;
  // The shadow goes first, two pixels right and two down from the face, so that the face covers
  // most of it.
  draw_image_rect(player.face_shadow, face_shadow_x, row.y + face_shadow_dy, sx, 0, face_cell_width, face_cell_height, 0);
  draw_image_rect(player.face, face_x, row.y + face_dy, sx, 0, face_cell_width, face_cell_height, 0);
}

void draw_nation(const t_player& player, int y, const roster_columns& at, const TImage& flags) {
  if (settings->show_flags == 1) {
    set_color(flag_shadow_colour);
    DrawRect(flag_shadow_x, y + flag_shadow_dy, flag_cell_width, flag_cell_height);
    const int f = nationality_flag(player.nationality);
    // The grey was for the shadow rectangle only; the flag is drawn with white set, as the faces
    // are.
    set_color(white);
    // The flag index is split into column and row of the sheet. With 10 columns, for example,
    // index 23 would be column 3 of row 2, both counted from 0.
    draw_image_rect(flags, flag_x, y + flag_dy, (f % flag_sheet_columns) * flag_sheet_pitch_x,
                    (f / flag_sheet_columns) * flag_sheet_pitch_y, flag_cell_width, flag_cell_height, 0);
  } else {
    text10u(u"(" + player.nationality + u")", at.nation_code, y, img_ucode10, align_centre);
  }
}

void draw_skills(const t_player& player, int y, const roster_columns& at, const TImage& font) {
  const int x[skills_shown] = {at.skill_1, at.skill_2, at.skill_3};
  // The second test covers players with fewer than three letters in skill_order, whose remaining
  // places stay empty.
  for (int k = 0; k < skills_shown && k < int(player.skill_order.size()); ++k) {
    const std::u16string* term = skill_term(player.skill_order[std::size_t(k)]);
    if (term) text10u(*term, x[k], y, font, align_left);
  }
}

}  // namespace

const roster_columns& columns_for(const t_team& team) {
  // National teams are settled first because their rows have no nationality column, so the flag
  // setting does not matter to them.
  if (team.national != 0) return national_columns;
  return settings->show_flags == 1 ? club_flag_columns : club_code_columns;
}

std::shared_ptr<t_player> row_player(const t_team& team, int row) {
  // The row is checked before it indexes the tactic's map, so callers may pass any row number and
  // must expect a null player.
  if (!team.players || row < 1 || row > roster_row_count) return nullptr;
  // Map entries count from 1 and the list from 0: an entry of 5 means value_at(4).
  return team.players->value_at(tactics_list[std::size_t(team.tactics)][std::size_t(row)] - 1);
}

bool pick_or_exchange(t_team& team, int& picked, int row) {
  // Zero means nothing is picked, which works because rows start at 1. The first call only
  // remembers its row; the second exchanges, or just drops the pick if it names the same row.
  if (picked == 0) {
    picked = row;
    return false;
  }
  const bool exchange = picked != row;
  if (exchange) {
    const auto& map = tactics_list[std::size_t(team.tactics)];
    // The players change places in the squad list while the map stays as it is, so the two rows
    // show each other's player from then on.
    swap_elements(*team.players, map[std::size_t(picked)] - 1, map[std::size_t(row)] - 1);
  }
  picked = 0;
  return exchange;
}

std::u16string shirt_number_text(int number) {
  // Only the last two digits count, and a zero tens digit is left out: 23 gives "23", 7 gives "7"
  // and 107 also gives "7".
  const int tens = (number / 10) % 10;
  const std::u16string units = Str(number % 10);
  return tens > 0 ? Str(tens) + units : units;
}

std::u16string full_name(const t_player& player) {
  // With either part empty the other stands alone, without a stray space before or after it.
  if (player.name.empty() || player.surname.empty()) return player.name + player.surname;
  return player.name + u" " + player.surname;
}

int nationality_flag(const std::u16string& code) {
  for (int i = 0; i < flags_table_size; ++i) {
    if (flags_table[std::size_t(i)] == code) return i;
  }
  // A code not in the table still yields an index, so draw_nation can work out a sheet place
  // without a check.
  return unknown_flag;
}

int draw_players(const t_team& team, const TImage& skill_font, const TImage& flags, const TImage& stars) {
  const roster_columns& at = columns_for(team);
  // Players beyond the rows of the table are not drawn, and a smaller squad leaves the lower rows
  // without text.
  const int rows = std::min(team.player_count, roster_row_count);
  for (int row = 1; row <= rows; ++row) {
    // A squad too short for its tactic's row map leaves that row empty.
    const std::shared_ptr<t_player> shown = row_player(team, row);
    if (!shown) continue;
    const t_player& player = *shown;
    const t_button& button = *bt[std::size_t(row)];
    const int y = button.y;
    draw_face_cell(button, player);
    text10u(shirt_number_text(player.number), number_x, y, img_ucode10, align_centre);
    text10u(full_name(player), name_x, y, img_ucode10, align_left);
    if (team.national == 0) draw_nation(player, y, at, flags);
    text10u(player_type[std::size_t(player.role)], at.role, y, img_ucode10, align_centre);
    draw_skills(player, y, at, skill_font);
    if (stars) {
      // The star image is a column of strips, one per level. The player's price is an index into
      // the price table, and the level found there picks the strip, level 3 starting at three
      // times stars_height.
      draw_image_rect(stars, at.stars, y, 0, stars_height * price[std::size_t(player.price)]->level, stars_width,
                      stars_height, 0);
    } else {
      text10u(Str(player.goals), at.goals, y, img_ucode10, align_centre);
    }
  }
  // The header belongs to the goals column alone and is printed once, even when no row was drawn.
  if (!stars) text10u(goals_header, at.goals, goals_header_y, img_ucode10, align_centre);
  return 0;
}
