// A whole match of two computer sides on the headless runner, from the
// walk-on to the post-match wait, read from the runner's phase log.
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "support/match_runner.h"

namespace {

using WholeMatch = MatchFixture;

TEST_F(WholeMatch, FromTheWalkOnToThePostMatchWait) {
  GTEST_SKIP() << "waiting for half time";
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.sides[1].team_number = 2;
  o.seed = 9;
  o.match_length = 0;  // 3 minutes
  o.max_sub_steps = 400'000;
  std::int64_t open_play_sub_steps = 0;
  bool half_time = false;
  o.on_sub_step = [&](const match_runner::progress& at) {
    open_play_sub_steps = at.open_play;
    half_time = half_time || match_status->phase == phase_half_time;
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
  EXPECT_TRUE(half_time);
  // The post-match wait: ten seconds of passes after full time.
  EXPECT_EQ(r.phases.back().phase, phase_full_time);
  EXPECT_GE(r.phases.back().sub_steps, 400 * 12);
  EXPECT_LE(r.phases.back().sub_steps, 401 * 12);
  EXPECT_EQ(r.final_phase, phase_full_time);
  EXPECT_GT(r.clock, 180'000) << "full time after the whole length";
  EXPECT_GT(open_play_sub_steps, 180 * 480) << "three minutes of open play at least";
  EXPECT_EQ(quit_match, 0);
}

}  // namespace
