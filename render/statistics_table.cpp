/*
 * Draws the match statistics as translucent bands with texts laid over them: a title, the two team
 * names and one row per figure. The bands are drawn first and the texts second, both stepping down
 * from the same start by the same band step, which keeps them aligned at any screen height. A
 * table of member pointers pairs each label with its count, so one loop serves all the rows.
 */
#include "render/statistics_table.h"

#include <array>
#include <cstdint>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/main_loop.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"
#include "platform/gfx/draw.h"
#include "render/render_globals.h"

namespace {

constexpr float band_alpha = 0.25f;
constexpr int band_colour = 0;  // black
// At a height of 400 a row band is 18 px plus both margins, 32 in all, against a step of 36, which
// leaves a gap of 4.
constexpr int band_margin = 7;  // above and below the text's band
constexpr float title_band_left = 0.25f;
constexpr float title_band_right = 0.75f;
constexpr float row_band_left = 0.02f;
constexpr float row_band_right = 0.98f;
constexpr float left_column = 0.2f;
constexpr float middle_column = 0.5f;
constexpr float right_column = 0.8f;
// Band 0 carries the team names, bands 1..8 the rows.
constexpr int band_count = 9;
constexpr int title_text_rise = 9;
constexpr int row_text_rise = 10;
constexpr int whole_share = 100;

int scaled(float factor, int size) { return trunc_int(double(factor) * size); }

// The first side's share truncates and the second takes the rest, so the two
// always make 100. Counts start at 1; without any, the ball was nobody's.
int first_share(int first, int second) {
  // Summed and multiplied in 64 bits, so large counts cannot overflow. Counts of 2 and 1 give 66,
  // and the caller makes the other side 34.
  const std::int64_t all = std::int64_t(first) + second;
  if (all <= 0) return whole_share / 2;
  return int(whole_share * std::int64_t(first) / all);
}

// The members to read for a row: the label from the dictionary, the value from each side's
// statistics.
struct stat_row {
  std::u16string t_dictionary::*label;
  int t_stats::*value;
};

// Possession (row 2) shows the shares, not the counts.
constexpr std::array<stat_row, band_count - 1> rows{{
    {&t_dictionary::term_goals, &t_stats::goals},
    {&t_dictionary::term_possession, &t_stats::possession},
    {&t_dictionary::term_shots, &t_stats::shots},
    {&t_dictionary::term_stat_extra1, &t_stats::extra1},
    {&t_dictionary::term_corners, &t_stats::corners},
    {&t_dictionary::term_stat_extra2, &t_stats::extra2},
    {&t_dictionary::term_stat_extra3, &t_stats::extra3},
    {&t_dictionary::term_stat_extra4, &t_stats::extra4},
}};

}  // namespace

int draw_statistics(int brightness) {
  const int W = screen_w;
  const int H = screen_h;
  const int title_y = H / 15;
  fade_rect(scaled(title_band_left, W), title_y - band_margin, scaled(title_band_right, W),
            title_y + H / 20 + band_margin, band_alpha, band_colour);
  // Whole-number divisions of the height: at 400 the first band starts from 80 and the step is 36,
  // so the last band ends at 393, just inside the screen.
  const int first_band_y = H / 5;
  const int band_step = H / 11;
  for (int k = 0; k < band_count; ++k) {
    const int y = first_band_y + k * band_step;
    fade_rect(scaled(row_band_left, W), y - band_margin, scaled(row_band_right, W), y + H / 22 + band_margin,
              band_alpha, band_colour);
  }

  SetColor(brightness, brightness, brightness);
  const int p0 = first_share(stats[0]->possession, stats[1]->possession);
  const int p1 = whole_share - p0;
  const int left = scaled(left_column, W);
  const int middle = scaled(middle_column, W);
  const int right = scaled(right_column, W);
  text14u(dictionary->term_match_statistics, middle, title_y + H / 44 - title_text_rise, img_ucode14g, align_centre);
  // H / 44 is about half a band, and the fixed rise lifts the text from there so that it sits
  // around the band's middle. At 400 this gives 79 for the names and 115 for the first row.
  const int t = first_band_y + H / 44 - row_text_rise;
  text14u(team[0]->name, left, t, img_ucode14g, align_centre);
  text14u(team[1]->name, right, t, img_ucode14g, align_centre);
  // Counts from 1 because band 0 holds the team names; the table itself starts at 0.
  for (int r = 1; r <= int(rows.size()); ++r) {
    const stat_row& row = rows[std::size_t(r - 1)];
    // Recognised by its member and not by its row number, so the rows can be reordered without
    // touching this.
    const bool possession = row.value == &t_stats::possession;
    const int y = t + r * band_step;
    text14u(Str(possession ? p0 : (*stats[0]).*row.value), left, y, img_ucode14g, align_centre);
    text14u((*dictionary).*row.label, middle, y, img_ucode14g, align_centre);
    text14u(Str(possession ? p1 : (*stats[1]).*row.value), right, y, img_ucode14g, align_centre);
  }
  return 0;
}
