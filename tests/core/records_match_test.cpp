/*
 * Checks three small match calculations with worked values: the minute shown for a goal, the
 * possession percentage, and the effect of weather on friction and bounce.
 */
#include <gtest/gtest.h>

#include "core/front_records.h"
#include "core/match_records.h"

namespace {

// The clock less the carried time is scaled to 90 minutes and truncated: (100000 - 10000) * 90 /
// 180000 = 45. One millisecond before the end still gives 89. A length of 0 must give 0 instead of
// dividing by it.
TEST(MatchRecords, GoalMinuteUsesTheTimeWithoutTheCarriedOverrun) {
  struct Case {
    int clock, carried, length, minute;
  } cases[] = {
      {45000, 0, 180000, 22},   // 22.5 truncated
      {0, 0, 180000, 0},
      {180000, 0, 180000, 90},
      {100000, 10000, 180000, 45},
      {599999, 0, 600000, 89},
      {1000, 0, 0, 0},  // no length yet
  };
  for (const Case& c : cases) {
    t_match_status status;
    status.clock = c.clock;
    status.carried = c.carried;
    status.length = c.length;
    EXPECT_EQ(goal_minute(status), c.minute) << c.clock << " " << c.carried << " " << c.length;
  }
}

TEST(MatchRecords, PossessionSharesStartEven) {
  t_stats a, b;
  // With one unit each the shares are even; 3 against 1 gives 3 / 4, or 75 percent.
  a.possession = 1;
  b.possession = 1;
  EXPECT_EQ(possession_share(a, b), 50);
  a.possession = 3;
  EXPECT_EQ(possession_share(a, b), 75);
  EXPECT_EQ(possession_share(b, a), 25);
}

// Fog and wind return the base values, 6 as 0.0006 and a bounce of 60. At strength 2 rain lowers
// friction and snow raises it, while both reduce the bounce.
TEST(MatchRecords, RainAndSnowChangeFrictionAndBounce) {
  struct Case {
    const char* label;
    int weather, strength;
    float friction;
    int bounce;
  } cases[] = {
      {"rain", weather_rain, 2, 0.0004f, 54},
      {"snow", weather_snow, 2, 0.0008f, 56},
      {"fog", weather_fog, 2, 0.0006f, 60},
      {"wind", weather_wind, 1, 0.0006f, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FLOAT_EQ(weather_friction(6, c.weather, c.strength), c.friction);
    EXPECT_EQ(weather_bounce(60, c.weather, c.strength), c.bounce);
  }
}

}  // namespace
