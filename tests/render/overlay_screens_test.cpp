// The overlays as a player sees them, at 1024 x 768 and 1680 x 1050, with the
// generated images, fonts, language and teams: the line-up board of the
// walk-on, the score board with scorers after a goal and the statistics at
// half time, drawn over the grass and left as screenshots. The texts of the
// teams with the longest names fit the places the boards give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/team_file.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "core/toolkit/utility_module.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "platform/core/text.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"
#include "render/indicators.h"
#include "render/render_globals.h"
#include "render/rosters.h"
#include "render/statistics_table.h"
#include "support/match_runner.h"

namespace {

namespace fs = std::filesystem;

fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "test_output" / "render"; }

// Measures the widest line in pixels, so a text of several lines is judged by its longest one.
// Only the pair CR LF ends a line; a CR or LF on its own is looked up in the table like any
// character. With every width 10, "ABC" CR LF "D" gives max(30, 10) = 30, and an empty text gives
// 0.
int width_in(const std::array<int, glyph_count>& widths, const std::u16string& text) {
  int line = 0;
  int widest = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      widest = std::max(widest, line);
      line = 0;
      ++i;
      continue;
    }
    // The table has glyph_count entries, so a character beyond them adds nothing instead of
    // reading past the end.
    if (text[i] < glyph_count) line += widths[text[i]];
  }
  // The last line has no CR LF after it and has not been compared yet.
  return std::max(widest, line);
}
// Both helpers read the global width tables, so load_ucode_table must have run for the font before
// a width means anything.
int small_width(const std::u16string& text) { return width_in(ucode_10, text); }
int large_width(const std::u16string& text) { return width_in(ucode_14, text); }

// The number of the team of the file whose name is the widest in the large
// font; searched once per file.
int widest_team(const std::u16string& file) {
  // The map lives as long as the process, so the sixty team loads happen once per file although
  // SetUp asks again for each test. The result rests on the font widths in force at the first
  // call.
  static std::map<std::u16string, int> found;
  if (const auto at = found.find(file); at != found.end()) return at->second;
  int widest = 0;
  // Starting below zero lets even a name of width 0 win over no team. The result 0 therefore means
  // that no number gave a name, and of two equally wide names the lower number stays.
  int widest_width = -1;
  for (int number = 1; number <= 60; ++number) {
    const auto t = std::make_shared<t_team>();
    t->file = file;
    t->number = number;
    load_team(*t);
    if (t->name.empty() || large_width(t->name) <= widest_width) continue;
    widest = number;
    widest_width = large_width(t->name);
  }
  return found[file] = widest;
}

// The fallback keeps a player without a surname from being measured as an empty text, which would
// fit anywhere.
std::u16string shown_name(const t_player& p) { return p.surname.empty() ? p.name : p.surname; }

// The mode is what the match is set up with; width and height are what the screen must then
// measure.
struct display_case {
  int mode, width, height;
};

class OverlayScreens : public ::testing::TestWithParam<display_case> {
 protected:
  void SetUp() override {
    const display_case d = GetParam();
    match_runner::options o;
    o.display_mode = d.mode;
    o.draw = true;
    headless::init();
    // The font tables come before the team search, because widest_team compares widths, and the
    // search before match_runner::set_up, which takes the team numbers in its options.
    load_ucode_table(10);
    load_ucode_table(14);
    o.sides[0].team_file = u"ita";
    o.sides[0].team_number = widest_team(u"ita");
    o.sides[1].team_file = u"uef";
    o.sides[1].team_number = widest_team(u"uef");
    match_runner::set_up(o);
    // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no layout is
    // judged at the wrong screen size. TearDown still runs.
    ASSERT_EQ(screen_w, d.width);
    ASSERT_EQ(screen_h, d.height);
    match_setup();
    for (int side = 0; side < side_count; ++side) load_clnf(*team[std::size_t(side)], 1);
    img_time = load_image(u"images", u"time.png", MASKEDIMAGE, 0);
    img_score = load_image(u"images", u"score.png", MASKEDIMAGE, 0);
    img_number = load_image(u"images", u"number.png", MASKEDIMAGE, 0);
    img_wind = load_image(u"images", u"wind.png", MASKEDIMAGE, 0);
    img_ucode10g = load_image(u"images", u"ucode_10.png", MASKEDIMAGE, 0x0000FF);
    img_ucode14g = load_image(u"images", u"ucode_14.png", MASKEDIMAGE, 0x0000FF);
  }
  void TearDown() override { reset_match_presentation(); }

  // Mown stripes in the grass colours of the match's pitch.
  static void mown_grass() {
    // Row y / 64 picks the colour by its parity. A height of 768 takes exactly 12 stripes; 1050
    // takes 17, the last starting at 1024 and running off the bottom.
    constexpr int stripe = 64;
    for (int y = 0; y < screen_h; y += stripe) {
      set_color((y / stripe) % 2 == 0 ? ::grass->pitch_colour_1 : ::grass->pitch_colour_2);
      DrawRect(0, float(y), float(screen_w), float(stripe));
    }
    // The halfway line covers rows 383 and 384 on a 768-row screen. White stays the drawing colour
    // for whatever the test draws next.
    SetColor(255, 255, 255);
    DrawRect(0, float(screen_h / 2 - 1), float(screen_w), 2);
  }
  static void screenshot(const std::string& name) {
    fs::create_directories(screenshot_folder());
    // The size in the name keeps the displays apart, as in walk_on_1024x768.png; otherwise the
    // second display would overwrite the first one's picture.
    const std::string size = std::to_string(screen_w) + "x" + std::to_string(screen_h);
    // A failed save is reported and leaves this helper only; the calling test goes on to its width
    // checks.
    ASSERT_TRUE(headless::save_framebuffer((screenshot_folder() / (name + "_" + size + ".png")).string()));
  }
};

TEST_P(OverlayScreens, WalkOnLineUpBoard) {
  match_status->phase = phase_walk_on;
  mown_grass();
  draw_rosters(255);
  screenshot("walk_on");

  // The board's columns: each half between its rules' ends.
  const int X0 = int(13 + double(0.2f) * (screen_w - 640) + 2);
  // At 1024 wide, X0 is int(13 + 76.8 + 2) = 91, so w = 1024 - 182 + 2 = 844 and x0 = 89. The
  // factors are floats widened to double, which keeps their single-precision value through the
  // truncation to int.
  const int w = screen_w - 2 * X0 + 2;
  const int x0 = X0 - 2;
  const int cx = screen_w / 2;
  const double inset = double(0.05f) * w;
  for (int side = 0; side < side_count; ++side) {
    const t_team& t = *team[std::size_t(side)];
    SCOPED_TRACE(std::string(t.name.begin(), t.name.end()));
    const double left = side == 0 ? x0 + inset : cx + inset;
    const double right = side == 0 ? cx - inset : x0 + w - inset;
    // Team and coach are centred on this column, so the nearer edge decides how wide they may be.
    // For side 0 at 1024 the centre is 89 + 202 = 291 and the half runs from 131.2 to 469.8; the
    // left gap of 159.8 is the smaller, which allows 319.6 px.
    const double centre = x0 + int(double(side == 0 ? 0.24f : 0.72f) * w);
    EXPECT_LE(large_width(t.name), 2 * std::min(centre - left, right - centre)) << "the team's name";
    EXPECT_LE(small_width(t.coach_name), 2 * std::min(centre - left, right - centre)) << "the coach";
    // Player names are set from the left, so only their right end needs checking. The start is
    // 0.14 of the width for side 0 and 0.62 for side 1, at 1024 wide x = 207 and x = 612.
    const int names_from = x0 + int((double(0.14f) + double(0.48f) * side) * w);
    for (const auto& p : *t.players) EXPECT_LE(names_from + small_width(shown_name(*p)), right) << "a player";
  }
  // The venue is the home side's and has the whole board, less one inset at each end: 844 - 84.4 =
  // 759.6 px at 1024.
  EXPECT_LE(small_width(team[0]->stadium + u", " + team[0]->city), w - 2 * inset) << "the venue";
}

TEST_P(OverlayScreens, ScoreBoardAfterAGoal) {
  match_status->half = 1;
  match_status->phase = phase_kick_off;
  match_status->clock = match_status->length / 3;
  wind->strength = 1;
  wind->direction = 2;
  stats[0]->goals = 2;
  stats[1]->goals = 1;
  const auto name = [](int side, int slot) { return shown_name(*player[side][std::size_t(slot)]); };
  // Two scorers on two lines, parted by CRLF, so that the width check below takes the longer line.
  score[0] = limit_string(name(0, 9) + u" 12,27" + CRLF + name(0, 11) + u" 24", 20);
  // An own goal stands in the list of the side it counts for, which is why side 1's text names a
  // player of side 0.
  score[1] = limit_string(name(0, 4) + u" 19(OG)", 17);
  message = dictionary->term_chants + u": " + dictionary->term_on;
  mown_grass();
  SetColor(255, 255, 255);
  draw_indicators(0);
  draw_score_board(255);
  draw_message();
  screenshot("goal");

  // While the goal is celebrated the scorer's caption blinks at the top.
  match_status->phase = phase_goal;
  ball->y = 700.0f;
  // Side 0, slot 9 is the player who also heads the scorer list above.
  ball->last_team = 0;
  ball->last_player = 9;
  frame = 100;
  // The grass covers the whole screen and so wipes the score board and message of the first
  // picture.
  mown_grass();
  SetColor(255, 255, 255);
  draw_indicators(0);
  screenshot("goal_caption");

  // The names keep clear of the score, the scorers of the badges.
  const double middle = 0.5 * screen_w;
  // The home name starts at x = 10 and the away name ends 8 px from the right edge. At 1024 wide
  // the middle is 512, so the limits are 449 and 577, and either name must be narrower than 439
  // px.
  EXPECT_LT(10 + large_width(team[0]->name), middle - 63) << "home name against the tens digit";
  EXPECT_GT(screen_w - 8 - large_width(team[1]->name), middle + 17 + 48) << "away name after two digits";
  // The home scorers end 12 px left of the middle and grow towards the left badge; the away
  // scorers start 14 px right of it and grow towards the right one. The home check leaves 2 px
  // more beside its badge.
  EXPECT_GT(middle - 12 - small_width(score[0]), 10 + ImageWidth(team[0]->logo) + 2);
  EXPECT_LT(middle + 14 + small_width(score[1]), screen_w - 10 - ImageWidth(team[1]->logo));
}

TEST_P(OverlayScreens, StatisticsAtHalfTime) {
  match_status->half = 0;
  match_status->phase = phase_half_time;
  const int values[2][8] = {{2, 812, 7, 0, 4, 0, 0, 0}, {1, 655, 3, 0, 2, 0, 0, 0}};
  // Pointers to members let one loop fill the records. Their order must match the columns of
  // values, or a number lands in the wrong row of the table.
  int t_stats::*fields[8] = {&t_stats::goals,   &t_stats::possession, &t_stats::shots,  &t_stats::extra1,
                             &t_stats::corners, &t_stats::extra2,     &t_stats::extra3, &t_stats::extra4};
  for (int side = 0; side < side_count; ++side)
    for (int r = 0; r < 8; ++r) (*stats[std::size_t(side)]).*fields[r] = values[side][r];
  mown_grass();
  set_color(0xFFFFFF);
  draw_statistics(255);
  screenshot("half_time");

  // Names and values stay on their band, clear of the widest label.
  const t_dictionary& d = *dictionary;
  // Labels are centred on the screen, so the widest one sets the edge that both columns must
  // respect.
  int widest_label = 0;
  for (const std::u16string* label : {&d.term_goals, &d.term_possession, &d.term_shots, &d.term_stat_extra1,
                                      &d.term_corners, &d.term_stat_extra2, &d.term_stat_extra3, &d.term_stat_extra4})
    widest_label = std::max(widest_label, large_width(*label));
  const double middle = 0.5 * screen_w;
  // Names are centred on this column. At 1024 it is 204 and the band starts at 20, so a name may
  // be at most 368 px wide before it leaves the band, or less if the labels reach further out.
  // Side 1 is held to the same limits on side 0's column.
  const double left_column = int(double(0.2f) * screen_w);
  const double label_edge = middle - widest_label / 2.0;
  for (int side = 0; side < side_count; ++side) {
    const int name = large_width(team[std::size_t(side)]->name);
    EXPECT_LE(left_column + name / 2.0, label_edge) << "team " << side << " against the labels";
    EXPECT_GE(left_column - name / 2.0, int(double(0.02f) * screen_w)) << "team " << side << " on its band";
  }
  EXPECT_LE(large_width(d.term_match_statistics), screen_w / 2) << "the title on its band";
}

// Each mode must bring up exactly the size beside it, since SetUp asserts both numbers.
INSTANTIATE_TEST_SUITE_P(Displays, OverlayScreens,
                         ::testing::Values(display_case{3, 1024, 768}, display_case{7, 1680, 1050}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, hence the plain "x" between the numbers.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
