#include "support/scripted_match.h"

#include <array>
#include <memory>
#include <sstream>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/match_records.h"
#include "core/toolkit/helpers.h"
#include "match/bench_places.h"
#include "match/match_globals.h"
#include "platform/gfx/keycodes.h"
#include "render/playback.h"
#include "support/bench_moves.h"
#include "support/varied_match.h"

namespace scripted_match {

namespace {

constexpr int sub_steps_per_second = physics_steps_per_second;
// A stick axis is pushed toward a point farther off than this.
constexpr double aim_slack = 3.0;
// Where he carries the ball: beyond a touchline, or beyond a goal line wide
// of the posts.
constexpr double beyond_touchline_x = 700.0;
constexpr double wide_of_the_posts_x = 300.0;
constexpr double beyond_goal_line_y = 720.0;
constexpr float thrower_holds_at = 26.0f;
// Joystick button 0 is fire 1, button 1 fire 2.
constexpr std::uint32_t fire1_bit = 1u;
constexpr std::uint32_t fire2_bit = 2u;
// An errand not done in this much open play is given up.
constexpr std::int64_t errand_limit = 60 * sub_steps_per_second;

enum errand {
  replay_key,
  to_touchline,
  at_the_bench,
  to_far_goal_line,
  to_own_goal_line,
  to_other_touchline,
  errands_done
};

struct plan {
  const char* name;
  int human;   // his side
  int device;  // device_key_set_1, device_key_set_2 or device_joystick_0
  int seed;
  const char16_t* home;
  int home_number;
  const char16_t* away;
  int away_number;
  match_runner::match_conditions conditions;
  int auto_replay;
  int replay_after_s;  // of open play, before he presses R
  int touchline;       // the sign of the touchline he carries the ball over
  const char* bench;   // his moves on the panels (support/bench_moves.h)
  // In his replay, playback frames counted from its first (0 for none): he
  // presses R for slow motion, or fire 2 to steer with the stick across
  // (steer_x) and fire 2 again to hand the playback back; fire 1 leaves.
  int slow_at_frame;
  int steer_from_frame;
  int steer_until_frame;
  int steer_x;
  int leave_at_frame;
};

const plan plans[] = {
    {"scripted 1: side 0 on a joystick, substitution, steered replay, replays after goals", 0, device_joystick_0, 101, u"ita", 1, u"eng", 2,
     {0, 0, 4, 0, 0}, 1, 5, 1, "dff" "l" "l", 0, 100, 130, -1, 0},
    {"scripted 2: side 1 on keys, swap and tactic, slow replay left early", 1, device_key_set_2, 102, u"bra", 1, u"ger", 1,
     {1, 1, 2, 1, 2}, 0, 8, -1, "f" "ddf" "df" "uuuf" "uf" "l", 60, 0, 0, 0, 200},
};

const plan& plan_named(const std::string& name) {
  for (const plan& p : plans) {
    if (name == p.name) return p;
  }
  return plans[0];
}

struct stick {
  int x = 0;
  int y = 0;
  bool fire1 = false;
  bool fire2 = false;
};

int toward(double d) { return d > aim_slack ? 1 : d < -aim_slack ? -1 : 0; }

bool on_the_panels(int side) { return coach[std::size_t(side)]->x == open_bench_coach_x; }

// The scripted player. after_sub_step runs after every recorded sub-step;
// at the end of each tick he looks at the match and sets his input for the
// next one.
class player_script {
 public:
  explicit player_script(const plan& p) : plan_(p), sign_(1 - 2 * p.human) {}

  void after_sub_step(const match_runner::progress& at) {
    count_bench_and_tactics();
    if (at.sub_step % sub_steps_per_tick != 0) return;
    apply(decide(at));
  }

  void on_playback_frame(int flag, int brightness) {
    seen.playback_digest = match_runner::fold_int(seen.playback_digest, flag);
    seen.playback_digest = match_runner::fold_int(seen.playback_digest, brightness);
    seen.playback_digest = match_runner::fold_entry(seen.playback_digest, frame);
    ++seen.playback_frames;
    if (flag == first_recorded_frame) {
      ++seen.replays;
      playback_pass_ = 0;
    }
    ++playback_pass_;
    // His own replay only: the first one. What he holds after a frame is
    // read by the next pass.
    if (seen.replays != 1) return;
    const int pass = playback_pass_;
    const bool steering = pass >= plan_.steer_from_frame && pass < plan_.steer_until_frame;
    stick s;
    s.x = steering ? plan_.steer_x : 0;
    s.fire1 = pass == plan_.leave_at_frame;
    s.fire2 = plan_.steer_from_frame != 0 && (pass == plan_.steer_from_frame || pass == plan_.steer_until_frame);
    r_key_ = plan_.slow_at_frame != 0 && pass == plan_.slow_at_frame;
    apply(s);
  }

  // The replay waits, drawing nothing, for fire 2 to be let go.
  void let_go_of_fire2() {
    if (is_joystick()) {
      joystick_.buttons &= ~fire2_bit;
      headless::set_joysticks({joystick_});
    } else {
      headless::set_key(key[std::size_t(keys_of_side())]->fire2, false);
    }
  }

  coverage seen;

 private:
  bool is_joystick() const { return plan_.device == device_joystick_0; }
  int keys_of_side() const { return plan_.device == device_key_set_2 ? 1 : 0; }
  int attack() const { return plan_.human == 0 ? team_side : -team_side; }

  void next_errand(const match_runner::progress& at) {
    ++errand_;
    errand_from_ = at.open_play;
    played_on_ = false;
  }

  stick decide(const match_runner::progress& at) {
    const int phase = match_status->phase;
    stick s;
    r_key_ = false;
    if (phase == phase_in_play) played_on_ = true;
    const bool restart = played_on_ && phase != phase_in_play;
    if (errand_ != errands_done && errand_ != at_the_bench && at.open_play - errand_from_ > errand_limit) next_errand(at);
    switch (errand_) {
      case replay_key:
        if (phase == phase_in_play && at.open_play >= std::int64_t(plan_.replay_after_s) * sub_steps_per_second) {
          r_key_ = true;
          next_errand(at);
        }
        break;
      case to_touchline:
        if (restart && phase == phase_throw_in) {
          next_errand(at);
        } else if (phase == phase_in_play) {
          s = carry_to(beyond_touchline_x * plan_.touchline, ball->y);
        }
        break;
      case at_the_bench:
        s = work_the_bench(at, phase);
        break;
      case to_far_goal_line:
        if (restart && (phase == phase_goal_kick || phase == phase_corner)) {
          next_errand(at);
        } else if (phase == phase_in_play) {
          s = carry_to(wide_of_the_posts_x * plan_.touchline, beyond_goal_line_y * attack());
        }
        break;
      case to_own_goal_line:
        if (restart && (phase == phase_corner || phase == phase_goal_kick)) {
          next_errand(at);
        } else if (phase == phase_in_play) {
          s = carry_to(-wide_of_the_posts_x * plan_.touchline, -beyond_goal_line_y * attack());
        }
        break;
      case to_other_touchline:
        if (restart && phase == phase_throw_in) {
          next_errand(at);
        } else if (phase == phase_in_play) {
          s = carry_to(-beyond_touchline_x * plan_.touchline, ball->y);
        }
        break;
      default:
        break;
    }
    if (on_the_panels(plan_.human)) {
      // Moves played out, or a bench he did not mean to open: he leaves it,
      // one panel a push.
      if (errand_ != at_the_bench || fed_ >= moves_.size()) s = {at.tick % 4 < 2 ? 1 : 0, 0, false, false};
    } else if (owns_set_piece(phase) && errand_ != at_the_bench) {
      s = take_set_piece(at);
    }
    return s;
  }

  // Fire 2 held at the dead ball after the throw-in he gave away opens his
  // bench; there he plays his moves, one frame a tick, and leaves.
  stick work_the_bench(const match_runner::progress& at, int phase) {
    stick s;
    if (!opened_) {
      if (on_the_panels(plan_.human)) {
        opened_ = true;
        moves_ = bench_moves::frames_of(plan_.bench, *key[std::size_t(keys_of_side())]);
      } else if (phase == phase_throw_in) {
        s.fire2 = true;
        return s;
      } else {
        next_errand(at);  // the throw-in was over before the bench opened
        return s;
      }
    }
    if (on_the_panels(plan_.human)) {
      if (fed_ < moves_.size()) s = stick_of(moves_[fed_++]);
    } else {
      next_errand(at);
    }
    return s;
  }

  stick stick_of(const bench_moves::held& h) const {
    const t_key_set& k = *key[std::size_t(keys_of_side())];
    stick s;
    for (int code : h.keys) {
      if (code == k.left) s.x = -1;
      if (code == k.right) s.x = 1;
      if (code == k.up) s.y = -1;
      if (code == k.down) s.y = 1;
      if (code == k.fire1) s.fire1 = true;
    }
    return s;
  }

  // With the ball: the stick from the ball toward the point. Without it: the
  // controlled player toward the ball; the nearest one takes control by
  // himself once he reaches it.
  stick carry_to(double x, double y) const {
    stick s;
    const int c = contr[std::size_t(plan_.human)];
    if (c <= 0) return s;
    const t_player* who = player[std::size_t(plan_.human)][std::size_t(c)].get();
    if (!who) return s;
    if (ball->possession == sign_) {
      s.x = toward(x - double(ball->x));
      s.y = toward(y - double(ball->y));
    } else {
      s.x = toward(double(ball->x) - double(who->x));
      s.y = toward(double(ball->y) - double(who->y));
    }
    return s;
  }

  // The ball's possession names the side of a set piece once it is placed;
  // a throw-in's ball is placed when it is held over the thrower's head.
  bool owns_set_piece(int phase) const {
    const bool set_piece = phase == phase_corner || phase == phase_goal_kick || phase == phase_keeper_holds ||
                           phase == phase_kick_off || (phase == phase_throw_in && ball->z == thrower_holds_at);
    return set_piece && ball->possession == sign_;
  }

  // Into the pitch and up it, fire 1 tapped: a short pass or the throw as
  // soon as the set piece lets it.
  stick take_set_piece(const match_runner::progress& at) const {
    stick s;
    s.x = toward(-double(ball->x));
    s.y = attack();
    s.fire1 = at.tick % 4 == 0;
    return s;
  }

  // A key held now is pressed anew every tick: a flush of the keys at a
  // stage of a set piece would otherwise hide it until it is let go.
  void apply(const stick& s) {
    headless::set_key('R', r_key_);
    if (is_joystick()) {
      joystick_ = {float(s.x), float(s.y), (s.fire1 ? fire1_bit : 0u) | (s.fire2 ? fire2_bit : 0u)};
      headless::set_joysticks({joystick_});
      return;
    }
    const t_key_set& k = *key[std::size_t(keys_of_side())];
    const std::array<std::pair<int, bool>, 6> keys = {
        {{k.left, s.x < 0}, {k.right, s.x > 0}, {k.up, s.y < 0}, {k.down, s.y > 0}, {k.fire1, s.fire1}, {k.fire2, s.fire2}}};
    for (const auto& [code, held] : keys) {
      headless::set_key(code, false);
      if (held) headless::set_key(code, true);
    }
  }

  void count_bench_and_tactics() {
    for (int side = 0; side < side_count; ++side) {
      const bool open = on_the_panels(side);
      if (open && !was_open_[std::size_t(side)]) ++seen.bench_visits;
      was_open_[std::size_t(side)] = open;
      const int tactic = team[std::size_t(side)]->tactics;
      if (tactic_[std::size_t(side)] >= 0 && tactic != tactic_[std::size_t(side)]) ++seen.tactic_changes;
      tactic_[std::size_t(side)] = tactic;
    }
  }

  const plan& plan_;
  const int sign_;
  int errand_ = replay_key;
  bool played_on_ = false;  // open play since the errand began: a restart now is a new one
  std::int64_t errand_from_ = 0;
  bool r_key_ = false;
  bool opened_ = false;
  std::vector<bench_moves::held> moves_;
  std::size_t fed_ = 0;
  headless::Joystick joystick_;
  int playback_pass_ = 0;
  std::array<bool, 2> was_open_{};
  std::array<int, 2> tactic_{-1, -1};
};

match_runner::options options_of(const plan& p) {
  match_runner::options o;
  o.sides[0].team_file = p.home;
  o.sides[0].team_number = p.home_number;
  o.sides[1].team_file = p.away;
  o.sides[1].team_number = p.away_number;
  o.sides[std::size_t(p.human)].control = control_player_coach;
  o.sides[std::size_t(p.human)].device = p.device;
  o.conditions = p.conditions;
  o.auto_replay = p.auto_replay;
  o.seed = p.seed;
  o.match_length = 0;
  o.max_sub_steps = 600'000;
  return o;
}

}  // namespace

std::vector<std::string> names() {
  std::vector<std::string> all;
  for (const plan& p : plans) all.push_back(p.name);
  return all;
}

outcome play(const std::string& name) {
  const plan& p = plan_named(name);
  outcome out;
  out.options = options_of(p);
  auto script = std::make_shared<player_script>(p);
  out.options.on_sub_step = [script](const match_runner::progress& at) { script->after_sub_step(at); };
  script->seen.playback_digest = match_runner::digest_seed;
  playback_frame_observer = [script](int flag, int brightness) { script->on_playback_frame(flag, brightness); };
  out.options.before_match = [&p, script] {
    if (p.device == device_joystick_0) headless::set_joysticks({headless::Joystick{}});
    headless::on_wait([script] { script->let_go_of_fire2(); });
  };
  out.result = match_runner::play(out.options);
  playback_frame_observer = nullptr;
  headless::on_wait(nullptr);
  out.seen = script->seen;
  const match_runner::result& r = out.result;
  out.seen.corners = match_runner::spans_of(r, phase_corner);
  out.seen.goal_kicks = match_runner::spans_of(r, phase_goal_kick);
  out.seen.throw_ins = match_runner::spans_of(r, phase_throw_in);
  for (std::size_t i = 0; i + 1 < r.phases.size(); ++i) {
    if (r.phases[i].phase == phase_goal && r.phases[i + 1].phase == phase_kick_off) ++out.seen.kick_offs_after_goals;
  }
  for (int side = 0; side < side_count; ++side) out.seen.substitutions += team[std::size_t(side)]->substitutions_made;
  return out;
}

std::string golden_line(const std::string& name, const outcome& o) {
  const coverage& c = o.seen;
  std::ostringstream s;
  s << name << " | " << varied_match::describe(o.options) << " | " << varied_match::summary(o.result) << " | corners "
    << std::dec << c.corners << " goal-kicks " << c.goal_kicks << " throw-ins " << c.throw_ins << " kick-offs-after-goals "
    << c.kick_offs_after_goals << " bench-visits " << c.bench_visits << " substitutions " << c.substitutions
    << " tactic-changes " << c.tactic_changes << " replays " << c.replays << " playback-frames " << c.playback_frames
    << " playback-digest " << std::hex << c.playback_digest;
  return s.str();
}

bool coverage_of(const std::string& line, coverage& c) {
  const std::size_t at = line.rfind(" | corners ");
  if (at == std::string::npos) return false;
  std::istringstream in(line.substr(at + 3));
  std::string word;
  in >> word >> c.corners >> word >> c.goal_kicks >> word >> c.throw_ins >> word >> c.kick_offs_after_goals >> word >>
      c.bench_visits >> word >> c.substitutions >> word >> c.tactic_changes >> word >> c.replays >> word >>
      c.playback_frames >> word >> std::hex >> c.playback_digest;
  return bool(in);
}

}  // namespace scripted_match
