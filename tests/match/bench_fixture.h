#pragma once
// A match stopped for a throw-in with a human side at the keys, and a coach
// who works the bench panels by a script of moves (support/bench_moves.h)
// once the view has reached the bench. When the script has run out and the
// bench is still open, or the bench has drawn a good many frames more than
// the script asks for, Esc is held, so that a bench that does not close ends
// the test instead of hanging it.
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/bench.h"
#include "match/bench_places.h"
#include "match/tactics_zones.h"
#include "match_fixture.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "support/bench_moves.h"

class BenchFixture : public MatchFixture {
 protected:
  // A match with the side at key set side + 1, stopped for a throw-in in
  // the second half, every starter with a target of his own.
  void open_match(int side = 0, match_runner::options o = {}) {
    human = side;
    o.sides[std::size_t(side)].control = control_player_coach;
    o.sides[std::size_t(side)].device = side == 0 ? device_key_set_1 : device_key_set_2;
    start_match(o);
    match_status->phase = phase_throw_in;
    match_status->half = 2;
    set_starting_positions(1);
  }

  // The side's bench with the moves given; true when it closed by itself.
  bool visit(const std::string& moves) {
    script = bench_moves::frames_of(moves, *key[std::size_t(human)]);
    fed = 0;
    snaps = 0;
    shown = 0;
    headless::on_flip([this](int) { next_frame_of_the_script(); });
    bench(human);
    headless::on_flip(nullptr);
    release_all();
    headless::set_key(vk::escape, false);
    return quit_match == 0;
  }

  bool on_the_panels() const { return coach[std::size_t(human)]->x == open_bench_coach_x; }

  int human = 0;
  // Called at each 's' move with its number, 0 for the first.
  std::function<void(int)> snapshot;

 private:
  void release_all() { bench_moves::release(*key[std::size_t(human)]); }

  void next_frame_of_the_script() {
    release_all();
    if (++shown > script.size() + frames_to_spare) {
      headless::set_key(vk::escape, true);
      return;
    }
    if (!on_the_panels()) return;
    if (fed >= script.size()) {
      headless::set_key(vk::escape, true);
      return;
    }
    const bench_moves::held& h = script[fed++];
    if (h.snap && snapshot) snapshot(snaps++);
    bench_moves::hold(h);
  }

  std::vector<bench_moves::held> script;
  std::size_t fed = 0;
  int snaps = 0;
  // The pans there and back take some 100 frames each.
  static constexpr std::size_t frames_to_spare = 2000;
  std::size_t shown = 0;
};
