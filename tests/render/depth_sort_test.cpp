// The sprite list of a frame: its entries in fill order, the stable sort by
// ground row, figures covering those behind them, the corner flags in the
// wind, and the hair placed by the hair map.
#include <gtest/gtest.h>

#include <vector>

#include "core/hair_map.h"
#include "frame_fixture.h"
#include "render/camera.h"
#include "render/depth_sort.h"

namespace frame_test {
namespace {

TEST_F(FrameTest, TheSortMovesOnlyStrictlySmallerKeysForward) {
  // Keys y + depth: 5, 3, 3, 1, 3, 5 from entries 0..5, told apart by column.
  const std::array<std::array<int, 2>, 6> y_depth = {{{2, 3}, {0, 3}, {1, 2}, {-4, 5}, {3, 0}, {5, 0}}};
  zeta_size = 6;
  for (int i = 0; i < zeta_size; ++i) {
    vzeta[std::size_t(i)]->y = float(y_depth[std::size_t(i)][0]);
    vzeta[std::size_t(i)]->depth = y_depth[std::size_t(i)][1];
    vzeta[std::size_t(i)]->sprite_col = i;
  }
  order_zvector();
  std::vector<int> order;
  for (int i = 0; i < zeta_size; ++i) order.push_back(vzeta[std::size_t(i)]->sprite_col);
  EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4, 0, 5}));
}

// Side 0's player stands at world (0, 300), his ground row 186 on the screen;
// equal keys keep the fill order: ball, side 0, side 1.
TEST_F(FrameTest, TheBallOnAPlayersRowAndAPlayerLowerDownAreDrawnOverHim) {
  struct cover_case {
    float y;
    std::uint32_t shown;
  };
  // The ball's key is its ground row plus 2.
  const cover_case balls[] = {{300, ball_tag}, {299, ball_tag}, {298, body_tag}, {297, body_tag}};
  for (const cover_case& c : balls) {
    put_player(0, 2, 0.0f, 300.0f);
    ball_at(0.0f, c.y, 0.0f);
    render();
    EXPECT_EQ(tag_of(pixel(512, drawy(c.y, 0) - 2)), c.shown) << "ball at " << c.y;
  }
  // Side 1's player a little to the right.
  const cover_case others[] = {{301, other_body_tag}, {300, other_body_tag}, {299, body_tag}};
  for (const cover_case& c : others) {
    put_player(0, 2, 0.0f, 300.0f);
    put_player(1, 3, 4.0f, c.y);
    render();
    EXPECT_EQ(tag_of(pixel(530, 170)), c.shown) << "side 1 at " << c.y;
  }
}

TEST_F(FrameTest, TheListHoldsBallPlayersGoalPiecesFlagsAndCoachesInThatOrder) {
  view(330, 400);
  img_goal_top_a = coded_sheet(goal_tag, 146, 52);
  img_goal_top_b = coded_sheet(goal_tag, 138, 11);
  img_flagpost = coded_sheet(flag_tag, 612, 30);
  coach[0]->x = -546;
  coach[0]->y = -166;
  coach[0]->sprite_col = 2;
  coach[0]->sprite_row = 1;
  coach[1]->x = -546;
  coach[1]->y = 70;
  ball_at(10.4f, -20.6f, 12.5f, 3);
  put_player(0, 1, 0.0f, 0.0f, 1, 2, 0);
  put_player(0, 5, 0.0f, 0.0f);
  put_player(1, 16, 0.0f, 0.0f);  // on the bench
  fill_zvector();

  const t_zeta& b = *vzeta[0];
  EXPECT_EQ(b.image, img_ball);
  EXPECT_EQ((std::array{b.x, b.y}), (std::array{float(drawx(10.4f, 3)), float(drawy(-20.6f, 17))}));
  EXPECT_EQ(b.depth, 19);
  EXPECT_EQ((std::array{b.sprite_col, b.sprite_row, b.sprite_width, b.sprite_height}), (std::array{3, 0, 8, 8}));

  const std::array<std::pair<int, int>, 3> players = {{{0, 1}, {0, 5}, {1, 16}}};
  for (std::size_t i = 0; i < players.size(); ++i) {
    const t_zeta& e = *vzeta[1 + i];
    const auto& who = player[std::size_t(players[i].first)][std::size_t(players[i].second)];
    EXPECT_EQ(e.image, who->img_body) << i;
    EXPECT_EQ(e.keeper, who->role == 0 ? 1 : 0) << i;
    EXPECT_EQ(e.depth, 34);
    EXPECT_EQ((std::array{e.x, e.y}), (std::array{float(drawx(0.0f, 24)), float(drawy(0.0f, 34))}));
  }
  EXPECT_EQ((std::array{vzeta[1]->sprite_col, vzeta[1]->sprite_row}), (std::array{1, 2}));

  struct fixed {
    TImage image;
    float x, y;
    int depth, col, row, w, h;
  };
  const fixed expected[] = {
      {img_goal_top_a, 774 - 330, 228 - 400, 50, 0, 0, 146, 52},
      {img_goal_top_b, 778 - 330, 246 - 400, 9, 0, 0, 138, 11},
      {img_flagpost, float(drawx(-510, 18)), float(drawy(-640, 28)), 28, 0, 0, 36, 30},
      {img_flagpost, float(drawx(-510, 18)), float(drawy(640, 28)), 28, 0, 0, 36, 30},
      {img_flagpost, float(drawx(510, 18)), float(drawy(-640, 28)), 28, 0, 0, 36, 30},
      {img_flagpost, float(drawx(510, 18)), float(drawy(640, 28)), 28, 0, 0, 36, 30},
      {coach[0]->image, float(drawx(-546, 13)), float(drawy(-166, 25)), 25, 2, 1, 29, 29},
      {coach[1]->image, float(drawx(-546, 13)), float(drawy(70, 25)), 25, 0, 0, 29, 29},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const t_zeta& e = *vzeta[4 + i];
    const fixed& f = expected[i];
    EXPECT_EQ(e.image, f.image) << "entry " << 4 + i;
    EXPECT_EQ(e.overlay, nullptr) << i;
    EXPECT_EQ((std::array{e.x, e.y}), (std::array{f.x, f.y})) << "entry " << 4 + i;
    EXPECT_EQ((std::array{e.depth, e.sprite_col, e.sprite_row, e.sprite_width, e.sprite_height}),
              (std::array{f.depth, f.col, f.row, f.w, f.h}))
        << "entry " << 4 + i;
  }
  for (int i = 12; i < zeta_size; ++i) EXPECT_EQ(vzeta[std::size_t(i)]->image, nullptr) << i;

  // One player fewer in the next frame: nothing of this one stays behind.
  player[1][16].reset();
  fill_zvector();
  EXPECT_EQ(vzeta[3]->image, img_goal_top_a);
  for (int i = 11; i < zeta_size; ++i) EXPECT_EQ(vzeta[std::size_t(i)]->image, nullptr) << i;
}

TEST_F(FrameTest, CornerFlagsStandStillWithoutWindAndWaveFasterInAStrongOne) {
  struct wind_case {
    int strength, direction;
    std::vector<int> columns;  // at ring indices 0, 4, 8, ..., 28
  };
  const wind_case cases[] = {
      {0, 5, {0, 0, 0, 0, 0, 0, 0, 0}},
      {1, 0, {1, 1, 2, 2, 1, 1, 2, 2}},
      {2, 3, {7, 8, 7, 8, 7, 8, 7, 8}},
      {1, 7, {15, 15, 16, 16, 15, 15, 16, 16}},
  };
  for (const wind_case& c : cases) {
    wind->strength = c.strength;
    wind->direction = c.direction;
    std::vector<int> columns;
    for (int e = 0; e < 32; e += 4) columns.push_back(flag_frame(e));
    EXPECT_EQ(columns, c.columns) << "strength " << c.strength << ", direction " << c.direction;
  }
  // The flags of a frame take the column of its ring index.
  wind->strength = 2;
  wind->direction = 3;
  img_flagpost = coded_sheet(flag_tag, 612, 30);
  for (int e : {100, 104}) {
    frame = e;
    view(334, 0);
    render();
    // The flag at world (510, -640), hot spot (18, 28).
    EXPECT_EQ(pixel(drawx(510, 0), drawy(-640, 0)), code(flag_tag, 36 * flag_frame(e) + 18, 28)) << e;
  }
}

TEST_F(FrameTest, HairFollowsTheHairMapAndIsLeftOutWhereItHoldsNone) {
  struct hair_case {
    int col, row, role;
    bool hair;
  };
  const hair_case cases[] = {
      {0, 0, 6, true},    // (0, 0, 15, 3)
      {5, 5, 6, true},    // (5, 1, 12, -1): a negative offset
      {0, 16, 6, false},  // an empty frame
      {4, 10, 6, true},
      {4, 10, 0, false},  // the keeper's arm covers his head there
      {1, 16, 0, true},   // the keeper jumping, seen from behind
  };
  const TImage hair = coded_sheet(hair_tag, 168, 210);
  for (const hair_case& c : cases) {
    t_player& p = put_player(0, 2, 0.0f, 300.0f, c.col, c.row, c.role);
    p.img_body = clear_image(400, 1000);
    p.img_hair = hair;
    render();
    const auto& h = hair_map[std::size_t(c.col + 8 * (c.role == 0 ? 1 : 0))][std::size_t(c.row)];
    const auto what = testing::Message() << "cell (" << c.col << ", " << c.row << "), role " << c.role;
    EXPECT_EQ(h[2] != 0 || h[3] != 0, c.hair) << what;
    if (!c.hair) {
      EXPECT_EQ(count_tagged(hair_tag), 0) << what;
      continue;
    }
    // The body cell's corner is screen (488, 152).
    EXPECT_EQ(pixel(488 + h[2], 152 + h[3]), code(hair_tag, 21 * h[0], 21 * h[1])) << what;
    EXPECT_EQ(pixel(488 + h[2] + 19, 152 + h[3] + 19), code(hair_tag, 21 * h[0] + 19, 21 * h[1] + 19)) << what;
    EXPECT_EQ(count_tagged(hair_tag), 400) << what;
  }
  EXPECT_EQ((std::array{hair_map[0][0][2], hair_map[0][0][3], hair_map[5][5][2], hair_map[5][5][3]}),
            (std::array{15, 3, 12, -1}));

  put_player(0, 2, 0.0f, 300.0f).img_hair.reset();
  render();
  EXPECT_EQ(count_tagged(hair_tag), 0) << "a player without a hair sheet";
}

}  // namespace
}  // namespace frame_test
