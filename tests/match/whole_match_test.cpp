// A whole match of two computer sides on the headless runner, from the
// walk-on to the post-match wait, read from the runner's phase log and the
// record the match leaves.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "support/match_runner.h"

namespace {

using WholeMatch = MatchFixture;

match_runner::options three_minutes(int seed) {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.sides[1].team_number = 2;
  o.seed = seed;
  o.match_length = 0;  // 3 minutes
  o.max_sub_steps = 400'000;
  return o;
}

TEST_F(WholeMatch, FromTheWalkOnThroughBothHalvesToThePostMatchWait) {
  match_runner::options o = three_minutes(9);
  std::int64_t open_play_sub_steps = 0;
  int team_side_at_start = 0, coin_toss_at_start = 0, bench_side_at_start = 0;
  int half_at_half_time = -1, carried_in_first_half = -1;
  o.on_sub_step = [&](const match_runner::progress& at) {
    open_play_sub_steps = at.open_play;
    if (at.sub_step == 1) {
      team_side_at_start = team_side;
      coin_toss_at_start = coin_toss;
      bench_side_at_start = bench_side;
    }
    if (match_status->phase == phase_half_time && half_at_half_time < 0) {
      half_at_half_time = match_status->half;
      carried_in_first_half = match_status->carried;
    }
  };
  const match_runner::result r = match_runner::play(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_FALSE(r.capped);
  ASSERT_GE(r.phases.size(), 5u);
  EXPECT_EQ(r.phases[0].phase, phase_walk_on);
  EXPECT_GT(r.phases[0].sub_steps, 9600) << "the rows stand for 20 s";
  EXPECT_EQ(r.phases[1].phase, phase_line_up);
  EXPECT_EQ(r.phases[2].phase, phase_kick_off);
  EXPECT_GT(r.phases[2].sub_steps, 40 * 12) << "the computer kicks off after a second";
  EXPECT_EQ(r.phases[3].phase, phase_in_play);

  // One half time, off the pitch and with nothing carried yet; then the
  // ends and the kick-off change, the benches stay.
  EXPECT_EQ(match_runner::spans_of(r, phase_half_time), 1);
  EXPECT_EQ(half_at_half_time, 0);
  EXPECT_EQ(carried_in_first_half, 0);
  EXPECT_EQ(team_side, -team_side_at_start);
  EXPECT_EQ(coin_toss, -coin_toss_at_start);
  EXPECT_EQ(bench_side, bench_side_at_start);
  EXPECT_GT(match_status->carried, 0) << "the first half ends after the half's length";
  EXPECT_GT(r.clock, 180'000 + match_status->carried) << "full time after the whole length and the carried time";

  // Full time: the play-out, the walk to the line and the ten seconds of the
  // post-match wait, all in phase 7.
  EXPECT_EQ(r.phases.back().phase, phase_full_time);
  EXPECT_GE(r.phases.back().sub_steps, 1440 + 400 * 12);
  EXPECT_EQ(r.final_phase, phase_full_time);
  EXPECT_EQ(r.half, 0);
  EXPECT_GT(open_play_sub_steps, 180 * 480) << "three minutes of open play at least";
  EXPECT_EQ(quit_match, 0);

  // The record: every goal sequence has its scorer, the statistics count the
  // goals the scorer list credits to each side (an own goal to the other
  // side), every goal was a shot, and each one made a highlight clip.
  const int goal_sequences = match_runner::spans_of(r, phase_goal);
  EXPECT_GT(goal_sequences, 0) << "a match with goals, or the record shows nothing";
  EXPECT_EQ(int(r.scorers.size()), goal_sequences);
  std::array<int, 2> credited{};
  for (const auto& g : r.scorers) credited[std::size_t(g.kind == 0 ? g.team : 1 - g.team)] += 1;
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(r.stats[std::size_t(side)].goals, credited[std::size_t(side)]) << "side " << side;
    EXPECT_GE(r.stats[std::size_t(side)].shots, r.stats[std::size_t(side)].goals);
  }
  EXPECT_EQ(hl_recorded, int(r.scorers.size()));
  int last_minute = 0;
  for (const auto& g : r.scorers) {
    EXPECT_GE(g.minute, last_minute) << "in goal order";
    last_minute = g.minute;
    EXPECT_LE(g.minute, 95);
  }
}

// Not a check: the spread of scores and shots over many seeds, for a look by
// hand (--gtest_also_run_disabled_tests).
TEST_F(WholeMatch, DISABLED_ScoresAndShotsOverAHundredSeeds) {
  std::vector<int> goals, shots;
  int unfinished = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    const match_runner::result r = match_runner::play(three_minutes(seed));
    if (r.capped || !r.error.empty() || r.final_phase != phase_full_time || r.half != 0) ++unfinished;
    EXPECT_EQ(r.score[0] + r.score[1], int(r.scorers.size())) << seed;
    std::printf("seed %3d  %d-%d  shots %2d-%2d  corners %d-%d  keeper holds %d  carried %d ms\n", seed, r.score[0],
                r.score[1], r.stats[0].shots, r.stats[1].shots, r.stats[0].corners, r.stats[1].corners,
                match_runner::spans_of(r, phase_keeper_holds), match_status->carried);
    goals.push_back(r.score[0] + r.score[1]);
    shots.push_back(r.stats[0].shots + r.stats[1].shots);
  }
  const auto summary = [](const char* what, std::vector<int> v) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (int x : v) sum += x;
    std::printf("%s per match: min %d  median %d  max %d  mean %.2f\n", what, v.front(), v[v.size() / 2], v.back(),
                sum / double(v.size()));
  };
  summary("goals", goals);
  summary("shots", shots);
  EXPECT_EQ(unfinished, 0);
}

}  // namespace
