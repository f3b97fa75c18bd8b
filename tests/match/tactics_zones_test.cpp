// The zone grid: the ball's zone, its offsets and the neighbour across the
// nearest edge; the outfield targets blended from the tactic, mirrored for
// the side attacking -y; the kick-off layout for both ends.
#include <cstddef>
#include <utility>

#include "ball_players_fixture.h"
#include "core/tactics_file.h"
#include "match/match_globals.h"
#include "match/tactics_zones.h"

namespace {

using TacticsZones = BallPlayersFixture;

struct zone_case {
  float x, y;
  int zone_x, zone_y;
  double fx, fy;
  int near_x, near_y;
};

TEST_F(TacticsZones, TheBallsZoneOffsetsAndNeighbour) {
  const zone_case cases[] = {
      {0.0f, 0.0f, 0, 0, 0.0, 0.0, 0, 0},
      {103.0f, 0.0f, 1, 0, -0.5, 0.0, 0, 0},        // F2Int(0.5) is 1
      {102.9f, 0.0f, 0, 0, 0.49951, 0.0, 1, 0},
      {-50.0f, 0.0f, 0, 0, -0.24272, 0.0, -1, 0},
      {0.0f, 600.0f, 0, 3, 0.0, 0.26087, 0, 3},     // row 4 is off the grid
      {520.0f, 0.0f, 2, 0, -0.47573, 0.0, 1, 0},    // beyond the touchline
      {-700.0f, -700.0f, -2, -3, -0.39806, 0.19565, -2, -3},
      {51.5f, 46.0f, 0, 0, 0.25, 0.25, 0, 0},       // on a diagonal: its own zone
      {51.5f, -46.0f, 0, 0, 0.25, -0.25, 1, 0},
      {-51.5f, 46.0f, 0, 0, -0.25, 0.25, 0, 1},
      {-51.5f, -46.0f, 0, 0, -0.25, -0.25, -1, -1},  // that diagonal's lower half names the corner zone
      {10.0f, 60.0f, 0, 0, 0.04854, 0.32609, 0, 1},
      {10.0f, -60.0f, 0, 0, 0.04854, -0.32609, 0, -1},
      {-300.0f, 250.0f, -1, 1, -0.45631, 0.35870, -2, 1},
      {0.0f, 92.0f, 0, 1, 0.0, -0.5, 0, 0},
  };
  for (const zone_case& c : cases) {
    ball->x = c.x;
    ball->y = c.y;
    update_ball_zone();
    EXPECT_EQ(ball->zone_x, c.zone_x) << c.x << " " << c.y;
    EXPECT_EQ(ball->zone_y, c.zone_y) << c.x << " " << c.y;
    EXPECT_NEAR(ball->zone_fx, c.fx, 1e-5) << c.x << " " << c.y;
    EXPECT_NEAR(ball->zone_fy, c.fy, 1e-5) << c.x << " " << c.y;
    EXPECT_EQ(ball->near_zone_x, c.near_x) << c.x << " " << c.y;
    EXPECT_EQ(ball->near_zone_y, c.near_y) << c.x << " " << c.y;
  }
  ball->x = 102.9f;
  update_ball_zone();
  EXPECT_LT(ball->zone_fx, 0.5f);
}

// The ball at a zone's centre, with the neighbour its own zone.
void ball_in_zone(int column, int row) {
  ball->x = float(206 * column);
  ball->y = float(184 * row);
  update_ball_zone();
}

TEST_F(TacticsZones, AtAZonesCentreEachPlayerStandsOnHisPlaceMirroredForTheOtherEnd) {
  for (const int ends : {1, -1}) {
    team_side = ends;
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{-2, -3}}) {
      ball_in_zone(column, row);
      update_tactics(0);
      for (int side = 0; side < 2; ++side) {
        const int e = ends * (1 - 2 * side);
        const int zone = 17 + e * (column + 5 * row);
        for (int slot = 2; slot <= 11; ++slot) {
          const t_player& who = *player[std::size_t(side)][std::size_t(slot)];
          const auto& place = tactics[std::size_t(side)][std::size_t(slot)][std::size_t(zone)];
          EXPECT_EQ(who.target_x, float(e * place[0])) << ends << " " << side << " " << slot << " " << zone;
          EXPECT_EQ(who.target_y, float(e * place[1])) << ends << " " << side << " " << slot << " " << zone;
        }
      }
    }
  }
  // Side 1 looks at the grid from the other end: zone (1, 2) is its zone 6.
  team_side = 1;
  tactics[1][9][6] = {544, -600};
  ball_in_zone(1, 2);
  update_tactics(0);
  EXPECT_EQ(player[1][9]->target_x, -544.0f);
  EXPECT_EQ(player[1][9]->target_y, 600.0f);
}

TEST_F(TacticsZones, OffCentreTheTargetBlendsTowardsTheNeighbourZone) {
  team_side = 1;
  tactics[0][4][17] = {100, 200};
  tactics[0][4][18] = {300, -400};
  tactics[0][4][22] = {-68, 40};
  tactics[1][4][17] = {68, 80};
  tactics[1][4][16] = {204, -240};
  tactics[1][4][12] = {0, 600};

  // fx 0.3 and fy 0.15: the zone to +x, by 0.3 across and 0.15 along.
  ball->x = 61.8f;
  ball->y = 27.6f;
  update_ball_zone();
  update_tactics(0);
  EXPECT_NEAR(player[0][4]->target_x, 0.7 * 100 + 0.3 * 300, 1e-3);
  EXPECT_NEAR(player[0][4]->target_y, 0.85 * 200 + 0.15 * -400, 1e-3);
  EXPECT_NEAR(player[1][4]->target_x, -(0.7 * 68 + 0.3 * 204), 1e-3) << "its zone 16 is the neighbour";
  EXPECT_NEAR(player[1][4]->target_y, -(0.85 * 80 + 0.15 * -240), 1e-3);

  // On the edge between zones 17 and 22 of side 0: halfway along, and the
  // across place of zone 22 alone, as fx is 0 there.
  ball->x = 0.0f;
  ball->y = 92.0f;
  update_ball_zone();
  update_tactics(0);
  EXPECT_EQ(player[0][4]->target_x, -68.0f);
  EXPECT_EQ(player[0][4]->target_y, float(0.5 * 40 + 0.5 * 200));
  EXPECT_EQ(player[1][4]->target_y, float(-(0.5 * 600 + 0.5 * 80)));
}

TEST_F(TacticsZones, TacticsLeaveTheKeepersAndTheBenchAlone) {
  for (int side = 0; side < 2; ++side) {
    for (const int slot : {1, 12, 16}) {
      player[std::size_t(side)][std::size_t(slot)]->target_x = 1234.0f;
    }
  }
  ball_in_zone(1, 1);
  update_tactics(0);
  for (int side = 0; side < 2; ++side) {
    for (const int slot : {1, 12, 16}) {
      EXPECT_EQ(player[std::size_t(side)][std::size_t(slot)]->target_x, 1234.0f) << side << " " << slot;
    }
  }
}

struct layout_case {
  int k;
  int team_side;
  int side, slot;
  float x, y;
};

TEST_F(TacticsZones, TheKickOffLayoutForBothEnds) {
  const layout_case cases[] = {
      {1, 1, 0, 11, 10.0f, -10.0f},   {1, 1, 1, 2, 240.0f, 370.0f},  {1, -1, 0, 11, -10.0f, 10.0f},
      {1, -1, 1, 2, -240.0f, -370.0f}, {1, 1, 0, 1, 0.0f, -630.0f},  {1, 1, 1, 1, 0.0f, 630.0f},
      {-1, 1, 1, 11, -10.0f, 10.0f},  {-1, 1, 0, 2, -240.0f, -370.0f}, {-1, -1, 1, 9, 212.0f, 0.0f},
      {-1, -1, 0, 6, 320.0f, 150.0f}, {0, 1, 1, 10, 58.0f, 0.0f},   // any k but 1 gives the kick-off to side 1
  };
  for (const layout_case& c : cases) {
    team_side = c.team_side;
    t_player& who = *player[std::size_t(c.side)][std::size_t(c.slot)];
    who.x = 5.0f;
    who.current_speed = 0.2f;
    set_starting_positions(c.k);
    EXPECT_EQ(who.target_x, c.x) << c.k << " " << c.team_side << " " << c.side << " " << c.slot;
    EXPECT_EQ(who.target_y, c.y) << c.k << " " << c.team_side << " " << c.side << " " << c.slot;
    EXPECT_EQ(who.x, 5.0f) << "they walk there";
    EXPECT_EQ(who.current_speed, 0.2f);
  }
  player[0][12]->target_x = 77.0f;
  set_starting_positions(1);
  EXPECT_EQ(player[0][12]->target_x, 77.0f) << "the bench stays";
}

}  // namespace
