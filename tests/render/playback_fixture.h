#pragma once
// A match ready for open play with both sides in human hands (side 0 on key
// set 1, side 1 on key set 2), a ring whose every entry can be told apart,
// and a record of every frame the instant replay or the clip viewer draws.
// Input during a playback is set from the frame before the pass that reads
// it, and the waits that draw nothing are answered from on_wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_fixture.h"
#include "match/match_globals.h"
#include "platform/core/timing.h"
#include "platform/headless/headless.h"
#include "render/playback.h"
#include "render/render_globals.h"
#include "support/match_runner.h"

// Key set 1 (side 0) and key set 2 (side 1) as the default settings bind them.
namespace set1 {
constexpr int up = 38, down = 40, left = 37, right = 39, fire1 = 188, fire2 = 190;
}
namespace set2 {
constexpr int up = 87, down = 90, left = 65, right = 83, fire1 = 67, fire2 = 86;
}

struct shown_frame {
  int flag = 0;
  int brightness = 0;
  int entry = 0;  // frame when it was drawn
  float ball_x = 0.0f;  // of that entry, as it stood then
};

class PlaybackFixture : public MatchFixture {
 protected:
  void SetUp() override {
    playback_frame_observer = [this](int flag, int brightness) {
      const int index = int(shown.size());
      if (index >= frame_cap) {
        ADD_FAILURE() << "the playback does not end";
        headless::stop();
      }
      shown.push_back({flag, brightness, frame, vball_x[std::size_t(frame)]});
      // A machine that draws slower than the timer: every wait finds ticks
      // waiting, and the playback must still take one step per frame.
      platform::advance_clock(slow_drawing_ms);
      seen_advanced.push_back(replay_advanced);
      seen_speed.push_back({replay_speedx, replay_speedy});
      if (const auto at = actions.find(index); at != actions.end()) at->second();
    };
  }
  void TearDown() override {
    playback_frame_observer = nullptr;
    MatchFixture::TearDown();
  }

  void start_human_match() {
    match_runner::options o;
    o.sides[0].control = control_player_coach;
    o.sides[0].device = device_key_set_1;
    o.sides[1].control = control_player_coach;
    o.sides[1].device = device_key_set_2;
    start_match(o);
    fill_ring();
  }

  // Every entry different: the ball's x is the entry's index, the rest
  // follows from it.
  static void fill_ring() {
    for (int e = 0; e < replay_frames; ++e) {
      const auto i = std::size_t(e);
      vball_x[i] = float(e) + 0.25f;
      vball_y[i] = -float(e) / 2.0f;
      vball_z[i] = float(e % 40);
      vball_f[i] = e % 4;
      vcamera_x[i] = e % 700;
      vcamera_y[i] = -(e % 300);
      for (int side = 0; side < side_count; ++side) {
        for (int slot = 1; slot < replay_slots; ++slot) {
          auto& figure = vplayer[std::size_t(side)][i][std::size_t(slot)];
          if (!figure) continue;
          figure->x = float(e - 100 * slot) - 0.5f;
          figure->y = float(side * 1000 - e);
          figure->sprite_col = (e + slot) % 8;
          figure->sprite_row = (e + side) % 17;
        }
      }
    }
  }

  // Every entry of the ring, in index order.
  static std::uint64_t ring_digest() {
    std::uint64_t d = match_runner::digest_seed;
    for (int e = 0; e < replay_frames; ++e) d = match_runner::fold_entry(d, e);
    return d;
  }

  // Runs fn just after frame `index` (0-based) of the playback is drawn, so
  // that it is in force for the next pass's reads.
  void after_frame(int index, std::function<void()> fn) { actions[index] = std::move(fn); }
  // The pass that shows playback frame `pass` of the replay reads input set
  // after the frame before it (the opening fades take 64 frames).
  void before_replay_pass(int pass, std::function<void()> fn) { after_frame(2 * fade_frames + pass - 1, std::move(fn)); }

  // Key codes released one per look of a wait, in the order given; a wait
  // that goes on beyond them fails the test.
  static void release_on_wait(std::vector<int> keys) {
    headless::on_wait([keys, next = std::size_t(0)]() mutable {
      if (next == keys.size()) {
        ADD_FAILURE() << "a wait for input that does not end";
        headless::stop();
      }
      headless::set_key(keys[next++], false);
    });
  }

  static constexpr int frame_cap = 10000;
  static constexpr int slow_drawing_ms = 60;

  std::vector<shown_frame> shown;
  std::vector<int> seen_advanced;
  std::vector<std::pair<int, int>> seen_speed;
  std::map<int, std::function<void()>> actions;
};

// The entry n sub-steps after start, wrapped.
inline int ring_at(int start, int n) { return ((start + n) % replay_frames + replay_frames) % replay_frames; }
