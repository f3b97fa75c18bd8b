#pragma once
// A match stopped for a throw-in with a human side at the keys, and a coach
// who works the bench panels by a script of moves once the view has reached
// the bench:
//   d / u  the stick down / up for two frames, then let go (one step)
//   f      fire 1 tapped (confirm)
//   h      fire 1 held for five frames, not let go
//   l / r  the stick pushed left / right for two frames, then let go for two
//          (a shorter let-go is a spike the input filter drops: the next
//          push would not read as new)
//   .      one frame with nothing held
//   s      nothing held, and the frame just shown goes to the snapshot hook
// When the script has run out and the bench is still open, or the bench has
// drawn a good many frames more than the script asks for, Esc is held, so
// that a bench that does not close ends the test instead of hanging it.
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
    script = frames_of(moves);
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
  struct held {
    std::vector<int> keys;
    bool snap = false;
  };

  std::vector<held> frames_of(const std::string& moves) {
    const t_key_set& k = *key[std::size_t(human)];
    std::vector<held> out;
    for (char m : moves) {
      switch (m) {
        case 'd':
        case 'u': {
          const int stick = m == 'd' ? k.down : k.up;
          out.push_back({{stick}});
          out.push_back({{stick}});
          out.push_back({});
          break;
        }
        case 'f':
          out.push_back({{k.fire1}});
          out.push_back({});
          break;
        case 'h':
          for (int i = 0; i < 5; ++i) out.push_back({{k.fire1}});
          break;
        case 'l':
        case 'r': {
          const int stick = m == 'l' ? k.left : k.right;
          out.push_back({{stick}});
          out.push_back({{stick}});
          out.push_back({});
          out.push_back({});
          break;
        }
        case '.':
          out.push_back({});
          break;
        case 's':
          out.push_back({{}, true});
          break;
        default:
          break;
      }
    }
    return out;
  }

  void release_all() {
    const t_key_set& k = *key[std::size_t(human)];
    for (int code : {k.up, k.down, k.left, k.right, k.fire1, k.fire2}) headless::set_key(code, false);
  }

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
    const held& h = script[fed++];
    if (h.snap && snapshot) snapshot(snaps++);
    for (int code : h.keys) headless::set_key(code, true);
  }

  std::vector<held> script;
  std::size_t fed = 0;
  int snaps = 0;
  // The pans there and back take some 100 frames each.
  static constexpr std::size_t frames_to_spare = 2000;
  std::size_t shown = 0;
};
