// The built-in tables and the hair placement model.
#include <gtest/gtest.h>

#include <numeric>

#include "core/builtin_tables.h"
#include "core/hair_map.h"
#include "core/licence_text.h"
#include "core/skills.h"
#include "core/strength.h"

namespace {

// hair_at fills this by position, so the members must keep the order of the fields in the table.
struct hair_entry {
  int hair_column, hair_row, x, y;
};

// The table is flat and runs row by row. With 16 columns and 4 fields, row 4 column 1 starts at (4
// * 16 + 1) * 4 = 260.
hair_entry hair_at(int row, int column) {
  const int at = (row * body_sheet_columns + column) * hair_map_fields;
  return {hair_map_table[at], hair_map_table[at + 1], hair_map_table[at + 2], hair_map_table[at + 3]};
}

// Only an offset of zero in both directions marks a frame without hair. One zero alone is a real
// position, and the hair column and row say nothing about it: row 10 column 13 has hair column 1
// and still draws none.
bool draws_hair(const hair_entry& e) { return e.x != 0 || e.y != 0; }

TEST(BuiltinTables, RowMapsOfTheTactics) {
  const std::array<int, row_map_places> identity = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int t : {0, 8, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(row_map_table[t], identity) << "tactic " << t;
  EXPECT_EQ(row_map_table[11][1], 6) << "defend puts list position 6 on place 2";
  for (int t = 0; t < tactic_count; ++t) {
    auto places = row_map_table[t];
    // Sorts a copy, so that comparing with the identity shows a position that is used twice or
    // left out. The unsorted table is still needed for the goalkeeper check below.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, identity) << "tactic " << t << " must use each of the first eleven once";
    EXPECT_EQ(row_map_table[t][0], 1) << "the goalkeeper stays on place 1";
  }
  EXPECT_EQ(tactic_file_table[8], u"sweep");
  EXPECT_EQ(tactic_file_table[12], u"utn a");
  EXPECT_EQ(tactic_file_table[17], u"utn f");
}

TEST(BuiltinTables, PriceStepsColoursAndOdds) {
  EXPECT_EQ(price_table[0].text, u"25k");
  EXPECT_EQ(price_table[1].text, u"25k");
  EXPECT_EQ(price_table[0].level, 0);
  EXPECT_EQ(price_table[49].text, u"15M+");
  EXPECT_EQ(price_table[49].level, 9);
  // Neighbouring steps may share a level, but it may not fall as the price rises.
  for (int s = 1; s < price_steps; ++s) EXPECT_GE(price_table[s].level, price_table[s - 1].level);

  auto brightness = [](int c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
  for (const auto& shades : kit_color_table) {
    // The comparison is strict, so two shades of equal brightness fail as well. Brightness is the
    // plain sum of the three channels: 0xC24242 gives 194 + 66 + 66 = 326.
    for (int k = 1; k < kit_colour_shades; ++k) EXPECT_LT(brightness(shades[k]), brightness(shades[k - 1]));
  }
  for (const auto& row : shaved_row_table) {
    for (int r : row) EXPECT_TRUE(r >= 1 && r < shaved_rows) << "row 0 of shaved_color is never chosen";
  }
  for (const auto& month : seasonal_pitch_table) {
    // Only the first weather_table_pitches entries of a month are shares that add up to 100;
    // anything after them is left out of the sum.
    EXPECT_EQ(std::accumulate(month.begin(), month.begin() + weather_table_pitches, 0), 100);
  }
  for (const auto& row : goal_odds_table) EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), odds_total);
  // The row's total is the same number, so the other entries of the first row add up to 0.
  EXPECT_EQ(goal_odds_table[0][0], odds_total);
  for (const auto& row : weather_limit_table) {
    for (int limit : row) EXPECT_TRUE(limit >= 0 && limit <= 2);
  }
}

// The viewer's scroll range and the warranty page's layout count on these
// exact line counts.
TEST(BuiltinTexts, LicenceAndWarrantyLines) {
  int empty = 0;
  for (std::u16string_view line : licence_text_lines) {
    EXPECT_LE(line.size(), 76u);
    EXPECT_EQ(line.find(u'"'), std::u16string_view::npos) << "quotes are stored as %";
    if (line.empty()) ++empty;
  }
  // Together with the fixed last line at index 197, this count reveals a blank line that was added
  // or dropped.
  EXPECT_EQ(empty, 28);
  EXPECT_EQ(licence_text_lines[0].find_first_not_of(u' '), 20u) << "the title is centred with blanks";
  EXPECT_EQ(licence_text_lines[0].substr(20), u"GNU GENERAL PUBLIC LICENSE");
  EXPECT_NE(licence_text_lines[1].find(u"TERMS AND CONDITIONS"), std::u16string_view::npos);
  EXPECT_EQ(licence_text_lines[197], u"of promoting the sharing and reuse of software generally.");
  EXPECT_EQ(warranty_text_lines[0], u"NO WARRANTY");
  EXPECT_TRUE(warranty_text_lines[1].empty() && warranty_text_lines[11].empty());
  EXPECT_EQ(warranty_text_lines[2].substr(0, 7), u"BECAUSE") << "the sections lose their numbers";
  EXPECT_EQ(warranty_text_lines[12].substr(0, 5), u"IN NO");
  EXPECT_NE(warranty_text_lines[5].find(u"%AS IS%"), std::u16string_view::npos);
  // The title lines hold no % at all, so they read the same whether or not % is turned back into
  // quotes.
  for (std::u16string_view line : title_notice_lines) EXPECT_EQ(line.find(u'%'), std::u16string_view::npos);
  EXPECT_EQ(title_notice_lines[0].substr(0, 12), u"ZARVO ZUZIZE");
  EXPECT_NE(title_notice_lines[0].find(u"BETA 0.73"), std::u16string_view::npos) << "the main menu's version";
  EXPECT_EQ(title_notice_lines[1], u"The Zarvo Zuzize developers");
  EXPECT_TRUE(title_notice_lines[2].empty());
}

// Compares chosen rows with literal values, so that a change to the table's contents shows up even
// when it stays within the limits tested below.
TEST(HairMap, ReferenceRowsStandAsGiven) {
  const std::array<hair_entry, 8> row_0 = {{{0, 0, 15, 3}, {1, 0, 16, 3}, {2, 0, 14, 4}, {3, 0, 13, 3},
                                            {4, 0, 11, 3}, {5, 0, 12, 1}, {6, 0, 12, 2}, {7, 0, 15, 1}}};
  const std::array<hair_entry, 8> row_4 = {{{0, 3, 8, 11}, {1, 3, 10, 9}, {2, 3, 14, 7}, {3, 3, 19, 10},
                                            {4, 3, 20, 13}, {5, 3, 16, 14}, {6, 3, 13, 19}, {7, 3, 10, 16}}};
  const std::array<hair_entry, 16> row_10 = {{{0, 1, 14, 6}, {1, 1, 13, 6}, {2, 1, 15, 7}, {3, 1, 12, 5},
                                              {4, 1, 12, 5}, {5, 1, 12, 4}, {6, 1, 13, 5}, {7, 1, 18, 4},
                                              {0, 5, 18, -3}, {1, 5, 13, -3}, {2, 5, 20, -4}, {3, 5, 11, -4},
                                              {0, 1, 0, 0}, {1, 1, 0, 0}, {2, 6, 23, 4}, {3, 6, 8, 4}}};
  auto same = [](hair_entry a, hair_entry b) {
    return a.hair_column == b.hair_column && a.hair_row == b.hair_row && a.x == b.x && a.y == b.y;
  };
  for (int c = 0; c < body_sheet_columns; ++c) {
    // Rows 0 and 4 repeat after eight columns, so column 11 is compared with entry 3. Row 10
    // differs in its second half and is listed in full.
    EXPECT_TRUE(same(hair_at(0, c), row_0[c % 8])) << "row 0 column " << c;
    EXPECT_TRUE(same(hair_at(4, c), row_4[c % 8])) << "row 4 column " << c;
    EXPECT_TRUE(same(hair_at(10, c), row_10[c])) << "row 10 column " << c;
  }
  EXPECT_TRUE(same(hair_at(5, 5), {5, 1, 12, -1})) << "header jump seen from facing 5";
}

TEST(HairMap, StaysWithinTheSheetsAndTheirLimits) {
  int with_hair = 0;
  for (int r = 0; r < body_sheet_rows; ++r) {
    for (int c = 0; c < body_sheet_columns; ++c) {
      const hair_entry e = hair_at(r, c);
      EXPECT_TRUE(e.hair_column >= 0 && e.hair_column <= 7) << r << "," << c;
      EXPECT_TRUE(e.hair_row >= 0 && e.hair_row <= 9) << r << "," << c;
      EXPECT_TRUE(e.x >= 0 && e.x <= 25) << r << "," << c;
      EXPECT_TRUE(e.y >= -4 && e.y <= 23) << r << "," << c;
      if (draws_hair(e)) ++with_hair;
      // In the first eight rows columns 8 to 15 hold the keeper, who uses the same entries as the
      // outfield player eight columns to the left.
      if (r < 8 && c >= 8) {
        const hair_entry outfield = hair_at(r, c - 8);
        EXPECT_TRUE(e.hair_column == outfield.hair_column && e.hair_row == outfield.hair_row &&
                    e.x == outfield.x && e.y == outfield.y)
            << "keeper column " << c << " repeats the outfield in row " << r;
      }
    }
  }
  // The exact count catches an entry that was cleared or filled by mistake, which the range checks
  // above would let through.
  EXPECT_EQ(with_hair, 236);
  for (int c = 0; c < body_sheet_columns; ++c) {
    EXPECT_FALSE(draws_hair(hair_at(19, c))) << "row 19 column " << c;
    // The condition on c limits rows 16 to 18 to the outfield columns. The keeper does have heads
    // there, for example in row 16 at column 10.
    for (int r = 16; r < 19 && c < 8; ++r) EXPECT_FALSE(draws_hair(hair_at(r, c))) << r << "," << c;
  }
  for (int c = 4; c < 8; ++c) EXPECT_FALSE(draws_hair(hair_at(14, c))) << "row 14 column " << c;
}

// Every frame the match can show must carry a head: the run and standing
// rows, the throw-in, the cheering rows, the line-up and own-goal poses, and
// every keeper key frame at the facings the save animations use.
TEST(HairMap, EveryFrameTheMatchShowsHasAHead) {
  for (int c = 0; c < 16; ++c) {
    for (int r : {0, 1, 2, 11, 12, 13}) EXPECT_TRUE(draws_hair(hair_at(r, c))) << r << "," << c;
  }
  for (int c : {0, 4}) {
    EXPECT_TRUE(draws_hair(hair_at(8, c)));
    EXPECT_TRUE(draws_hair(hair_at(9, c)));
  }
  for (int c : {0, 1, 2, 3}) EXPECT_TRUE(draws_hair(hair_at(14, c)));
  EXPECT_TRUE(draws_hair(hair_at(15, 3)));
  EXPECT_TRUE(draws_hair(hair_at(16, 8 + 2))) << "keeper lined up";
  // One save picture: the sheet row in frame, and the two facings that use it. Keeper columns
  // start at 8, so facing 5 is read from column 13.
  struct key_frame {
    int facing_a, facing_b, frame;
  };
  const key_frame saves[] = {
      {1, 3, 8},  {5, 7, 12}, {5, 7, 14}, {0, 2, 8},  {4, 6, 12}, {4, 6, 14}, {5, 7, 13}, {4, 6, 13},
      {5, 7, 8},  {5, 7, 9},  {5, 7, 11}, {4, 6, 8},  {4, 6, 9},  {4, 6, 11}, {1, 3, 9},  {1, 3, 10},
      {1, 3, 11}, {1, 3, 12}, {0, 2, 9},  {0, 2, 10}, {0, 2, 11}, {0, 2, 12}, {1, 3, 13}, {1, 3, 14},
      {1, 3, 15}, {0, 2, 13}, {0, 2, 14}, {0, 2, 15}, {0, 1, 16}, {0, 1, 17}, {0, 1, 18}, {5, 7, 10},
      {4, 6, 10}};
  for (const key_frame& k : saves) {
    for (int facing : {k.facing_a, k.facing_b}) {
      // These are columns 12 and 13 of row 10, whose offsets are both zero in the reference row,
      // so they would fail the check.
      if (k.frame == 10 && (facing == 4 || facing == 5)) continue;  // the arm covers the head
      EXPECT_TRUE(draws_hair(hair_at(k.frame, 8 + facing))) << "keeper frame " << k.frame << " facing " << facing;
    }
  }
}

// The model: a dive to the right puts the head right of the feet, to the
// left left of them; a sliding tackle puts it behind the direction of travel.
TEST(HairMap, HeadsFollowTheModel) {
  // The x at which the hair belongs when the head is straight above the feet; the checks below
  // compare against it.
  constexpr int centre = hair_model::feet_x - hair_model::head_centre_offset;
  for (int row = 9; row <= 15; ++row) {
    for (int facing = 0; facing < 8; ++facing) {
      const hair_entry e = hair_at(row, 8 + facing);
      // Entries without hair have x 0 and would wrongly count as left of the centre. Row 10 is
      // skipped too; the reference test fixes its values one by one.
      if (!draws_hair(e) || row == 10) continue;
      // Even facings dive right and odd ones left. Both comparisons are strict, so a head exactly
      // at the centre fails either way.
      if (facing % 2 == 0) { EXPECT_GT(e.x, centre) << "right dive row " << row << " facing " << facing; }
      else EXPECT_LT(e.x, centre) << "left dive row " << row << " facing " << facing;
    }
  }
  // Facing 0 has x 8 and facing 4 has x 20 in the reference row, so the centre must lie strictly
  // between them.
  EXPECT_LT(hair_at(4, 0).x, centre) << "sliding toward +x, the head trails";
  EXPECT_GT(hair_at(4, 4).x, centre);
  // y grows downwards, so the smaller value is the higher head.
  EXPECT_LT(hair_at(12, 0).y, hair_at(11, 0).y) << "the cheering jump lifts the head";
}

}  // namespace
