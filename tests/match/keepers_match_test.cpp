// The keepers inside real matches on the headless runner: once the keeper
// stands on his line, a shot set up by the test makes him choose his dive or
// jump, and the collision sheet, loaded as the asset stage loads it, decides
// whether his hands catch the ball, the band beyond them parries it or his
// body deflects it; no shot of the table goes in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/loaders.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "platform/core/mathdeg.h"
#include "support/match_runner.h"

namespace {

using KeepersMatch = MatchFixture;

enum class contact { deflect, catches, parry };

struct shot_case {
  const char* what;
  int side;      // the side whose keeper faces the shot
  float from_x;  // from 520 out of his goal, on the pitch's axis
  float aim_x;   // aimed at this point of his goal line
  float vz;
  int save;  // the animation he starts, or anim_normal
  contact kind;
};

// Sub-steps of open play: kicked once the keepers stand on their lines, the
// ball hanging still above the centre spot until then, out of everyone's
// reach.
constexpr std::int64_t kick = 5000;
constexpr std::int64_t played = 5600;

struct watched {
  float keeper_x = 0, keeper_y = 0;  // at the kick
  int save = anim_normal;            // the first animation after it
  std::int64_t contact_at = 0;
  int state_at_contact = 0;
  float speed_before = 0, speed = 0, direction = 0;
  int phase = 0;
};

watched shoot(const shot_case& c, match_runner::result& r) {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.sides[1].team_number = 2;
  o.seed = 5;
  o.conditions.weather = 0;
  o.conditions.weather_strength = 0;
  o.max_sub_steps = 40'000 + played;  // the walk-on, the line-up and the kick-off come first
  o.before_match = [] { img_keeper_cd = load_pixmap(u"images", u"keeper_cd.png"); };
  watched w;
  const int sign = 1 - 2 * c.side;
  float last_speed = 0;
  o.on_sub_step = [&](const match_runner::progress& at) {
    const t_player& k = *player[std::size_t(c.side)][1];
    if (at.open_play == 0 || at.open_play > played) return;  // the post-match wait follows the stop
    if (at.open_play == played) match_runner::stop();
    if (at.open_play < kick) {
      ball->x = 0.0f;
      ball->y = 0.0f;
      ball->z = 30.0f;
      ball->speed = 0.0f;
      ball->vz = 0.0f;
      return;
    }
    if (at.open_play == kick) {
      const int s = -team_side * sign;  // his own end
      w.keeper_x = k.x;
      w.keeper_y = k.y;
      ball->x = c.from_x;
      ball->y = float(520 * s);
      ball->z = 0.0f;
      ball->vz = c.vz;
      ball->speed = 0.66f;
      ball->direction = float(ATan2(120.0 * s, double(c.aim_x) - c.from_x));
      ball->spin = 0.0f;
      ball->possession = 0;
      ball->last_side = -sign;  // a shot of the other side
    }
    if (at.open_play > kick && w.contact_at == 0) {
      if (w.save == anim_normal) w.save = k.anim_state;
      if (ball->last_side == sign) {
        w.contact_at = at.open_play;
        w.state_at_contact = k.anim_state;
        w.speed_before = last_speed;
        w.speed = ball->speed;
        w.direction = ball->direction;
        w.phase = match_status->phase;
      }
    }
    last_speed = ball->speed;
  };
  r = match_runner::play(o);
  return w;
}

TEST_F(KeepersMatch, ShotsAreSavedByTheDiveOrJumpTheKeeperChooses) {
  const shot_case cases[] = {
      {"low to his left: a low dive and a catch", 1, -100, -60, 0.0f, anim_dive_low_short_left, contact::catches},
      {"low to his left at the other end: parried", 0, -100, -60, 0.0f, anim_dive_low_short_left, contact::parry},
      {"low to his right: deflected off the dive", 1, 0, 30, 0.0f, anim_dive_low_short_right, contact::deflect},
      {"high to his left: a high dive deflects it", 0, 100, -60, 0.2f, anim_dive_high_left, contact::deflect},
      {"over his head: a jump and a catch", 1, 0, -10, 0.4f, anim_jump, contact::catches},
      {"at his feet: no dive, he gathers it", 0, 0, 0, 0.0f, anim_normal, contact::catches},
  };
  for (const shot_case& c : cases) {
    match_runner::result r;
    const watched w = shoot(c, r);
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_FALSE(r.capped) << c.what;
    const int s = -team_side * (1 - 2 * c.side);
    EXPECT_NEAR(w.keeper_x, 0.0, 1.0) << c.what << ": on his line, across from the ball on the centre spot";
    EXPECT_NEAR(w.keeper_y, 625.0 * s, 1.0) << c.what;
    EXPECT_EQ(w.save, c.save) << c.what;
    ASSERT_GT(w.contact_at, kick) << c.what << ": the keeper never touched it";
    EXPECT_EQ(w.state_at_contact, c.save) << c.what << ": touched during the save";
    switch (c.kind) {
      case contact::catches:
        EXPECT_EQ(w.speed, 0.0f) << c.what;
        EXPECT_EQ(w.phase, phase_keeper_holds) << c.what;
        break;
      case contact::parry:
        EXPECT_GT(w.speed, 0.0f) << c.what;
        EXPECT_TRUE(w.direction == 0.0f || w.direction == 180.0f) << c.what << ": along the goal line";
        break;
      case contact::deflect:
        EXPECT_NEAR(w.speed / w.speed_before, 0.25, 0.005) << c.what;
        EXPECT_LT(Sin(w.direction) * s, 0.0) << c.what << ": back out of the goal";
        break;
    }
    EXPECT_EQ(r.score[0] + r.score[1], 0) << c.what;
    EXPECT_EQ(r.stats[std::size_t(1 - c.side)].shots, c.kind == contact::catches ? 1 : 0) << c.what;
  }
}

}  // namespace
