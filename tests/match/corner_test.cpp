// The corner: the nets while the ball runs out, the spot of the quarter
// where it left wherever it rolled, the count for the attacking side, the
// taker and his walk, the computer's kick along the diagonal, a human
// taker's aim without outward pushes, the end measured from the flag point,
// and Esc.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/corner.h"
#include "match/dead_ball.h"
#include "match/match_globals.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "restart_fixture.h"

namespace {

// ------------------------------------------------------------------ nets

struct net_case {
  const char* what;
  float x, y, z, prev_x, prev_y, prev_z;
  float speed, direction, vz;
  int e;
  mouth_slowing slowing;
  float speed_after, direction_after, vz_after;
};

TEST(NetChecks, TheGoalMouthSendsTheBallAwayFromTheGoalLineAndTheSideNettingBackAcross) {
  constexpr auto tenth = mouth_slowing::tenth;
  constexpr auto squared = mouth_slowing::squared;
  const net_case cases[] = {
      // The y-z speed comes off radially about the foot of the goal line,
      // the speed across the pitch stays.
      {"behind the line, a tenth", 20, 650, 10, 18, 648, 9, 0.5f, 45, 0.3f, 1, tenth, 0.35507f, 5.29824f, 0.032787f},
      {"behind the line, squared", 20, 650, 10, 18, 648, 9, 0.5f, 45, 0.3f, 1, squared, 0.38485f, 23.2677f, 0.152028f},
      {"in front of the line goes back in", -30, -630, 0, -30, -629, 0, 0.4f, -100, 0, -1, tenth, 0.079852f, 150.441f, 0},
      {"a post's width is outside", 71, 650, 10, 71, 648, 9, 0.5f, 45, 0.3f, 1, tenth, 0.5f, 45, 0.3f},
      {"33.01 from the foot is outside", 0, 673.01f, 0, 0, 673.01f, 0, 0.5f, 90, 0, 1, tenth, 0.5f, 90, 0},
      // Squared, not halved; the motion across is reversed and quartered.
      {"into the left netting", -70, 660, 30, -72, 660, 30, 0.5f, 30, 0, 1, tenth, 0.25f, 113.413f, 0},
      {"into the right netting", 70, -666.9f, 30, 72, -666.9f, 30, 0.5f, 180, 0, -1, tenth, 0.25f, 0, 0},
      {"over the netting", -70, 660, 37, -72, 660, 37, 0.5f, 30, 0, 1, tenth, 0.5f, 30, 0},
      {"in front of the netting", -70, 643.9f, 36, -72, 643.9f, 36, 0.5f, 30, 0, 1, tenth, 0.5f, 30, 0},
      {"beyond the netting", -70, 667, 30, -72, 667, 30, 0.5f, 30, 0, 1, tenth, 0.5f, 30, 0},
      {"leaving the netting from inside", -72, 660, 30, -70, 660, 30, 0.5f, 210, 0, 1, tenth, 0.5f, 210, 0},
  };
  for (const net_case& c : cases) {
    ball = std::make_shared<t_ball>();
    t_ball& b = *ball;
    b.x = c.x;
    b.y = c.y;
    b.z = c.z;
    b.prev_x = c.prev_x;
    b.prev_y = c.prev_y;
    b.prev_z = c.prev_z;
    b.speed = c.speed;
    b.direction = c.direction;
    b.vz = c.vz;
    b.spin = 2.0f;
    net_checks(c.e, c.slowing);
    EXPECT_NEAR(b.speed, c.speed_after, 2e-5) << c.what;
    EXPECT_NEAR(b.direction, c.direction_after, 2e-3) << c.what;
    EXPECT_NEAR(b.vz, c.vz_after, 2e-6) << c.what;
    const bool mouth = c.speed_after != c.speed && c.speed_after != c.speed * c.speed;
    EXPECT_EQ(b.spin, mouth ? -2.0f : 2.0f) << c.what << ": the goal mouth reverses the spin";
    EXPECT_EQ(b.x, c.x) << c.what;
    EXPECT_EQ(b.y, c.y) << c.what;
  }
}

// --------------------------------------------------------------- corners

using Corner = Restart;

struct placement_case {
  const char* what;
  out_ball out;
  int ends;
  int end;
  int sx, sy;
  int facing;  // the taker's before the kick
  int kick_ticks;
  int direction;  // of the computer's kick: its stick towards the middle on both axes
};

// The taking side is the one that attacks the goal line: for team_side +1
// team 0 at the end +1, team 1 at the end -1.
TEST_F(Corner, TheComputerTakesItFromTheSpotOfTheQuarterWhereTheBallLeft) {
  const placement_case cases[] = {
      {"rolling out", {300, 645, 0, 0.5f, 80, 0, -1}, 1, 1, 1, 1, 5, 8, -135},
      {"flying into the wall", {-200, -650, 10, 0.9f, -120, 0.2f, 1}, 1, -1, -1, -1, 1, 8, 45},
      {"rolling back into the pitch", {-300, 646, 0, 0.3f, -100, 0, 1}, -1, 1, -1, 1, 7, 8, -45},
      {"into the net", {40, 650, 5, 0.7f, 100, 0.1f, -1}, 1, 1, 1, 1, 5, 8, -135},
      // The corner of the halfway line's quarter: straight up the pitch,
      // one tick of the early window more to reach 22 from the flag point.
      {"x exactly 0", {0, -660, 0, 0.2f, -90, 0, 1}, 1, -1, 0, -1, 2, 9, 90},
  };
  for (const placement_case& c : cases) {
    ready(c.out, c.ends);
    const int S = -c.out.last_side;
    const int k = S == 1 ? 0 : 1;
    const int taking = c.ends * c.end == 1 ? 0 : 1;
    ASSERT_EQ(k, taking) << c.what << ": the fixture's corner goes to the attacking side";
    const int corners_before[2] = {stats[0]->corners, stats[1]->corners};
    float spot_x = -1, spot_y = -1, facing = -1, taker_x = 0, taker_y = 0;
    int taker = 0, controlled = -1, press_tick = 0, shot_tick = 0, possession = 0, lead_x = 0, lead_y = 0;
    float last_vz = 0.0f;
    each_sub_step = [&] {
      if (taking_tick() == 1 && first_sub_step_of_a_tick()) {
        spot_x = ball->x;
        spot_y = ball->y;
        taker = near1[std::size_t(k)];
        controlled = contr[std::size_t(k)];
        facing = player[k][std::size_t(taker)]->facing;
        taker_x = player[k][std::size_t(taker)]->x;
        taker_y = player[k][std::size_t(taker)]->y;
        possession = ball->possession;
        lead_x = camera->look_ahead_x;
        lead_y = camera->look_ahead_y;
      }
      if (taking_tick() > 0 && press_tick == 0 && p[std::size_t(k)]->kick_state == 1) press_tick = taking_tick();
      if (taking_tick() > 0 && shot_tick == 0 && ball->vz > last_vz) shot_tick = taking_tick();
      last_vz = ball->vz;
    };
    take_corner(c.end);
    EXPECT_EQ(quit_match, 0) << c.what;
    EXPECT_EQ(stats[taking]->corners, corners_before[taking] + 1) << c.what;
    EXPECT_EQ(stats[1 - taking]->corners, corners_before[1 - taking]) << c.what;
    EXPECT_EQ(spot_x, float(498 * c.sx)) << c.what;
    EXPECT_EQ(spot_y, float(628 * c.sy)) << c.what;
    EXPECT_EQ(possession, S) << c.what;
    EXPECT_EQ(lead_x, -30 * c.sx) << c.what << ": the view leads into the pitch";
    EXPECT_EQ(lead_y, -30 * c.sy) << c.what;
    EXPECT_NE(taker, 1) << c.what << ": an outfield player takes it";
    EXPECT_EQ(controlled, taker) << c.what;
    EXPECT_NEAR(taker_x, 502 * c.sx, 0.5) << c.what << ": 4 beyond the spot";
    EXPECT_NEAR(taker_y, 632 * c.sy, 0.5) << c.what;
    EXPECT_EQ(facing, float(c.facing)) << c.what << ": back towards the middle of the pitch";
    EXPECT_EQ(press_tick, 2) << c.what << ": the input of the first tick was emptied";
    EXPECT_EQ(shot_tick, 8) << c.what << ": the early window, the charge's sixth tick";
    EXPECT_EQ(taking_tick(), c.kick_ticks) << c.what;
    EXPECT_EQ(p[std::size_t(k)]->kick_direction, c.direction) << c.what;
    EXPECT_EQ(p[std::size_t(k)]->kick_state, 1) << c.what << ": the held button leaves the kick charging";
    EXPECT_GE(std::hypot(ball->x - 510.0 * c.sx, ball->y - 640.0 * c.sy), 22.0) << c.what;
    EXPECT_EQ(ball->possession, 0) << c.what << ": loose";
    EXPECT_EQ(ball->last_side, S) << c.what;
    EXPECT_EQ(whistles_seen, 2) << c.what;
    // One of the six corner lines on the commentary's channel, the first the
    // match allocates.
    int lines = 0;
    for (const headless::AudioEvent& e : headless::audio_log()) {
      if (e.kind != headless::AudioEvent::Play || e.channel != 1) continue;
      ++lines;
      const std::string file = e.sound.substr(e.sound.find_last_of('/') + 1);
      EXPECT_TRUE(file.size() == 7 && file.rfind("30", 0) == 0 && file[2] >= '1' && file[2] <= '6') << file;
    }
    EXPECT_EQ(lines, 1) << c.what;
  }
}

struct aim_case {
  int end;  // the corner at (end, end) for team_side +1, taken by side 0 at +1
  int x, y;
  bool fire;
  int direction;
  int facing;
  bool kicked;
};

TEST_F(Corner, AHumanTakerCannotAimOutOfThePitch) {
  const aim_case cases[] = {
      // Outward only: the diagonal back into the pitch, and no kick.
      {1, 1, 0, true, 225, 5, false},
      {1, 0, 1, true, 225, 5, false},
      {1, 1, 1, true, 225, 5, false},
      {-1, -1, -1, true, 45, 1, false},
      // One component out: along the goal line or straight up the pitch.
      {1, -1, 1, false, 180, 4, false},
      {1, 1, -1, false, -90, 6, false},
      {-1, 1, -1, false, 0, 0, false},
      {1, -1, -1, false, -135, 5, false},
      {1, -1, 0, true, 180, 4, true},
  };
  for (const aim_case& c : cases) {
    const int side = c.end == 1 ? 0 : 1;
    ready({300.0f * c.end, 650.0f * c.end, 0, 0.2f, 90.0f * c.end, 0, c.end == 1 ? -1 : 1}, 1, human(side));
    int direction = 0, facing = -1;
    each_sub_step = [&] {
      if (taking_tick() == 1 && first_sub_step_of_a_tick()) hold_stick(side + 1, c.x, c.y, c.fire);
      if (taking_tick() == 6 && first_sub_step_of_a_tick()) {
        direction = p[std::size_t(side)]->direction;
        facing = int(player[side][std::size_t(near1[std::size_t(side)])]->facing);
        if (!c.kicked) headless::set_key(vk::escape, true);
      }
    };
    take_corner(c.end);
    EXPECT_EQ(direction, c.direction) << c.end << " " << c.x << "," << c.y;
    EXPECT_EQ(facing, c.facing) << c.direction;
    EXPECT_EQ(quit_match, c.kicked ? 0 : 1) << c.direction;
    if (c.kicked) {
      EXPECT_EQ(p[std::size_t(side)]->kick_direction, c.direction);
      EXPECT_EQ(ball->possession, 0);
    } else {
      EXPECT_EQ(ball->speed, 0.0f) << c.direction << ": no kick";
      EXPECT_EQ(p[std::size_t(side)]->kick_state, 0) << c.direction;
    }
  }
}

struct end_case {
  float dx, dy;  // the ball's move from the spot (498, 628)
  bool over;
};

TEST_F(Corner, ItEndsTwentyTwoFromTheFlagPointNotFromTheSpot) {
  const double d = std::sqrt(0.5);
  const end_case cases[] = {
      {-6.43f, 0, false}, {-6.45f, 0, true},                                            // along the goal line
      {0, -6.43f, false}, {0, -6.45f, true},                                            // up the pitch
      {float(-5.02 * d), float(-5.02 * d), false}, {float(-5.04 * d), float(-5.04 * d), true},  // the diagonal
  };
  for (const end_case& c : cases) {
    ready({300, 650, 0, 0.2f, 90, 0, -1}, 1, human(0));
    each_sub_step = [&] {
      if (taking_tick() == 1 && first_sub_step_of_a_tick()) {
        ball->x = 498.0f + c.dx;
        ball->y = 628.0f + c.dy;
      }
      if (taking_tick() == 4) headless::set_key(vk::escape, true);
    };
    take_corner(1);
    EXPECT_EQ(quit_match, c.over ? 0 : 1) << c.dx << "," << c.dy;
    EXPECT_EQ(taking_tick(), c.over ? 1 : 4) << c.dx << "," << c.dy << ": tested before each pass";
    EXPECT_EQ(ball->possession, c.over ? 0 : 1);
  }
}

}  // namespace

namespace {

// Side 1 (key set 2) taps fire 2 at the moment given; the bench,
// once open, is left with a push to the side. The bench's sub-steps
// overwrite the ring entry at frame instead of advancing it.
struct coach_at_the_corner {
  bool in_the_kick;  // the tap in the kick stage's first tick, else while the ball is put down
  int corner_end;    // taken by side 0 at +1, by side 1 at -1
  int control;       // of side 1
  bool bench_opens;
};

TEST_F(Corner, ACoachOpensHisBenchDuringTheWalkInButNotDuringTheKick) {
  const coach_at_the_corner cases[] = {
      {false, 1, control_coach, true},  // the defending coach, while the taker walks in
      {true, -1, control_coach, false},  // the taking side's coach: the computer takes its corner
      {true, 1, control_player_coach, true},  // a defending player-coach reads his device
  };
  for (const coach_at_the_corner& c : cases) {
    match_runner::options o = human(1, c.control);
    ready({300.0f * c.corner_end, 650.0f * c.corner_end, 0, 0.2f, 90.0f * c.corner_end, 0, -c.corner_end}, 1, o);
    const t_key_set& k = *key[1];
    int last_frame = -1, stalled = 0, since_open = 0;
    bool tapped = false;
    each_sub_step = [&] {
      const bool placed = whistles_seen == 1 && ball->x == 498.0f * float(c.corner_end) && ball->speed == 0.0f;
      if (!tapped && (c.in_the_kick ? taking_tick() == 1 : placed)) {
        headless::set_key(k.fire2, true);
        tapped = true;
      }
      if (frame == last_frame) {
        ++stalled;
        headless::set_key(k.fire2, false);
        ++since_open;
        // Pushes of two ticks with two ticks between: the first one after
        // the view has panned to the bench leaves it.
        headless::set_key(k.left, (since_open / 24) % 2 == 1);
      }
      if (c.in_the_kick && taking_tick() == 2) headless::set_key(k.fire2, false);
      last_frame = frame;
    };
    take_corner(c.corner_end);
    EXPECT_EQ(quit_match, 0) << c.corner_end;
    EXPECT_EQ(stalled > 0, c.bench_opens) << c.corner_end << ": " << stalled << " sub-steps on the bench";
    EXPECT_EQ(ball->possession, 0) << c.corner_end << ": and the corner is taken";
    // The bench clears both sides' input: a visit in the kick stage turns the
    // computer's charge into a pass.
    EXPECT_NE(p[std::size_t(c.corner_end == 1 ? 0 : 1)]->kick_state, 0) << c.corner_end << ": by the computer";
  }
}

}  // namespace
