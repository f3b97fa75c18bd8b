// Open play: the structure of a pass and a tick, Esc and the tick's other
// keys, the ball carried along the stick, the end blocks at the goal lines,
// the near-miss sound, the time tests and the control switch.
#include <cmath>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/match_loop.h"
#include "match_fixture.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

namespace {

using Loop = MatchFixture;

TEST_F(Loop, ALateWaitRunsEveryTickAndDrawsOnce) {
  start_match();
  // The possession each pass ends with, whoever is near the ball.
  int held = 1;
  sub_step_observer = [this, &held] {
    ++sub_steps;
    ball->possession = held;
  };
  const int clock = match_status->clock;
  const int flips = headless::flips();
  const int first = frame;
  platform::advance_clock(75);  // three timer periods have passed
  open_play_pass();
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(sub_steps, 36);
  EXPECT_EQ(frame, (first + 36) % 3072);
  EXPECT_EQ(match_status->clock, clock + 75);
  EXPECT_EQ(stats[0]->possession, 2) << "once per pass, not per tick";
  EXPECT_EQ(stats[1]->possession, 1);
  EXPECT_EQ(headless::flips(), flips + 1);
  EXPECT_EQ(match_status->phase, phase_in_play);

  held = 0;
  open_play_pass();
  EXPECT_EQ(stats[0]->possession, 2) << "a loose ball counts for nobody";
  EXPECT_EQ(stats[1]->possession, 1);
  held = -1;
  open_play_pass();
  EXPECT_EQ(stats[1]->possession, 2);
}

TEST_F(Loop, EscHeldRunsOneSubStepAndOneFrame) {
  start_match();
  const int flips = headless::flips();
  const int clock = match_status->clock;
  headless::set_key(vk::escape, true);
  headless::set_key(vk::left_alt, true);
  headless::set_key('D', true);
  platform::advance_clock(50);  // two timer periods have passed
  match_loop();
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(sub_steps, 1);
  EXPECT_EQ(headless::flips(), flips + 1);
  EXPECT_EQ(match_status->clock, clock + 50) << "the clock moved by both ticks at the wait";
  EXPECT_EQ(debug, 1) << "the tick's keys still ran";
  debug = 0;
}

TEST_F(Loop, TheLoopDoesNotRunAfterEscInTheWalkOn) {
  start_match();
  quit_match = 1;
  const int flips = headless::flips();
  match_loop();
  EXPECT_EQ(sub_steps, 0);
  EXPECT_EQ(headless::flips(), flips);
}

TEST_F(Loop, FullTimeEndsTheLoopAfterItsPass) {
  start_match();
  match_status->half = 2;
  match_status->clock = match_status->length;
  ball->y = 100.0f;
  ball->speed = 0.5f;
  ball->direction = -90.0f;  // heading back to the halfway line
  // Full time plays out 1440 sub-steps, then the players walk off with half
  // 0; the open-play pass then finishes its tick in half 0.
  std::int64_t in_half_0 = 0;
  sub_step_observer = [&] {
    ++sub_steps;
    if (match_status->half == 0) ++in_half_0;
  };
  const int flips = headless::flips();
  match_loop();
  EXPECT_EQ(match_status->phase, phase_full_time);
  const std::int64_t walk_off = in_half_0 - 12;
  EXPECT_EQ(sub_steps, 1440 + walk_off + 12) << "the pass runs to its end";
  EXPECT_EQ(walk_off % 12, 0);
  EXPECT_EQ(headless::flips(), flips + 120 + walk_off / 12 + 1) << "and draws once: no other pass";
  EXPECT_EQ(quit_match, 0);
}

TEST_F(Loop, SlowMotionKeys) {
  start_match();
  ASSERT_EQ(slow, 0);
  headless::set_key(vk::minus, true);
  open_play_pass();
  EXPECT_EQ(slow, 0) << "never below 0";
  EXPECT_EQ(KeyDown(vk::minus), 1) << "nothing flushed the keys";
  headless::set_key(vk::minus, false);

  headless::set_key(vk::plus, true);
  open_play_pass();
  EXPECT_EQ(slow, 10);
  open_play_pass();
  EXPECT_EQ(slow, 10) << "the flush makes a held key act once";
  headless::set_key(vk::plus, false);

  // Every tick of a late pass pays the delay; the clock still moves by its
  // ticks alone.
  slow = 50;
  platform::advance_clock(75);
  const int clock = match_status->clock;
  const int start_ms = MilliSecs();
  const std::int64_t steps = sub_steps;
  open_play_pass();
  EXPECT_EQ(sub_steps - steps, 36);
  EXPECT_EQ(match_status->clock, clock + 75);
  EXPECT_GE(MilliSecs() - start_ms, 3 * 50);
  EXPECT_EQ(frames, 1);

  slow = slow_limit;
  headless::set_key(vk::plus, true);
  open_play_pass();
  EXPECT_EQ(slow, slow_limit) << "capped";
  headless::set_key(vk::plus, false);
  slow = 0;
}

TEST_F(Loop, TheBallRunsAlongTheStickOfItsCarrier) {
  struct carry_case {
    float distance;
    float speed;
    float direction;
  };
  const float run = 0.3f;
  const float boosted = float(double(run) + double(0.01666667f));
  const carry_case cases[] = {{5.0f, boosted, 0.0f}, {7.5f, run, 0.0f}, {9.0f, run, 123.0f}};
  for (const carry_case& c : cases) {
    start_match();
    team[0]->control = control_player_coach;
    p[0]->device = device_key_set_1;
    headless::set_key(key[0]->right, true);
    ball->possession = 1;
    ball->direction = 123.0f;
    ball->y = -600.0f;  // on the screen, so that the carrier keeps control
    contr[0] = 4;
    player[0][4]->x = ball->x + c.distance;
    player[0][4]->y = ball->y;
    player[0][4]->current_speed = run;
    grass->friction = 0.0f;  // the carried speed lasts through the tick's sub-steps
    open_play_tick();
    EXPECT_EQ(p[0]->x, 0) << "the stick acts one tick late";
    EXPECT_EQ(ball->speed, 0.0f);
    player[0][4]->current_speed = run;  // with the stick centred he stood still
    open_play_tick();
    EXPECT_EQ(p[0]->x, 1);
    EXPECT_EQ(p[0]->direction, 0);
    EXPECT_EQ(ball->speed, c.speed) << c.distance;
    EXPECT_EQ(ball->direction, c.direction) << c.distance;
    headless::set_key(key[0]->right, false);
  }
}

struct end_case {
  int team_side;
  int e;
  float x, y, z;
  int last_side;
  end_outcome outcome;
  int attacker;
  int restart;
  int phase;
};

TEST_F(Loop, TheEndBlockTellsGoalsFromCornersAndGoalKicks) {
  // After a goal the kick-off that follows hands play back: phase in play,
  // the ball to the side that conceded.
  const end_case cases[] = {
      {1, 1, 71.9f, 650.0f, 33.0f, 1, end_outcome::goal, 0, -1, phase_in_play},
      {1, 1, -71.9f, 647.0f, 0.0f, -1, end_outcome::goal, 0, -1, phase_in_play},  // clear of the post
      {1, 1, 72.0f, 650.0f, 10.0f, -1, end_outcome::corner, 0, 1, phase_corner},
      {1, 1, 10.0f, 650.0f, 33.01f, 1, end_outcome::goal_kick, 0, 1, phase_goal_kick},
      {1, 1, 72.0f, 650.0f, 10.0f, 0, end_outcome::goal_kick, 0, 0, phase_goal_kick},
      {1, 1, 0.0f, 643.9f, 0.0f, 1, end_outcome::none, 0, 0, phase_in_play},
      {1, -1, 0.0f, -700.0f, 0.0f, 1, end_outcome::goal, 1, 1, phase_in_play},
      {1, -1, 200.0f, -644.0f, 0.0f, 1, end_outcome::corner, 1, -1, phase_corner},
      {1, -1, 200.0f, -644.0f, 0.0f, -1, end_outcome::goal_kick, 1, 0, phase_goal_kick},
      {-1, -1, 0.0f, -650.0f, 0.0f, 1, end_outcome::goal, 0, -1, phase_in_play},
      {-1, 1, 0.0f, 650.0f, 0.0f, -1, end_outcome::goal, 1, 1, phase_in_play},
  };
  for (const end_case& c : cases) {
    start_match();
    team_side = c.team_side;
    ball->x = c.x;
    ball->y = c.y;
    ball->z = c.z;
    ball->last_side = c.last_side;
    match_status->phase = phase_in_play;
    // The corner or goal kick the block starts is left at its first
    // sub-step: what is told here is which one starts.
    sub_step_observer = [] {
      if (match_status->phase == phase_corner || match_status->phase == phase_goal_kick) {
        headless::set_key(vk::escape, true);
      }
    };
    const end_decision d = decide_end(c.e);
    EXPECT_EQ(d.outcome, c.outcome) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(d.attacker, c.attacker);
    if (c.outcome != end_outcome::none) { EXPECT_EQ(d.restart, c.restart) << c.x << " " << c.y << " " << c.z; }
    end_block(c.e);
    EXPECT_EQ(match_status->phase, c.phase);
    if (c.outcome == end_outcome::goal) { EXPECT_EQ(ball->possession, c.restart) << "kick-off"; }
    const int goals = c.outcome == end_outcome::goal ? 1 : 0;
    EXPECT_EQ(stats[std::size_t(c.attacker)]->goals, goals);
    EXPECT_EQ(stats[std::size_t(c.attacker)]->shots, goals);
    EXPECT_EQ(stats[std::size_t(1 - c.attacker)]->goals, 0);
  }
}

// The touchline test of the open-play sub-step: a ball beyond |x| 514 is a
// throw-in for the side that did not touch it last. Which side throws is
// read from the stage where the thrower stands just outside the line.
TEST_F(Loop, BeyondTheTouchlineTheSideThatDidNotTouchTheBallLastThrowsIn) {
  const float beyond = std::nextafter(514.0f, 1000.0f);
  struct touchline_case {
    float x;
    int last_side;
    int thrower;  // the side that throws, -1 none
  };
  const touchline_case cases[] = {
      {514.0f, 1, -1}, {-514.0f, -1, -1}, {beyond, 1, 1}, {beyond, -1, 0}, {-beyond, 1, 1}, {-beyond, -1, 0},
  };
  for (const touchline_case& c : cases) {
    start_match();
    wind->strength = 0;
    ball->x = ball->prev_x = c.x;
    ball->y = ball->prev_y = -300.0f;  // far from everybody
    ball->last_side = c.last_side;
    ball->possession = 0;
    match_status->phase = phase_in_play;
    const float s = c.x > 0 ? 1.0f : -1.0f;
    int thrower = -1;
    sub_step_observer = [&] {
      if (ball->z != 26.0f || ball->x != 513.0f * s) return;  // not yet held over the thrower's head
      for (int side = 0; side < 2 && thrower < 0; ++side) {
        for (int slot = 1; slot <= 11; ++slot) {
          if (player[side][std::size_t(slot)]->x == 516.0f * s) thrower = side;
        }
      }
      headless::set_key(vk::escape, true);
    };
    open_play_tick();
    headless::set_key(vk::escape, false);
    EXPECT_EQ(thrower, c.thrower) << "x " << c.x << ", last touched by " << c.last_side;
    EXPECT_EQ(match_status->phase, c.thrower < 0 ? phase_in_play : phase_throw_in) << "x " << c.x;
    EXPECT_EQ(quit_match, c.thrower < 0 ? 0 : 1);
    quit_match = 0;
  }
}

int missgoal_plays() {
  constexpr int missgoal_channel = 7;  // the seventh channel the match allocates
  int plays = 0;
  for (const auto& e : headless::audio_log()) {
    if (e.kind == headless::AudioEvent::Play && e.channel == missgoal_channel) ++plays;
  }
  return plays;
}

TEST_F(Loop, TheNearMissSoundPlaysOncePerVisitToTheGoalMouth) {
  start_match();
  reset_near_miss_latches();
  headless::clear_audio_log();
  auto at = [](float x, float y, float z) {
    ball->x = x;
    ball->y = y;
    ball->z = z;
    end_block(y < 0 ? -1 : 1);
  };
  at(0.0f, 630.0f, 10.0f);
  at(90.0f, 635.0f, 42.0f);
  EXPECT_EQ(missgoal_plays(), 1);
  at(0.0f, 600.0f, 10.0f);  // out of the mouth, 40 units from the line
  at(-91.9f, 625.0f, 0.0f);
  EXPECT_EQ(missgoal_plays(), 2);
  at(0.0f, -630.0f, 10.0f);
  EXPECT_EQ(missgoal_plays(), 3) << "each end has its own latch";
  at(0.0f, -630.0f, 43.0f);  // too high: the latch clears
  at(92.0f, -630.0f, 0.0f);  // too wide
  settings->audio = 0;
  at(0.0f, -630.0f, 0.0f);
  settings->audio = 1;
  at(0.0f, -630.0f, 0.0f);
  EXPECT_EQ(missgoal_plays(), 3) << "without sound the latch still sets";
}

TEST_F(Loop, TheWoodworkCountsOneShotPerVisitToTheGoalMouth) {
  start_match();
  reset_near_miss_latches();
  team_side = 1;
  auto against_the_post = [] {
    ball->x = 71.0f;
    ball->y = 637.0f;
    ball->z = 10.0f;
    ball->prev_x = 71.0f;  // the post sends it back to where it came from
    ball->prev_y = 634.0f;
    ball->speed = 0.3f;
    ball->direction = 90.0f;
    end_block(1);
  };
  for (int i = 0; i < 50; ++i) against_the_post();  // carried against the post
  EXPECT_EQ(stats[0]->shots, 1);
  ball->x = 0.0f;
  ball->y = 600.0f;
  end_block(1);  // out of the mouth
  against_the_post();
  EXPECT_EQ(stats[0]->shots, 2) << "a new attempt after the ball left the mouth";
  EXPECT_EQ(stats[1]->shots, 0);
}

// The chant channel is the ninth the match allocates.
std::vector<headless::AudioEvent> chant_events() {
  constexpr int chant_channel = 9;
  std::vector<headless::AudioEvent> events;
  for (const auto& e : headless::audio_log()) {
    if (e.channel == chant_channel) events.push_back(e);
  }
  return events;
}

TEST_F(Loop, TheCrowdChantsInTheFirstTwoSecondsOfEverySixteen) {
  start_match();  // the runner starts the clock at a multiple of 16 s
  ASSERT_LT(MilliSecs() % 16000, 2000);
  settings->chants = 0;
  headless::clear_audio_log();
  open_play_pass();
  const auto silent = chant_events();
  ASSERT_EQ(silent.size(), 2u) << "with chants off the sample still starts";
  EXPECT_EQ(silent[0].kind, headless::AudioEvent::Volume);
  EXPECT_EQ(silent[0].volume, 0.0f);
  EXPECT_EQ(silent[1].kind, headless::AudioEvent::Play);

  settings->chants = 1;
  settings->audio = 0;
  headless::clear_audio_log();
  open_play_pass();
  EXPECT_TRUE(chant_events().empty()) << "no sound without audio";

  settings->audio = 1;
  platform::advance_clock(2000 - MilliSecs() % 16000);
  headless::clear_audio_log();
  open_play_pass();
  EXPECT_TRUE(chant_events().empty()) << "outside the window";
}

struct time_case {
  int half;
  int clock;
  int carried;
  int zone_x, zone_y;
  float y, prev_y;
  int phase_after;
};

TEST_F(Loop, PeriodsEndOnlyWithTheBallHeadingBackOutsideTheGoalFronts) {
  // A 3-minute match: half the length is 90000 ms.
  const time_case cases[] = {
      {1, 90001, 0, 0, 0, 100.0f, 101.0f, phase_in_play},
      {1, 90000, 0, 0, 0, 100.0f, 101.0f, phase_line_up},
      {1, 94001, 4000, 0, 0, -100.0f, -101.0f, phase_in_play},
      {1, 94000, 4000, 0, 0, -100.0f, -101.0f, phase_line_up},
      {1, 90001, 0, 1, 3, 600.0f, 610.0f, phase_line_up},
      {1, 90001, 0, -1, -3, -600.0f, -610.0f, phase_line_up},
      {1, 90001, 0, 2, 3, 600.0f, 610.0f, phase_in_play},
      {1, 90001, 0, 0, 2, 500.0f, 510.0f, phase_in_play},
      {1, 90001, 0, 0, 0, 100.0f, 100.0f, phase_line_up},
      {1, 90001, 0, 0, 0, 101.0f, 100.0f, phase_line_up},
      {2, 180001, 0, 0, 0, 100.0f, 101.0f, phase_full_time},
      {2, 180000, 0, 0, 0, 100.0f, 101.0f, phase_line_up},
      {2, 184000, 4000, 0, 0, 100.0f, 101.0f, phase_line_up},
      {2, 184001, 4000, 0, 0, 100.0f, 101.0f, phase_full_time},
      {0, 999999, 0, 0, 0, 100.0f, 101.0f, phase_line_up},
  };
  for (const time_case& c : cases) {
    start_match();
    match_status->half = c.half;
    match_status->clock = c.clock;
    match_status->carried = c.carried;
    match_status->phase = phase_line_up;
    ball->zone_x = c.zone_x;
    ball->zone_y = c.zone_y;
    ball->y = c.y;
    ball->prev_y = c.prev_y;
    time_test();
    EXPECT_EQ(match_status->phase, c.phase_after) << "half " << c.half << " clock " << c.clock << " zone " << c.zone_x
                                                  << "," << c.zone_y << " y " << c.y << " from " << c.prev_y;
  }
}

TEST_F(Loop, FireOneHandsControlToTheNearestPlayer) {
  start_match();
  for (int side = 0; side < 2; ++side) {
    player[side][2]->x = 0.0f;
    player[side][2]->y = -600.0f;  // on the screen
  }
  near1 = {5, 6};
  contr = {2, 2};
  p[0]->fire1 = 1;
  ball->possession = 1;  // side 0 has the ball: no switch
  control_switch(0);
  EXPECT_EQ(contr[0], 2);
  ball->possession = -1;
  p[0]->kick_state = 1;  // charging a kick: no switch
  control_switch(0);
  EXPECT_EQ(contr[0], 2);
  p[0]->kick_state = 0;
  control_switch(0);
  EXPECT_EQ(contr[0], 5);
  p[1]->fire1 = 1;
  control_switch(1);
  EXPECT_EQ(contr[1], 2) << "side 1 has the ball";
}

TEST_F(Loop, AControlledPlayerWhoLeavesTheScreenHandsControlOn) {
  start_match();
  for (int side = 0; side < 2; ++side) {
    player[side][3]->x = 0.0f;
    player[side][3]->y = -600.0f;  // on the screen
  }
  contr = {3, 3};
  near1 = {6, 6};
  control_switch(0);
  EXPECT_EQ(contr[0], 3);
  player[0][3]->x = 1500.0f;
  control_switch(0);
  EXPECT_EQ(contr[0], 6);

  // The keeper takes it that way only after his own side's touch.
  player[1][3]->y = 1500.0f;
  near1[1] = 1;
  ball->last_side = 1;
  control_switch(1);
  EXPECT_EQ(contr[1], 3);
  ball->last_side = -1;
  control_switch(1);
  EXPECT_EQ(contr[1], 1);
}

}  // namespace
