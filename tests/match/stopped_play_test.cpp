// The stopped-play frame: a pass of one wait, its ticks and one draw; Esc
// under each head; the input each head reads; and the loop forms.
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/stopped_play.h"
#include "match_fixture.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace {

// Every test starts from a running match and counts work through the callbacks of its own
// stopped_frame rather than by looking at the players.
class StoppedPlay : public MatchFixture {
 protected:
  void SetUp() override { start_match(); }

  // A frame that counts its ticks and sub-steps.
  stopped_frame counting(const tick_head& head) {
    // Both callbacks capture this, so the frame must not outlive the fixture. The two camera
    // functions hold the view; a test that needs it to move replaces them.
    stopped_frame f{head, [this] { ++ticks; }, [this] { ++bodies; }, camera_hold_x, camera_hold_y};
    return f;
  }

  // Googletest builds a new fixture for each test, so both counts start at 0. Within a test they
  // add up over every frame made by counting() until set back by hand.
  int ticks = 0;
  int bodies = 0;
};

TEST_F(StoppedPlay, APassOfTwoTicksRecordsTwentyFourEntriesAndDrawsOnce) {
  stopped_frame f = counting(waiting_head());
  // This tick overwrites the global the wait has filled. The second tick still has to run, so the
  // pass must not read frames again between ticks.
  f.tick = [this] {
    ++ticks;
    frames = 1;  // as a replay leaves it: the pass keeps the count of its wait
  };
  const int first = frame;
  const int flips = headless::flips();
  // A tick lasts 25 ms and has 12 sub-steps, so 50 ms give 2 ticks and 24 entries.
  platform::advance_clock(50);
  EXPECT_TRUE(stopped_pass(f));
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(bodies, 24);
  EXPECT_EQ(sub_steps, 24) << "every sub-step reaches the observer";
  // The ring has 3072 entries, so the expected index wraps: from 3060, 24 entries on is 12.
  EXPECT_EQ(frame, (first + 24) % 3072);
  EXPECT_EQ(headless::flips(), flips + 1);
  EXPECT_EQ(match_status->clock, 0) << "the match clock stands still";
}

TEST_F(StoppedPlay, EscReturnsAtOnceUnlessTheHeadFinishesThePass) {
  headless::set_key(vk::escape, true);
  const int flips = headless::flips();
  // Loops that would end after one pass, so that a missed Esc shows as a
  // failure rather than a hang.
  int moving = 0;
  stopped_frame walk = counting(waiting_head());
  EXPECT_FALSE(walking_loop(walk, moving));
  int asked = 0;
  stopped_frame take = counting(taking_head_for_both());
  // The first question gets false and the second true, so a loop that ignored Esc would run one
  // pass and then stop.
  EXPECT_FALSE(taking_loop(take, [&asked] { return asked++ > 0; }));
  stopped_frame bare = counting(bare_head());
  EXPECT_FALSE(counted_loop(bare, 1440));
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(ticks + bodies, 0) << "nothing after the Esc test";
  EXPECT_EQ(sub_steps, 0);
  EXPECT_EQ(headless::flips(), flips) << "and no draw";

  // Esc is still held from above. Clearing the flag lets the next check prove that this pass
  // raises it again, though it also runs its 12 sub-steps and draws.
  quit_match = 0;
  stopped_frame line_up = counting(waiting_head().without_replay_key().finishing_the_pass_on_esc());
  EXPECT_TRUE(stopped_pass(line_up));
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(bodies, 12);
  EXPECT_EQ(headless::flips(), flips + 1);

  quit_match = 0;
  ticks = 0;
  stopped_frame record = counting(bare_head());
  record_only_pass(record);
  EXPECT_EQ(quit_match, 0) << "a record-only pass tests no key";
  EXPECT_EQ(ticks, 0) << "and runs no tick steps";
  // Bodies was not reset: 12 come from the line-up pass and 12 from this one.
  EXPECT_EQ(bodies, 24);
  EXPECT_EQ(headless::flips(), flips + 2);
}

// One head with the control of both sides, and the traces its input handling should leave in each
// side's fire fields.
struct head_case {
  const char* name;
  tick_head head;
  int control0, control1;
  // Per side: the history shifted; the device read (-1: the computer writes
  // what it likes).
  bool shifted0, shifted1;
  int read0, read1;
};

TEST_F(StoppedPlay, EachHeadReadsTheInputItNames) {
  const head_case cases[] = {
      {"waiting, player-coach and computer", waiting_head(), control_player_coach, control_computer, true, true, 1, 0},
      {"waiting, coach-only reads its device", waiting_head(), control_coach, control_computer, true, true, 1, 0},
      {"taking for side 1", taking_head_for(1), control_player_coach, control_player_coach, false, true, 0, 1},
      {"taking, coach-only side played by the computer", taking_head_for(0), control_coach, control_computer, true,
       false, -1, 0},
      {"taking for both", taking_head_for_both(), control_player_coach, control_player_coach, true, true, 1, 1},
      {"bare", bare_head(), control_player_coach, control_player_coach, false, false, 0, 0},
      {"none", no_head(), control_player_coach, control_player_coach, false, false, 0, 0},
  };
  for (const head_case& c : cases) {
    team[0]->control = c.control0;
    team[1]->control = c.control1;
    p[0]->device = device_key_set_1;
    p[1]->device = device_key_set_2;
    for (int side = 0; side < 2; ++side) {
      p[side]->fire1 = 0;
      // The values also fix the order. A shift copies the raw 1 into fire1, then a read of the
      // idle device clears raw_fire1. Were the read first, fire1 would end as 0 and the waiting
      // cases would fail.
      p[side]->raw_fire1 = 1;  // the device reads 0: a read clears it
    }
    // F6 raises the effects volume: the function keys ran.
    function_key = std::make_shared<t_function_key>();
    // Set back for each case, so that 6 means exactly one step up by this head and 5 means that
    // the function keys did not run.
    match_settings->sound_volume = 5;
    headless::set_key(vk::f1 + 5, true);
    EXPECT_TRUE(run_tick_head(c.head)) << c.name;
    headless::set_key(vk::f1 + 5, false);
    EXPECT_EQ(match_settings->sound_volume, c.head.kind == head_kind::none ? 5 : 6) << c.name;
    EXPECT_EQ(p[0]->fire1, c.shifted0 ? 1 : 0) << c.name;
    EXPECT_EQ(p[1]->fire1, c.shifted1 ? 1 : 0) << c.name;
    // With -1 the raw value is not checked, as the computer player may have written either value.
    if (c.read0 >= 0) { EXPECT_EQ(p[0]->raw_fire1, c.read0 ? 0 : 1) << c.name; }
    if (c.read1 >= 0) { EXPECT_EQ(p[1]->raw_fire1, c.read1 ? 0 : 1) << c.name; }
  }
  headless::set_key(vk::escape, true);
  EXPECT_TRUE(run_tick_head(no_head()));
  EXPECT_EQ(quit_match, 0) << "no head, no Esc test";
  EXPECT_FALSE(run_tick_head(bare_head()));
  EXPECT_EQ(quit_match, 1);
}

TEST_F(StoppedPlay, RPlaysTheReplayAndTheLoopGoesOnWhereItStood) {
  headless::set_key('R', true);
  // R comes up at the first draw. The head without the replay key draws nothing, so R is still
  // down when the second head looks for it.
  headless::on_flip([](int) { headless::set_key('R', false); });
  const int flips = headless::flips();
  const int at = frame;
  EXPECT_TRUE(run_tick_head(waiting_head().without_replay_key()));
  EXPECT_EQ(headless::flips(), flips) << "no replay in the line-up";
  EXPECT_TRUE(run_tick_head(waiting_head()));
  EXPECT_GT(headless::flips(), flips) << "the replay drew its frames";
  EXPECT_EQ(frame, at);
  EXPECT_EQ(sub_steps, 0) << "and recorded nothing";
}

TEST_F(StoppedPlay, WalkingLoopsRunOnceAndThenWhileAnyoneMoves) {
  int moving = 0;
  stopped_frame still = counting(waiting_head());
  // Moving is 0 from the start, so the single pass shows that the loop tests it after a pass and
  // not before.
  EXPECT_TRUE(walking_loop(still, moving));
  EXPECT_EQ(bodies, 12) << "the first pass always runs";

  bodies = 0;
  stopped_frame walk = counting(waiting_head());
  walk.sub_step = [&] {
    ++bodies;
    // Sub-step 30 lies in the third pass, which covers 25 to 36. The flag drops there, but the
    // pass still finishes its 12 sub-steps, which gives 36.
    moving = bodies < 30 ? 1 : 0;  // the last one arrives in the third pass
  };
  EXPECT_TRUE(walking_loop(walk, moving));
  EXPECT_EQ(bodies, 36);

  // Waiting for the view too: the ball far down the pitch, the view at its
  // top, nobody moving.
  ball->y = 600.0f;
  bodies = 0;
  moving = 0;
  stopped_frame settle = counting(waiting_head());
  // Only the y camera follows the ball. With moving at 0, anything beyond the first 12 sub-steps
  // comes from the last argument, which makes the loop wait for the view.
  settle.camera_y = camera_follow_y;
  EXPECT_TRUE(walking_loop(settle, moving, true));
  EXPECT_GT(bodies, 12);
  EXPECT_EQ(vcamera_y[frame], vcamera_y[oldframe]) << "the view stands still at the end";
}

TEST_F(StoppedPlay, TakingAndCountedLoopsTestBetweenPasses) {
  int asked = 0;
  stopped_frame take = counting(taking_head_for(0));
  // The answers are false, false, true, so there is one more question than there are passes.
  EXPECT_TRUE(taking_loop(take, [&] { return ++asked > 2; }));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(bodies, 24) << "two passes ran before the third test held";

  bodies = 0;
  EXPECT_TRUE(taking_loop(take, [] { return true; }));
  EXPECT_EQ(bodies, 0) << "tested before the wait";

  stopped_frame count = counting(bare_head());
  const int flips = headless::flips();
  // The count is tested between passes only, so 13 sub-steps round up to two whole passes of 12.
  EXPECT_TRUE(counted_loop(count, 13));
  EXPECT_EQ(bodies, 24);
  // Each call counts from zero: the 24 sub-steps already run do not shorten this one. 1440 / 12 is
  // 120 passes, each with its own draw.
  EXPECT_TRUE(counted_loop(count, 1440));
  EXPECT_EQ(bodies, 24 + 1440);
  EXPECT_EQ(headless::flips(), flips + 2 + 120) << "the play-out of 3 s is 120 passes";
}

TEST_F(StoppedPlay, ATimedWaitEndsOnFireEscOrTime) {
  stopped_frame f = counting(waiting_head());
  const int start = MilliSecs();
  timed_wait(f, 3000);
  EXPECT_GT(elapsed_ms(start), 3000);
  // Time is also looked at between passes only, so the wait may overrun by a tick of 25 ms.
  EXPECT_LE(elapsed_ms(start), 3000 + 25 + 8);
  EXPECT_EQ(ticks, 0) << "record-only passes";
  EXPECT_EQ(bodies % 12, 0);
  // 3000 ms hold 120 ticks of 25 ms; the bound allows one pass fewer.
  EXPECT_GE(bodies, 119 * 12);

  bodies = 0;
  headless::set_key(vk::escape, true);
  // Esc is down before the wait begins, so not even one pass runs. Unlike a stopped pass, the wait
  // leaves quit_match alone.
  timed_wait(f, 3000);
  EXPECT_EQ(bodies, 0);
  EXPECT_EQ(quit_match, 0) << "Esc only ends the wait";
  // Released so that only fire can end the next wait.
  headless::set_key(vk::escape, false);

  // Side 1 gets a human control and a key set, so that the fire key held below reaches its input.
  team[1]->control = control_player_coach;
  p[1]->device = device_key_set_2;
  headless::set_key(key[1]->fire1, true);
  timed_wait(f, 3000);
  EXPECT_EQ(bodies, 0);
}

TEST_F(StoppedPlay, AnExtraWaitDropsTheTicksThatPassed) {
  platform::advance_clock(100);
  // 100 ms are four ticks. Dropping them leaves a count of 1, so the next pass runs one tick
  // instead of catching up with four.
  skip_elapsed_ticks();
  EXPECT_EQ(frames, 1);
  stopped_frame f = counting(waiting_head());
  EXPECT_TRUE(stopped_pass(f));
  EXPECT_EQ(ticks, 1);
}

}  // namespace
