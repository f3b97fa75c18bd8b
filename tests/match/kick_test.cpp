// The kick as a side's fire button and stick make it, one call per tick: the
// press, the pass by the team-mate's distance and bearing, the shot, lob
// and high ball of the three charge windows with the kicker's skills in
// range, the kick sounds, the after-touch's curl, the "remote kick" that an
// early-window shot leaves charging, and the count back to idle.
#include <cstddef>
#include <string>
#include <vector>

#include "match/kick.h"
#include "pitch_fixture.h"
#include "platform/core/mathdeg.h"

namespace {

class Kick : public PitchFixture {
 protected:
  // Side 0's kicker, slot 2, with the ball at his feet at (x, y).
  t_player& kicker_at(float x, float y, int side = 0) {
    ball = std::make_shared<t_ball>();
    t_player& k = place(side, 2, x, y, 90.0f);
    k.shooting = 7;
    k.finishing = 7;
    ball_at(x, y);
    ball->possession = 1 - 2 * side;
    near1[std::size_t(side)] = 2;
    contr[std::size_t(side)] = 2;
    return k;
  }

  // One tick of the side's input as the match loop leaves it, then the kick.
  static void tick(int fire, int x, int y, int side = 0) {
    t_input& in = *p[std::size_t(side)];
    in.fire1 = fire;
    in.x = x;
    in.y = y;
    in.direction = trunc_int(ATan2(y, x));
    ball_passkick(side);
  }

  std::vector<float> kick_plays() const { return plays_on(channel->kick); }
};

struct stick {
  int x, y;
};
constexpr stick up{0, 1};  // along +y, side 0's attack with team_side +1
constexpr stick centred{0, 0};

struct press_case {
  const char* what;
  stick s;
  float z;
  int possession;
  int state, height, direction;
};

TEST_F(Kick, APressNeedsTheBallLowAndOwnAndTheStickPushed) {
  const press_case cases[] = {
      {"a kick up the pitch", up, 0.0f, 1, 1, 0, 90},
      {"the ball's height at the press", {-1, -1}, 4.9f, 1, 1, 4, -135},
      {"no direction, no kick", centred, 0.0f, 1, 0, 0, 0},
      {"the ball too high", up, 5.0f, 1, 0, 0, 0},
      {"the other side's ball", up, 0.0f, -1, 0, 0, 0},
      {"a loose ball", up, 0.0f, 0, 0, 0, 0},
  };
  for (const press_case& c : cases) {
    p[0] = std::make_shared<t_input>();
    kicker_at(0, 0);
    ball->z = c.z;
    ball->possession = c.possession;
    ball->spin = 3.0f;
    headless::clear_audio_log();
    tick(1, c.s.x, c.s.y);
    const t_input& in = *p[0];
    EXPECT_EQ(in.kick_state, c.state) << c.what;
    EXPECT_EQ(in.charge, c.state) << c.what;
    if (c.state == 0) {
      EXPECT_TRUE(kick_plays().empty()) << c.what;
      EXPECT_EQ(ball->spin, 3.0f) << c.what;
      continue;
    }
    EXPECT_EQ(in.kick_height, c.height) << c.what;
    EXPECT_EQ(in.kick_direction, c.direction) << c.what;
    EXPECT_EQ(in.aftertouch_state, 1) << c.what;
    EXPECT_EQ(in.aftertouch_ticks, 0) << c.what;
    EXPECT_EQ(ball->spin, 0.0f) << c.what;
    EXPECT_EQ(kick_plays(), std::vector<float>{0.5f}) << c.what << ": half volume at sound volume 10";
    EXPECT_EQ(contr[0], 2) << c.what << ": he keeps control while charging";
  }
}

struct pass_case {
  float distance;
  float bearing;  // of the team-mate from the kicker, who runs along 90
  float speed;
  float direction;
};

TEST_F(Kick, APassGoesFasterWithTheDistanceAndBendsTowardsTheTeamMate) {
  const pass_case cases[] = {
      {100.0f, 90.0f, 0.528f, 90.0f},
      {300.0f, 90.0f, 0.682f, 90.0f},  // capped at 1.55 x 0.44
      {275.0f, 90.0f, 0.682f, 90.0f},
      {50.0f, 90.0f, 0.484f, 90.0f},
      {100.0f, 112.5f, 0.528f, 112.0f},  // 22 degrees: bent by 22
      {100.0f, 67.5f, 0.528f, 68.0f},    // -22
      {100.0f, 113.5f, 0.528f, 90.0f},   // 23: straight on
      {100.0f, 66.5f, 0.528f, 90.0f},
  };
  for (const pass_case& c : cases) {
    p[0] = std::make_shared<t_input>();
    kicker_at(0, 0);
    place(0, 6, float(c.distance * Cos(c.bearing)), float(c.distance * Sin(c.bearing)));
    ball->z = 2.5f;
    tick(1, up.x, up.y);
    tick(0, up.x, up.y);
    const std::string what = std::to_string(c.distance) + " at " + std::to_string(c.bearing);
    EXPECT_FLOAT_EQ(ball->speed, c.speed) << what;
    EXPECT_FLOAT_EQ(ball->direction, c.direction) << what;
    EXPECT_FLOAT_EQ(ball->vz, 0.02f) << what << ": 0.01 per unit of height at the press";
    EXPECT_EQ(contr[0], 0) << what;
    EXPECT_EQ(p[0]->kick_state, 0) << what << ": a charge of 1 counts back at once";
    EXPECT_EQ(p[0]->charge, 0) << what;
  }

  // Without a team-mate on the pitch: the base speed, straight on.
  p[0] = std::make_shared<t_input>();
  player[0][6].reset();
  kicker_at(0, 0);
  tick(1, 1, 0);
  tick(0, 1, 0);
  EXPECT_FLOAT_EQ(ball->speed, 0.44f);
  EXPECT_EQ(ball->direction, 0.0f);
}

struct window_case {
  const char* what;
  float ball_y;
  // The stick at the press, in the calls of the early window and before it
  // (1 to 8), of the middle window (9, 10) and of the late one (11).
  stick press, early, middle, late;
  int calls;    // after the press
  int release;  // the call that lets go, 0 for none
  float z;
  float speed, vz;
  int state;
  bool full_sound;
};

TEST_F(Kick, TheChargeWindowsMakeShotsLobsAndHighBalls) {
  const stick left{-1, 0};
  const stick back{0, -1};
  const stick up_right{1, 1};
  const stick right{1, 0};
  const window_case cases[] = {
      {"late shot in range, skills 7/7", 400, up, back, back, up, 11, 0, 3, 0.765f, 0.35f, -1, true},
      {"middle shot in range, held", 400, up, up, up, up, 9, 0, 3, 0.765f, 0.315f, -1, false},
      {"middle shot in range, released", 400, up, back, up, up, 10, 10, 3, 0.765f, 0.315f, -1, false},
      {"early shot in range keeps charging", 400, up, up, up, up, 6, 0, 3, 0.765f, 0.33f, 1, false},
      {"early shot values at the release", 400, up, up, up, up, 8, 8, 3, 0.765f, 0.33f, -1, false},
      {"released at 5: a pass", 400, up, up, up, up, 5, 5, 3, 0.44f, 0.03f, -1, false},
      {"early window, stick back: nothing", 400, up, back, back, back, 8, 0, 3, 0.0f, 0.0f, 1, false},
      {"late shot from the own half", -400, up, back, back, up, 11, 0, 3, 0.66f, 0.435f, -1, true},
      {"middle shot from the own half", -400, up, up, up, up, 9, 0, 3, 0.66f, 0.435f, -1, false},
      {"early shot from the own half", -400, up, up, up, up, 7, 0, 3, 0.66f, 0.435f, 1, false},
      {"on the halfway line never in range", 0, up, back, back, up, 11, 0, 3, 0.66f, 0.435f, -1, true},
      {"just out of range", 213.3f, up, back, back, up, 11, 0, 0, 0.66f, 0.42f, -1, true},
      {"just in range", 213.4f, up, back, back, up, 11, 0, 0, 0.765f, 0.35f, -1, true},
      {"45 off the attack is in range", 400, up_right, back, back, up_right, 11, 0, 0, 0.765f, 0.35f, -1, true},
      {"90 off is not", 400, right, left, left, right, 11, 0, 0, 0.66f, 0.42f, -1, true},
      {"lob with the stick let go", 400, up, centred, centred, centred, 9, 0, 3, 0.68f, 0.555f, -1, false},
      {"lob with the stick sideways", 400, up, back, left, left, 10, 0, 3, 0.68f, 0.555f, -1, false},
      {"lob released sideways", 400, up, up, left, left, 9, 9, 3, 0.68f, 0.555f, -1, false},
      {"late lob", 400, up, back, back, centred, 11, 0, 3, 0.68f, 0.555f, -1, true},
      {"back in the middle window: nothing yet", 400, up, back, back, back, 10, 0, 3, 0.0f, 0.0f, 1, false},
      {"back released in the middle window: a pass", 400, up, back, back, back, 10, 10, 3, 0.44f, 0.03f, -1,
       false},
      {"high ball", 400, up, back, back, back, 11, 0, 3, 0.76f, 0.755f, -1, true},
  };
  for (const window_case& c : cases) {
    p[0] = std::make_shared<t_input>();
    kicker_at(0, c.ball_y);
    ball->z = c.z;
    headless::clear_audio_log();
    tick(1, c.press.x, c.press.y);
    for (int call = 1; call <= c.calls; ++call) {
      const stick s = call <= 8 ? c.early : call <= 10 ? c.middle : c.late;
      tick(call == c.release ? 0 : 1, s.x, s.y);
    }
    EXPECT_FLOAT_EQ(ball->speed, c.speed) << c.what;
    EXPECT_FLOAT_EQ(ball->vz, c.vz) << c.what;
    EXPECT_EQ(p[0]->kick_state, c.state) << c.what;
    EXPECT_EQ(contr[0], c.state == -1 ? 0 : 2) << c.what;
    const std::vector<float> full{0.5f, 1.0f};
    const std::vector<float> press_only{0.5f};
    EXPECT_EQ(kick_plays(), c.full_sound ? full : press_only) << c.what;
  }
}

TEST_F(Kick, TheShotTakesTheKickDirectionAndSide1AttacksDownThePitch) {
  const struct {
    stick s;
    bool in_range;
  } sticks[] = {{{0, -1}, true}, {{-1, -1}, true}, {{1, -1}, true}, {{1, 0}, false}, {{0, 1}, false}};
  for (const auto& c : sticks) {
    p[1] = std::make_shared<t_input>();
    kicker_at(0, -400, 1);
    ball->direction = 17.0f;
    tick(1, c.s.x, c.s.y, 1);
    for (int call = 1; call <= 11; ++call) tick(1, c.s.x, c.s.y, 1);
    EXPECT_FLOAT_EQ(ball->speed, c.in_range ? 0.765f : 0.66f) << c.s.x << "," << c.s.y;
    EXPECT_EQ(ball->direction, float(trunc_int(ATan2(c.s.y, c.s.x)))) << c.s.x << "," << c.s.y;
    EXPECT_EQ(contr[1], 0);
  }
}

TEST_F(Kick, AfterAKickTheChargeCountsBackBeforeTheNextPress) {
  kicker_at(0, 400);
  tick(1, up.x, up.y);
  for (int call = 1; call <= 11; ++call) tick(1, 0, -1);
  ASSERT_EQ(p[0]->kick_state, -1) << "a high ball";
  EXPECT_EQ(p[0]->charge, 10);
  int calls = 0;
  while (p[0]->kick_state != 1 && calls < 50) {
    tick(1, 0, 1);
    ++calls;
  }
  EXPECT_EQ(calls, 11) << "ten calls down to 0, the press in the next";

  // A side that loses the ball is idle at once.
  ball->possession = 0;
  tick(1, 0, 1);
  EXPECT_EQ(p[0]->kick_state, 0);
  EXPECT_EQ(p[0]->charge, 0);
}

TEST_F(Kick, AnEarlyWindowShotLeftChargingRewritesTheBallWhereverItIs) {
  kicker_at(0, 400);
  ball->z = 2.0f;
  tick(1, up.x, up.y);
  for (int call = 1; call <= 6; ++call) tick(1, up.x, up.y);
  ASSERT_EQ(p[0]->kick_state, 1);
  EXPECT_FLOAT_EQ(ball->speed, 0.765f);
  EXPECT_FLOAT_EQ(ball->vz, 0.325f);

  // The ball is off, 60 away and climbing, before possession is taken
  // from the side: the next tick puts the shot on it again.
  ball->y = 460.0f;
  ball->z = 20.0f;
  ball->vz = 0.1f;
  ball->speed = 0.5f;
  ball->direction = 80.0f;
  tick(1, up.x, up.y);
  EXPECT_FLOAT_EQ(ball->speed, 0.765f);
  EXPECT_FLOAT_EQ(ball->vz, 0.325f);
  EXPECT_EQ(ball->direction, 90.0f);
  EXPECT_EQ(p[0]->kick_state, 1);
  EXPECT_EQ(contr[0], 2);

  // Lost in the sub-steps: the windows still run in the next call, then the
  // kick is dropped.
  ball->possession = 0;
  ball->vz = -0.2f;
  tick(1, up.x, up.y);
  EXPECT_FLOAT_EQ(ball->vz, 0.325f);
  EXPECT_EQ(p[0]->kick_state, 0);
  EXPECT_EQ(p[0]->charge, 0);
  ball->vz = -0.2f;
  tick(1, up.x, up.y);
  EXPECT_EQ(ball->vz, -0.2f);
}

struct curl_case {
  const char* what;
  stick first, then;  // the stick in the first call after the press, and from the second on
  float spin;
};

TEST_F(Kick, TheAfterTouchCurlsTheBallForFourteenCalls) {
  // Pressed along +y; rel is the stick's angle from it, clockwise.
  const curl_case cases[] = {
      {"rel 45 throughout", {1, 1}, {1, 1}, -13.0f},
      {"rel 90 throughout", {1, 0}, {1, 0}, -13.0f},
      {"rel 315 throughout", {-1, 1}, {-1, 1}, 13.0f},
      {"rel 270 throughout", {-1, 0}, {-1, 0}, 13.0f},
      {"on the kick's axis it never arms", up, up, 0.0f},
      {"pulled straight back it never arms", {0, -1}, {0, -1}, 0.0f},
      {"pulled back first, armed by the side in the 2nd call", {0, -1}, {1, 0}, -12.0f},
      {"let go", centred, centred, 0.0f},
      {"rel 90, then back to rel 135: late curl from the 9th call", {1, 0}, {1, -1}, -6.0f},
      {"rel 270, then back to rel 225", {-1, 0}, {-1, -1}, 6.0f},
      {"rel 90, then straight back: no late curl", {1, 0}, {0, -1}, 0.0f},
  };
  for (const curl_case& c : cases) {
    p[0] = std::make_shared<t_input>();
    kicker_at(0, 0);
    tick(1, up.x, up.y);
    for (int call = 1; call <= 20; ++call) {
      const stick s = call == 1 ? c.first : c.then;
      tick(0, s.x, s.y);
      if (call == 13) { EXPECT_NE(p[0]->aftertouch_state, 0) << c.what << ": on in the 13th call"; }
    }
    EXPECT_EQ(ball->spin, c.spin) << c.what;
    EXPECT_EQ(p[0]->aftertouch_state, 0) << c.what;
    EXPECT_EQ(p[0]->aftertouch_ticks, 0) << c.what;
  }

  // Fourteen calls, not one more, even with the ball still at his feet.
  p[0] = std::make_shared<t_input>();
  kicker_at(0, 0);
  tick(1, up.x, up.y);
  for (int call = 1; call <= 14; ++call) tick(1, 1, 1);
  EXPECT_EQ(ball->spin, -13.0f);
  EXPECT_EQ(p[0]->aftertouch_state, 0);
}

}  // namespace
