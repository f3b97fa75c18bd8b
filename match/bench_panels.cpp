/*
 * Builds each panel in layers: shadows, half-transparent row fills, then white outlines, picture
 * and text. The order matters because later layers cover earlier ones, and because the colour set
 * for a layer stays in force for the frames and texts that follow. Positions come from the display
 * size and colours from b on every call, so nothing is kept between frames. The bench and
 * formation panels share the same helpers and differ in row count, cursor colours and the way a
 * row finds its player; the tactics panel has its own layout.
 */
#include "match/bench_panels.h"

#include <cstddef>
#include <string>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"
#include "platform/gfx/draw.h"
#include "render/overlays.h"
#include "render/render_globals.h"

namespace {

// Colour components as shares of the brightness b, truncated.
constexpr float tenth = 0.1f;
constexpr float fifth = 0.2f;
constexpr float three_tenths = 0.3f;
constexpr int current_tactic_colour = 0xFA2800;  // (250, 40, 0) whatever b
constexpr int plain_row_colour = 0;
constexpr float row_alpha = 0.5f;

// Panel geometry: the panels stand a third of the way across the display,
// around its middle; rows are 16 px apart and their fills 14 px high.
constexpr int panel_width = 250;
constexpr int title_height = 18;
constexpr int bench_panel_rise = 100;
constexpr int formation_panel_rise = 150;
constexpr int row_pitch = 16;
// With 11 rows the frame is 16 * 11 + 6 = 182 px high.
constexpr int list_margin = 6;  // a list frame is 16 px a row and 6 more
constexpr int formation_rows = 11;
constexpr int fill_inset = 2;
constexpr int shadow_offset = 2;
constexpr int title_fill_top = 4;
constexpr int title_text_x = 125;
constexpr int title_text_y = 2;
// Centres the picture on the title text: 84 + 82 / 2 = 125, half the panel's width.
constexpr int picture_x = 84;
constexpr int picture_y = 40;
constexpr int list_y = 125;
// Rows count from 1, so the first fill runs from 131 to 145, 6 px below the list frame's top at
// 125. Row 11 ends at 305, 2 px above the frame's bottom at 307.
constexpr int row_fill_top = 115;     // + 16 i
constexpr int row_fill_bottom = 129;  // + 16 i
constexpr int row_text_y = 113;       // + 16 i
constexpr int number_x = 25;
constexpr int name_x = 45;
constexpr int role_x = 230;

// The tactic panel: 35 px further right, its picture above an 18-row list.
constexpr int tactics_panel_shift = 35;
// About half the panel's height of 80 + 16 * 18 + 6 = 374 px, which centres it vertically.
constexpr int tactics_panel_rise = 186;
constexpr int tactics_width = 180;
constexpr int tactics_picture_x = 49;
constexpr int tactics_list_y = 80;
constexpr int tactics_fill_top = 86;
constexpr int tactics_fill_bottom = 100;
constexpr int tactics_text_x = 90;
constexpr int tactics_text_y = 84;

// The two 82 x 66 pictures of tactics.png.
constexpr int picture_w = 82;
constexpr int picture_h = 66;
constexpr int squad_picture_sx = 0;
constexpr int tactics_picture_sx = 82;

const std::u16string bench_title = u"BENCH";
const std::u16string formation_title = u"FORMATION";

// For b = 255 a tenth gives 25 and three tenths 76, the fraction being dropped.
int share(float fraction, int b) { return trunc_int(double(fraction) * b); }

// colours() fills this by position, so the order of the fields and of its return list must change
// together.
struct palette {
  int shadow, white, bench_row, bench_cursor, cursor, substitute_cursor, marked_row;
};

palette colours(int b) {
  return {rgb(0, share(tenth, b), 0),
          rgb(b, b, b),
          rgb(share(tenth, b), share(tenth, b), share(tenth, b)),
          rgb(share(three_tenths, b), share(three_tenths, b), b),
          rgb(share(fifth, b), share(fifth, b), b),
          rgb(b, b, share(fifth, b)),
          rgb(share(fifth, b), b, share(fifth, b))};
}

int panel_x() { return screen_w / 3; }
int middle_y() { return screen_h / 2; }

// right and bottom are edges, not sizes; only the left edge is inset here.
void row_fill(int x, int top, int bottom, int right, int colour) {
  fade_rect(x + fill_inset, top, right, bottom, row_alpha, colour);
}

// Shadow and outline of a panel with a title and a list of rows under the
// squad picture; the row fills come between them, drawn by the caller.
void shadow_pass(int x, int y, int rows, int shadow) {
  set_color(shadow);
  draw_frame(x + shadow_offset, y + shadow_offset, panel_width, title_height);
  DrawRect(float(x + picture_x + shadow_offset), float(y + picture_y + shadow_offset), picture_w, picture_h);
  draw_frame(x + shadow_offset, y + list_y + shadow_offset, panel_width, row_pitch * rows + list_margin);
}

// Must follow the row fills, or they would tint the outlines. It leaves white set, which row_texts
// relies on.
void white_pass(int x, int y, int rows, int white, const std::u16string& title) {
  set_color(white);
  draw_frame(x, y, panel_width, title_height);
  draw_image_rect(img_tactics, x + picture_x, y + picture_y, squad_picture_sx, 0, picture_w, picture_h, 0);
  draw_frame(x, y + list_y, panel_width, row_pitch * rows + list_margin);
  text10u(title, x + title_text_x, y + title_text_y, img_ucode10g, align_centre);
}

// The title is cursor row 0 but lies above the picture, outside the 16 px grid of the list, so
// entry_fill cannot reach it.
void title_fill(int x, int y, int colour) {
  row_fill(x, y + title_fill_top, y + title_height, x + panel_width, colour);
}

void entry_fill(int x, int y, int i, int colour) {
  row_fill(x, y + row_fill_top + row_pitch * i, y + row_fill_bottom + row_pitch * i, x + panel_width, colour);
}

// Number, name and role of row i, in the colour set before.
void row_texts(int x, int y, int i, const t_player& who) {
  const int ty = y + row_text_y + row_pitch * i;
  text10u(Str(who.number), x + number_x, ty, img_ucode10g, align_centre);
  text10u(panel_name(who), x + name_x, ty, img_ucode10g, align_left);
  // A role outside the table becomes an empty text, so the table is never read out of bounds.
  const std::u16string role = who.role >= 0 && who.role < role_count ? player_type[std::size_t(who.role)] : u"";
  text10u(role, x + role_x, ty, img_ucode10g, align_centre);
}

// Null for a slot out of range as well as for an empty one, so callers need a single test. The
// pointer is borrowed from the player table.
const t_player* in_slot(int side, int slot) {
  if (side < 0 || side >= side_count || slot < 0 || slot >= player_slots) return nullptr;
  return player[std::size_t(side)][std::size_t(slot)].get();
}

// Maps a formation row to a player slot through the side's current tactic. The row itself is not
// checked; the caller passes 1 to 11.
int formation_slot(int side, int row) {
  const int tactic = team[std::size_t(side)]->tactics;
  if (tactic < 0 || tactic >= tactic_count) return 0;
  return tactics_list[std::size_t(tactic)][std::size_t(row)];
}

}  // namespace

// The empty cases go first so that no stray ". " appears; with both names empty the result is
// empty too.
std::u16string panel_name(const t_player& who) {
  if (who.surname.empty()) return who.name;
  if (who.name.empty()) return who.surname;
  return who.name.substr(0, 1) + u". " + who.surname;
}

int draw_bench_players(int side, int cursor, int b) {
  const palette c = colours(b);
  const int n = match_settings->bench_size;
  const int x = panel_x();
  const int y = middle_y() - bench_panel_rise;
  shadow_pass(x, y, n, c.shadow);
  const auto fill_for = [&](int row) { return row == cursor ? sweep_color(c.bench_row, c.bench_cursor) : c.bench_row; };
  title_fill(x, y, fill_for(0));
  for (int i = 1; i <= n; ++i) entry_fill(x, y, i, fill_for(i));
  white_pass(x, y, n, c.white, bench_title);
  for (int i = 1; i <= n; ++i) {
    const t_player* who = in_slot(side, starters + i);
    // A player taken off swaps into the substitute's slot while leaving, so his row keeps its fill
    // but loses its text.
    if (who && who->anim_state != anim_leaving) row_texts(x, y, i, *who);
  }
  return 0;
}

int draw_formation(int side, int cursor, int waiting, int mark, int b) {
  const palette c = colours(b);
  const int x = panel_x();
  const int y = middle_y() - formation_panel_rise;
  shadow_pass(x, y, formation_rows, c.shadow);
  // While a substitute waits, the sweep ignores the row's own colour; otherwise it starts from
  // that colour, which keeps a marked row distinct under the cursor.
  const auto under_cursor = [&](int from) {
    return waiting != 0 ? sweep_color(plain_row_colour, c.substitute_cursor) : sweep_color(from, c.cursor);
  };
  title_fill(x, y, cursor == 0 ? under_cursor(plain_row_colour) : plain_row_colour);
  for (int r = 1; r <= formation_rows; ++r) {
    // A mark of 0 means none and matches no row, since rows start at 1.
    const int base = r == mark ? c.marked_row : plain_row_colour;
    entry_fill(x, y, r, r == cursor ? under_cursor(base) : base);
  }
  white_pass(x, y, formation_rows, c.white, formation_title);
  for (int r = 1; r <= formation_rows; ++r) {
    if (const t_player* who = in_slot(side, formation_slot(side, r))) row_texts(x, y, r, *who);
  }
  return 0;
}

int draw_tactics_switch(int side, int choice, int b) {
  const palette c = colours(b);
  const int x = panel_x() + tactics_panel_shift;
  const int y = middle_y() - tactics_panel_rise;
  const int list_h = row_pitch * tactic_count + list_margin;
  set_color(c.shadow);
  DrawRect(float(x + tactics_picture_x + shadow_offset), float(y + shadow_offset), picture_w, picture_h);
  draw_frame(x + shadow_offset, y + tactics_list_y + shadow_offset, tactics_width, list_h);
  const int current = team[std::size_t(side)]->tactics;
  for (int j = 0; j < tactic_count; ++j) {
    // The tactic in force keeps its colour while choice moves over the list; when both are the
    // same row, the sweep starts from that colour.
    const int base = j == current ? current_tactic_colour : plain_row_colour;
    row_fill(x, y + tactics_fill_top + row_pitch * j, y + tactics_fill_bottom + row_pitch * j, x + tactics_width,
             j == choice ? sweep_color(base, c.cursor) : base);
  }
  set_color(c.white);
  draw_image_rect(img_tactics, x + tactics_picture_x, y, tactics_picture_sx, 0, picture_w, picture_h, 0);
  draw_frame(x, y + tactics_list_y, tactics_width, list_h);
  for (int j = 0; j < tactic_count; ++j) {
    text10u(tactics_name[std::size_t(j)], x + tactics_text_x, y + tactics_text_y + row_pitch * j, img_ucode10g,
            align_centre);
  }
  return 0;
}
