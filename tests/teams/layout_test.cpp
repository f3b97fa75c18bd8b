// The list layout: one column up to eight items, three level columns from
// nine on, with each screen's own sizes and pitches.
#include <gtest/gtest.h>

#include <vector>

#include "teams/list_layout.h"

namespace {

// In order: width, height, pitch in one column, pitch in three, base line in one column, base line
// in three. national_files shows why the pairs are kept apart, with 60 against 44 and 350 against
// 348.
constexpr list_layout chosen_teams = {270, 30, 32, 32, 386, 386};
constexpr list_layout selected_teams = {270, 30, 36, 36, 386, 386};
constexpr list_layout nations = {290, 30, 34, 34, 350, 356};
constexpr list_layout national_files = {300, 40, 60, 44, 350, 348};

// Item numbers passed to the layout start at 1, while the returned vector starts at 0, so p[3] is
// the fourth item.
std::vector<list_place> places(const list_layout& layout, int n) {
  std::vector<list_place> out;
  for (int j = 1; j <= n; ++j) out.push_back(list_item_place(layout, n, j));
  return out;
}

struct column_case {
  int n;
  int left;
  int middle;
};

TEST(ListLayout, ColumnSplitKeepsTheMiddleLongest) {
  // The right column gets what is left over: 10 splits into 3, 4, 3 and 11 into 4, 4, 3.
  for (const column_case c : {column_case{9, 3, 3}, {10, 3, 4}, {11, 4, 4}, {12, 4, 4}, {24, 8, 8}, {25, 8, 9}}) {
    EXPECT_EQ(left_column_items(c.n), c.left) << c.n;
    EXPECT_EQ(middle_column_items(c.n), c.middle) << c.n;
  }
}

TEST(ListLayout, FiveTeamsStandInOneColumn) {
  const std::vector<list_place> p = places(chosen_teams, 5);
  for (int j = 0; j < 5; ++j) {
    EXPECT_EQ(p[j].x, 377);
    // The first y is the base line less half a pitch per item plus one pitch: 386 - 16 * 5 + 32 =
    // 338. The x centres the width on 512: 512 - 135 = 377.
    EXPECT_EQ(p[j].y, 338 + 32 * j);
  }
  EXPECT_EQ(middle_column_first(5, 5), 5);
}

TEST(ListLayout, TenTeamsSplitThreeFourThreeStartingLevel) {
  const std::vector<list_place> p = places(chosen_teams, 10);
  const std::vector<int> x = {87, 87, 87, 377, 377, 377, 377, 667, 667, 667};
  // The columns start level because the middle one's length sets the top for all three: 386 - 16 *
  // 4 + 32 = 354, also for the outer columns with three teams.
  const std::vector<int> y = {354, 386, 418, 354, 386, 418, 450, 354, 386, 418};
  for (int j = 0; j < 10; ++j) {
    EXPECT_EQ(p[j].x, x[j]) << j;
    EXPECT_EQ(p[j].y, y[j]) << j;
  }
  // The first argument is the button of the first item. Adding the left column's length gives the
  // result, 5 + 3 = 8; with a single column it comes back unchanged, as for five teams.
  EXPECT_EQ(middle_column_first(5, 10), 8) << "the fourth team, top of the middle column";
}

TEST(ListLayout, SelectedTeamsPitch) {
  const std::vector<list_place> two = places(selected_teams, 2);
  EXPECT_EQ(two[0].y, 386);
  EXPECT_EQ(two[1].y, 422);
  const std::vector<list_place> p = places(selected_teams, 24);
  for (int column = 0; column < 3; ++column) {
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(p[column * 8 + k].x, 87 + 290 * column);
      EXPECT_EQ(p[column * 8 + k].y, 278 + 36 * k);
    }
  }
}

TEST(ListLayout, NationsHaveTheirOwnBaseLines) {
  const std::vector<list_place> eight = places(nations, 8);
  EXPECT_EQ(eight.front().y, 248);
  EXPECT_EQ(eight.back().y, 486);
  EXPECT_EQ(eight.front().x, 367);
  const std::vector<list_place> nine = places(nations, 9);
  EXPECT_EQ(nine[0].x, 57);
  EXPECT_EQ(nine[3].x, 367);
  EXPECT_EQ(nine[6].x, 677);
  // Nine nations use the second base line: 356 - 17 * 3 + 34 = 339. The one-column base of 350
  // would give 333.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(nine[k].y, 339 + 34 * k);
  EXPECT_EQ(middle_column_first(2, 9), 5) << "the fourth nation";
  EXPECT_EQ(middle_column_first(2, 11), 6) << "the fifth nation";
}

TEST(ListLayout, NationalFilesInThreeColumnsStayApartAndOnScreen) {
  const std::vector<list_place> one = places(national_files, 1);
  EXPECT_EQ(one[0].y, 380);
  const std::vector<list_place> eight = places(national_files, 8);
  EXPECT_EQ(eight.front().y, 170);
  EXPECT_EQ(eight.back().y, 590);
  const std::vector<list_place> nine = places(national_files, 9);
  EXPECT_EQ(nine[0].x, 42);
  EXPECT_EQ(nine[3].x, 362);
  EXPECT_EQ(nine[6].x, 682);
  // 42 files are 14 rows: still between the title (bottom 80) and Cancel (top 700).
  const std::vector<list_place> most = places(national_files, 42);
  // Index 14 is the top of the middle column and 27 its last row. They stand at 348 - 22 * 14 + 44
  // = 84 and 84 + 13 * 44 = 656, so the lowest button ends at 696, four short of Cancel.
  EXPECT_GE(most[14].y, 80);
  EXPECT_LE(most[27].y + national_files.height, 700);
  EXPECT_GE(most[15].y - most[14].y, national_files.height + 1) << "rows of a column do not touch";
}

TEST(ListLayout, OddWidthsTruncateTowardZero) {
  // Rounding to nearest would give 86, 377 and 668 for the three columns instead.
  constexpr list_layout odd = {271, 30, 32, 32, 386, 386};
  const std::vector<list_place> p = places(odd, 9);
  EXPECT_EQ(p[0].x, 85);   // 512 - 406.5 - 20 = 85.5
  EXPECT_EQ(p[3].x, 376);  // 512 - 135.5
  EXPECT_EQ(p[6].x, 667);  // 512 + 135.5 + 20
}

TEST(ListLayout, OneColumnFormIgnoresTheLength) {
  constexpr list_layout divisions = {260, 30, 36, 36, 350, 350};
  // Twelve items would split into columns through list_item_place; this call keeps them in one,
  // with x at 512 - 130 = 382 and the last y at 566.
  const list_place last = one_column_place(divisions, 12, 12);
  EXPECT_EQ(last.x, 382);
  EXPECT_EQ(last.y, 350 - 18 * 12 + 36 * 12);
}

}  // namespace
