#pragma once
// A match at the start of play with a quiet ball: on the centre spot at
// rest, no wind, and the bounce channel's events readable from the audio log.
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match_fixture.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/mixer.h"
#include "platform/headless/headless.h"

class BallPlayersFixture : public MatchFixture {
 protected:
  void SetUp() override {
    start_match();
    ball = std::make_shared<t_ball>();
    wind->strength = 0;
    wind->direction = 0;
    grass->friction = 0.0008f;
    grass->bounce = 65;
    headless::clear_audio_log();
  }

  // A ball in flight or rolling from (x, y, z).
  static void ball_at(float x, float y, float z, float speed = 0.0f, float direction = 0.0f, float vz = 0.0f) {
    ball->x = x;
    ball->y = y;
    ball->z = z;
    ball->speed = speed;
    ball->direction = direction;
    ball->vz = vz;
  }

  // The ball where it was before the sub-step and where it is now, as the
  // collisions see it after update_ball.
  static void ball_moved(float from_x, float from_y, float to_x, float to_y, float z) {
    ball->prev_x = from_x;
    ball->prev_y = from_y;
    ball->prev_z = z;
    ball->x = to_x;
    ball->y = to_y;
    ball->z = z;
  }

  // The volumes the bounce channel was given, one per play on it.
  static std::vector<float> bounce_plays() {
    std::vector<float> volumes;
    const int id = channel->bounce->id;
    float volume = -1.0f;
    for (const auto& e : headless::audio_log()) {
      if (e.channel != id) continue;
      if (e.kind == headless::AudioEvent::Volume) volume = e.volume;
      if (e.kind == headless::AudioEvent::Play) volumes.push_back(volume);
    }
    return volumes;
  }

  // A bounce sample of one second, which keeps its channel busy for that long.
  static void give_bounce_a_sample() {
    auto s = std::make_shared<Sound>();
    s->rate = 1000;
    s->channels = 1;
    s->samples.assign(1000, 100);
    sound->bounce = s;
  }
};
