/*
 * Draws the line-up board over the picture from back to front: a translucent panel, a dark frame,
 * the light frame with its rules, then title, venue, badges, both elevens and the coaches. The
 * board's corner, width and height are worked out once from the screen size, and almost every
 * position after that is a share of them, so the layout scales with the display. The away side
 * reuses the home side's layout, moved right by a fixed share of the width.
 */
#include "render/rosters.h"

#include <cstddef>

#include "core/front_records.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/main_loop.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"
#include "platform/gfx/draw.h"
#include "render/overlays.h"
#include "render/render_globals.h"

namespace {

// The board's inset grows with the display from 13 x 20 px at 640 x 400.
constexpr double base_inset_x = 13;
constexpr double base_inset_y = 20;
constexpr int base_width = 640;
constexpr int base_height = 400;
constexpr float inset_growth = 0.2f;
constexpr int shadow_shift = 2;  // the dark frame lies 2 px right of and below the board
constexpr int extra_height = 10;
constexpr float shadow_alpha = 0.35f;
constexpr int shadow_colour = 0;  // black
constexpr float shadow_green = 0.1f;
constexpr int rule_rows = 2;

// Positions as shares of the board (w, h) or the screen.
constexpr float title_rule_y = 0.12f;
constexpr float title_rule_half = 0.2f;
constexpr float names_rule_y = 0.325f;
constexpr float names_rule_inset = 0.05f;
constexpr float screen_middle = 0.5f;
constexpr float title_y = 0.044f;
constexpr float venue_y = 0.163f;
constexpr float badge_centre_y = 0.13f;
constexpr float badge_inset = 0.044f;
constexpr float names_y = 0.25f;
constexpr float left_column = 0.24f;
constexpr float right_column = 0.72f;
constexpr float first_row_y = 0.38f;
constexpr float row_step = 0.044f;
constexpr float number_x = 0.1f;
constexpr float player_name_x = 0.14f;
// Moves a number or name from the home half to the away half. The paired column and coach label
// shares differ by the same 0.48, so they have to change together with it.
constexpr float side_shift = 0.48f;
constexpr float coach_label_y = 0.875f;
constexpr float coach_label_left = 0.08f;
constexpr float coach_label_right = 0.56f;
constexpr float coach_name_y = 0.925f;
constexpr int line_up_rows = 11;

// The fraction is dropped, so a row step of 0.044 on a board 366 high is 16 px, not 16.1.
int scaled(float factor, int size) { return trunc_int(double(factor) * size); }

void line(double x1, int y, double x2) { DrawLine(float(x1), float(y), float(x2), float(y)); }

// The badge with its shadow 2 px right of and below it; flags have none.
void draw_badge(const t_team& t, double x, double y) {
  if (!t.logo) return;
  // The shadow goes first so that the badge covers it.
  if (t.national != 1) DrawImage(t.logo_shadow, float(x + shadow_shift), float(y + shadow_shift));
  DrawImage(t.logo, float(x), float(y));
}

// The eleven of the starting line-up in the tactic's row order; a row the
// squad has no player for stays empty.
void draw_line_up(const t_team& t, int side, int x0, int y0, int w, int h) {
  int y = y0 + scaled(first_row_y, h);
  // On a board 612 wide starting at x 13, the home numbers are centred at 74 and the away numbers
  // at 367.
  const int number_at = x0 + trunc_int((double(number_x) + double(side_shift) * side) * w);
  const int name_at = x0 + trunc_int((double(player_name_x) + double(side_shift) * side) * w);
  for (int r = 1; r <= line_up_rows; ++r) {
    // Row 0 of the tactic is not read. The entries count squad places from 1, hence the minus 1
    // for the list index.
    const int position = tactics_list[std::size_t(t.tactics)][std::size_t(r)];
    const auto p = t.players ? t.players->value_at(position - 1) : nullptr;
    if (p) {
      text10u(Str(p->number), number_at, y, img_ucode10g, align_centre);
      text10u(p->surname.empty() ? p->name : p->surname, name_at, y, img_ucode10g, align_left);
    }
    // The step is taken for an empty row too, so the rows below keep their places. On a board 366
    // high with its top at 20, the rows run from 159 to 319, above the coach label at 340.
    y += scaled(row_step, h);
  }
}

}  // namespace

int draw_rosters(int brightness) {
  const int b = brightness;
  const int W = screen_w;
  const int H = screen_h;
  // X0 and Y0 are the corner of the dark frame, already moved by the shadow shift. At 640 x 400
  // they are 15 and 22, with w 612 and h 366; at 1280 x 800 X0 is 143.
  const int X0 = trunc_int(base_inset_x + double(inset_growth) * (W - base_width) + shadow_shift);
  const int Y0 = trunc_int(base_inset_y + double(inset_growth) * (H - base_height) + shadow_shift);
  const int w = W - 2 * X0 + shadow_shift;
  const int h = H - 2 * Y0 + extra_height;
  // The panel is given by two corners, unlike the frames, which take a width and a height. It is
  // pulled in 2 px on each side of the dark frame.
  fade_rect(X0 + shadow_shift, Y0 + shadow_shift, X0 + w - shadow_shift, Y0 + h - shadow_shift, shadow_alpha,
            shadow_colour);
  // The dark green follows the brightness, so it fades along with the board: 25 at full level, 0
  // at black.
  SetColor(0, scaled(shadow_green, b), 0);
  draw_frame(X0, Y0, w, h);

  // Steps back to the corner of the light frame, 13 and 20 at 640 x 400. The texts and badges are
  // placed from here, the rules' heights from Y0, 2 px lower.
  const int x0 = X0 - shadow_shift;
  const int y0 = Y0 - shadow_shift;
  const int x1 = x0 + w;
  const int cx = scaled(screen_middle, W);
  SetColor(b, b, b);
  draw_frame(x0, y0, w, h);

  const double title_half = double(title_rule_half) * w;
  const double inset = double(names_rule_inset) * w;
  // Each rule is two lines of one pixel, one below the other.
  for (int row = 0; row < rule_rows; ++row) {
    line(cx - title_half, Y0 + scaled(title_rule_y, h) + row, cx + title_half);
    const int names_rule = Y0 + scaled(names_rule_y, h) + row;
    // The names rule is split around the middle of the screen. At 640 wide the inset is 30.6, so
    // the halves run from 43.6 to 289.4 and from 350.6 to 594.4.
    line(x0 + inset, names_rule, cx - inset);
    line(cx + inset, names_rule, x1 - inset);
  }

  // Both teams must be set before the board is drawn, since they are used without a test.
  const t_team& home = *team[0];
  const t_team& away = *team[1];
  // Every mode other than a friendly gets the league title.
  const std::u16string& title =
      menu->game_mode == game_mode_friendly ? dictionary->term_friendly : dictionary->term_league_title;
  text14u(title, cx, y0 + scaled(title_y, h), img_ucode14g, align_centre);
  // The venue line needs both parts; with either one empty it is left out.
  if (!home.stadium.empty() && !home.city.empty()) {
    text10u(home.stadium + u", " + home.city, cx, y0 + scaled(venue_y, h), img_ucode10g, align_centre);
  }

  const int yc = y0 + scaled(badge_centre_y, h);
  const double badge_x = double(badge_inset) * w;
  draw_badge(home, x0 + badge_x - shadow_shift, yc - 0.5 * ImageHeight(home.logo));
  // The away badge's own width is taken off so that its right edge, not its left, sits at the
  // inset. Half the height centres each badge on yc, whatever its size.
  draw_badge(away, x1 - badge_x - ImageWidth(away.logo) - shadow_shift, yc - 0.5 * ImageHeight(away.logo));

  const int left = x0 + scaled(left_column, w);
  const int right = x0 + scaled(right_column, w);
  const int names_at = y0 + scaled(names_y, h);
  text14u(home.name, left, names_at, img_ucode14g, align_centre);
  text14u(away.name, right, names_at, img_ucode14g, align_centre);

  draw_line_up(home, 0, x0, y0, w, h);
  draw_line_up(away, 1, x0, y0, w, h);

  const std::u16string label = dictionary->term_coach + u":";
  const int label_at = y0 + scaled(coach_label_y, h);
  text10u(label, x0 + scaled(coach_label_left, w), label_at, img_ucode10g, align_left);
  text10u(label, x0 + scaled(coach_label_right, w), label_at, img_ucode10g, align_left);
  const int coach_at = y0 + scaled(coach_name_y, h);
  // The coach names reuse the team name columns, so each stands centred under its own team.
  text10u(home.coach_name, left, coach_at, img_ucode10g, align_centre);
  text10u(away.coach_name, right, coach_at, img_ucode10g, align_centre);
  return 0;
}
