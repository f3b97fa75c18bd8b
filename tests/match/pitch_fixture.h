#pragma once
// A match at the start of play with only the players a test places on the
// pitch: every other slot of both sides is empty, the ball is a fresh one,
// team_side is +1 (side 0 attacks +y), nobody is controlled and both inputs
// are idle. The kick sounds are readable from the audio log.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "platform/gfx/mixer.h"
#include "platform/headless/headless.h"

class PitchFixture : public MatchFixture {
 protected:
  void SetUp() override {
    start_match();
    for (std::size_t side = 0; side < 2; ++side) {
      for (int slot = 1; slot <= 11; ++slot) {
        on_pitch[side][std::size_t(slot)] = player[side][std::size_t(slot)];
        player[side][std::size_t(slot)].reset();
      }
      p[side] = std::make_shared<t_input>();
    }
    ball = std::make_shared<t_ball>();
    match_status->phase = phase_in_play;
    team_side = 1;
    contr = {0, 0};
    near1 = {0, 0};
    near2 = {0, 0};
    headless::clear_audio_log();
  }

  // The side's player of that slot, standing at (x, y), running along
  // direction, his figure facing sector 0.
  t_player& place(int side, int slot, float x, float y, float direction = 0.0f) {
    auto& who = player[std::size_t(side)][std::size_t(slot)];
    who = on_pitch[std::size_t(side)][std::size_t(slot)];
    who->x = x;
    who->y = y;
    who->direction = direction;
    who->facing = 0.0f;
    who->current_speed = 0.0f;
    who->target_x = x;
    who->target_y = y;
    return *who;
  }

  static void ball_at(float x, float y, float z = 0.0f) {
    ball->x = x;
    ball->y = y;
    ball->z = z;
  }

  // The volumes the channel was given, one per play on it.
  static std::vector<float> plays_on(const TChannel& c) {
    std::vector<float> volumes;
    float volume = -1.0f;
    for (const auto& e : headless::audio_log()) {
      if (e.channel != c->id) continue;
      if (e.kind == headless::AudioEvent::Volume) volume = e.volume;
      if (e.kind == headless::AudioEvent::Play) volumes.push_back(volume);
    }
    return volumes;
  }

 private:
  std::array<std::array<std::shared_ptr<t_player>, 12>, 2> on_pitch;
};
