// A player on key set 1 playing side 1 against the computer, in open play on
// the headless match runner: the keys are scripted tick by tick from what the
// player sees (where the ball, his man, his team-mates and the opponents
// are). He takes control and wins the ball, dribbles it up the pitch, passes
// to a free team-mate, who takes it on, and scores.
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

// The player at the keys: side 1, key set 1. Side 1 is tested for the ball
// after side 0 in every sub-step, so in a tussle at close range he ends with
// it, as a side 1 does in every match.
class scripted_player {
 public:
  enum class stage { win, carry, aim, receive, attack, scored };

  // Decides the keys for the next tick.
  void tick(std::int64_t now) {
    now_ = now;
    follow_the_ball();
    switch (stage_) {
      case stage::win: return win_the_ball();
      case stage::carry: return carry();
      case stage::aim: return aim_the_pass();
      case stage::receive: return receive();
      case stage::attack: return attack_the_goal();
      case stage::scored: return hold({});
    }
  }

  bool scored() const { return stage_ == stage::scored; }

  // What happened on the way, for the checks.
  int balls_won = 0;
  double longest_dribble = 0.0;
  int passes_made = 0;
  int passes_completed = 0;
  int goals_without_a_pass = 0;
  int goal_scorer = 0;
  int goal_team = -1;

 private:
  static constexpr int me = 1;
  static constexpr int them = 0;
  static constexpr int my_sign = 1 - 2 * me;
  static int attack_sign() { return team_side * my_sign; }  // +1 while he attacks +y
  static bool ours() { return ball->possession == my_sign; }
  static t_player* man(int slot) { return slot > 0 ? player[me][std::size_t(slot)].get() : nullptr; }
  static t_player* controlled() { return man(contr[me]); }
  // How far up the pitch the ball is, towards the goal he attacks.
  static double depth() { return double(ball->y) * attack_sign(); }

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
    if (stage_ == stage::scored) return;
    if (stats[me]->goals > goals_seen_) {
      goals_seen_ = stats[me]->goals;
      // A goal that no pass of his led to does not end the road: he plays on.
      if (passed_this_attack_ && ball->last_team == me) {
        goal_scorer = ball->last_player;
        goal_team = ball->last_team;
        to(stage::scored);
      } else {
        ++goals_without_a_pass;
        passed_this_attack_ = false;
        to(stage::win);
      }
      return;
    }
    if (ours() && carrier_ == 0) {
      carrier_ = ball->last_player;
      carry_from_x_ = ball->x;
      carry_from_y_ = ball->y;
    }
    if (ours() && carrier_ != ball->last_player) carrier_ = 0;
    if (ours() && carrier_ != 0) {
      longest_dribble = std::fmax(longest_dribble, std::hypot(double(ball->x) - carry_from_x_,
                                                              double(ball->y) - carry_from_y_));
    }
    if (!ours()) carrier_ = 0;
    if (ball->possession == -my_sign && stage_ != stage::win) {
      passed_this_attack_ = false;
      to(stage::win);
    }
  }

  // The stick towards the ball for the man in control (or the nearest).
  pad chase() const {
    const t_player* c = controlled();
    const t_player* runner = c ? c : man(near1[me]);
    if (!runner) return {};
    return towards(double(ball->x) - runner->x, double(ball->y) - runner->y);
  }

  void win_the_ball() {
    if (ours()) {
      ++balls_won;
      return to(stage::carry);
    }
    pad p = chase();
    // Fire without the ball hands control to the man nearest it; only far
    // from the ball, so that the press never starts a kick.
    const t_player* c = controlled();
    const bool far = !c || std::hypot(double(ball->x) - c->x, double(ball->y) - c->y) > 30.0;
    p.fire = far && contr[me] != near1[me] && (now_ % 4) == 0;
    hold(p);
  }

  // Up the pitch, drifting back to the middle; before his pass he turns back
  // short of the box, and goes up again from his own half.
  pad up_field() {
    const int drift = ball->x > 120.0f ? -1 : ball->x < -120.0f ? 1 : 0;
    if (depth() > 300.0) turned_back_ = true;
    if (depth() < 0.0) turned_back_ = false;
    return {drift, turned_back_ ? -attack_sign() : attack_sign(), false};
  }

  // He dribbles, and once he has carried it a little, passes as soon as a
  // team-mate is free.
  void carry() {
    if (!ours()) return to(stage::win);
    if (passed_this_attack_) return to(stage::attack);
    if (ticks_in_stage() >= 15 && pick_pass(pass_stick_)) return to(stage::aim);
    hold(up_field());
  }

  // A team-mate within 20 degrees of one of the eight directions (the pass
  // bends onto him), 40 to 350 away, with no opponent near the line; forward
  // ones first.
  bool pick_pass(pad& out) const {
    double best = -1e9;
    for (int k = 0; k < 8; ++k) {
      const double a = k * 45.0;
      for (int slot = 2; slot <= 11; ++slot) {
        const t_player* m = man(slot);
        if (!m || slot == contr[me]) continue;
        const double dx = double(m->x) - ball->x, dy = double(m->y) - ball->y;
        const double d = std::hypot(dx, dy);
        const double off = std::remainder(std::atan2(dy, dx) * 180.0 / pi - a, 360.0);
        if (d < 40.0 || d > 350.0 || std::fabs(off) > 20.0) continue;
        bool free = true;
        for (int o = 1; o <= 11; ++o) {
          const t_player* opponent = player[them][std::size_t(o)].get();
          if (opponent && distance_to_segment(opponent->x, opponent->y, ball->x, ball->y, m->x, m->y) < 20.0) {
            free = false;
          }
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

  // The stick settles for two ticks, fire goes down for one, and the release
  // makes the pass.
  void aim_the_pass() {
    if (!ours()) return to(stage::win);
    const std::int64_t t = ticks_in_stage();
    pad p = pass_stick_;
    p.fire = t == 2;
    hold(p);
    if (t == 2) {
      passer_ = contr[me];
      ++passes_made;
    }
    if (t >= 4) to(stage::receive);
  }

  void receive() {
    if (ours() && ball->last_player != passer_) {
      ++passes_completed;
      passed_this_attack_ = true;
      return to(stage::attack);
    }
    if (ours() && ticks_in_stage() > 40) return to(stage::carry);  // it never left him
    if (ticks_in_stage() > 160) return to(stage::win);
    // The man in control, if any, goes to meet the ball; fire stays up.
    if (!controlled() || ours()) return hold({});
    hold(chase());
  }

  // After the pass: to the middle, straight at the goal and into the net.
  void attack_the_goal() {
    if (!ours()) {
      // Loose, and not yet the other side's: still this attack.
      if (ticks_in_stage() > 400) return to(stage::win);
      return hold(chase());
    }
    const int to_middle = ball->x > 20.0f ? -1 : ball->x < -20.0f ? 1 : 0;
    hold({to_middle, attack_sign(), false});
  }

  stage stage_ = stage::win;
  std::int64_t now_ = 0;
  std::int64_t since_ = 0;
  int goals_seen_ = 0;
  int carrier_ = 0;
  double carry_from_x_ = 0.0;
  double carry_from_y_ = 0.0;
  pad pass_stick_;
  bool turned_back_ = false;
  int passer_ = 0;
  bool passed_this_attack_ = false;
};

TEST(ScriptedAttackRoad, APlayerWinsTheBallDribblesPassesAndScoresAgainstTheComputer) {
  match_runner::options o;
  o.sides[0].team_file = u"eng";
  o.sides[0].team_number = 2;
  o.sides[1].team_file = u"bra";
  o.sides[1].control = control_player_coach;
  o.sides[1].device = device_key_set_1;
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
  std::printf("won the ball %d times, longest dribble %.0f units, %d passes (%d completed), %d goals without a "
              "pass; scored by slot %d in tick %lld; score %d-%d, shots %d-%d\n",
              keys.balls_won, keys.longest_dribble, keys.passes_made, keys.passes_completed, keys.goals_without_a_pass,
              keys.goal_scorer, static_cast<long long>(scored_at), r.score[0], r.score[1], r.stats[0].shots,
              r.stats[1].shots);

  EXPECT_FALSE(r.capped) << "the attack ended in a goal before the safety stop";
  EXPECT_TRUE(keys.scored()) << "a goal from an attack with a completed pass";
  EXPECT_GE(keys.balls_won, 1);
  EXPECT_GE(keys.longest_dribble, 60.0) << "carried at his feet up the pitch";
  EXPECT_GE(keys.passes_completed, 1);
  EXPECT_GE(r.score[1], 1);
  EXPECT_GE(r.stats[1].shots, r.score[1]);
  EXPECT_EQ(keys.goal_team, 1) << "his side touched it last";
  EXPECT_EQ(r.final_phase, phase_kick_off) << "the goal's kick-off, which the Esc held since the goal ended at once";
}

}  // namespace
