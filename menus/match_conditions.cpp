/*
 * Draws, steps and hands over the conditions of a match. For a competition the strength is drawn,
 * then cut to the user's setting and to what the pitch permits, and the sky follows from the final
 * strength. For a friendly the step functions change a record in place, and the weather step
 * applies the same two limits by passing over barred states.
 */
#include "menus/match_conditions.h"

#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "core/toolkit/helpers.h"
#include "menus/menu_globals.h"
#include "platform/core/random.h"

namespace {

constexpr int strength_draw_lo = 1;
constexpr int strength_draw_hi = 16;
constexpr double strength_log_base = 4.0;
constexpr int percent_lo = 0;
constexpr int percent_hi = 99;

// Rain, snow and fog start at this strength when the button moves on to them.
constexpr int first_strength = 1;

int capped(int strength, int limit) { return std::min(strength, limit); }

int pitch_limit(int pitch, int kind) {
  return weather_table[std::size_t(pitch)][std::size_t(kind)];
}

// Where the weather button may stop: random always, else a strength within
// both the pitch's limit and the weather-effects setting.
bool weather_allowed(const match_conditions& c) {
  if (c.weather == weather_random) return true;
  return c.weather_strength <= pitch_limit(c.pitch_type, c.weather) &&
         c.weather_strength <= settings->weather_effects;
}

}  // namespace

int weather_strength_for(int x) {
  // Change of base to log4, so x must be at least 1. For x = 8 the quotient is 1.5, which rounds
  // to 2 and leaves strength 0. Narrowing to float absorbs a last-digit error that could tip such
  // a half the wrong way.
  const double quotient = std::log10(double(x)) / std::log10(strength_log_base);
  return strongest_weather - F2Int(static_cast<float>(quotient));
}

int draw_weather_strength() { return weather_strength_for(Rand(strength_draw_lo, strength_draw_hi)); }

int weather_sky(int kind, int strength) {
  return strength == 0 || kind == weather_wind ? sky_sunny : sky_cloudy;
}

int seasonal_pitch(int month, int r) {
  int sum = 0;
  for (int p = 0; p < pitch_types; ++p) {
    sum += pitch_and_sun[std::size_t(month)][std::size_t(p)];
    // Strictly greater, so a pitch with chance 0 is never picked here: with chances 20, 0 and 80,
    // r = 19 gives the first and r = 20 the third.
    if (sum > r) return p;
  }
  // Reached when the month's chances add up to r or less.
  return pitch_types - 1;
}

int season_month(const t_league& competition) {
  // The design never makes a competition without fixtures; one that had
  // none would still get a month instead of a division by zero.
  const int total = std::max(1, competition.total_matches);
  // Multiplying before dividing keeps the fraction of the season: start month 7 with 3 of 6
  // matches played gives 7 + 36 / 6 = 13, which wraps to 1, February.
  return (competition.start_month + competition.matches_played * months_per_year / total) % months_per_year;
}

match_conditions draw_league_conditions() {
  t_league& competition = *league;
  match_conditions c;
  if (competition.season_mode != 0) {
    const int month = season_month(competition);
    competition.month = month;
    c.time = competition.time;
    c.pitch_type = seasonal_pitch(month, Rand(percent_lo, percent_hi));
    c.weather = Rand(0, weather_kinds - 1);
    c.weather_strength = capped(draw_weather_strength(), settings->weather_effects);
    // Needs the pitch and the weather kind already drawn, since the limit depends on both.
    c.weather_strength = capped(c.weather_strength, pitch_limit(c.pitch_type, c.weather));
  } else {
    c.weather = Rand(0, weather_kinds - 1);
    c.weather_strength = capped(draw_weather_strength(), settings->weather_effects);
    c.time = competition.time;
    // A random pitch has to become a real one before its limit is looked up below.
    c.pitch_type = competition.pitch_type == pitch_random ? Rand(0, pitch_types - 1) : competition.pitch_type;
    c.weather_strength = capped(c.weather_strength, pitch_limit(c.pitch_type, c.weather));
  }
  c.sky = weather_sky(c.weather, c.weather_strength);
  return c;
}

match_conditions friendly_conditions() {
  match_conditions c;
  c.time = settings->time;
  c.pitch_type = settings->pitch_type;
  c.weather = settings->weather;
  c.weather_strength = 0;
  c.sky = sky_sunny;
  return c;
}

void step_time(match_conditions& c, bool forward) {
  // Adding one less than the number of choices steps back without going negative: from day, (0 +
  // 2) % 3 = 2, random.
  c.time = (c.time + (forward ? 1 : time_choices - 1)) % time_choices;
}

void step_pitch(match_conditions& c, bool forward) {
  c.pitch_type = (c.pitch_type + (forward ? 1 : pitch_choices - 1)) % pitch_choices;
  // The strength keeps its old value until step_weather leaves random and sets it to 0. The cloudy
  // sky makes that next press go on to wind instead of stopping at the sky change.
  c.weather = weather_random;
  c.sky = sky_cloudy;
}

void step_weather(match_conditions& c) {
  if (c.pitch_type == pitch_random) return;
  // Strength 0 has two stops, sunny and cloudy, which differ only in the sky.
  if (c.weather_strength == 0 && c.sky == sky_sunny) {
    c.sky = sky_cloudy;
    return;
  }
  // Random and sunny are always allowed, so the walk ends within one round.
  do {
    if (c.weather == weather_random) {
      c.weather = weather_wind;
      c.weather_strength = 0;
    } else if (c.weather_strength < strongest_weather) {
      ++c.weather_strength;
    } else {
      // From wind 2 this moves to rain 1. With a weather-effects setting of 1, a press at wind 1
      // tries wind 2, finds it barred and goes round again to rain 1, if the pitch permits it.
      c.weather = (c.weather + 1) % weather_choices;
      c.weather_strength = first_strength;
    }
    c.sky = weather_sky(c.weather, c.weather_strength);
  } while (!weather_allowed(c));
}

void store_conditions(const match_conditions& c, t_match_settings& into) {
  into.time = c.time;
  into.sky = c.sky;
  into.pitch_type = c.pitch_type;
  into.weather = c.weather;
  into.weather_strength = c.weather_strength;
}
