// A player on key set 1 against the computer, in open play on the headless
// match runner: the keys are scripted tick by tick from what the player
// sees (where the ball, his man, his team-mates and the opponents are). He
// takes control and wins the ball, dribbles it up the pitch, passes to a
// free team-mate, who takes it on, and scores.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "support/match_runner.h"

namespace {

constexpr double pi = 3.14159265358979323846;

struct pad {
  int x = 0, y = 0;
  bool fire = false;
};

// The 8-way stick nearest to the direction (dx, dy).
pad towards(double dx, double dy) {
  const double sector = std::round(std::atan2(dy, dx) / (pi / 4));
  return {int(std::lround(std::cos(sector * pi / 4))), int(std::lround(std::sin(sector * pi / 4))), false};
}

double distance_to_segment(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  const double t = std::fmax(0.0, std::fmin(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)));
  return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

// The player at the keys: side 0, key set 1.
class scripted_player {
 public:
  enum class stage { win, dribble, aim, receive, attack, shoot, scored };

  // Decides the keys for the next tick.
  void tick(std::int64_t now) {
    now_ = now;
    follow_the_ball();
    if (stage_ == stage::scored) return hold({});
    switch (stage_) {
      case stage::win: return win_the_ball();
      case stage::dribble: return dribble();
      case stage::aim: return aim_the_pass();
      case stage::receive: return receive();
      case stage::attack: return attack_the_goal();
      case stage::shoot: return shoot();
      case stage::scored: return;
    }
  }

  bool scored() const { return stage_ == stage::scored; }

  // What happened on the way, for the checks.
  int balls_won = 0;
  double longest_dribble = 0.0;
  int passes_made = 0;
  int passes_completed = 0;
  int shots_taken = 0;
  bool pass_before_goal = false;
  int goal_scorer = 0;
  int goal_team = -1;

 private:
  static int attack_sign() { return team_side; }  // side 0 attacks +y while team_side is +1
  static bool ours() { return ball->possession == 1; }
  static t_player* man(int slot) { return slot > 0 ? player[0][std::size_t(slot)].get() : nullptr; }
  static t_player* controlled() { return man(contr[0]); }

  void hold(const pad& p) {
    const t_key_set& k = *key[0];
    headless::set_key(k.up, p.y < 0);
    headless::set_key(k.down, p.y > 0);
    headless::set_key(k.left, p.x < 0);
    headless::set_key(k.right, p.x > 0);
    headless::set_key(k.fire1, p.fire);
  }

  void to(stage s) {
    stage_ = s;
    since_ = now_;
  }
  std::int64_t ticks_in_stage() const { return now_ - since_; }

  // Goals, and the ball changing hands, whatever the stage.
  void follow_the_ball() {
    if (stats[0]->goals > goals_seen_) {
      goals_seen_ = stats[0]->goals;
      if (stage_ == stage::shoot || stage_ == stage::attack) {
        pass_before_goal = passed_this_attack_;
        goal_scorer = ball->last_player;
        goal_team = ball->last_team;
        to(stage::scored);
      }
      return;
    }
    if (ours() && carrier_ == 0) {
      carrier_ = ball->last_player;
      carry_from_x_ = ball->x;
      carry_from_y_ = ball->y;
    }
    if (ours() && carrier_ != 0) {
      longest_dribble = std::fmax(longest_dribble, std::hypot(double(ball->x) - carry_from_x_,
                                                              double(ball->y) - carry_from_y_));
    }
    if (!ours()) carrier_ = 0;
    if (ball->possession == -1 && stage_ != stage::win) {
      passed_this_attack_ = false;
      to(stage::win);
    }
  }

  void win_the_ball() {
    if (ours()) {
      ++balls_won;
      passed_this_attack_ = false;
      return to(stage::dribble);
    }
    const t_player* c = controlled();
    const t_player* nearest = man(near1[0]);
    const t_player* runner = c ? c : nearest;
    if (!runner) return hold({});
    pad p = towards(double(ball->x) - runner->x, double(ball->y) - runner->y);
    // Fire without the ball hands control to the man nearest it; only far
    // from the ball, so that the press never starts a kick.
    const bool far = std::hypot(double(ball->x) - runner->x, double(ball->y) - runner->y) > 30.0;
    p.fire = far && contr[0] != near1[0] && (now_ % 4) == 0;
    hold(p);
  }

  // Up the pitch, drifting back to the middle.
  pad up_field() const {
    const int drift = ball->x > 120.0f ? -1 : ball->x < -120.0f ? 1 : 0;
    return {drift, attack_sign(), false};
  }

  void dribble() {
    if (!ours()) return to(stage::win);
    hold(up_field());
    if (ticks_in_stage() >= 30) to(stage::aim);
  }

  // A team-mate within 20 degrees of one of the eight directions (the pass
  // bends onto him), 60 to 250 away, with no opponent near the line; forward
  // ones first.
  bool pick_pass(pad& out) const {
    double best = -1e9;
    for (int k = 0; k < 8; ++k) {
      const double a = k * 45.0;
      for (int slot = 2; slot <= 11; ++slot) {
        const t_player* m = man(slot);
        if (!m || slot == contr[0]) continue;
        const double dx = double(m->x) - ball->x, dy = double(m->y) - ball->y;
        const double d = std::hypot(dx, dy);
        double off = std::atan2(dy, dx) * 180.0 / pi - a;
        off = std::remainder(off, 360.0);
        if (d < 60.0 || d > 250.0 || std::fabs(off) > 20.0) continue;
        bool free = true;
        for (int o = 1; o <= 11; ++o) {
          const t_player* them = player[1][std::size_t(o)].get();
          if (them && distance_to_segment(them->x, them->y, ball->x, ball->y, m->x, m->y) < 35.0) free = false;
        }
        if (!free) continue;
        const double score = dy * attack_sign() - std::fabs(off);
        if (score > best) {
          best = score;
          out = towards(std::cos(a * pi / 180.0), std::sin(a * pi / 180.0));
        }
      }
    }
    return best > -1e9;
  }

  void aim_the_pass() {
    if (!ours()) return to(stage::win);
    if (ticks_in_stage() == 0 || pass_stick_.x == 0 && pass_stick_.y == 0) {
      if (!pick_pass(pass_stick_)) {
        pass_stick_ = {};
        hold(up_field());
        return;
      }
      since_ = now_;
    }
    // The stick settles for two ticks, fire goes down for one, and the
    // release makes the pass.
    pad p = pass_stick_;
    const std::int64_t t = ticks_in_stage();
    p.fire = t == 2;
    hold(p);
    if (t == 2) {
      passer_ = contr[0];
      ++passes_made;
    }
    if (t >= 4) {
      pass_stick_ = {};
      to(stage::receive);
    }
  }

  void receive() {
    if (ours() && ball->last_player != passer_) {
      ++passes_completed;
      passed_this_attack_ = true;
      return to(stage::attack);
    }
    if (ours() && ticks_in_stage() > 40) return to(stage::dribble);  // it never left him
    if (ticks_in_stage() > 160) return to(stage::win);
    // The man in control, if any, goes to meet the ball; fire stays up.
    const t_player* c = controlled();
    if (!c || ours()) return hold({});
    hold(towards(double(ball->x) - c->x, double(ball->y) - c->y));
  }

  void attack_the_goal() {
    if (!ours()) {
      if (ball->possession == 0 && ticks_in_stage() < 200) return receive_again();
      return to(stage::win);
    }
    const double depth = double(ball->y) * attack_sign();
    if (depth > 420.0 && std::fabs(ball->x) < 200.0) return to(stage::shoot);
    hold(towards(-0.4 * ball->x, 640.0 * attack_sign() - ball->y));
  }

  // The ball got away from the new carrier without the other side touching
  // it: chase it as in winning it, still counting as this attack.
  void receive_again() {
    const t_player* runner = controlled() ? controlled() : man(near1[0]);
    if (!runner) return hold({});
    hold(towards(double(ball->x) - runner->x, double(ball->y) - runner->y));
  }

  void shoot() {
    const pad aim = towards(-ball->x, 640.0 * attack_sign() - ball->y);
    const std::int64_t t = ticks_in_stage();
    pad p = aim;
    p.fire = t >= 2 && t < 14;
    if (t == 2) ++shots_taken;
    hold(p);
    if (t > 40) to(stage::win);
  }

  stage stage_ = stage::win;
  std::int64_t now_ = 0;
  std::int64_t since_ = 0;
  int goals_seen_ = 0;
  int carrier_ = 0;
  double carry_from_x_ = 0.0;
  double carry_from_y_ = 0.0;
  pad pass_stick_;
  int passer_ = 0;
  bool passed_this_attack_ = false;
};

TEST(ScriptedAttackRoad, APlayerWinsTheBallDribblesPassesAndScoresAgainstTheComputer) {
  match_runner::options o;
  o.sides[0].team_file = u"bra";
  o.sides[0].control = control_player_coach;
  o.sides[0].device = device_key_set_1;
  o.sides[1].team_file = u"eng";
  o.sides[1].team_number = 2;
  o.seed = 3;
  o.max_sub_steps = 3 * 60 * 480;  // a safety stop after three minutes of play
  scripted_player keys;
  std::int64_t scored_at = -1;
  o.on_sub_step = [&](const match_runner::progress& at) {
    if (at.sub_step % 12 != 0) return;
    keys.tick(at.tick);
    if (keys.scored() && scored_at < 0) {
      scored_at = at.tick;
      headless::set_key(vk::escape, true);
    }
  };
  const match_runner::result r = match_runner::play(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  std::printf("won the ball %d times, longest dribble %.0f units, %d passes (%d completed), %d shots; "
              "scored by slot %d in tick %lld; score %d-%d, shots %d-%d\n",
              keys.balls_won, keys.longest_dribble, keys.passes_made, keys.passes_completed, keys.shots_taken,
              keys.goal_scorer, static_cast<long long>(scored_at), r.score[0], r.score[1], r.stats[0].shots,
              r.stats[1].shots);

  EXPECT_FALSE(r.capped) << "the attack ended in a goal before the safety stop";
  EXPECT_TRUE(keys.scored());
  EXPECT_GE(keys.balls_won, 1);
  EXPECT_GE(keys.longest_dribble, 60.0) << "carried at his feet up the pitch";
  EXPECT_GE(keys.passes_completed, 1);
  EXPECT_TRUE(keys.pass_before_goal) << "the goal came from an attack with a completed pass";
  EXPECT_GE(r.score[0], 1);
  EXPECT_GE(r.stats[0].shots, r.score[0]);
  EXPECT_EQ(keys.goal_team, 0) << "side 0 touched it last";
  bool goal_phase = false;
  for (const match_runner::phase_span& span : r.phases) goal_phase = goal_phase || span.phase == phase_goal;
  EXPECT_TRUE(goal_phase);
}

}  // namespace
