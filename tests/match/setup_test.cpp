// The set-up of a match and its start of play: the random draws in their
// order, the conditions, the pitch's friction and bounce, the length, the
// bench and the sprite list, the camera, the coaches, the save animations,
// and every player's first place.
#include <algorithm>
#include <memory>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/strength.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/tactics_file.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "match_fixture.h"
#include "menus/match_conditions.h"
#include "menus/menu_globals.h"
#include "platform/core/random.h"
#include "platform/headless/headless.h"

namespace {

// Exact float comparison is enough here, because the figures compared are either copies of one
// another or freshly constructed, with no arithmetic in between.
bool same_figure(const t_ring_figure& a, const t_ring_figure& b) {
  return a.x == b.x && a.y == b.y && a.sprite_col == b.sprite_col && a.sprite_row == b.sprite_row;
}

using MatchSetup = MatchFixture;

match_runner::options with_weather(int pitch, int weather, int strength) {
  match_runner::options o;
  o.conditions.pitch_type = pitch;
  o.conditions.weather = weather;
  o.conditions.weather_strength = strength;
  return o;
}

struct pitch_case {
  int pitch, weather, strength;
  float friction;
  int bounce;
};

// Strength 0 leaves a pitch at its own values, and fog and wind do so even at strength 2: the
// normal pitch keeps 0.0008 and 65 in all three of those rows.
TEST_F(MatchSetup, PitchFrictionAndBounceFollowThePitchAndTheWeather) {
  constexpr int frozen = 0, muddy = 1, wet = 2, normal = 4, hard = 6, snowed = 7;
  const pitch_case cases[] = {
      {muddy, weather_rain, 2, 0.001f, 49},   {snowed, weather_snow, 2, 0.0006f, 66},
      {normal, weather_fog, 2, 0.0008f, 65},  {normal, weather_wind, 2, 0.0008f, 65},
      {normal, weather_rain, 0, 0.0008f, 65}, {wet, weather_rain, 1, 0.0005f, 57},
      {frozen, weather_snow, 1, 0.0005f, 68}, {hard, weather_wind, 0, 0.0006f, 70},
  };
  for (const pitch_case& c : cases) {
    set_up_match(with_weather(c.pitch, c.weather, c.strength));
    EXPECT_EQ(grass->pitch_type, c.pitch);
    EXPECT_FLOAT_EQ(grass->friction, c.friction) << c.pitch << " " << c.weather << " " << c.strength;
    EXPECT_EQ(grass->bounce, c.bounce) << c.pitch << " " << c.weather << " " << c.strength;
  }
  // The loop ends on the hard pitch, so the colours need a set-up of their own on the muddy one.
  set_up_match(with_weather(muddy, weather_wind, 0));
  EXPECT_EQ(grass->pitch_colour_1, 0x5C3800);
  EXPECT_EQ(grass->pitch_colour_4, 0x9C6B02);
  EXPECT_EQ(grass->table_colour_3, 0x705000);
}

// The option is an index into a table of lengths, not a length itself: 0 selects 180000 and 3
// selects 600000. The set-up leaves the phase at 0; it is start_of_play that moves it to the
// walk-on.
TEST_F(MatchSetup, MatchLengths) {
  const int expected[] = {180000, 300000, 420000, 600000};
  for (int index = 0; index < 4; ++index) {
    match_runner::options o;
    o.match_length = index;
    set_up_match(o);
    EXPECT_EQ(match_status->length, expected[index]);
    EXPECT_EQ(match_status->clock, 0);
    EXPECT_EQ(match_status->carried, 0);
    EXPECT_EQ(match_status->half, 1);
    EXPECT_EQ(match_status->phase, 0);
  }
}

// Of the sixteen equally wide draws, one gives strength 2, six give 1 and the remaining nine give
// none.
TEST_F(MatchSetup, RandomWeatherStrengthByTheDraw) {
  for (int n = 1; n <= 16; ++n) {
    const int expected = n == 1 ? 2 : (n <= 7 ? 1 : 0);
    EXPECT_EQ(weather_strength_for(n), expected) << "n " << n;
  }
}

// The draws of the set-up, in their order, replayed from the seed.
struct draws {
  int team_side, bench_side, coin_toss, pitch, kind, n, wind_direction, time;
};
// Each call advances the one generator, so adding, dropping or swapping a draw shifts all the
// later values. The form 3 - 2 * Rand(1, 2) turns a draw of 1 into side 1 and a draw of 2 into
// side -1.
draws expected_draws(int seed) {
  SeedRnd(seed);
  draws d{};
  d.team_side = 3 - 2 * Rand(1, 2);
  d.bench_side = 3 - 2 * Rand(1, 2);
  d.coin_toss = 3 - 2 * Rand(1, 2);
  d.pitch = Rand(0, 8);
  d.kind = Rand(0, 3);
  d.n = Rand(1, 16);
  d.wind_direction = Rand(0, 7);
  d.time = Rand(0, 1);
  return d;
}

TEST_F(MatchSetup, RandomConditionsAreDrawnInOrderAndCapped) {
  for (int seed = 1; seed <= 12; ++seed) {
    // With effects at 0 the strength has to come out as 0 for every seed; with 2, the highest
    // strength drawn, only the draw and the pitch's table can lower it.
    for (int effects : {0, 2}) {
      // This seeds and uses up the shared generator itself, so it comes before the set-up, which
      // has to start again from o.seed.
      const draws d = expected_draws(seed);
      match_runner::options o = with_weather(pitch_random, weather_random, 0);
      o.conditions.time = time_random;
      o.weather_effects = effects;
      o.seed = seed;
      set_up_match(o);
      EXPECT_EQ(team_side, d.team_side);
      EXPECT_EQ(bench_side, d.bench_side);
      EXPECT_EQ(coin_toss, d.coin_toss);
      EXPECT_EQ(grass->pitch_type, d.pitch);
      EXPECT_EQ(match_settings->pitch_type, pitch_random) << "the match's pitch lives in grass";
      EXPECT_EQ(match_settings->weather, d.kind) << "the kind is drawn and kept whatever the caps";
      EXPECT_EQ(wind->direction, d.wind_direction);
      EXPECT_EQ(match_settings->time, d.time);
      // The smallest of three limits wins: a draw of n = 1 asks for 2, but a table entry of 1 for
      // that pitch and kind would bring it down to 1.
      const int strength = std::min({weather_strength_for(d.n), effects, weather_table[d.pitch][d.kind]});
      EXPECT_EQ(match_settings->weather_strength, strength) << "seed " << seed;
      // Wind never changes the sky, and neither does weather whose strength was capped to 0. In
      // the same way wind->strength is filled only when the kind drawn is wind.
      EXPECT_EQ(match_settings->sky, strength > 0 && d.kind != weather_wind ? 1 : 0);
      EXPECT_EQ(wind->strength, d.kind == weather_wind ? strength : 0);
    }
  }
}

// The caps belong to random weather only. Rain chosen at strength 2 stays at 2 with the effects
// setting at 0, and its full strength shows in the bounce, 6 below 65.
TEST_F(MatchSetup, ChosenWeatherKeepsItsStrengthAndSky) {
  constexpr int dry = 5;
  match_runner::options o = with_weather(dry, weather_rain, 2);
  o.conditions.sky = 1;
  o.weather_effects = 0;
  set_up_match(o);
  EXPECT_EQ(match_settings->weather_strength, 2) << "above the dry pitch's limit and the setting";
  EXPECT_EQ(match_settings->sky, 1);
  EXPECT_EQ(wind->strength, 0);
  EXPECT_EQ(grass->bounce, 65 - 6);
}

TEST_F(MatchSetup, OptionsAndBenchRulesComeFromTheSettingsOrTheLeague) {
  match_runner::options o;
  o.sound_volume = 7;
  o.commentary = 0;
  o.auto_replay = 1;
  o.substitutions = 2;
  o.bench_size = 4;
  set_up_match(o);
  EXPECT_EQ(match_settings->sound_volume, 7);
  EXPECT_EQ(match_settings->commentary, 0);
  EXPECT_EQ(match_settings->auto_replay, 1);
  EXPECT_EQ(match_settings->substitutions, 2);
  EXPECT_EQ(match_settings->bench_size, 4);

  o.competition = true;
  o.bench_size = 3;
  o.substitutions = 3;
  // The two halves of the set-up are called separately so that the general setting can be made to
  // disagree with the league's in between; 3 must win over 5.
  match_runner::set_up(o);
  settings->bench_size = 5;  // the league's rules win in a competition
  match_setup();
  EXPECT_EQ(match_settings->bench_size, 3);
  EXPECT_EQ(match_settings->substitutions, 3);
}

// The sprite list grows by two for each bench place, one per side: 31 + 2 * 2 = 35 and 31 + 2 * 5
// = 41. The ring is marked before match_setup to show which records it replaces and which it
// leaves.
TEST_F(MatchSetup, TheBenchSizesTheSpriteListAndTheRecordedFigures) {
  for (int bench : {2, 5}) {
    match_runner::options o;
    o.bench_size = bench;
    match_runner::set_up(o);
    const t_ring_figure left_alone{-3.0f, 4.0f, 5, 6};
    vplayer[0][100][16] = left_alone;
    vplayer[1][3071][0] = left_alone;
    vplayer[1][7][13] = t_ring_figure{5.0f, 1.0f, 2, 3};
    match_setup();
    EXPECT_EQ(zeta_size, 31 + 2 * bench);
    for (int i = 0; i < zeta_size; ++i) EXPECT_TRUE(vzeta[std::size_t(i)]) << i;
    ASSERT_TRUE(vplayer[1][7][13]);
    EXPECT_TRUE(same_figure(*vplayer[1][7][13], t_ring_figure{})) << "a fresh record in a used slot";
    for (int slot = 1; slot <= 11 + bench; ++slot) {
      EXPECT_TRUE(vplayer[0][0][std::size_t(slot)] && vplayer[1][3071][std::size_t(slot)]) << slot;
    }
    EXPECT_TRUE(vplayer[1][3071][0] && same_figure(*vplayer[1][3071][0], left_alone)) << "slot 0 is never touched";
    ASSERT_TRUE(vplayer[0][100][16]);
    // Slot 16 is the last place of a bench of five, so there the marker is replaced; a bench of
    // two ends at slot 13 and the marker survives.
    EXPECT_EQ(same_figure(*vplayer[0][100][16], left_alone), bench == 2) << "slots above the bench are left as they are";
  }
}

TEST_F(MatchSetup, OutOfRangeBenchSizesAreBroughtIntoRange) {
  match_runner::options o;
  o.bench_size = 9;
  set_up_match(o);
  EXPECT_EQ(match_settings->bench_size, 5);
  EXPECT_EQ(zeta_size, 41);
}

// The edges are half of what the screen leaves of a 1700 wide image: (1700 - 1024) / 2 = 338 and
// (1700 - 1680) / 2 = 10. The whole ring is filled with this view, so entries at its start, middle
// and end are sampled.
TEST_F(MatchSetup, TheViewStartsCentredAcrossThePitchImage) {
  constexpr int mode_1024 = 3, mode_1680 = 7;
  for (const auto& [mode, edge] : {std::pair{mode_1024, 338}, std::pair{mode_1680, 10}}) {
    match_runner::options o;
    o.display_mode = mode;
    set_up_match(o);
    EXPECT_EQ(camera->x, float(edge));
    EXPECT_EQ(camera->y, 0.0f);
    EXPECT_EQ(camera->look_ahead_x, 0);
    for (int f : {0, 1500, 3071}) {
      EXPECT_EQ(vcamera_x[std::size_t(f)], edge) << f;
      EXPECT_EQ(vcamera_y[std::size_t(f)], 0);
      EXPECT_EQ(vball_x[std::size_t(f)], 0.0f);
      EXPECT_EQ(vball_f[std::size_t(f)], 0);
    }
  }
}

// A seed whose set-up draws the benches' side wanted.
int seed_with_bench_side(int wanted) {
  // The first draw is the teams' side and is thrown away; the second is the benches'. If the
  // set-up's draws change their order, this has to follow.
  for (int seed = 1;; ++seed) {
    SeedRnd(seed);
    Rand(1, 2);
    if (3 - 2 * Rand(1, 2) == wanted) return seed;
  }
}

TEST_F(MatchSetup, BenchesCoachesAndStartersTakeTheirPlaces) {
  for (int side_of_bench : {1, -1}) {
    match_runner::options o;
    o.bench_size = 3;
    o.seed = seed_with_bench_side(side_of_bench);
    start_match(o);
    ASSERT_EQ(bench_side, side_of_bench);
    const int near = side_of_bench == 1 ? 0 : 1;  // the side whose bench starts at y -166
    const int far = 1 - near;
    EXPECT_EQ(coach[std::size_t(near)]->x, -546);
    EXPECT_EQ(coach[std::size_t(near)]->y, -166);
    EXPECT_EQ(coach[std::size_t(far)]->y, 70);
    EXPECT_EQ(coach[std::size_t(far)]->state, coach_seated);
    for (int slot = 12; slot <= 14; ++slot) {
      const t_player& sub = *player[near][std::size_t(slot)];
      EXPECT_EQ(sub.x, -546.0f);
      EXPECT_EQ(sub.y, float(-166 + 14 * (slot - 11))) << "y -152, -138, ...";
      EXPECT_EQ(sub.target_y, sub.y) << "seated";
      EXPECT_EQ(sub.anim_state, anim_bench);
      EXPECT_EQ(player[far][std::size_t(slot)]->y, float(70 + 14 * (slot - 11))) << "y 84, 98, ...";
    }
    for (int side = 0; side < 2; ++side) {
      for (int slot = 1; slot <= 11; ++slot) {
        const t_player& starter = *player[side][std::size_t(slot)];
        EXPECT_EQ(starter.x, float(480 + 14 * slot));
        // The teams line up 10 to either side of y 20: with team_side 1, side 0 stands at 10 and
        // side 1 at 30, and with -1 they change places.
        EXPECT_EQ(starter.y, float(20 + (2 * side - 1) * 10 * team_side));
        EXPECT_EQ(starter.top_speed, 0.348f);
        EXPECT_EQ(starter.charge_slowdown, 0.004f);
        EXPECT_EQ(starter.anim_state, anim_normal);
      }
    }
    EXPECT_EQ(player[0][1]->x, 494.0f);
    EXPECT_EQ(player[1][11]->x, 634.0f);
  }
}

// Leftovers of an earlier match are planted between set_up and match_setup, so that each check
// below fails if its value is merely carried over.
TEST_F(MatchSetup, FreshRecordsForEveryMatch) {
  match_runner::options o;
  match_runner::set_up(o);
  tactics = {};
  ball = std::make_shared<t_ball>();
  // Holding the old ball keeps its memory in use, so a new ball cannot turn up at the same address
  // and look like the old one.
  const auto old_ball = ball;
  stats[0] = std::make_shared<t_stats>();
  stats[0]->goals = 4;
  score[1] = u"Someone 12'";
  hl_recorded = 3;
  contr = {5, 6};
  team[1]->substitutions_made = 2;
  match_setup();
  EXPECT_NE(ball, old_ball);
  EXPECT_EQ(ball->x, 0.0f);
  EXPECT_EQ(ball->possession, 0);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(stats[side]->possession, 1);
    EXPECT_EQ(stats[side]->goals, 0);
    EXPECT_TRUE(score[std::size_t(side)].empty());
    EXPECT_EQ(contr[std::size_t(side)], 0);
    EXPECT_EQ(team[side]->substitutions_made, 0);
  }
  EXPECT_EQ(scorer_list->count(), 0);
  EXPECT_EQ(hl_recorded, 0);
  EXPECT_TRUE(function_key);
  for (int side = 0; side < 2; ++side) {
    bool loaded = false;
    // The tactics were zeroed above, so a single non-zero entry among the 35 zones is enough to
    // show that a tactic was read.
    for (int zone = 0; zone < 35; ++zone) loaded = loaded || tactics[std::size_t(side)][9][std::size_t(zone)][1] != 0;
    EXPECT_TRUE(loaded) << "the tactic of side " << side;
  }
}

// Each first key frame is the sum of the counts before it: 3 + 3 + 3 + 3 puts animation 4 at 12.
// The last starts at 44 with four frames, so the table ends at key frame 47.
TEST_F(MatchSetup, SaveAnimationsFromTheBuiltInTable) {
  set_up_match();
  const int firsts[] = {0, 3, 6, 9, 12, 18, 24, 29, 34, 39, 44};
  const int counts[] = {3, 3, 3, 3, 6, 6, 5, 5, 5, 5, 4};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(anim[std::size_t(i)]->first_kframe, firsts[i]) << i;
    EXPECT_EQ(anim[std::size_t(i)]->frame_count, counts[i]) << i;
  }
  const t_kframe& dive = *kframe[13];  // anim_dive_mid_left, second key frame
  EXPECT_EQ(dive.facing_a, 5);
  EXPECT_EQ(dive.facing_b, 7);
  EXPECT_EQ(dive.frame, 9);
  EXPECT_EQ(dive.duration, 0.05f);
  EXPECT_EQ(dive.lateral_speed, 12.0f);
  const t_kframe& last = *kframe[47];
  EXPECT_EQ(last.frame, 16);
  EXPECT_EQ(last.facing_b, 1);
  EXPECT_EQ(kframe[40]->lateral_speed, -12.0f);
}

// The bad values go in after set_up and before match_setup, which does the clamping. Values too
// high fall to the last valid index, such as 99 to 41 for the hair, and the negative skin rises to
// 0.
TEST_F(MatchSetup, TeamValuesOutsideTheTablesAreClamped) {
  match_runner::options o;
  match_runner::set_up(o);
  team[0]->tactics = 40;
  team[1]->kit_index = 7;
  player[0][3]->hair_type = 99;
  player[0][3]->skin = -2;
  kit[1][0]->first = 30;
  match_setup();
  EXPECT_EQ(team[0]->tactics, 17);
  // An index of 7 is first brought down to 4, and the expectation then depends on whether this
  // team has a kit in that slot.
  EXPECT_EQ(team[1]->kit_index, kit[1][4] ? 4 : 0) << "the last kit slot, or the first kit when it is empty";
  EXPECT_EQ(player[0][3]->hair_type, 41);
  EXPECT_EQ(player[0][3]->skin, 0);
  EXPECT_EQ(kit[1][0]->first, 22);
}

TEST_F(MatchSetup, StartOfPlayStartsTheCrowdAndTheTimer) {
  match_runner::options o;
  o.sound_volume = 6;
  o.audio = 0;  // the crowd starts all the same
  set_up_match(o);
  load_match_assets();
  // Clearing the log after the assets are loaded means that a sound found below was started by
  // start_of_play. Setting quit_match first shows that the call resets it.
  headless::clear_audio_log();
  quit_match = 1;
  start_of_play();
  EXPECT_EQ(quit_match, 0);
  EXPECT_EQ(match_status->phase, phase_walk_on);
  EXPECT_TRUE(timer);
  bool crowd_started = false;
  for (const auto& e : headless::audio_log()) {
    if (e.kind == headless::AudioEvent::Play && e.channel == 3) crowd_started = true;
    // The setting counts in tenths, so 6 becomes a channel volume of 0.6.
    if (e.kind == headless::AudioEvent::Volume && e.channel == 3) { EXPECT_FLOAT_EQ(e.volume, 0.6f); }
  }
  EXPECT_TRUE(crowd_started) << "on the crowd channel, the third allocated";
}

TEST_F(MatchSetup, CrowdLevelFromTheTeamsRankAndTheCompetition) {
  match_runner::options o;
  set_up_match(o);
  load_match_assets();
  const int friendly_level = crowd_limit;
  // The rank is cut to a whole number before it is used as the level. The same teams play again
  // below, so the difference of 1 comes from the competition alone.
  EXPECT_EQ(friendly_level, int(rank_match(*team[0], *team[1])));
  o.competition = true;
  set_up_match(o);
  load_match_assets();
  EXPECT_EQ(crowd_limit, friendly_level + 1);
}

}  // namespace
