// The roster rows: where each column of a row stands for national teams and
// for clubs with flags or codes, the row map of the tactic, numbers and
// names, the flag cell of a nation, stars or goals, and the face cell.
#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "teams/roster_rows.h"

namespace roster_test {
namespace {

// The colours of this file all differ from one another, from the white and yellow text and from
// black, so one pixel is enough to tell which part was drawn there.
constexpr std::uint32_t main_colour = 0x003FDE;
constexpr std::uint32_t light_colour = 0x255EFF;
constexpr std::uint32_t dark_colour = 0x00247E;
constexpr std::uint32_t face_colour = 0xAA5500;
constexpr std::uint32_t shadow_colour = 0x242424;
constexpr std::uint32_t flag_shadow = 0x303030;

// Flag cell k in 0x400000 + k, star strip L in 0x800000 + 0x100 L.
TImage flag_cells() {
  // Cells are 21 x 11 apart but only 20 x 10 of each is painted. Sixteen stand in a line, so cell
  // 17 starts at (21, 11), and a wrong line or column shows as another colour.
  TImage image = CreateImage(16 * 21, 17 * 11);
  TPixmap pixels = LockImage(image);
  for (int k = 0; k <= unknown_flag; ++k)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) WritePixel(pixels, (k % 16) * 21 + x, (k / 16) * 11 + y, int(0xFF400000u + k));
  UnlockImage(image);
  return image;
}
std::uint32_t flag_colour(int k) { return 0x400000u + std::uint32_t(k); }

TImage star_strips() {
  // Ten strips of 64 x 16 lie one below the other, for levels 0 to 9; y / 16 is the level.
  TImage image = CreateImage(64, 160);
  TPixmap pixels = LockImage(image);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 64; ++x) WritePixel(pixels, x, y, int(0xFF800000u + 0x100u * std::uint32_t(y / 16)));
  UnlockImage(image);
  return image;
}
std::uint32_t star_colour(int level) { return 0x800000u + 0x100u * std::uint32_t(level); }

class RosterRows : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    row_buttons(int(main_colour), int(light_colour), int(dark_colour));
    skills = bar_font(yellow);
    flags = flag_cells();
    stars = star_strips();
  }
  // Row r's line through the middle of its text.
  static std::vector<run> text_line(int r, int x0 = 60, int x1 = 620) { return runs(row_y(r) + 8, x0, x1); }
  TImage skills, flags, stars;
};

struct layout_case {
  const char* kind;
  int national;
  int show_flags;
  std::vector<run> expected;  // number 1, name "X", role "RB", skills P V H, stars
};

TEST_F(RosterRows, ColumnsByKindOfTeam) {
  // Numbers are centred on x 69: one 4 px glyph covers 67..70, and two cover 65..72 as in the test
  // of numbers and names.
  const run number{67, 70, white};
  const run name{94, 97, white};
  // From the role on, the columns keep their spacing and move as a block: a club with flags stands
  // 28 px right of the national team and one with codes 54 px. The code's text covers 380..399,
  // which is five glyphs: the three letters and two more.
  const std::vector<layout_case> cases = {
      {"national team", 1, 1,
       {number, name, {374, 381, white}, {394, 397, yellow}, {406, 409, yellow}, {418, 421, yellow},
        {434, 497, star_colour(0)}}},
      {"club with flags", 0, 1,
       {number, name, {366, 385, flag_colour(1)}, {386, 387, flag_shadow}, {402, 409, white}, {422, 425, yellow},
        {434, 437, yellow}, {446, 449, yellow}, {462, 525, star_colour(0)}}},
      {"club with codes", 0, 0,
       {number, name, {380, 399, white}, {428, 435, white}, {448, 451, yellow}, {460, 463, yellow}, {472, 475, yellow},
        {488, 551, star_colour(0)}}},
  };
  for (const layout_case& c : cases) {
    Cls();
    // The national team is drawn with the flag setting on and still shows neither flag nor code,
    // since the kind of team comes before the setting.
    settings->show_flags = c.show_flags;
    const auto t = squad(11, c.national);
    draw_players(*t, skills, flags, stars);
    EXPECT_EQ(text_line(1), c.expected) << c.kind;
  }
}

// Tactic 2 ("451") maps row 9 to the tenth listed player and row 10 to the
// ninth; the bench rows follow the list. Player k's name is k letters long.
TEST_F(RosterRows, RowsFollowTheRowMapOfTheTactic) {
  const auto t = squad(14, 0, 2);
  draw_players(*t, skills, flags, stars);
  // The list holds player numbers by row. Row 9 shows player 10, whose ten letters cover 94..133;
  // value_at counts from 0, so he is at index 9.
  const int shown[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14};
  for (int r = 1; r <= 14; ++r) {
    const std::vector<run> line = text_line(r, 90, 300);
    ASSERT_EQ(line.size(), 1u) << "row " << r;
    EXPECT_EQ(line[0], (run{94, 94 + 4 * shown[r - 1] - 1, white})) << "row " << r;
    EXPECT_EQ(row_player(*t, r), t->players->value_at(shown[r - 1] - 1));
  }
}

TEST_F(RosterRows, NumbersAndNames) {
  const auto t = squad(12);
  auto& one = *t->players->value_at(0);
  // The bar font paints the blank's cell like any other glyph, so a stray blank would show. "AB"
  // covers 94..101, and with a blank after it the run would reach 105.
  one.number = 7;
  one.name = u"AB";
  auto& two = *t->players->value_at(1);
  two.number = 10;
  two.name = u"";
  two.surname = u"CD";
  auto& three = *t->players->value_at(2);
  three.name = u"Ann";
  three.surname = u"Lee";
  draw_players(*t, skills, flags, stars);
  EXPECT_EQ(text_line(1, 60, 300), (std::vector<run>{{67, 70, white}, {94, 101, white}})) << "one digit; no blank after the name";
  EXPECT_EQ(text_line(2, 60, 300), (std::vector<run>{{65, 72, white}, {94, 101, white}})) << "two digits; no blank before the surname";
  EXPECT_EQ(full_name(three), u"Ann Lee");
  EXPECT_EQ(shirt_number_text(7), u"7");
  EXPECT_EQ(shirt_number_text(10), u"10");
}

TEST_F(RosterRows, AGoalkeeperShowsNoSkillsAndKeepsTheStarColumn) {
  const auto t = squad(11);
  auto& keeper = *t->players->value_at(0);
  // An empty skill order draws no letters, yet the stars stay at 462, where a club with flags has
  // them beside three skills. The column does not close up over the gap.
  keeper.skill_order = u"";
  keeper.role = 0;
  // The price is a step, and the step's level picks the strip: step 49 has level 9, the last one
  // on the sheet.
  keeper.price = 49;
  settings->show_flags = 1;
  draw_players(*t, skills, flags, stars);
  const std::vector<run> line = text_line(1, 400, 620);
  EXPECT_EQ(line, (std::vector<run>{{402, 409, white}, {462, 525, star_colour(9)}}));
}

TEST_F(RosterRows, TheFlagCellOfANation) {
  const auto t = squad(11);
  // The fixture's table holds BRA at 17 and ALB at 0 but no ZZZ, so the three rows cover the
  // second line of the sheet, the fallback cell and index 0, which must not be taken for a code
  // that was not found.
  t->players->value_at(0)->nationality = u"BRA";
  t->players->value_at(1)->nationality = u"ZZZ";
  t->players->value_at(2)->nationality = u"ALB";
  settings->show_flags = 1;
  draw_players(*t, skills, flags, stars);
  EXPECT_EQ(at(366, row_y(1) + 3), flag_colour(17)) << "second line of the sheet";
  EXPECT_EQ(at(366, row_y(2) + 3), flag_colour(unknown_flag)) << "a code the table does not hold";
  EXPECT_EQ(at(366, row_y(3) + 3), flag_colour(0));
  // The flag covers 366..385 across and 3..12 down from the row top. Moved by 2 both ways, the
  // shadow ends at 387 and 14, so this is its last corner.
  EXPECT_EQ(at(387, row_y(1) + 14), flag_shadow) << "the shadow 2 px right of and below the flag";
  EXPECT_EQ(at(366, row_y(1) + 2), 0u) << "the flag starts 3 px below the row top";
  EXPECT_EQ(nationality_flag(u"ZZZ"), unknown_flag);
}

TEST_F(RosterRows, WithoutAStarsImageGoalsAndTheirHeader) {
  const auto t = squad(11);
  t->players->value_at(0)->goals = 12;
  settings->show_flags = 1;
  draw_players(*t, skills, flags, nullptr);
  // Goals are centred on 504 like their header: two digits cover 500..507 and the five letters
  // 494..513. The scan starts at 455, past the last skill letter, which ends at 449.
  EXPECT_EQ(text_line(1, 455, 620), (std::vector<run>{{500, 507, white}}));
  EXPECT_EQ(runs(goals_header_y + 8, 300, 620), (std::vector<run>{{494, 513, white}})) << "\"GOALS\" centred on 504";

  // Without clearing, the header drawn just before would still be on the screen and fail the check
  // below.
  Cls();
  draw_players(*t, skills, flags, stars);
  EXPECT_TRUE(runs(goals_header_y + 8, 300, 620).empty()) << "no header with stars";
}

TEST_F(RosterRows, TheFaceCellTakesTheRowButtonsColours) {
  const auto t = squad(11);
  draw_players(*t, skills, flags, stars);
  const int y = row_y(1);
  EXPECT_EQ(at(30, y + 8), light_colour);
  EXPECT_EQ(at(32, y + 8), main_colour);
  EXPECT_EQ(at(53, y + 8), dark_colour);
  // The 16 x 18 face covers 34..49 across and runs from one pixel above the row to 16 below its
  // top; the two face checks are opposite corners.
  EXPECT_EQ(at(34, y - 1), face_colour) << "the face one pixel above the row";
  EXPECT_EQ(at(49, y + 16), face_colour);
  EXPECT_EQ(at(51, y + 8), shadow_colour) << "the shadow 2 px to the right";
  EXPECT_EQ(at(51, y + 18), shadow_colour) << "and 2 px lower";
  // This point lies just below the face and just left of the shadow, so a shadow moved by only one
  // pixel would colour it.
  EXPECT_EQ(at(35, y + 17), 0u);
}

// A squad longer than the 32 row buttons (only a hand-edited file could hold
// one) shows its first 32 players and draws nothing past them.
TEST_F(RosterRows, ASquadLongerThanTheRowsShowsThirtyTwo) {
  // row_buttons fills slots 1 to 32 only. Clearing the next one makes sure that no button left
  // there could give player 33 a row.
  bt[33] = nullptr;
  const auto t = squad(34);
  draw_players(*t, skills, flags, stars);
  EXPECT_EQ(text_line(32, 90, 300), (std::vector<run>{{94, 94 + 4 * 32 - 1, white}}));
  // Row 33 would start at y 734, still on the 768 px screen, so an extra row would be seen here
  // and not be lost below the edge.
  EXPECT_TRUE(runs(row_y(33) + 8, 0, 1023).empty());
}

}  // namespace
}  // namespace roster_test
