#pragma once
// The conditions a match is played under: time of day, pitch, weather kind,
// weather strength and sky. A friendly starts from the settings' values and
// its three condition buttons step them; a competition draws them from its
// design and the season whenever its presentation opens. Whatever is still
// random when the match starts is drawn by the match itself, with the same
// strength and sky rules.
#include "core/front_records.h"
#include "menus/league.h"

inline constexpr int time_day = 0;
inline constexpr int time_night = 1;
inline constexpr int time_choices = 3;   // day, night, random
inline constexpr int pitch_choices = 10;  // the nine pitch types and random
inline constexpr int pitch_types = 9;     // 0 frozen .. 8 white
inline constexpr int weather_choices = 5;  // wind, rain, snow, fog, random
inline constexpr int weather_kinds = 4;
inline constexpr int strongest_weather = 2;
inline constexpr int sky_sunny = 0;
inline constexpr int sky_cloudy = 1;
inline constexpr int months_per_year = 12;

struct match_conditions {
  int time = 0;              // time_day, time_night, time_random
  int pitch_type = 0;        // 0..8, pitch_random
  int weather = 0;           // weather_wind .. weather_fog, weather_random
  int weather_strength = 0;  // 0 no weather .. strongest_weather
  int sky = sky_sunny;
};

// The strength for a draw x of 1..16: 2 minus log4(x) rounded half away from
// zero, so 2 for x = 1, 1 for 2..7 and 0 for 8..16.
int weather_strength_for(int x);
// Draws x from the shared generator and applies weather_strength_for.
int draw_weather_strength();
// Sunny for no weather or for wind, cloudy for rain, snow and fog.
int weather_sky(int kind, int strength);

// The pitch of a season-mode match for a draw r of 0..99: the first pitch
// type whose chances that month, added from frozen on, pass r.
int seasonal_pitch(int month, int r);
// The month of the next match: the competition spread evenly over twelve
// months from its start month.
int season_month(const t_league& competition);

// A competition match's conditions, drawn from league and settings; in season
// mode the month is stored in league->month. Never random.
match_conditions draw_league_conditions();
// The start values of a friendly: the settings' time, pitch and weather, no
// strength, a sunny sky.
match_conditions friendly_conditions();

// The time button: day, night, random and round again (backwards the other way).
void step_time(match_conditions& c, bool forward);
// The pitch button: the ten choices round; every change puts the weather back
// to random under a cloudy sky.
void step_pitch(match_conditions& c, bool forward);
// The weather button: random, sunny, cloudy, wind 1, wind 2, rain 1 ... fog 2
// and random again, passing over the states the pitch or the weather-effects
// setting bar. Nothing happens while the pitch is random.
void step_weather(match_conditions& c);

// What Play hands to the match.
void store_conditions(const match_conditions& c, t_match_settings& into);
