// The match conditions: the strength and sky rules, the competition draw in
// both pitch modes (the order of its random draws checked against a second
// generator seeded alike), the friendly's start values and the three buttons.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/builtin_tables.h"
#include "core/globals.h"
#include "menus/league.h"
#include "menus/match_conditions.h"
#include "menus/menu_globals.h"
#include "platform/core/random.h"

namespace {

// The order matters: these values index the rows of weather_table and the columns of
// pitch_and_sun, and the random draw of 0 to 8 is compared with them directly.
enum pitch { frozen, muddy, wet, soft, normal, dry, hard, snowed, white };

// The functions under test read globals, so each test gets its own settings and league and the
// built-in tables. An effects setting of 2 caps nothing, since strengths run from 0 to 2; tests
// that need a cap lower it themselves.
class Conditions : public ::testing::Test {
 protected:
  void SetUp() override {
    weather_table = weather_limit_table;
    pitch_and_sun = seasonal_pitch_table;
    settings = std::make_shared<t_settings>();
    settings->weather_effects = 2;
    settings->time = time_random;
    settings->pitch_type = pitch_random;
    settings->weather = weather_random;
    league = new_designed_league();
    league->total_matches = 10;
  }
  void TearDown() override { league.reset(); }
};

// What the presentation shows for the weather.
std::string shown(const match_conditions& c) {
  // The order of the checks counts. Random comes first because it has no entry among the kinds,
  // and strength 0 comes before the kind is used: fog at strength 0 with a sunny sky reads
  // "sunny", not "fog 0".
  static const std::array<const char*, weather_kinds> kinds = {"wind", "rain", "snow", "fog"};
  if (c.weather == weather_random) return "random";
  if (c.weather_strength == 0) return c.sky == sky_sunny ? "sunny" : "cloudy";
  return std::string(kinds[std::size_t(c.weather)]) + " " + std::to_string(c.weather_strength);
}

TEST_F(Conditions, StrengthRuleOverEveryDraw) {
  const std::array<int, 16> expected = {2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::array<int, 3> count{};
  for (int x = 1; x <= 16; ++x) {
    EXPECT_EQ(weather_strength_for(x), expected[std::size_t(x - 1)]) << "x = " << x;
    ++count[std::size_t(weather_strength_for(x))];
  }
  EXPECT_EQ(count, (std::array<int, 3>{9, 6, 1})) << "chances 9/16, 6/16, 1/16";

  // Both generators start alike, so the sequences stay together over 50 draws only if each
  // strength takes exactly one number from 1 to 16.
  for (int seed : {1, 7, 99}) {
    SeedRnd(seed);
    platform::RandomGenerator mirror(seed);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(draw_weather_strength(), weather_strength_for(mirror.range(1, 16)));
  }
}

TEST_F(Conditions, SkyIsSunnyForNoWeatherAndForWind) {
  for (int kind = 0; kind < weather_kinds; ++kind) {
    EXPECT_EQ(weather_sky(kind, 0), sky_sunny) << kind;
    for (int strength = 1; strength <= 2; ++strength) {
      EXPECT_EQ(weather_sky(kind, strength), kind == weather_wind ? sky_sunny : sky_cloudy) << kind;
    }
  }
}

// Going through all 100 draws turns the chances into exact counts, with no sampling error. It also
// means that each month's nine entries must add up to 100.
TEST_F(Conditions, SeasonalPitchFollowsTheMonthsChances) {
  for (int month = 0; month < 12; ++month) {
    std::array<int, 9> times{};
    for (int r = 0; r <= 99; ++r) ++times[std::size_t(seasonal_pitch(month, r))];
    for (int p = 0; p < 9; ++p) EXPECT_EQ(times[std::size_t(p)], pitch_and_sun[month][p]) << month << " " << p;
  }
  const int january = 0, august = 7;
  for (int r = 0; r <= 99; ++r) {
    const int p = seasonal_pitch(august, r);
    EXPECT_TRUE(p != frozen && p != muddy && p != snowed && p != white) << r;
  }
  // The counts alone would pass with the pitches in another order. The lowest and highest draws
  // show that low numbers give the first pitches and high numbers the last ones the month allows.
  EXPECT_EQ(seasonal_pitch(january, 0), frozen);
  EXPECT_EQ(seasonal_pitch(january, 99), white);
  EXPECT_EQ(seasonal_pitch(august, 99), hard);
}

TEST_F(Conditions, SeasonMonthSpreadsTheCompetitionOverTwelveMonths) {
  struct Case {
    int start, played, total, month;
  };
  // The months passed are played * 12 / total in whole numbers, added to the start month modulo
  // 12. 9 of 10 matches from month 7 give 108 / 10 = 10, and 17 % 12 = 5. A finished season, 1 of
  // 1, comes round to its start month.
  for (const Case& k : std::vector<Case>{{7, 0, 10, 7}, {7, 5, 10, 1}, {7, 9, 10, 5}, {0, 1, 1, 0}, {11, 2, 3, 7}}) {
    league->start_month = k.start;
    league->matches_played = k.played;
    league->total_matches = k.total;
    EXPECT_EQ(season_month(*league), k.month) << k.start << " " << k.played << "/" << k.total;
  }
}

// The draw against a second generator making the same draws in the order
// the rules give, with every cap applied.
TEST_F(Conditions, SeasonDrawTakesMonthTimePitchKindStrengthInThatOrder) {
  league->season_mode = 1;
  league->time = time_night;
  league->start_month = 7;
  for (int effects = 0; effects <= 2; ++effects) {
    settings->weather_effects = effects;
    for (int seed = 1; seed <= 200; ++seed) {
      // The seed also moves the season along, from 0 to 9 of the 10 matches, so the draws are
      // checked in several months.
      league->matches_played = seed % 10;
      const int month = (7 + league->matches_played * 12 / 10) % 12;
      SeedRnd(seed);
      platform::RandomGenerator mirror(seed);
      const match_conditions c = draw_league_conditions();
      // The mirror draws nothing for the time, because the league fixes it at night. Each draw
      // below has a statement of its own, which keeps their order certain; swapping two would put
      // the mirror out of step.
      const int pitch = seasonal_pitch(month, mirror.range(0, 99));
      const int kind = mirror.range(0, 3);
      // The strength is drawn first and capped afterwards, so even with effects at 0 the draw uses
      // up its number.
      int strength = std::min(weather_strength_for(mirror.range(1, 16)), effects);
      strength = std::min(strength, weather_table[pitch][kind]);
      ASSERT_EQ(league->month, month);
      ASSERT_EQ(c.time, time_night);
      ASSERT_EQ(c.pitch_type, pitch) << seed;
      ASSERT_EQ(c.weather, kind) << seed;
      ASSERT_EQ(c.weather_strength, strength) << seed;
      ASSERT_EQ(c.sky, weather_sky(kind, strength)) << seed;
    }
  }
}

// Here the pitch comes last, whereas the seasonal draw takes it first.
TEST_F(Conditions, FixedDrawTakesKindStrengthThenPitch) {
  league->season_mode = 0;
  league->time = time_day;
  // The casts give the braced list a single element type, which the loop needs.
  for (int fixed : {int(pitch_random), int(wet), int(frozen)}) {
    league->pitch_type = fixed;
    for (int seed = 1; seed <= 200; ++seed) {
      SeedRnd(seed);
      platform::RandomGenerator mirror(seed);
      const match_conditions c = draw_league_conditions();
      const int kind = mirror.range(0, 3);
      int strength = std::min(weather_strength_for(mirror.range(1, 16)), settings->weather_effects);
      // A fixed pitch uses no random number; only a random one takes a third draw, from the nine
      // real pitches.
      const int pitch = fixed == pitch_random ? mirror.range(0, 8) : fixed;
      strength = std::min(strength, weather_table[pitch][kind]);
      ASSERT_EQ(c.time, time_day);
      ASSERT_EQ(c.pitch_type, pitch) << seed;
      ASSERT_EQ(c.weather, kind) << seed;
      ASSERT_EQ(c.weather_strength, strength) << seed;
      ASSERT_EQ(c.sky, weather_sky(kind, strength));
    }
  }
}

TEST_F(Conditions, CompetitionWeatherIsCappedByPitchAndSetting) {
  league->season_mode = 0;
  league->pitch_type = dry;
  int rain_snow_fog = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    SeedRnd(seed);
    const match_conditions c = draw_league_conditions();
    if (c.weather == weather_wind) continue;
    ++rain_snow_fog;
    EXPECT_EQ(c.weather_strength, 0) << "only wind blows on a dry pitch";
    EXPECT_EQ(shown(c), "sunny") << "the drawn kind is kept but shows as sunny";
  }
  // Without this the checks above could pass unseen, if each seed had drawn wind.
  EXPECT_GT(rain_snow_fog, 0);

  // A muddy pitch allows wind, rain and fog up to 2, so a strength of 0 for those kinds can come
  // only from the setting.
  settings->weather_effects = 0;
  league->pitch_type = muddy;
  for (int seed = 1; seed <= 300; ++seed) {
    SeedRnd(seed);
    const match_conditions c = draw_league_conditions();
    EXPECT_EQ(c.weather_strength, 0);
    EXPECT_NE(c.weather, weather_random);
    EXPECT_NE(c.pitch_type, pitch_random);
  }
}

TEST_F(Conditions, FriendlyStartsFromTheSettings) {
  const match_conditions c = friendly_conditions();
  EXPECT_EQ(c.time, time_random);
  EXPECT_EQ(c.pitch_type, pitch_random);
  EXPECT_EQ(c.weather, weather_random);
  EXPECT_EQ(c.weather_strength, 0);
  EXPECT_EQ(c.sky, sky_sunny);
}

// Both values move round a ring. Random lies between night and day for the time, and between white
// and frozen for the pitch, so one step from it either way reaches an end of the real choices.
TEST_F(Conditions, TimeAndPitchStepRound) {
  match_conditions c;
  c.time = time_day;
  std::vector<int> back;
  for (int i = 0; i < 3; ++i) {
    step_time(c, false);
    back.push_back(c.time);
  }
  EXPECT_EQ(back, (std::vector<int>{time_random, time_night, time_day}));
  step_time(c, true);
  EXPECT_EQ(c.time, time_night);

  c.pitch_type = pitch_random;
  // Weather, strength and sky are given values first, so that it shows which of them a pitch step
  // resets and which it leaves.
  c.weather = weather_fog;
  c.weather_strength = 2;
  c.sky = sky_sunny;
  step_pitch(c, true);
  EXPECT_EQ(c.pitch_type, frozen);
  EXPECT_EQ(c.weather, weather_random) << "a pitch change puts the weather back to random";
  EXPECT_EQ(c.sky, sky_cloudy);
  EXPECT_EQ(c.weather_strength, 2) << "the strength is left";
  step_pitch(c, false);
  EXPECT_EQ(c.pitch_type, pitch_random);
  step_pitch(c, false);
  EXPECT_EQ(c.pitch_type, white);
}

struct WeatherCycle {
  int pitch;
  int effects;
  std::vector<std::string> states;  // after the pitch step, then each press
};

class WeatherButton : public Conditions, public ::testing::WithParamInterface<WeatherCycle> {};

TEST_P(WeatherButton, CyclesThroughTheAllowedStates) {
  const WeatherCycle& cycle = GetParam();
  settings->weather_effects = cycle.effects;
  match_conditions c = friendly_conditions();
  // Starting one pitch back lets step_pitch land on the wanted one and reset the weather as the
  // button does. Adding pitch_choices before taking 1 away keeps frozen, which is 0, from becoming
  // -1.
  c.pitch_type = (cycle.pitch + pitch_choices - 1) % pitch_choices;
  step_pitch(c, true);
  ASSERT_EQ(c.pitch_type, cycle.pitch);
  std::vector<std::string> seen{shown(c)};
  // The first state is there before a press, so n states take n - 1 presses.
  for (std::size_t i = 1; i < cycle.states.size(); ++i) {
    step_weather(c);
    seen.push_back(shown(c));
  }
  EXPECT_EQ(seen, cycle.states);
}

// After random, sunny and cloudy come wind, rain, snow and fog, each from strength 1 up to the
// lower of the pitch's limit and the effects setting; a kind whose limit is 0 is passed over. On a
// soft pitch with effects 2, rain stops at 1 while wind and fog reach 2. With effects 0 only the
// first three states are left. Rows that go one state past the second random show that the cycle
// begins again at sunny.
INSTANTIATE_TEST_SUITE_P(
    PitchesAndEffects, WeatherButton,
    ::testing::Values(
        WeatherCycle{frozen, 2, {"random", "sunny", "cloudy", "wind 1", "wind 2", "snow 1", "random", "sunny"}},
        WeatherCycle{normal, 1, {"random", "sunny", "cloudy", "wind 1", "fog 1", "random", "sunny"}},
        WeatherCycle{normal, 0, {"random", "sunny", "cloudy", "random", "sunny"}},
        WeatherCycle{frozen, 0, {"random", "sunny", "cloudy", "random"}},
        WeatherCycle{muddy, 2,
                     {"random", "sunny", "cloudy", "wind 1", "wind 2", "rain 1", "rain 2", "fog 1", "fog 2", "random"}},
        WeatherCycle{soft, 2, {"random", "sunny", "cloudy", "wind 1", "wind 2", "rain 1", "fog 1", "fog 2", "random"}},
        WeatherCycle{dry, 2, {"random", "sunny", "cloudy", "wind 1", "wind 2", "random"}},
        WeatherCycle{snowed, 1, {"random", "sunny", "cloudy", "wind 1", "snow 1", "fog 1", "random"}}));

TEST_F(Conditions, WeatherButtonDoesNothingOnARandomPitch) {
  match_conditions c = friendly_conditions();
  for (int i = 0; i < 3; ++i) step_weather(c);
  EXPECT_EQ(c.weather, weather_random);
  EXPECT_EQ(c.weather_strength, 0);
  EXPECT_EQ(c.sky, sky_sunny);
  // One step from random reaches frozen, and from there the same button works.
  step_pitch(c, true);
  step_weather(c);
  EXPECT_EQ(shown(c), "sunny") << "random to frozen, then one press";
}

// The initialiser follows the member order: time, pitch, weather, strength, sky. The substitutions
// are set beforehand to show that storing leaves the rest of the record alone.
TEST_F(Conditions, PlayStoresAllFive) {
  match_conditions c{time_night, wet, weather_rain, 2, sky_cloudy};
  t_match_settings into;
  into.substitutions = 3;
  store_conditions(c, into);
  EXPECT_EQ(into.time, time_night);
  EXPECT_EQ(into.pitch_type, wet);
  EXPECT_EQ(into.weather, weather_rain);
  EXPECT_EQ(into.weather_strength, 2);
  EXPECT_EQ(into.sky, sky_cloudy);
  EXPECT_EQ(into.substitutions, 3) << "nothing else";
}

}  // namespace
