// The two boards over the pitch: the statistics table at half and full time
// and the line-up board of the walk-on, both laid out from the screen size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay_fixture.h"
#include "platform/core/text.h"
#include "render/rosters.h"
#include "render/statistics_table.h"

namespace {

using namespace overlay_test;

constexpr int grey = 200;
// 200 is 0xC8 in each of the three channels.
constexpr std::uint32_t grey_rgb = 0xC8C8C8;

// Common ground for both boards: a 1024 x 768 screen and two-letter team names. tactics_list is a
// global that the line-up tests overwrite, so it is saved here and put back in TearDown.
class Boards : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    open(1024, 768);
    saved_tactics_ = tactics_list;
    team[0]->name = u"AB";
    team[1]->name = u"CD";
  }
  void TearDown() override {
    tactics_list = saved_tactics_;
    OverlayTest::TearDown();
  }
  static void grey_background() {
    SetClsColor(grey, grey, grey);
    Cls();
  }
  // Left edge of a text centred on x in the fixed advances.
  static int centred(int x, const std::u16string& text, int advance) { return x - advance * int(text.size()) / 2; }

 private:
  array2<int, tactic_count, player_slots> saved_tactics_{};
};

class Statistics : public Boards {
 protected:
  // Every row label is a single distinct letter, so the tests can tell the rows apart and compute
  // where each text starts.
  void SetUp() override {
    Boards::SetUp();
    dictionary->term_match_statistics = u"ST";
    dictionary->term_goals = u"G";
    dictionary->term_possession = u"P";
    dictionary->term_shots = u"S";
    dictionary->term_stat_extra1 = u"W";
    dictionary->term_corners = u"C";
    dictionary->term_stat_extra2 = u"X";
    dictionary->term_stat_extra3 = u"Y";
    dictionary->term_stat_extra4 = u"Z";
  }
  static void expect_text(const std::u16string& text, int centre, int y) {
    expect_line(text, centred(centre, text, large_advance), y, large_advance, large_glyph);
  }
};

TEST_F(Statistics, BandsAtTenTwentyFourBySevenSixtyEight) {
  grey_background();
  draw_statistics(255);
  const std::uint32_t shaded = 0x969696;  // 200 under black at alpha 0.25
  // The title band covers x 256 to 767, the middle half of the width, and y 44 to 95. Two opposite
  // corners are checked inside it, then the pixels just beyond each side.
  EXPECT_EQ(pixel(256, 44), shaded) << "title band";
  EXPECT_EQ(pixel(767, 95), shaded);
  EXPECT_EQ(pixel(255, 44), grey_rgb);
  EXPECT_EQ(pixel(256, 43), grey_rgb);
  EXPECT_EQ(pixel(768, 60), grey_rgb);
  EXPECT_EQ(pixel(300, 96), grey_rgb);
  // One band for the team names and eight for the values. Each is 48 px high and they start 69 px
  // apart: the first spans y 146 to 193 and the last y 698 to 745.
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const int top = 146 + 69 * k;
    EXPECT_EQ(pixel(20, top), shaded);
    EXPECT_EQ(pixel(1002, top + 47), shaded);
    EXPECT_EQ(pixel(19, top), grey_rgb);
    EXPECT_EQ(pixel(1003, top), grey_rgb);
    EXPECT_EQ(pixel(30, top - 1), grey_rgb);
    EXPECT_EQ(pixel(30, top + 48), grey_rgb);
  }
}

TEST_F(Statistics, TitleNamesAndEightRowsInThreeColumns) {
  const int values[2][8] = {{3, 2, 5, 0, 4, 8, 6, 1}, {12, 1, 7, 1, 2, 9, 5, 0}};
  // The order of the fields must match the columns of values above and the letters in labels
  // below, since all three are indexed by the same row.
  int t_stats::*fields[8] = {&t_stats::goals,   &t_stats::possession, &t_stats::shots,  &t_stats::extra1,
                             &t_stats::corners, &t_stats::extra2,     &t_stats::extra3, &t_stats::extra4};
  for (int side = 0; side < 2; ++side)
    for (int r = 0; r < 8; ++r) (*stats[side]).*fields[r] = values[side][r];
  draw_statistics(255);
  expect_text(u"ST", 512, 59);
  expect_text(u"AB", 204, 160);
  expect_text(u"CD", 819, 160);
  const std::u16string labels = u"GPSWCXYZ";
  // Row 0 holds the team names, so the values start at row 1 and use index r - 1.
  for (int r = 1; r <= 8; ++r) {
    SCOPED_TRACE(r);
    // The text starts 14 px below the top of its band, 160 against 146.
    const int y = 160 + 69 * r;
    // Possession is shown as a share, not as the stored number: 2 against 1 gives 200 / 3 = 66,
    // and the other side gets 100 - 66 = 34.
    const bool possession = r == 2;
    expect_text(possession ? u"66" : Str(values[0][r - 1]), 204, y);
    expect_text(labels.substr(std::size_t(r - 1), 1), 512, y);
    expect_text(possession ? u"34" : Str(values[1][r - 1]), 819, y);
  }
}

TEST_F(Statistics, PossessionSharesTruncateTheFirstAndMakeAHundred) {
  struct share_case {
    int first, second;
    const char16_t* shown_first;
    const char16_t* shown_second;
  };
  // The second share is what the first leaves of 100, so 1:2 shows 33 and 67 rather than 33 and
  // 66. With no possession counted at all, both sides show 50.
  const share_case cases[] = {
      {2, 1, u"66", u"34"}, {1, 1, u"50", u"50"}, {1, 2, u"33", u"67"}, {1, 0, u"100", u"0"}, {0, 0, u"50", u"50"},
  };
  for (const share_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ":" << c.second);
    // Wipes the digits of the previous case, which would otherwise show through where the new
    // number is shorter.
    Cls();
    stats[0]->possession = c.first;
    stats[1]->possession = c.second;
    draw_statistics(255);
    expect_text(c.shown_first, 204, 160 + 2 * 69);
    expect_text(c.shown_second, 819, 160 + 2 * 69);
  }
}

TEST_F(Statistics, TextsInTheGreyOfTheBrightness) {
  // On a black screen, black text could not be told from no text. Over the grey bands a zero pixel
  // proves that the text was drawn.
  grey_background();
  draw_statistics(0);
  EXPECT_EQ(pixel(498, 59), 0u) << "the title black over its band";
  EXPECT_EQ(pixel(197, 160 + 69), 0u) << "a value";
}

TEST_F(Statistics, PositionsFollowTheScreenSize) {
  open(640, 480);
  draw_statistics(255);
  // Title at 480/15 + 480/44 - 9 = 33, names at 96 + 10 - 10 = 96, rows 43 apart.
  expect_text(u"ST", 320, 33);
  // The names are centred at one fifth and four fifths of the width: 128 and 512 here, and 204 and
  // 819 once truncated at 1024.
  expect_text(u"AB", 128, 96);
  expect_text(u"CD", 512, 96);
  expect_text(u"G", 320, 96 + 43);
}

// Sets up two line-ups that differ on purpose: a full home team listed in reverse, and a short
// away team in list order with one surname missing.
class Rosters : public Boards {
 protected:
  void SetUp() override {
    Boards::SetUp();
    dictionary->term_friendly = u"F";
    dictionary->term_league_title = u"L";
    dictionary->term_coach = u"Co";
    team[0]->coach_name = u"M";
    team[1]->coach_name = u"N";
    // Home: eleven players numbered 1..11 in list order, surnames a..k,
    // under a tactic that lists them in reverse.
    team[0]->players = CreateList<t_player>();
    for (int i = 0; i < 11; ++i) {
      auto p = team[0]->new_player();
      p->number = i + 1;
      p->surname = std::u16string(1, char16_t(u'a' + i));
    }
    team[0]->tactics = 2;
    // Row 1 shows player 11 and row 11 shows player 1, so a board that ignored the tactic would
    // fail in every row but the sixth.
    for (int r = 1; r <= 11; ++r) tactics_list[2][std::size_t(r)] = 12 - r;
    // Away: nine players numbered 21..29 (the last without a surname) under
    // a tactic in list order, so rows 10 and 11 have nobody.
    team[1]->players = CreateList<t_player>();
    for (int i = 0; i < 9; ++i) {
      auto p = team[1]->new_player();
      p->number = 21 + i;
      // The ninth player has no surname, so the board has to fall back on the name "z".
      p->surname = i == 8 ? u"" : std::u16string(1, char16_t(u'l' + i));
      p->name = u"z";
    }
    team[1]->tactics = 0;
    for (int r = 1; r <= 11; ++r) tactics_list[0][std::size_t(r)] = r;
  }
  static void expect_small(const std::u16string& text, int left, int y) {
    expect_line(text, left, y, small_advance, small_glyph);
  }
};

TEST_F(Rosters, BoardFrameShadowAndRulesAtTenTwentyFour) {
  grey_background();
  draw_rosters(255);
  const std::uint32_t white = 0xFFFFFF;
  const std::uint32_t dark_green = 0x001900;  // (0, int(0.1 x 255), 0)
  // The corners are left out: only the stretch between them is checked along the top and bottom
  // rows.
  EXPECT_TRUE(row_lit(93, 94, 929, white)) << "the board's outer top row: (89, 93) to (933, 681)";
  EXPECT_TRUE(row_lit(682, 94, 929, white)) << "its outer bottom row";
  EXPECT_EQ(pixel(89, 300), white);
  EXPECT_EQ(pixel(934, 300), white);
  EXPECT_EQ(pixel(936, 300), dark_green) << "the shadow frame 2 px right and down";
  EXPECT_TRUE(row_lit(684, 96, 931, dark_green));
  // 200 x (1 - 0.35) = 130, which is 0x82.
  EXPECT_EQ(pixel(500, 400), 0x828282u) << "the board darkens the pitch (alpha 0.35)";
  EXPECT_EQ(pixel(50, 400), grey_rgb);
  for (int y : {165, 166}) EXPECT_TRUE(row_lit(y, 343, 680, white)) << "rule under the title at " << y;
  for (int y : {286, 287}) {
    EXPECT_TRUE(row_lit(y, 131, 469, white)) << "left rule under the names at " << y;
    EXPECT_TRUE(row_lit(y, 554, 890, white)) << "right rule at " << y;
  }
}

TEST_F(Rosters, BoardFadesWithTheBrightness) {
  draw_rosters(128);
  EXPECT_EQ(pixel(500, 93), 0x808080u);
  // The green of the shadow scales with the brightness: int(0.1 x 128) = 12, or 0x0C.
  EXPECT_EQ(pixel(936, 300), 0x000C00u);
  EXPECT_EQ(pixel(500, 165), 0x808080u) << "the rules too";
}

TEST_F(Rosters, TitleNamesCoachesAndVenueAtTenTwentyFour) {
  team[0]->stadium = u"S";
  team[0]->city = u"C";
  draw_rosters(255);
  EXPECT_EQ(pixel(505, 118), large_glyph(u'F')) << "a friendly's title";
  // The venue is the home team's stadium and city joined by a comma, on one line in the small
  // font.
  expect_small(u"S, C", 492, 188);
  EXPECT_EQ(pixel(277, 240), large_glyph(u'A'));
  // The right half repeats the left one 405 px further on: 277 and 682 here, 156 and 561 for the
  // coach labels, 286 and 691 for the coach names.
  EXPECT_EQ(pixel(682, 240), large_glyph(u'C'));
  expect_small(u"Co:", 156, 607);
  expect_small(u"Co:", 561, 607);
  expect_small(u"M", 286, 636);
  expect_small(u"N", 691, 636);
}

TEST_F(Rosters, CompetitionTitleAndNoVenueWithoutACity) {
  menu->game_mode = game_mode_competition;
  team[0]->stadium = u"S";
  draw_rosters(255);
  EXPECT_EQ(pixel(505, 118), large_glyph(u'L'));
  // Scans the row where the venue's glyphs start in a friendly (y 188, from x 492) and expects no
  // small-font pixel, since a stadium without a city is not shown.
  for (int x = 400; x < 624; ++x) ASSERT_NE(tag_of(pixel(x, 188)), std::uint32_t(small_tag)) << x;
}

TEST_F(Rosters, LineUpsFollowTheTacticsRowMapAndSkipMissingPlayers) {
  draw_rosters(255);
  for (int r = 1; r <= 11; ++r) {
    SCOPED_TRACE(r);
    // The rows are 25 px apart, from y 316 for the first to y 566 for the eleventh.
    const int y = 316 + 25 * (r - 1);
    // Through the reversed tactic, row r shows the player numbered 12 - r. Row 1 therefore has
    // number 11 and surname "k".
    const std::u16string number = Str(12 - r);
    // Numbers are centred on x 173 because they have one or two digits, while the surnames all
    // start at x 207.
    expect_small(number, centred(173, number, small_advance), y);
    expect_small(std::u16string(1, char16_t(u'a' + 11 - r)), 207, y);
    if (r <= 9) {
      const std::u16string away = Str(20 + r);
      expect_small(away, centred(578, away, small_advance), y);
      expect_small(r == 9 ? u"z" : std::u16string(1, char16_t(u'l' + r - 1)), 612, y);
    } else {
      // The tactic still names players 10 and 11 for these rows, but the away list has only nine.
      // The scan spans both the number and the name column and must find no text.
      for (int x = 540; x < 700; ++x) ASSERT_EQ(tag_of(pixel(x, y)), 0u) << "nobody in row " << r << " at " << x;
    }
  }
}

TEST_F(Rosters, BadgesCentredOnOneLineClubsWithAShadow) {
  team[0]->logo = solid_image(40, 60, 0xFF0000);
  team[0]->logo_shadow = solid_image(40, 60, 0x404040);
  // Marks the second team as a national side. It also has a shadow image, so the missing shadow
  // checked below comes from this flag and not from a missing picture.
  team[1]->national = 1;
  team[1]->logo = solid_image(30, 20, 0x0000FF);
  team[1]->logo_shadow = solid_image(30, 20, 0x404040);
  draw_rosters(255);
  // Left edge 89 + 0.044 x 844 - 2 = 124.1, top 169 - 30.
  EXPECT_EQ(pixel(124, 139), 0xFF0000u);
  EXPECT_EQ(pixel(123, 150), 0u);
  // The last pixel of the 40 x 60 badge: 124 + 39 = 163 and 139 + 59 = 198. The shadow is then
  // probed two pixels beyond this corner.
  EXPECT_EQ(pixel(163, 198), 0xFF0000u);
  EXPECT_EQ(pixel(165, 200), 0x404040u) << "the club's shadow";
  // Right edge 933 - 37.1 - 2: left edge 863.9, top 169 - 10.
  EXPECT_EQ(pixel(863, 159), 0x0000FFu);
  EXPECT_EQ(pixel(892, 178), 0x0000FFu);
  EXPECT_EQ(pixel(893, 170), 0u);
  // Two pixels beyond the flag's last corner (892, 178), the same probe that finds the shadow
  // under the club badge.
  EXPECT_EQ(pixel(894, 180), 0u) << "no shadow under a flag";
}

}  // namespace
