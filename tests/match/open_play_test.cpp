// Two computer sides play a whole half over many seeds and conditions, each
// goal followed by its kick-off: the ball changes hands, passes reach
// team-mates, shots are struck and goals go in, as the kicks, the statistics
// and the phase log show.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "support/match_runner.h"

namespace {

using OpenPlay = MatchFixture;

// Half of a 3-minute match: 90 s of 480 sub-steps of open play, and the
// clock at 90 s.
constexpr std::int64_t half = 90 * 480;
constexpr int half_clock = 90'000;

struct kick_counts {
  int passes = 0;      // made on the release, lifted by at most 0.04
  int completed = 0;   // the passer's side next won the ball, by another player
  int shots = 0;       // shot values, finished or left charging by the early window
  int lobs = 0;        // lobs and high balls
  int tackled = 0;     // the ball lost while the kick charged, before any window
  int changes = 0;     // the ball won by the other side
};

// Watches every sub-step: a kick is told by the state it leaves and the
// lift it gives.
class kick_watch {
 public:
  void after_sub_step() {
    for (int side = 0; side < 2; ++side) {
      const t_input& in = *p[std::size_t(side)];
      if (last_state_[side] == 1 && in.kick_state != 1) classify(side, in.kick_state, last_charge_[side]);
      last_state_[side] = in.kick_state;
      last_charge_[side] = in.charge;
    }
    const int holder = ball->possession;
    if (holder != 0 && holder != last_holder_) {
      if (last_holder_ != 0 || (won_by_ != 0 && won_by_ != holder)) ++counts.changes;
      if (pass_by_side_ == holder && pass_by_player_ != ball->last_player) ++counts.completed;
      pass_by_side_ = 0;
      won_by_ = holder;
    }
    last_holder_ = holder;
  }

  kick_counts counts;

 private:
  // charge: as the last call's windows saw it.
  void classify(int side, int state, int charge) {
    const float vz = ball->vz;
    if (state == 0 && charge <= 5) {
      ++counts.tackled;
    } else if (state == -1 && charge <= 5) {
      ++counts.passes;
      pass_by_side_ = 1 - 2 * side;
      pass_by_player_ = ball->last_player;
    } else if (vz < 0.5f) {
      ++counts.shots;
    } else {
      ++counts.lobs;
    }
  }

  int last_state_[2] = {0, 0};
  int last_charge_[2] = {0, 0};
  int last_holder_ = 0;
  int won_by_ = 0;
  int pass_by_side_ = 0;
  int pass_by_player_ = 0;
};

struct fixture_pair {
  const char16_t* home;
  const char16_t* away;
  int away_number;
};

TEST_F(OpenPlay, ComputerSidesPassShootAndScoreOverManySeeds) {
  const fixture_pair pairs[] = {{u"ita", u"eng", 2}, {u"bra", u"ger", 1}, {u"fra", u"esp", 1}, {u"arg", u"ned", 1}};
  kick_counts total;
  int goals = 0, shots = 0, goal_phases = 0, goal_kicks = 0, corners = 0, throw_ins = 0;
  int seeds_with_goals = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    const fixture_pair& pair = pairs[(seed - 1) % 4];
    match_runner::options o;
    o.sides[0].team_file = pair.home;
    o.sides[1].team_file = pair.away;
    o.sides[1].team_number = pair.away_number;
    o.seed = seed;
    o.conditions.pitch_type = 9;  // random pitch and weather
    o.conditions.weather = 4;
    o.max_sub_steps = 4 * half;  // a safety stop
    kick_watch watch;
    std::int64_t open_play = 0;
    bool over = false;
    o.on_sub_step = [&](const match_runner::progress& at) {
      if (at.open_play == 0 || over) return;  // the post-match wait follows the stop
      open_play = at.open_play;
      watch.after_sub_step();
      // The half is over at the end of the tick that brought the clock to it.
      if (match_status->clock >= half_clock && at.sub_step % 12 == 0) {
        match_runner::stop();
        over = true;
      }
    };
    const match_runner::result r = match_runner::play(o);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_FALSE(r.capped) << "seed " << seed;
    EXPECT_EQ(r.clock, half_clock) << "seed " << seed << ": the whole half is played";
    EXPECT_GE(open_play, half) << "seed " << seed << ": the kick-offs after the goals stop the clock";

    int seed_goal_phases = 0, seed_corners = 0, seed_goal_kicks = 0, seed_throw_ins = 0;
    bool first_kick_off = true;
    for (const match_runner::phase_span& span : r.phases) {
      // Every kick-off after the first follows a goal.
      if (span.phase == phase_kick_off && !std::exchange(first_kick_off, false)) ++seed_goal_phases;
      if (span.phase == phase_goal_kick) ++seed_goal_kicks;
      if (span.phase == phase_corner) ++seed_corners;
      if (span.phase == phase_throw_in) ++seed_throw_ins;
    }
    corners += seed_corners;
    goal_kicks += seed_goal_kicks;
    throw_ins += seed_throw_ins;
    const int seed_goals = r.score[0] + r.score[1];
    EXPECT_EQ(seed_goal_phases, seed_goals) << "seed " << seed << ": one kick-off per goal";
    EXPECT_GE(r.stats[0].shots, r.stats[0].goals) << "seed " << seed;
    EXPECT_GE(r.stats[1].shots, r.stats[1].goals) << "seed " << seed;
    EXPECT_GT(r.stats[0].possession, 1) << "seed " << seed << ": both sides have the ball";
    EXPECT_GT(r.stats[1].possession, 1) << "seed " << seed;
    EXPECT_GT(watch.counts.changes, 20) << "seed " << seed << ": the ball changes hands";
    if (seed_goals > 0) ++seeds_with_goals;

    goals += seed_goals;
    shots += r.stats[0].shots + r.stats[1].shots;
    goal_phases += seed_goal_phases;
    total.passes += watch.counts.passes;
    total.completed += watch.counts.completed;
    total.shots += watch.counts.shots;
    total.lobs += watch.counts.lobs;
    total.tackled += watch.counts.tackled;
    total.changes += watch.counts.changes;
    std::printf("seed %d: %d-%d, shots %d-%d, possession %d-%d, kicks: %d passes (%d completed), %d shots, "
                "%d lobs, %d charges cut short; %d changes of hands; phases: %d goal, %d corner, %d goal kick, %d throw-in spans\n",
                seed, r.score[0], r.score[1], r.stats[0].shots, r.stats[1].shots, r.stats[0].possession,
                r.stats[1].possession, watch.counts.passes, watch.counts.completed, watch.counts.shots,
                watch.counts.lobs, watch.counts.tackled, watch.counts.changes, seed_goal_phases, seed_corners, seed_goal_kicks, seed_throw_ins);
  }
  std::printf("8 halves: %d goals (%d goal phases), %d shots in the statistics; kicks: %d passes (%d completed), "
              "%d shots, %d lobs and high balls, %d charges cut short; %d changes of hands; phase spans: %d corner, "
              "%d goal kick, %d throw-in\n",
              goals, goal_phases, shots, total.passes, total.completed, total.shots, total.lobs, total.tackled,
              total.changes, corners, goal_kicks, throw_ins);
  EXPECT_GT(total.passes, 8);
  EXPECT_GT(total.completed, 2);
  EXPECT_GT(total.shots, 40);
  EXPECT_GT(goals, 8);
  EXPECT_GE(seeds_with_goals, 6);
}

}  // namespace
