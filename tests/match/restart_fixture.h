#pragma once
// A dead ball about to be restarted: a match started on the headless
// backend, both teams standing at a kick-off layout, no wind, a fresh ball
// that the test puts where it went out. The referee's whistles mark the
// stages: the first one opens the restart, the second one the taking stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/input_records.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/corner.h"
#include "match/goal_kick.h"
#include "match/match_globals.h"
#include "match/throw_in.h"
#include "match/tactics_zones.h"
#include "match_fixture.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"

// Where and how the ball crossed the line, and who touched it last.
struct out_ball {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float speed = 0.0f, direction = 0.0f, vz = 0.0f;
  int last_side = 1;
};

class Restart : public MatchFixture {
 protected:
  void ready(const out_ball& out, int ends = 1, const match_runner::options& o = {}) {
    start_match(o);
    team_side = ends;
    ball = std::make_shared<t_ball>();
    wind->strength = 0;
    set_starting_positions(1);
    for (int s = 0; s < 2; ++s) {
      for (int slot = 1; slot <= 11; ++slot) {
        t_player& who = *player[s][slot];
        who.x = who.target_x;
        who.y = who.target_y;
      }
    }
    t_ball& b = *ball;
    b.x = b.prev_x = out.x;
    b.y = b.prev_y = out.y;
    b.z = b.prev_z = out.z;
    b.speed = out.speed;
    b.direction = out.direction;
    b.vz = out.vz;
    b.last_side = out.last_side;
    b.possession = out.last_side;
    // The last requests of open play are still in both sides' raw input.
    for (int s = 0; s < 2; ++s) {
      p[std::size_t(s)]->raw_x = 1;
      p[std::size_t(s)]->raw_y = -1;
      p[std::size_t(s)]->raw_fire1 = 1;
    }
    headless::clear_audio_log();
    flips_before = headless::flips();
    whistles_seen = 0;
    audio_read = 0;
    taking_from = -1;
    each_sub_step = nullptr;
    sub_step_observer = [this] {
      ++sub_steps;
      count_whistles();
      if (taking_from < 0 && whistles_seen == 2) taking_from = sub_steps - 1;
      if (each_sub_step) each_sub_step();
      // A restart that never ends fails its test instead of hanging it.
      if (sub_steps > safety_stop) headless::set_key(vk::escape, true);
    };
  }

  // The restarts as the match loop calls them, with their phase set first:
  // the computer plays by it.
  static int take_corner(int end) {
    match_status->phase = phase_corner;
    return corner(end);
  }
  static int take_goal_kick(int side) {
    match_status->phase = phase_goal_kick;
    return goal_kick(side);
  }
  static int take_throw_in(int side) {
    match_status->phase = phase_throw_in;
    return throw_in(side);
  }

  // The taking stage's tick of the sub-step being recorded, 1 for its first
  // tick; 0 before the stage.
  int taking_tick() const { return taking_from < 0 ? 0 : int((sub_steps - taking_from - 1) / 12) + 1; }
  bool first_sub_step_of_a_tick() const { return taking_from >= 0 && (sub_steps - taking_from - 1) % 12 == 0; }
  int passes() const { return headless::flips() - flips_before; }
  // Whistles blown since ready(), also those after the last sub-step.
  int whistles() {
    count_whistles();
    return whistles_seen;
  }

  // The stick (and fire 1) of key set 1 or 2, held from now on.
  static void hold_stick(int set, int x, int y, bool fire1 = false) {
    const t_key_set& k = *key[std::size_t(set - 1)];
    headless::set_key(k.left, x < 0);
    headless::set_key(k.right, x > 0);
    headless::set_key(k.up, y < 0);
    headless::set_key(k.down, y > 0);
    headless::set_key(k.fire1, fire1);
  }

  // A human side on key set 1 (side 0) or key set 2 (side 1).
  static match_runner::options human(int side, int control = control_player_coach) {
    match_runner::options o;
    o.sides[std::size_t(side)].control = control;
    o.sides[std::size_t(side)].device = side == 0 ? device_key_set_1 : device_key_set_2;
    return o;
  }

  static constexpr std::int64_t safety_stop = 12 * 3000;
  int flips_before = 0;
  int whistles_seen = 0;
  std::int64_t taking_from = -1;  // sub-steps recorded before the taking stage
  std::function<void()> each_sub_step;

 private:
  void count_whistles() {
    const auto& log = headless::audio_log();
    for (; audio_read < log.size(); ++audio_read) {
      const headless::AudioEvent& e = log[audio_read];
      if (e.kind == headless::AudioEvent::Play && e.sound.find("whistle") != std::string::npos) ++whistles_seen;
    }
  }
  std::size_t audio_read = 0;
};
