// The goal sequence: the net behind the line, the roar and the commentary,
// the scorer's run and his team-mates gathering by shirt number, the
// own-goal poses, the celebration's length, the replay and the highlight
// clip, the walk back to the kick-off layout, the whistle, and Esc.
#include "match/goal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/goal_net.h"
#include "match/match_globals.h"
#include "match/tactics_zones.h"
#include "match_fixture.h"
#include "platform/core/random.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "render/render_globals.h"
#include "render/scorers.h"

namespace {

// One sub-step of the ball against the net: prev_ and the plain position are where it was and
// where it is now, and the new_ fields are what goal_net() must leave. Both positions are needed
// because the net acts on the crossing, not on the place alone.
struct net_case {
  const char* what;
  float prev_x, prev_y, prev_z;
  float x, y, z;
  float speed, vz, direction, spin;
  float new_speed, new_vz, new_direction, new_spin, new_z;
};

// The goal at the end +1: its line at y 640, the net 22 deep at the ground
// (y 662) and 33 high at the line.
TEST(GoalNet, TheNetTakesThePaceOutOfTheBallAndABallBesideTheGoalLiesDead) {
  // At the back net the y part of the heading turns round and shrinks to a quarter: heading 80 has
  // parts (0.174, 0.985), which become (0.174, -0.246), a heading of about -54.8.
  const double back = std::atan2(-std::sin(80 * M_PI / 180) / 4, std::cos(80 * M_PI / 180)) * 180 / M_PI;
  // The side net does the same to the x part: heading 200 has parts (-0.940, -0.342), which become
  // (0.235, -0.342), about -55.5.
  const double side = std::atan2(std::sin(200 * M_PI / 180), -std::cos(200 * M_PI / 180) / 4) * 180 / M_PI;
  // A hit keeps a tenth of the speed and clears the spin, and only the back net clears vz as well.
  // A ball that was already past the net line in the sub-step before is left alone, or it would be
  // slowed again and again. Through the net or beside the goal, speed and z drop to 0 while vz and
  // spin stay.
  const net_case cases[] = {
      {"reaches the back of the net", 10, 661.5f, 2, 10, 662.1f, 2, 0.6f, 0.1f, 80, 3, 0.06f, 0, float(back), 0, 2},
      {"already at the back", 10, 662.1f, 2, 10, 662.5f, 2, 0.6f, 0.1f, 80, 3, 0.6f, 0.1f, 80, 3, 2},
      {"inside the net", 10, 650, 2, 10, 652, 2, 0.6f, 0.1f, 80, 3, 0.6f, 0.1f, 80, 3, 2},
      {"the side net at -71", -70.9f, 650, 5, -71.2f, 650, 5, 0.5f, 0.2f, 200, 3, 0.05f, 0.2f, float(side), 0, 5},
      {"the side net at +71", 70.5f, 650, 5, 71, 650, 5, 0.5f, 0.2f, 200, 3, 0.05f, 0.2f, float(side), 0, 5},
      {"along the side net", -71.5f, 650, 5, -71.8f, 650, 5, 0.5f, 0.2f, 200, 3, 0.5f, 0.2f, 200, 3, 5},
      {"through the net", 10, 664, 2, 10, 665, 2, 0.3f, 0.1f, 80, 3, 0, 0.1f, 80, 3, 0},
      {"beside the goal at -72.1", -72.0f, 650, 5, -72.1f, 650, 5, 0.3f, 0.1f, 200, 3, 0, 0.1f, 200, 3, 0},
      {"beside the goal at +72.1", 72.0f, 650, 5, 72.1f, 650, 5, 0.3f, 0.1f, 20, 3, 0, 0.1f, 20, 3, 0},
  };
  for (const net_case& c : cases) {
    ball = std::make_shared<t_ball>();
    t_ball& b = *ball;
    b.prev_x = c.prev_x, b.prev_y = c.prev_y, b.prev_z = c.prev_z;
    b.x = c.x, b.y = c.y, b.z = c.z;
    b.speed = c.speed, b.vz = c.vz, b.direction = c.direction, b.spin = c.spin;
    goal_net(1);
    EXPECT_FLOAT_EQ(b.speed, c.new_speed) << c.what;
    EXPECT_FLOAT_EQ(b.vz, c.new_vz) << c.what;
    EXPECT_FLOAT_EQ(b.direction, c.new_direction) << c.what;
    EXPECT_FLOAT_EQ(b.spin, c.new_spin) << c.what;
    EXPECT_FLOAT_EQ(b.z, c.new_z) << c.what;
  }
  // The goal at the end -1 is the mirror image.
  ball = std::make_shared<t_ball>();
  // Crossing -662 from -661.5 is the back net again, so 0.6 must come down to 0.06.
  ball->prev_y = -661.5f, ball->y = -662.1f, ball->prev_z = ball->z = 2;
  ball->speed = 0.6f, ball->direction = -80;
  goal_net(-1);
  EXPECT_FLOAT_EQ(ball->speed, 0.06f);
}

// Drives goal() from its start to its return and looks in from the side: ready() builds the scene,
// a test then sets each_sub_step, and goal() calls it through sub_step_observer while it runs.
// What the test captured there is checked after goal() returns.
class Goal : public MatchFixture {
 protected:
  // Team 0 attacks +y. Everybody stands at the kick-off layout, side 0's
  // slot 9 (the scorer) at (sx, sy), the ball just over the line at the end
  // +1 rolling into the net; the goal recorded as the match loop does.
  void ready(float sx, float sy, int toucher_side = 0, const match_runner::options& o = {}) {
    start_match(o);
    team_side = 1;
    match_status->phase = phase_goal;
    match_status->length = 600'000;
    // Half of the match length gives minute 45 of 90. The gathering rule adds the minute to the
    // shirt number, so with this clock it is the odd numbers that gather.
    match_status->clock = 300'000;  // minute 45
    set_starting_positions(1);
    for (int s = 0; s < 2; ++s) {
      for (int slot = 1; slot <= 11; ++slot) {
        t_player& who = *player[s][slot];
        // set_starting_positions() sets targets, so the players are put on them here; otherwise
        // they would begin the sequence away from the layout.
        who.x = who.target_x;
        who.y = who.target_y;
      }
    }
    // Placed after the loop above, which would put him back on his layout place.
    t_player& scorer_player = *player[std::size_t(toucher_side)][9];
    scorer_player.x = sx;
    scorer_player.y = sy;
    ball = std::make_shared<t_ball>();
    ball->x = 5.0f;
    ball->y = 645.0f;
    // The ball's last two positions are both past the line at 640 and short of the back net at
    // 662, so it meets the net during the sequence.
    ball->prev_y = 643.0f;
    ball->speed = 0.3f;
    ball->direction = 90.0f;
    ball->last_team = toucher_side;
    ball->last_player = 9;
    // Side 0 becomes 1 and side 1 becomes -1, the sign form that last_side uses.
    ball->last_side = 1 - 2 * toucher_side;
    // The goal goes to side 0, so with toucher_side 1 it is recorded as an own goal. The ball's
    // last_team and last_player have to be set before this call.
    add_scorer(0);
    // The log and the flip count start here, so that sounds and screen flips from the setup are
    // not counted as part of the goal.
    headless::clear_audio_log();
    flips_before = headless::flips();
    sub_step_observer = [this] {
      ++sub_steps;
      if (each_sub_step) each_sub_step();
      // A stop for a sequence that does not end by itself: after 2000 ticks of 12 sub-steps Esc is
      // pressed, and quit_match then shows 1 where a test expects 0.
      if (sub_steps > 12 * 2000) headless::set_key(vk::escape, true);
    };
  }

  // Passes finished since ready(), taking one screen flip for each pass.
  int passes() const { return headless::flips() - flips_before; }

  // File names of the started sounds in order, without their folder. For a name without a slash
  // find_last_of() gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  static std::vector<std::string> played() {
    std::vector<std::string> names;
    for (const auto& e : headless::audio_log()) {
      if (e.kind != headless::AudioEvent::Play) continue;
      names.push_back(e.sound.substr(e.sound.find_last_of('/') + 1));
    }
    return names;
  }

  int flips_before = 0;
  std::function<void()> each_sub_step;
};

TEST_F(Goal, TheCelebrationLastsThreeSecondsAndUntilTheBallRestsThenBothTeamsWalkBack) {
  ready(100.0f, 600.0f);
  const int clips = hl_recorded;
  int rest_pass = 0, last_celebration_pass = 0;
  each_sub_step = [&] {
    // The observer runs before the current pass has flipped, hence the + 1. The test on rest_pass
    // keeps the first pass at rest from being overwritten by later ones.
    if (rest_pass == 0 && ball->speed == 0.0f && ball->vz == 0.0f) rest_pass = passes() + 1;
    // Rows 11 up to 14 are the scorer's celebration. This is overwritten for as long as he shows
    // them, so the last value left is the pass in which the celebration ended.
    if (player[0][9]->run_frame >= 11.0f && player[0][9]->run_frame < 14.0f) last_celebration_pass = passes() + 1;
  };
  goal(1);
  EXPECT_EQ(quit_match, 0);
  EXPECT_GT(rest_pass, 0);
  // The later of the two conditions decides: 3000 / 25 = 120 passes, or the pass in which the ball
  // came to rest if that is later.
  EXPECT_EQ(last_celebration_pass, std::max(rest_pass, 120)) << "3000 ms of 25 ms passes, and the ball at rest";
  EXPECT_EQ(hl_recorded, clips + 1) << "a clip even with the automatic replay off";
  EXPECT_EQ(ball->x, 0.0f);
  EXPECT_EQ(ball->y, 0.0f);
  EXPECT_EQ(ball->speed, 0.0f);
  EXPECT_EQ(ball->possession, 0);
  EXPECT_EQ(contr[0], 0);
  EXPECT_EQ(contr[1], 0);
  // Side 1 conceded: it gets the kick-off half of the layout, and everybody
  // stands there.
  for (int s = 0; s < 2; ++s) {
    for (int slot = 1; slot <= 11; ++slot) {
      const t_player& who = *player[s][slot];
      EXPECT_LT(std::fabs(who.x - who.target_x), 0.5) << s << " " << slot;
      EXPECT_LT(std::fabs(who.y - who.target_y), 0.5) << s << " " << slot;
    }
  }
  const t_player& taker = *player[1][11];
  EXPECT_EQ(taker.target_x, -10.0f) << "side 1's kick-off place for the kick-off at the end +1 of team_side +1";
  EXPECT_EQ(taker.target_y, 10.0f);
  const std::vector<std::string> sounds = played();
  // Stops the test here if too few sounds were played, since sounds[1] below would read past the
  // end.
  ASSERT_GE(sounds.size(), 3u);
  EXPECT_EQ(sounds.front(), "homegoal.ogg");
  EXPECT_EQ(sounds[1].substr(0, 1), "1") << "a goal's commentary: " << sounds[1];
  EXPECT_EQ(sounds.back(), "whistle.ogg");
}

// Whatever the ball still does when the celebration ends (here it lies
// beside the goal, where the net leaves it dead but spinning), the walk back
// begins with it still and loose on the centre spot.
TEST_F(Goal, TheWalkBackBeginsWithTheBallStillOnTheCentreSpot) {
  ready(100.0f, 600.0f);
  // At x 90 the ball is outside the side net, where the net stops it but leaves its spin. The spin
  // of 2 therefore has to be cleared by goal() itself.
  ball->x = ball->prev_x = 90.0f;
  ball->y = ball->prev_y = 650.0f;
  ball->z = ball->prev_z = 12.0f;
  ball->speed = 0.4f;
  ball->vz = -0.1f;
  ball->spin = 2.0f;
  // Starts at -1 so that the 0 expected at the end can only come from the sequence.
  ball->possession = -1;
  goal(1);
  EXPECT_EQ(quit_match, 0);
  for (const float v : {ball->x, ball->y, ball->z, ball->speed, ball->vz, ball->spin}) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(ball->possession, 0);
}

TEST_F(Goal, TheAutomaticReplayPlaysWhenItIsOnAndTheClipIsStoredEitherWay) {
  int passes_with[2] = {0, 0};
  for (const int on : {0, 1}) {
    match_runner::options o;
    o.auto_replay = on;
    ready(100.0f, 600.0f, 0, o);
    goal(1);
    passes_with[on] = passes();
    // Expected to be 1 in both rounds, not 2 in the second: the count begins anew with each match.
    EXPECT_EQ(hl_recorded, 1) << on;
  }
  EXPECT_GE(passes_with[1] - passes_with[0], 256) << "the replay's frames of the whole ring";
}

TEST_F(Goal, OwnGoalCommentaryFollowsTheSideThatTouchedTheBallLast) {
  // The entries of first are beginnings of file names, compared over their own length, so "1"
  // accepts whichever goal commentary was picked and "w" the whistle.
  struct sound_case {
    int last_side;
    int commentary, audio;
    std::vector<std::string> first;
  };
  const sound_case cases[] = {
      {1, 1, 1, {"homegoal.ogg", "1"}},  // side 0 attacks +y and played it last
      {-1, 1, 1, {"homegoal.ogg", "2"}},
      {1, 2, 1, {"homegoal.ogg", "w"}},  // commentary 2 is not on: the whistle follows
      {1, 1, 0, {}},
  };
  for (const sound_case& c : cases) {
    match_runner::options o;
    o.commentary = c.commentary;
    o.audio = c.audio;
    ready(100.0f, 600.0f, 0, o);
    // Changed after ready() has recorded an ordinary goal by side 0, so the scorer entry is the
    // same in these cases and the commentary can differ only through last_side.
    ball->last_side = c.last_side;
    goal(1);
    const std::vector<std::string> sounds = played();
    ASSERT_EQ(sounds.size() >= c.first.size(), true);
    if (c.first.empty()) {
      EXPECT_TRUE(sounds.empty()) << "no sound at all without audio";
    }
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_EQ(sounds[i].substr(0, c.first[i].size()), c.first[i]) << c.last_side << " " << c.commentary;
    }
  }
}

TEST_F(Goal, TeamMatesWhoseNumberAndTheMinuteAddUpEvenGatherAboutTheScorer) {
  ready(100.0f, 300.0f);
  int checked = 0;
  each_sub_step = [&] {
    // The targets are looked at in the first sub-step alone, before the players have run any
    // distance.
    if (sub_steps != 1) return;
    const t_player& scorer_player = *player[0][9];
    for (int slot = 1; slot <= 11; ++slot) {
      if (slot == 9) continue;
      const t_player& mate = *player[0][slot];
      const int n = mate.number;
      if ((n + 45) % 2 == 0) {
        // The angle and the distance both grow with the number, so no two mates share a place:
        // number 7 goes 70 away at 210 degrees, about (-60.6, -35) from the scorer.
        EXPECT_NEAR(mate.target_x, scorer_player.x + 10 * n * std::cos(30 * n * M_PI / 180), 1e-3) << n;
        EXPECT_NEAR(mate.target_y, scorer_player.y + 10 * n * std::sin(30 * n * M_PI / 180), 1e-3) << n;
      } else {
        EXPECT_EQ(mate.target_x, mate.x) << "number " << n << " stays where he stopped";
        EXPECT_EQ(mate.target_y, mate.y);
      }
      ++checked;
    }
  };
  goal(1);
  // Without this count the test would pass even if the observer had never run; 10 is the eleven
  // without the scorer.
  EXPECT_EQ(checked, 10);
}

TEST_F(Goal, AGatheringPlayerStopsAtTheEdgeOfThePitchFacingAway) {
  struct edge_case {
    float x, y;
    bool stops;
    int facing;  // the sector facing away from the centre spot, when he stops
  };
  // Shirt 9 with minute 45 gathers; he stops beyond |x| 512 or |y| 641. The
  // sector is the nearest one: 22.54 degrees is nearer to sector 1 than 0.
  const edge_case cases[] = {
      {512.0f, 0.0f, false, 0},   {513.0f, 0.0f, true, 0},     {-513.0f, 0.0f, true, 4},
      {0.0f, 641.0f, false, 0},   {0.0f, -642.0f, true, 6},    {0.0f, 642.0f, true, 2},
      {520.0f, 650.0f, true, 1},  {-520.0f, -650.0f, true, 5}, {530.0f, 220.0f, true, 1},
      {530.0f, 219.0f, true, 0},
  };
  for (const edge_case& c : cases) {
    ready(100.0f, 300.0f);
    t_player& mate = *player[0][5];
    mate.number = 9;
    mate.x = c.x;
    mate.y = c.y;
    float target_x = 0, facing = -1, row = -1;
    each_sub_step = [&] {
      if (sub_steps != 1) return;
      target_x = mate.target_x;
      facing = mate.facing;
      row = mate.run_frame;
    };
    goal(1);
    if (c.stops) {
      EXPECT_EQ(target_x, c.x) << c.x << " " << c.y;
      EXPECT_EQ(facing, float(c.facing)) << c.x << " " << c.y;
      EXPECT_EQ(row, 1.0f);
    } else {
      EXPECT_NE(target_x, c.x) << c.x << " " << c.y << " runs to the scorer";
    }
  }
}

TEST_F(Goal, TheScorerRunsOffButNeverStraightIntoTheGoalWithinItsWidth) {
  for (const float x : {70.0f, 71.0f}) {
    bool into_the_goal = false, elsewhere = false;
    // The direction is drawn at random, so many seeds are tried: at x 70 none may give the run
    // straight up, at 71 at least one must.
    for (int seed = 1; seed <= 40; ++seed) {
      ready(x, 600.0f);
      SeedRnd(seed);
      headless::set_key(vk::escape, true);  // the run is set before the first tick
      goal(1);
      const t_player& s = *player[0][9];
      // Straight up means the same x and a target 500 further on, at y 1100. Other directions
      // either change x or end below 1000.
      const bool up = std::fabs(s.target_x - x) < 1e-3 && s.target_y > 1000.0f;
      into_the_goal |= up;
      elsewhere |= !up;
      EXPECT_NEAR(std::hypot(s.target_x - x, s.target_y - 600.0f), 500.0, 1e-3);
    }
    EXPECT_EQ(into_the_goal, x >= 71.0f) << x;
    EXPECT_TRUE(elsewhere);
  }
}

TEST_F(Goal, AfterAnOwnGoalTheScorerIsDejectedAndTheKeeperLooksIntoHisNet) {
  struct pose_case {
    int slot, end;
    float facing, row;
  };
  // The outfield player faces sector 3 at both ends and only his row differs. The keeper's sector
  // follows the end: 2 is 90 degrees, toward +y, and 6 is 270, toward -y.
  const pose_case cases[] = {{9, 1, 3.0f, 14.0f}, {9, -1, 3.0f, 15.0f}, {1, 1, 2.0f, 1.0f}, {1, -1, 6.0f, 1.0f}};
  for (const pose_case& c : cases) {
    ready(100.0f, 600.0f, 1);  // side 1's player touched it last: an own goal
    ball->last_player = c.slot;
    ball->y = 645.0f * float(c.end);
    ball->direction = 90.0f * float(c.end);
    // ready() recorded the goal for slot 9, so the list is emptied and the goal recorded again now
    // that last_player is the slot of this case.
    scorer_list->clear();
    add_scorer(0);
    ASSERT_EQ(scorer->kind, goal_kind_own_goal);
    t_player& who = *player[1][std::size_t(c.slot)];
    float facing = -1, row = -1;
    each_sub_step = [&] {
      // The last sub-step of the first tick, when the poses have been set.
      if (sub_steps != 12) return;
      facing = who.facing;
      row = who.run_frame;
    };
    goal(c.end);
    EXPECT_EQ(facing, c.facing) << c.slot << " " << c.end;
    EXPECT_EQ(row, c.row) << c.slot << " " << c.end;
  }
}

TEST_F(Goal, EscReturnsAtOnceWithoutClipOrWhistle) {
  ready(100.0f, 600.0f);
  each_sub_step = [this] {
    // Sub-step 30 lies in the third tick, 25 to 36. That tick is still played to its end, so the
    // count stops at 36.
    if (sub_steps == 30) headless::set_key(vk::escape, true);
  };
  goal(1);
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(sub_steps, 36) << "the tick after the press returns";
  EXPECT_EQ(hl_recorded, 0);
  EXPECT_NE(ball->y, 0.0f) << "the ball stays in the net";
  const std::vector<std::string> sounds = played();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "whistle.ogg"), 0);
}

}  // namespace
