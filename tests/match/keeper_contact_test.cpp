// The ball against the keepers' figures: the cell of the keeper's sprite in
// the collision sheet, the ball's offset in it lifted by its height, the
// three contacts (deflect, catch, parry), the back-pass and the line gates;
// and the generated sheet, which the game reads as this test does.
#include "match/keeper_contact.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include "ball_players_fixture.h"
#include "core/toolkit/loaders.h"
#include "match/match_globals.h"
#include "match/match_tables.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/keycodes.h"
#include "platform/gfx/pixmap.h"
#include "platform/headless/headless.h"
#include "render/colour_mapping.h"

namespace {

constexpr int deflect = 0xC000C0;
constexpr int catches = 0xC00000;
constexpr int parry = 0x0000C0;
constexpr int opaque = static_cast<int>(0xFF000000u);

class KeeperContact : public BallPlayersFixture {
 protected:
  void SetUp() override {
    BallPlayersFixture::SetUp();
    team_side = 1;
    img_keeper_cd = CreatePixmap(1200, 1200);
    // Side 1's keeper on the line of the end at +y, facing 3 in save row 9.
    stand(0, 0.0f, -625.0f, 3.0f, 9.0f);
    stand(1, 0.0f, 625.0f, 3.0f, 9.0f);
    ball->last_side = 1;  // side 0 played it: side 1's keeper may touch it
    ball->possession = 0;
    match_status->phase = phase_in_play;
    // A catch hands the ball to goalie's hold; with Esc held it returns at
    // its first tick, leaving the ball as the catch stopped it.
    headless::set_key(vk::escape, true);
  }

  static t_player& stand(int side, float x, float y, float facing, float run_frame) {
    t_player& k = *player[std::size_t(side)][1];
    k.x = x;
    k.y = y;
    k.facing = facing;
    k.run_frame = run_frame;
    return k;
  }

  static void paint_cell(int col, int row, int colour) {
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) WritePixel(img_keeper_cd, col * 50 + x, row * 50 + y, colour);
    }
  }

  // The ball at (dx, dy) from side 1's keeper and height z, having come
  // along heading degrees at speed in its last sub-step.
  static void ball_near(float dx, float dy, float z, float speed, double heading, float direction, float spin) {
    const t_player& k = *player[1][1];
    ball->x = k.x + dx;
    ball->y = k.y + dy;
    ball->z = z;
    ball->prev_x = float(ball->x - speed * Cos(heading));
    ball->prev_y = float(ball->y - speed * Sin(heading));
    ball->speed = speed;
    ball->direction = direction;
    ball->spin = spin;
  }
};

struct effect_case {
  const char* what;
  int colour;
  float speed;
  double heading;
  float direction, spin;
  float new_speed, new_direction, new_spin;
  int possession;  // afterwards; the catch's is set by goalie
};

TEST_F(KeeperContact, TheColourUnderTheBallDecidesTheContact) {
  const double along_line = 0.66 * Cos(89.0) + 0.2 * 0.66 * Sin(89.0);
  const effect_case cases[] = {
      {"deflect at 0.6", deflect, 0.6f, 80.0, 80.0f, 2.0f, 0.15f, -80.0f, -2.0f, -1},
      {"deflect keeps the sign of the remainder", deflect, 0.6f, 80.0, 280.0f, -1.5f, 0.15f, -280.0f, 1.5f, -1},
      {"catch", catches, 0.6f, 80.0, 80.0f, 2.0f, 0.0f, -80.0f, -2.0f, -1},
      {"parry of a shot drifting to +x", parry, 0.66f, 89.0, 89.0f, 3.0f, float(along_line), 0.0f, 3.0f, -1},
      {"parry of a shot drifting to -x", parry, 0.66f, 91.0, 91.0f, 3.0f, float(along_line), 180.0f, 3.0f, -1},
      {"parry of a ball at rest", parry, 0.0f, 0.0, 45.0f, 3.0f, 0.0f, 0.0f, 3.0f, -1},
      {"no contact colour", 0x00FF00, 0.6f, 80.0, 80.0f, 2.0f, 0.6f, 80.0f, 2.0f, 0},
      {"black", 0, 0.6f, 80.0, 80.0f, 2.0f, 0.6f, 80.0f, 2.0f, 0},
      {"half transparent catch colour", catches | 0x40000000, 0.6f, 80.0, 80.0f, 2.0f, 0.0f, -80.0f, -2.0f, -1},
  };
  EXPECT_NEAR(along_line, 0.0115 + 0.132, 1e-4);
  for (const effect_case& c : cases) {
    SetUp();
    paint_cell(3, 9, c.colour < 0x1000000 ? (c.colour | opaque) : c.colour);
    ball_near(3.0f, 1.0f, 10.0f, c.speed, c.heading, c.direction, c.spin);
    ball->vz = 0.05f;
    const int shots = stats[0]->shots;
    EXPECT_EQ(goalkeeper_collision(), 0);
    EXPECT_NEAR(ball->speed, c.new_speed, 2e-6) << c.what;
    EXPECT_FLOAT_EQ(ball->direction, c.new_direction) << c.what;
    EXPECT_FLOAT_EQ(ball->spin, c.new_spin) << c.what;
    EXPECT_EQ(ball->possession, c.possession) << c.what;
    EXPECT_EQ(ball->last_side, c.possession == 0 ? 1 : -1) << c.what;
    EXPECT_EQ(ball->z, 10.0f) << c.what << ": the height is never touched";
    EXPECT_EQ(ball->vz, 0.05f) << c.what;
    const bool caught = c.colour == catches || c.colour == (catches | 0x40000000);
    // The catch hands over to goalie, which counts it as a shot of the
    // other side and puts the match into the keeper's hold.
    EXPECT_EQ(stats[0]->shots, shots + (caught ? 1 : 0)) << c.what;
    EXPECT_EQ(match_status->phase, caught ? phase_keeper_holds : phase_in_play) << c.what;
  }
}

struct gate_case {
  const char* what;
  int last_side;
  float dx, dy, z;
  bool touched;
};

TEST_F(KeeperContact, OnlyABallOnHisLineFromTheOtherSideInsideHisCellIsTested) {
  const gate_case cases[] = {
      {"from the other side", 1, 0.0f, 0.0f, 5.0f, true},
      {"loose", 0, 0.0f, 0.0f, 5.0f, true},
      {"a back-pass", -1, 0.0f, 0.0f, 5.0f, false},
      {"1.9 in front of his line", 1, 0.0f, -1.9f, 5.0f, true},
      {"2 in front of his line", 1, 0.0f, -2.0f, 5.0f, false},
      {"2 behind his line", 1, 0.0f, 2.0f, 5.0f, false},
      {"high: row -0.5 counts as 0", 1, 0.0f, 0.0f, 34.5f, true},
      {"over the cell", 1, 0.0f, 0.0f, 35.0f, false},
      {"just behind his line on the ground", 1, 0.0f, 1.99f, 0.0f, true},
      {"column 49", 1, 25.9f, 0.0f, 5.0f, true},
      {"right of the cell", 1, 26.0f, 0.0f, 5.0f, false},
      {"column -0.5 counts as 0", 1, -24.5f, 0.0f, 5.0f, true},
      {"left of the cell", 1, -25.0f, 0.0f, 5.0f, false},
  };
  for (const gate_case& c : cases) {
    SetUp();
    paint_cell(3, 9, deflect | opaque);
    ball_near(c.dx, c.dy, c.z, 0.6f, 90.0, 90.0f, 0.0f);
    ball->last_side = c.last_side;
    goalkeeper_collision();
    EXPECT_EQ(ball->speed, c.touched ? 0.15f : 0.6f) << c.what;
  }
}

struct cell_case {
  float facing, run_frame;
  bool in_the_painted_cell;
};

TEST_F(KeeperContact, TheSpriteCellComesFromTheFacingAndTheRunningPhase) {
  const cell_case cases[] = {
      {3.0f, 9.0f, true},   {2.5f, 9.99f, true}, {3.49f, 9.5f, true},  {2.4f, 9.0f, false},  {3.0f, 8.99f, false},
      {27.0f, 33.2f, true}, {3.0f, -8.5f, true}, {3.0f, -9.5f, false}, {-3.0f, 9.0f, false},
  };
  for (const cell_case& c : cases) {
    SetUp();
    paint_cell(3, 9, catches | opaque);
    stand(1, 0.0f, 625.0f, c.facing, c.run_frame);
    ball_near(0.0f, 0.0f, 10.0f, 0.6f, 90.0, 90.0f, 0.0f);
    goalkeeper_collision();
    EXPECT_EQ(ball->speed, c.in_the_painted_cell ? 0.0f : 0.6f) << c.facing << " " << c.run_frame;
  }
}

TEST_F(KeeperContact, AfterADeflectionOrParryHisSideHasTouchedTheBall) {
  paint_cell(3, 9, parry | opaque);
  ball_near(0.0f, 0.0f, 10.0f, 0.66f, 89.0, 89.0f, 0.0f);
  goalkeeper_collision();
  const float parried = ball->speed;
  ball->direction = 90.0f;
  goalkeeper_collision();
  EXPECT_EQ(ball->speed, parried) << "the same keeper cannot touch it again";
  EXPECT_EQ(ball->direction, 90.0f);
}

// Both keepers on one line, which the game never sees: the order of the
// tests shows.
TEST_F(KeeperContact, SideZerosKeeperOffTheBallEndsTheTestForBoth) {
  paint_cell(3, 9, catches | opaque);
  stand(0, 300.0f, 625.0f, 3.0f, 9.0f);
  ball->last_side = 0;
  ball_near(0.0f, 0.0f, 5.0f, 0.6f, 90.0, 90.0f, 0.0f);
  goalkeeper_collision();
  EXPECT_EQ(ball->speed, 0.6f) << "side 0's keeper passed the gates 300 away";
}

TEST_F(KeeperContact, AfterACatchTheOtherKeeperIsStillTested) {
  paint_cell(3, 9, catches | opaque);
  paint_cell(4, 9, deflect | opaque);
  stand(0, 0.0f, 625.0f, 3.0f, 9.0f);
  stand(1, 0.0f, 625.0f, 4.0f, 9.0f);
  ball->last_side = -1;
  ball_near(0.0f, 0.0f, 5.0f, 0.6f, 90.0, 90.0f, 2.0f);
  // Side 0's keeper, facing up the pitch, holds the ball 4 in front of him,
  // on side 1's keeper's line.
  player[1][1]->y = 621.0f;
  goalkeeper_collision();
  EXPECT_EQ(stats[1]->shots, 1) << "side 0's keeper caught it";
  EXPECT_EQ(ball->speed, 0.0f);
  EXPECT_EQ(ball->direction, 90.0f) << "turned back twice";
  EXPECT_EQ(ball->spin, 2.0f);
  EXPECT_EQ(ball->possession, -1) << "then side 1's keeper deflected it";
}

TEST_F(KeeperContact, WithoutASheetNothingTouches) {
  img_keeper_cd.reset();
  ball_near(0.0f, 0.0f, 5.0f, 0.6f, 90.0, 90.0f, 0.0f);
  goalkeeper_collision();
  EXPECT_EQ(ball->speed, 0.6f);
}

// The game's sheet, loaded as the asset stage loads it: the contact colours
// only, and in every cell the keeper can show a body that stops the ball and
// hands that catch, ringed by a parrying band.
TEST(KeeperSheet, EveryCellTheKeeperShowsHasBodyHandsAndTheParryingBand) {
  const TPixmap sheet = load_pixmap(u"images", u"keeper_cd.png");
  ASSERT_EQ(PixmapWidth(sheet), 1200);
  ASSERT_EQ(PixmapHeight(sheet), 1200);

  std::set<std::pair<int, int>> cells;
  for (int col = 0; col < 8; ++col) {
    for (int row = 0; row <= 2; ++row) cells.insert({col, row});
  }
  for (const auto& k : save_animation_table) {
    cells.insert({k.facing_a, k.frame});
    cells.insert({k.facing_b, k.frame});
  }
  for (const auto& [col, row] : cells) {
    int counts[3] = {};
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) {
        const int c = read_pixel(sheet, col * 50 + x, row * 50 + y);
        if (c == deflect) ++counts[0];
        if (c == catches) ++counts[1];
        if (c == parry) ++counts[2];
      }
    }
    // Running and standing, the middle of his body gathers the ball as his
    // hands do; the rest of it, and all of a diving body, knocks it away.
    const bool upright = row <= 2;
    EXPECT_GT(counts[0] + (upright ? counts[1] : 0), 100) << "body in cell " << col << ", " << row;
    if (upright) {
      int held_at_his_feet = 0;
      for (int y = 30; y <= 36; ++y) {
        for (int x = 21; x <= 27; ++x) held_at_his_feet += read_pixel(sheet, col * 50 + x, row * 50 + y) == catches;
      }
      EXPECT_GT(held_at_his_feet, 0) << "a ball at his feet is held in cell " << col << ", " << row;
    }
    EXPECT_GT(counts[1], 20) << "hands in cell " << col << ", " << row;
    EXPECT_GT(counts[2], 40) << "a parrying band in cell " << col << ", " << row;
  }
  for (int y = 0; y < 1200; ++y) {
    for (int x = 0; x < 1200; ++x) {
      const int c = read_pixel(sheet, x, y);
      ASSERT_TRUE(c == 0 || c == deflect || c == catches || c == parry) << x << ", " << y;
    }
  }
}

}  // namespace
