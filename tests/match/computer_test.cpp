// The computer's pad for a side: with the ball it drifts to the middle,
// runs at the goal it attacks and holds fire in the shooting band, as the
// keeper or with a team-mate ahead; without it the nearest player's stick
// points at the ball (a loose ball's bearing cut to 20 degrees); each set
// piece has its own request; fire 2 is never pressed; and every request
// reaches the current stick only one tick later.
#include <cstddef>
#include <string>

#include "match/computer.h"
#include "match/stopped_play.h"
#include "pitch_fixture.h"
#include "platform/core/mathdeg.h"

namespace {

class Computer : public PitchFixture {
 protected:
  // The request of the side now, as (raw_x, raw_y, raw_fire1).
  static std::string request(int side) {
    const t_input& in = *p[std::size_t(side)];
    EXPECT_EQ(in.raw_fire2, 0);
    return std::to_string(in.raw_x) + "," + std::to_string(in.raw_y) + " fire " + std::to_string(in.raw_fire1);
  }
  static std::string ask(int side) {
    p[std::size_t(side)]->raw_fire2 = 1;
    computer(side);
    return request(side);
  }
  static std::string pad(int x, int y, int fire) {
    return std::to_string(x) + "," + std::to_string(y) + " fire " + std::to_string(fire);
  }
};

struct own_ball_case {
  int side;
  int team_side;
  float x, y;
  int controlled;
  std::string pad;
};

TEST_F(Computer, WithTheBallItDriftsToTheMiddleAndShootsInTheBand) {
  const own_ball_case cases[] = {
      {0, 1, 38.0f, 0, 2, pad(0, 1, 0)},
      {0, 1, 38.5f, 0, 2, pad(-1, 1, 0)},
      {0, 1, -40.0f, 0, 2, pad(1, 1, 0)},
      {0, 1, -38.5f, 0, 2, pad(1, 1, 0)},
      {0, 1, 300.0f, 378.0f, 2, pad(-1, 1, 0)},
      {0, 1, 300.0f, 378.9f, 2, pad(-1, 1, 0)},
      {0, 1, 0.0f, 379.0f, 2, pad(0, 1, 1)},
      {0, 1, 0.0f, 640.0f, 2, pad(0, 1, 1)},
      {0, 1, 0.0f, 641.0f, 2, pad(0, 1, 0)},
      {0, 1, 0.0f, -500.0f, 2, pad(0, 1, 0)},
      {0, -1, 0.0f, -500.0f, 2, pad(0, -1, 1)},
      {1, 1, 0.0f, -500.0f, 2, pad(0, -1, 1)},
      {1, 1, 0.0f, 500.0f, 2, pad(0, -1, 0)},
      {1, -1, 100.0f, 500.0f, 2, pad(-1, 1, 1)},
      {0, 1, 0.0f, 0.0f, 1, pad(0, 1, 1)},  // the keeper in control fires anywhere
  };
  for (const own_ball_case& c : cases) {
    team_side = c.team_side;
    const int e = c.team_side * (1 - 2 * c.side);
    // The carrier runs at the goal, his one team-mate out to the side.
    place(c.side, 2, c.x, c.y, 90.0f * e);
    place(c.side, 5, c.x + 100, c.y);
    ball_at(c.x, c.y);
    ball->possession = 1 - 2 * c.side;
    near1[std::size_t(c.side)] = 2;
    contr[std::size_t(c.side)] = c.controlled;
    EXPECT_EQ(ask(c.side), c.pad) << "side " << c.side << " team_side " << c.team_side << " at " << c.x << ","
                                  << c.y;
  }
}

TEST_F(Computer, WithTheBallItHoldsFireForATeamMateAhead) {
  const struct {
    float bearing;  // of the team-mate from the carrier, who runs along 90
    int fire;
  } cases[] = {{90.0f, 1}, {101.5f, 1}, {78.5f, 1}, {102.5f, 0}, {77.5f, 0}, {-90.0f, 0}};
  for (const auto& c : cases) {
    place(0, 3, 0, 0, 90.0f);
    place(0, 8, float(150.0 * Cos(c.bearing)), float(150.0 * Sin(c.bearing)));
    ball_at(0, 0);
    ball->possession = 1;
    near1[0] = 3;
    contr[0] = 3;
    EXPECT_EQ(ask(0), pad(0, 1, c.fire)) << c.bearing;
  }
}

struct bearing_case {
  float bearing;  // of the ball from the nearest player
  int x, y;
};

TEST_F(Computer, ALooseBallIsChasedAlongTheBearingCutTo20Degrees) {
  const bearing_case cases[] = {
      {0, 1, 0},     {30, 1, 0},    {31, 1, 0},     {-35, 1, 0},    {59, 1, 1},    {61, 1, 1},
      {79, 1, 1},    {81, 0, 1},    {121, 0, 1},    {125, 0, 1},    {139, 0, 1},   {141, -1, 1},
      {159, -1, 1},  {161, -1, 0},  {180, -1, 0},   {-170, -1, 0},  {-150, -1, -1}, {-139, 0, -1},
      {-121, 0, -1}, {-90, 0, -1},  {-79, 1, -1},   {-41, 1, -1},
  };
  for (const bearing_case& c : cases) {
    place(1, 6, 200, -100);
    ball_at(float(200.0 + 80.0 * Cos(c.bearing)), float(-100.0 + 80.0 * Sin(c.bearing)));
    ball->possession = 0;
    near1[1] = 6;
    contr[1] = 6;
    EXPECT_EQ(ask(1), pad(c.x, c.y, 0)) << c.bearing;
    contr[1] = 0;
    EXPECT_EQ(ask(1), pad(c.x, c.y, 1)) << c.bearing << ": fire to take control";
  }
}

TEST_F(Computer, TheOtherSidesBallIsChasedAlongTheBearingItself) {
  const bearing_case cases[] = {
      {0, 1, 0}, {45, 1, 1}, {29, 1, 0}, {31, 1, 1}, {59, 1, 1}, {61, 0, 1}, {-119, 0, -1}, {-121, -1, -1},
  };
  for (const bearing_case& c : cases) {
    place(0, 4, -50, 50);
    ball_at(float(-50.0 + 80.0 * Cos(c.bearing)), float(50.0 + 80.0 * Sin(c.bearing)));
    ball->possession = -1;
    near1[0] = 4;
    contr[0] = 4;
    EXPECT_EQ(ask(0), pad(c.x, c.y, 0)) << c.bearing;
    contr[0] = 0;
    EXPECT_EQ(ask(0), pad(c.x, c.y, 1)) << c.bearing;
  }
}

struct phase_case {
  int phase;
  float x, y;
  std::string pad;
};

TEST_F(Computer, EachSetPieceHasItsOwnRequest) {
  const phase_case cases[] = {
      {phase_corner, 498, -628, pad(-1, 1, 1)},
      {phase_corner, -498, 628, pad(1, -1, 1)},
      {phase_corner, 0, 628, pad(0, -1, 1)},
      {phase_goal_kick, 126, 582, pad(0, -1, 1)},  // side 1 attacks -y
      {phase_goal, 30, 650, pad(1, -1, 0)},
      {phase_goal, -30, -650, pad(-1, 1, 0)},
      {phase_keeper_holds, 10, 600, pad(0, -1, 1)},
      {phase_keeper_holds, 10, -600, pad(0, 1, 1)},
      {phase_throw_in, 514, 0, pad(-1, 1, 1)},   // towards the second nearest
      {phase_kick_off, 0, 0, pad(0, -1, 0)},     // open play: its own ball
      {phase_half_time, 0, 0, pad(0, -1, 0)},
  };
  for (const phase_case& c : cases) {
    match_status->phase = c.phase;
    place(1, 2, 514, 0);
    place(1, 3, 414, 100);
    ball_at(c.x, c.y);
    ball->possession = -1;
    near1[1] = 2;
    near2[1] = 3;
    contr[1] = 2;
    EXPECT_EQ(ask(1), c.pad) << "phase " << c.phase << " at " << c.x << "," << c.y;
  }
}

TEST_F(Computer, ARequestActsOneTickLater) {
  place(0, 2, 0, 0);
  ball_at(0, 50);
  ball->possession = 0;
  near1[0] = 2;
  contr[0] = 0;
  p[0]->raw_x = -1;
  p[0]->raw_y = -1;
  played_input(0);
  EXPECT_EQ(request(0), pad(0, 1, 1));
  EXPECT_EQ(p[0]->x, -1) << "the request of the tick before";
  EXPECT_EQ(p[0]->y, -1);
  EXPECT_EQ(p[0]->fire1, 0);
  played_input(0);
  EXPECT_EQ(p[0]->x, 0);
  EXPECT_EQ(p[0]->y, 1);
  EXPECT_EQ(p[0]->fire1, 1);
}

}  // namespace
