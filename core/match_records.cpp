/*
 * Computes displayed match figures and weather-adjusted ball values from its arguments alone,
 * keeping no state.
 */
#include "core/match_records.h"

#include "core/front_records.h"

namespace {
constexpr int minutes_per_match = 90;
constexpr int percent = 100;
constexpr double friction_scale = double(0.0001f);
constexpr int rain_bounce_loss = 3;
constexpr int snow_bounce_loss = 2;
}  // namespace

int goal_minute(const t_match_status& status) {
  if (status.length == 0) return 0;
  // Widened before the multiplication, since clock x 90 passes the int range beyond about 23.8
  // million ms. With length 180000, clock 120000 and carried 0 the minute is 60.
  return int((static_cast<long long>(status.clock) - status.carried) * minutes_per_match / status.length);
}

int possession_share(const t_stats& own, const t_stats& other) {
  const long long total = static_cast<long long>(own.possession) + other.possession;
  if (total == 0) return 0;
  // Truncated, so the two shares can total 99: possessions 1 and 2 give 33 and 66.
  return int(static_cast<long long>(own.possession) * percent / total);
}

float weather_friction(int friction_base, int weather, int strength) {
  if (weather == weather_rain) friction_base -= strength;
  if (weather == weather_snow) friction_base += strength;
  return float(friction_scale * friction_base);
}

int weather_bounce(int bounce, int weather, int strength) {
  if (weather == weather_rain) return bounce - rain_bounce_loss * strength;
  if (weather == weather_snow) return bounce - snow_bounce_loss * strength;
  return bounce;
}
