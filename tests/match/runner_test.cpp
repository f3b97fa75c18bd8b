// The headless match runner: the same options give the same match bit for
// bit, the safety stop, scripted input by tick, hooks at sub-steps, drawing
// or not, and teams handed in as records.
#include <memory>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/team_file.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "platform/core/mathdeg.h"
#include "platform/core/random.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "support/match_runner.h"

namespace {

using Runner = MatchFixture;

match_runner::options short_match(int seed) {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.sides[1].team_number = 2;
  o.seed = seed;
  o.max_sub_steps = 1500;
  // The ball wanders, so that the ring and the camera have something to show.
  o.on_sub_step = [](const match_runner::progress& at) {
    ball->x = float(200.0 * Sin(double(at.sub_step)));
    ball->y = float(-300.0 + 0.5 * double(at.sub_step));
    ball->speed = 0.5f;
    ball->direction = float(at.sub_step % 360);
  };
  return o;
}

int team_side_of(int seed) {
  SeedRnd(seed);
  return 3 - 2 * Rand(1, 2);
}

TEST_F(Runner, TheSameOptionsGiveTheSameMatch) {
  const match_runner::result first = match_runner::play(short_match(11));
  const match_runner::result second = match_runner::play(short_match(11));
  ASSERT_TRUE(first.error.empty()) << first.error;
  EXPECT_EQ(first.sub_steps, 1500 + 12) << "the stop, then the post-match wait's one pass";
  EXPECT_TRUE(first.capped);
  EXPECT_EQ(first.digest, second.digest);
  EXPECT_EQ(first.phases, second.phases);
  EXPECT_EQ(first.frames_presented, second.frames_presented);
  EXPECT_NE(first.digest, match_runner::digest_seed);

  int other = 12;
  while (team_side_of(other) == team_side_of(11)) ++other;
  EXPECT_NE(match_runner::play(short_match(other)).digest, first.digest) << "the other ends show in the ring";
}

TEST_F(Runner, DrawingOrNotPlaysTheSameMatch) {
  match_runner::options o = short_match(5);
  const match_runner::result blind = match_runner::play(o);
  o.draw = true;
  const match_runner::result drawn = match_runner::play(o);
  EXPECT_EQ(blind.digest, drawn.digest);
  EXPECT_EQ(blind.frames_presented, drawn.frames_presented);
  EXPECT_GT(drawn.frames_presented, 100);
}

TEST_F(Runner, TheSafetyStopEndsTheMatchThroughEsc) {
  match_runner::options o;
  o.max_sub_steps = 600;
  const match_runner::result r = match_runner::play(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_TRUE(r.capped);
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(r.score, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(r.stats[0].possession, 1);
  // Stopped in the walk-on: its pass ends, the kick-off returns at its first
  // tick and leaves its phase standing through the post-match wait's pass.
  EXPECT_EQ(r.sub_steps, 600 + 12);
  EXPECT_EQ(r.phases, (std::vector<match_runner::phase_span>{{phase_walk_on, 600}, {phase_kick_off, 12}}));
  EXPECT_EQ(r.clock, 0) << "no open play";
  EXPECT_EQ(r.half, 1);
}

TEST_F(Runner, ScriptedInputActsFromItsTick) {
  match_runner::options o;
  o.input_at_tick[10].hold(vk::escape);
  int moved_at = 0;
  float recorded_x = 0.0f;
  o.on_sub_step = [&](const match_runner::progress& at) {
    if (at.sub_step == 50) {
      ball->x = 123.0f;
      moved_at = int(at.tick);
    }
    if (at.sub_step == 51) recorded_x = vball_x[std::size_t(frame)];
  };
  const match_runner::result r = match_runner::play(o);
  EXPECT_FALSE(r.capped);
  EXPECT_EQ(moved_at, 4);
  EXPECT_EQ(recorded_x, 123.0f) << "the hook's ball is in the next entry";
  // Esc in tick 10 lets the walk-on finish that pass.
  const std::vector<match_runner::phase_span> phases = {{phase_walk_on, 11 * 12}, {phase_kick_off, 12}};
  EXPECT_EQ(r.phases, phases);
  EXPECT_EQ(r.sub_steps, 11 * 12 + 12);
}

TEST_F(Runner, TeamsHandedInAsRecordsAndAShortBench) {
  auto small = std::make_shared<t_team>();
  small->file = u"bra";
  small->number = 1;
  load_team(*small);
  while (small->players->count() > 13) small->delete_player(small->players->value_at(13));
  small->player_count = 13;
  match_runner::options o;
  o.sides[0].team = small;
  o.bench_size = 5;
  o.max_sub_steps = 240;
  const match_runner::result r = match_runner::play(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(team[0], small);
  EXPECT_FALSE(player[0][14]) << "the bench ends with the squad";
  EXPECT_EQ(player[0][13]->anim_state, anim_bench);
  EXPECT_EQ(r.sub_steps, 240 + 12);
}

}  // namespace
