// The tactics board: names in the own and the opponent layout, pieces of
// both teams with their shirt numbers, labels, and the formation table.
#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "teams/tactics_board.h"

namespace roster_test {
namespace {

constexpr int board_w = 264;
constexpr int board_h = 300;
constexpr int cx = 627 + board_w / 2;
constexpr std::uint32_t board_colour = 0x103010;
constexpr std::uint32_t own_keeper = 0x0000A0;
constexpr std::uint32_t own_outfield = 0x0000B0;
constexpr std::uint32_t opponent_keeper = 0x00A000;
constexpr std::uint32_t opponent_outfield = 0x00B000;
// Digit d is a one-pixel bar in 0xF00000 + d at the left of its cell.
constexpr std::uint32_t digit(int d) { return 0xF00000u + std::uint32_t(d); }

TImage pieces_image() {
  TImage image = CreateImage(40, 28);
  TPixmap pixels = LockImage(image);
  const std::uint32_t cells[2][2] = {{own_keeper, opponent_keeper}, {own_outfield, opponent_outfield}};
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 40; ++x) WritePixel(pixels, x, y, int(0xFF000000u | cells[y / 14][x / 20]));
  UnlockImage(image);
  return image;
}

TImage numbers_image() {
  TImage image = CreateImage(80, 10);
  TPixmap pixels = LockImage(image);
  for (int d = 0; d < 10; ++d)
    for (int y = 0; y < 10; ++y) WritePixel(pixels, 8 * d, y, int(0xFF000000u | digit(d)));
  UnlockImage(image);
  return image;
}

class Board : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    board = solid(board_w, board_h, 0xFF000000u | board_colour);
    pieces = pieces_image();
    numbers = numbers_image();
  }
  // Non-board pixels on the line through the middle of a name at row y.
  static std::vector<run> names_at(int y) {
    std::vector<run> found;
    for (const run& r : runs(y + 8, 627, 627 + board_w - 1))
      if (r.rgb != board_colour) found.push_back(r);
    return found;
  }
  TImage board, pieces, numbers;
};

TEST_F(Board, DigitsOnAPiece) {
  struct digit_case {
    int number;
    piece_digits at;
  };
  const int px = 100;
  for (const digit_case& c : std::vector<digit_case>{{7, {-1, px + 7}}, {11, {px + 5, px + 11}}, {17, {px + 4, px + 10}},
                                                     {23, {px + 3, px + 11}}}) {
    const piece_digits got = digits_on_piece(c.number, px);
    EXPECT_EQ(got.tens_x, c.at.tens_x) << c.number;
    EXPECT_EQ(got.units_x, c.at.units_x) << c.number;
  }
}

TEST_F(Board, LabelsAreTheSurnameCutAfterTenCharacters) {
  t_player p;
  p.name = u"Name";
  p.surname = u"ABCDEFGHIJ";
  EXPECT_EQ(board_label(p), u"ABCDEFGHIJ");
  p.surname = u"ABCDEFGHIJK";
  EXPECT_EQ(board_label(p), u"ABCDEFGH.");
  p.surname = u"";
  EXPECT_EQ(board_label(p), u"Name");
}

// The keeper of each layout: his surname "KEEPER" (24 px) centred on the
// board's middle, at the bottom for the own team and at row 140 for the
// opponent, which the opponent view shows whatever the board mode.
TEST_F(Board, NamesOfTheOwnTeamAndOfTheOpponent) {
  const auto own = squad(11);
  const auto other = squad(11);
  own->players->value_at(0)->surname = u"KEEPER";
  other->players->value_at(0)->surname = u"KEEPER";
  const int own_row = 126 + board_h - 32;
  draw_board_(0, 0, board, pieces, numbers, *own, other.get());
  EXPECT_EQ(names_at(own_row), (std::vector<run>{{cx - 12, cx + 11, white}}));
  // Tactic 0's slot 10 (x -1, depth 8): left-aligned at cx + 7 in the own layout.
  EXPECT_EQ(names_at(own_row - 8 * 28), (std::vector<run>{{cx - 7 - 36, cx - 7 - 1, white}, {cx + 7, cx + 7 + 40 - 1, white}}))
      << "x -1 at cx + 7, x 1 (slot 11, 11 letters cut to 9) right-aligned on cx - 7";

  for (int mode : {0, 1}) {
    Cls();
    draw_board_(1, mode, board, pieces, numbers, *own, other.get());
    EXPECT_EQ(names_at(140), (std::vector<run>{{cx - 12, cx + 11, white}})) << "board mode " << mode;
    EXPECT_TRUE(names_at(own_row).empty());
  }
}

TEST_F(Board, PiecesOfBothTeamsFaceEachOther) {
  const auto own = squad(11);
  const auto other = squad(11);
  own->players->value_at(0)->number = 23;
  other->players->value_at(0)->number = 7;
  own->players->value_at(1)->number = 17;
  other->players->value_at(1)->number = 11;
  draw_board_(0, 1, board, pieces, numbers, *own, other.get());

  const int own_keeper_y = 126 + board_h - 28;
  EXPECT_EQ(at(cx - 8, own_keeper_y + 1), own_keeper);
  EXPECT_EQ(at(cx - 8 + 19, own_keeper_y + 13), own_keeper);
  EXPECT_EQ(at(cx - 8 + 3, own_keeper_y + 2), digit(2));
  EXPECT_EQ(at(cx - 8 + 11, own_keeper_y + 2), digit(3));
  EXPECT_EQ(at(cx - 8 + 7, 140 + 2), digit(7)) << "the opponent's keeper at row 140";
  EXPECT_EQ(at(cx - 8 + 1, 140 + 1), opponent_keeper);

  // Slot 2 of tactic 0 stands at x -2, depth 2: right edge in the own
  // layout, left edge in the opponent's.
  const int own_back_x = 627 + board_w - 46;
  const int own_back_y = 126 + board_h - 28 - 2 * 28;
  EXPECT_EQ(at(own_back_x + 1, own_back_y + 1), own_outfield);
  EXPECT_EQ(at(own_back_x + 4, own_back_y + 2), digit(1));
  EXPECT_EQ(at(own_back_x + 10, own_back_y + 2), digit(7));
  EXPECT_EQ(at(653 + 1, 140 + 2 * 28 + 1), opponent_outfield);
  EXPECT_EQ(at(653 + 5, 140 + 2 * 28 + 2), digit(1));
  EXPECT_EQ(at(653 + 11, 140 + 2 * 28 + 2), digit(1));
}

// Tactic 2 swaps rows 9 and 10 of the roster, but the board places the
// ninth listed player at slot 9; an exchange in the list moves him.
TEST_F(Board, TheBoardFollowsTheListNotTheRowMap) {
  const auto own = squad(11, 0, 2);
  const auto& slot9 = formation_table[2][8];
  ASSERT_EQ(slot9.x, 2);
  const int x = 627 + 26;  // x 2 of the own layout
  const int y = 126 + board_h - 28 - 28 * slot9.depth;
  draw_board_(0, 1, board, pieces, numbers, *own, nullptr);
  EXPECT_EQ(at(x + 7, y + 2), digit(9));
  own->players->swap_elements(8, 9);
  Cls();
  draw_board_(0, 1, board, pieces, numbers, *own, nullptr);
  EXPECT_EQ(at(x + 4, y + 2), digit(1));
  EXPECT_EQ(at(x + 10, y + 2), digit(0)) << "number 10 now stands there";
}

TEST(FormationTable, KeepersAndUserTactics) {
  for (int t = 0; t < tactic_count; ++t) {
    EXPECT_EQ(formation_table[t][0].x, 0);
    EXPECT_EQ(formation_table[t][0].depth, 0);
    for (int s = 0; s < formation_slots; ++s) {
      EXPECT_TRUE(formation_table[t][s].x >= -2 && formation_table[t][s].x <= 2);
      EXPECT_TRUE(formation_table[t][s].depth >= 0 && formation_table[t][s].depth <= 8);
      if (t >= 12) {
        EXPECT_EQ(formation_table[t][s].x, formation_table[0][s].x) << t << " " << s;
        EXPECT_EQ(formation_table[t][s].depth, formation_table[0][s].depth) << t << " " << s;
      }
    }
  }
}

}  // namespace
}  // namespace roster_test
