/*
 * Loads the pictures for a team's sheet, picks the colours of its squad rows and draws the
 * heading. draw_sheet_heading works at fixed screen positions: the title bar first, then the badge
 * if there is one, the flag in its box, and the name over the bar. The drawing colour is shared
 * state, so each step sets its own before it draws.
 */
#include "teams/sheet_chrome.h"

#include <array>

#include "core/flags.h"
#include "core/globals.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "menus/menu_state.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"
#include "platform/gfx/draw.h"

namespace {

constexpr int white = 0xFFFFFF;
constexpr int last_starter = 11;
constexpr button_colours reserve_row = {0x404040, 0x606060, 0x202020};
constexpr button_colours empty_row = {0x202020, 0x404040, 0x101010};

constexpr int bar_x = 212;
constexpr int bar_y = 45;
constexpr int bar_width = 601;
constexpr int bar_height = 41;
struct edge_line {
  int x1, y1, x2, y2;
};
// Two nested lines per side form the edge, light at the top and left, dark at the bottom and
// right. Their ends follow from the bar's rectangle, 212 + 601 - 1 = 812 and 45 + 41 - 1 = 85, so
// a moved or resized bar needs both tables changed.
constexpr std::array<edge_line, 4> bar_light_lines = {{
    {212, 45, 812, 45}, {213, 46, 811, 46}, {212, 45, 212, 85}, {213, 46, 213, 84}}};
constexpr std::array<edge_line, 4> bar_dark_lines = {{
    {213, 85, 812, 85}, {214, 84, 811, 84}, {812, 46, 812, 85}, {811, 47, 811, 84}}};
constexpr int logo_x = 35;
constexpr int logo_centre_y = 65;
constexpr int flag_box_x = 917;
constexpr int flag_box_y = 45;
constexpr int flag_box_width = 64;
constexpr int flag_box_height = 40;
constexpr int flag_x = 919;
constexpr int flag_y = 47;
constexpr int flag_width = 60;
constexpr int flag_height = 36;
constexpr int name_x = 512;
constexpr int name_y = 53;

constexpr char16_t images_folder[] = u"images";
constexpr int plain = 0;
constexpr int masked = MASKEDIMAGE;
constexpr int keep_mask = 0;
constexpr int board_mask = 0x161616;
constexpr int flag_sheet_mask = 0xFF3399;
constexpr int numbers_mask = 0x0000FF;
constexpr int pieces_mask = 0x00FF00;
// With the leading FF byte these values exceed the largest int, so they are written unsigned and
// cast.
constexpr int digit_white = int(0xFFFCFCFCu);
constexpr int digit_board_white = int(0xFFDFE8EBu);

void draw_title_bar(const sheet_look& look) {
  set_color(look.bar.main);
  DrawRect(bar_x, bar_y, bar_width, bar_height);
  set_color(look.bar.light);
  for (const edge_line& l : bar_light_lines) DrawLine(l.x1, l.y1, l.x2, l.y2);
  set_color(look.bar.dark);
  for (const edge_line& l : bar_dark_lines) DrawLine(l.x1, l.y1, l.x2, l.y2);
}

}  // namespace

const button_colours& squad_row_colours(const row_palette& palette, int row, int player_count) {
  if (row == 1) return palette.keeper;
  if (row <= last_starter) return palette.starter;
  // With a bench_size of 7, rows 12 to 18 are bench rows. A squad of 14 still gets bench colours
  // on rows 15 to 18, because player_count decides only from row 19 on.
  if (row <= last_starter + settings->bench_size) return palette.bench;
  return row <= player_count ? reserve_row : empty_row;
}

TImage load_sheet_tile() { return load_image(images_folder, u"tile.png", plain, keep_mask); }

TImage load_sheet_board() { return load_image(images_folder, u"board.png", plain, board_mask); }

TImage load_small_flag(const t_team& team) {
  return load_image(small_flags_folder, small_flag_file(team.country), plain, keep_mask);
}

TImage load_nationality_flags() { return load_image(images_folder, u"flags_t.png", plain, flag_sheet_mask); }

TImage load_board_numbers() {
  TImage numbers = load_image(images_folder, u"number.png", masked_dynamic_image, numbers_mask);
  replace_image_color(numbers, digit_white, digit_board_white);
  return numbers;
}

TImage load_board_pieces() { return load_image(images_folder, u"pieces.png", masked, pieces_mask); }

void draw_sheet_heading(const t_team& team, const TImage& small_flag, const sheet_look& look) {
  draw_title_bar(look);
  if (team.logo) {
    set_color(white);
    // Centres the badge on y 65 whatever its height: one 50 high starts at 65 - 25 = 40.
    draw_image(team.logo, logo_x, trunc_int(logo_centre_y - ImageHeight(team.logo) / 2.0));
  }
  set_color(look.flag_box);
  DrawRect(flag_box_x, flag_box_y, flag_box_width, flag_box_height);
  set_color(white);
  // The 60 x 36 flag sits 2 px inside the 64 x 40 box, which leaves an even border in the box
  // colour.
  draw_image_rect(small_flag, flag_x, flag_y, 0, 0, flag_width, flag_height, 0);
  set_color(white);
  text14u(team.name, name_x, name_y, img_ucode14, align_centre);
}
