/*
 * Draws the match's fixed screen furniture over the pitch from shared match globals. The parts are
 * called separately: draw_indicators picks its icons and captions from the phase, half and replay
 * flag and hands the clock to draw_time, while draw_score_board works its whole layout out afresh
 * from the badge heights and scorer lists. Images and text take the drawing colour set last, so
 * the order of the SetColor calls matters. draw_message and expire_message share message, and only
 * expire_message changes match globals here: it clears message and moves now on.
 */
#include "render/indicators.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"
#include "platform/gfx/draw.h"
#include "render/overlays.h"
#include "render/render_globals.h"

namespace {

// wind.png: 30 x 30 cells, the direction across, the strength down.
constexpr int wind_cell = 30;
constexpr int wind_right_margin = 50;
constexpr int wind_y = 20;
constexpr int first_half = 1;
constexpr int last_half = 4;

// replay.png: 32 frames of 40 x 46 in two rows of 16, one frame per 12 ring
// entries.
constexpr int replay_cell_w = 40;
constexpr int replay_cell_h = 46;
constexpr int replay_frames_per_row = 16;
constexpr int replay_frame_count = 32;
// At frame 250 the cell is 250 / 12 = 20, which is column 4 of row 1, cut from x = 160, y = 46.
constexpr int ring_entries_per_replay_frame = 12;
constexpr int replay_x = 34;
constexpr int replay_y = 28;

// rspeed.png: 29 x 29 cells, the steering side's stick plus 1 on each axis.
constexpr int speed_cell = 29;
constexpr int speed_margin = 50;

constexpr int caption_x = 10;
constexpr int caption_y = 1;
// The scorer's caption blinks: shown while frame mod 160 is 81..159.
constexpr int scorer_blink_period = 160;
constexpr int scorer_blink_dark = 80;

// score.png: digits 0..9 in 24 x 38 cells at x = 24d, the separator at 240.
constexpr int score_cell_w = 24;
constexpr int score_cell_h = 38;
constexpr int score_separator_sx = 240;

// The board hangs from its rule, whose row leaves room below it for the
// taller of the badges and the scorer lines (14 px each).
constexpr int board_bottom_margin = 16;
constexpr int scorer_line_height = 14;
constexpr int board_margin = 10;
constexpr int badge_drop = 8;
constexpr int badge_shadow_shift = 2;
constexpr int right_name_margin = 8;
constexpr int name_rise = 22;
constexpr int digits_rise = 40;
constexpr int scorers_drop = 4;
constexpr double rule_gap_left = 13;
constexpr double rule_gap_right = 12;
constexpr int rule_right_margin = 11;
constexpr float rule_shadow_green = 0.1f;
constexpr int rule_shadow_shift = 2;
// Left edges of the 24 px cells, measured from the middle of the screen: the left number's tens
// start at -63 and its units at -39, ending at -15. The right number starts at 17 and grows to the
// right.
constexpr double tens_left_x = -15 - 48;
constexpr double units_left_x = -15 - 24;
constexpr double separator_x = -9;
constexpr double right_digits_x = 17;
constexpr double scorers_left_x = -12;
constexpr double scorers_right_x = 14;

constexpr int message_y = 1;
constexpr int message_life_ms = 1200;

// "7 Kade": the shirt number and the surname, or the name without one.
void draw_caption(int side, int slot) {
  // An index out of range or an empty slot draws nothing, so draw_indicators can pass the ball's
  // last_team and last_player without checking them first.
  if (side < 0 || side >= side_count || slot < 0 || slot >= player_slots) return;
  const auto& p = player[std::size_t(side)][std::size_t(slot)];
  if (!p) return;
  const std::u16string& name = p->surname.empty() ? p->name : p->surname;
  text10u(Str(p->number) + u" " + name, caption_x, caption_y, img_ucode10g, align_left);
}

void draw_score_digit(int digit, double x, int y) {
  draw_image_rect(img_score, trunc_int(x), y, score_cell_w * digit, 0, score_cell_w, score_cell_h, 0);
}

void line(double x1, int y1, double x2, int y2) { DrawLine(float(x1), float(y1), float(x2), float(y2)); }

// The two halves of a rule, 2 px thick, with gaps around the middle.
void draw_rule(int y, double left, double middle_end, double middle_start, double right) {
  // Both rows y and y + 1 are drawn, and the gap between the halves leaves room for the separator
  // and the inner ends of the score.
  for (int row = y; row <= y + 1; ++row) {
    line(left, row, middle_end, row);
    line(middle_start, row, right, row);
  }
}

}  // namespace

void draw_indicators(int replay) {
  const int phase = match_status->phase;
  const int half = match_status->half;
  // Strength 1 uses the top row of the sheet, so strength 0 must be kept out: its row offset would
  // be -30.
  if (wind->strength > 0 && half >= first_half && half <= last_half && phase != phase_walk_on) {
    draw_image_rect(img_wind, screen_w - wind_right_margin, wind_y, wind_cell * wind->direction,
                    wind_cell * (wind->strength - 1), wind_cell, wind_cell, 0);
  }
  if (replay != 0) {
    // The ring's 3072 entries make 256 cells, a whole multiple of 32, so the sign turns on without
    // a jump when frame wraps to 0.
    const int n = F2Int(frame / ring_entries_per_replay_frame) % replay_frame_count;
    draw_image_rect(img_replay, replay_x, replay_y, replay_cell_w * (n % replay_frames_per_row),
                    replay_cell_h * (n / replay_frames_per_row), replay_cell_w, replay_cell_h, 0);
    if (replay_advanced != 0) {
      draw_image_rect(img_speed, screen_w - speed_margin, screen_h - speed_margin, speed_cell * replay_speedx,
                      speed_cell * replay_speedy, speed_cell, speed_cell, 0);
    }
  }
  if (phase == phase_in_play && replay == 0) {
    for (int side = 0; side < side_count; ++side) {
      const int slot = contr[std::size_t(side)];
      // Possession is 1 for side 0 and -1 for side 1, so at most one side gets a caption; slot 0
      // gets none.
      if (ball->possession == 1 - 2 * side && slot > 0) draw_caption(side, slot);
    }
  }
  // Until the ball is back on the centre spot, the scorer's caption blinks.
  if (phase == phase_goal && replay == 0 && ball->y != 0.0f && frame % scorer_blink_period > scorer_blink_dark) {
    draw_caption(ball->last_team, ball->last_player);
  }
  if (replay == 0 && phase != phase_walk_on) draw_time();
}

void draw_score_board(int brightness) {
  const int b = brightness;
  const double w = screen_w;
  const double middle = 0.5 * w;
  const t_team& home = *team[0];
  const t_team& away = *team[1];
  const int rows = std::max(rows_counter(score[0]), rows_counter(score[1]));
  // A team without a logo counts as size 0, and the board's height then comes from the other badge
  // or the scorer lines.
  const int h0 = home.logo ? ImageHeight(home.logo) : 0;
  const int w1 = away.logo ? ImageWidth(away.logo) : 0;
  const int h1 = away.logo ? ImageHeight(away.logo) : 0;
  // With badges 60 px tall and three scorer lines (42 px) the rule lies at screen_h - 76. The
  // badges start 8 px below it and so end 8 px above the bottom of the screen.
  const int y = screen_h - board_bottom_margin - std::max(std::max(h0, h1), scorer_line_height * rows);

  // National flags have no shadow.
  if (home.logo) {
    if (home.national != 1)
      DrawImage(home.logo_shadow, float(board_margin + badge_shadow_shift), float(y + badge_drop + badge_shadow_shift));
    SetColor(b, b, b);
    DrawImage(home.logo, float(board_margin), float(y + badge_drop));
  }
  if (away.logo) {
    // The right badge is placed by its own width, so that it ends 10 px from the edge whatever its
    // size.
    const int x = screen_w - w1 - board_margin;
    if (away.national != 1)
      DrawImage(away.logo_shadow, float(x + badge_shadow_shift), float(y + badge_drop + badge_shadow_shift));
    SetColor(b, b, b);
    DrawImage(away.logo, float(x), float(y + badge_drop));
  }

  // The names take the colour in force, the frame's own grey.
  text14u(home.name, board_margin, y - name_rise, img_ucode14g, align_left);
  text14u(away.name, screen_w - right_name_margin, y - name_rise, img_ucode14g, align_right);

  SetColor(b, b, b);
  draw_rule(y, board_margin, middle - rule_gap_left, middle + rule_gap_right, w - rule_right_margin);
  // The shadow is a dark green, 25 at brightness 255. Its shift equals the rule's thickness, so it
  // fills rows y + 2 and y + 3 and leaves the grey rows above untouched.
  SetColor(0, trunc_int(double(rule_shadow_green) * b), 0);
  const int d = rule_shadow_shift;
  draw_rule(y + d, board_margin + d, middle - rule_gap_left + d, middle + rule_gap_right + d,
            w - rule_right_margin + d);

  // Back to grey, or the digits and scorer lists would come out in the shadow's green.
  SetColor(b, b, b);
  const int digits_y = y - digits_rise;
  const int u0 = stats[0]->goals % 10;
  // 12 goals give units 2 and tens 1; 7 goals give tens 0, which is not drawn. Hundreds are
  // dropped.
  const int t0 = ((stats[0]->goals - u0) / 10) % 10;
  if (t0 > 0) draw_score_digit(t0, middle + tens_left_x, digits_y);
  draw_score_digit(u0, middle + units_left_x, digits_y);
  draw_image_rect(img_score, trunc_int(middle + separator_x), digits_y, score_separator_sx, 0, score_cell_w,
                  score_cell_h, 0);
  const int u1 = stats[1]->goals % 10;
  const int t1 = ((stats[1]->goals - u1) / 10) % 10;
  // A single digit takes the place next to the separator. With two, the tens stand there and the
  // units move one cell right, to 41 px from the middle.
  if (t1 < 1) {
    draw_score_digit(u1, middle + right_digits_x, digits_y);
  } else {
    draw_score_digit(t1, middle + right_digits_x, digits_y);
    draw_score_digit(u1, middle + right_digits_x + score_cell_w, digits_y);
  }

  // The left list is aligned to its right edge and the right list to its left edge, so both grow
  // away from the middle.
  text10u(score[0], trunc_int(middle + scorers_left_x), y + scorers_drop, img_ucode10g, align_right);
  text10u(score[1], trunc_int(middle + scorers_right_x), y + scorers_drop, img_ucode10g, align_left);
}

void draw_message() {
  if (!message.empty()) text10u(message, trunc_int(0.5 * screen_w), message_y, img_ucode10g, align_centre);
}

void expire_message() {
  // The age must exceed 1200 ms: with now at 5000 a message from 3800 stays and one from 3799
  // goes. A message stamped since the last call carries this same now, so its age is 0 and it
  // survives this check.
  if (std::int64_t(now) - message_timer > message_life_ms) message.clear();
  now = MilliSecs();
}
