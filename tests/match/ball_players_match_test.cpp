// Ball and players inside real matches on the headless runner: the players
// run to their tactic places for the ball's zone and follow it to the next
// zone, read back from the replay ring; a ball kicked by setting its fields
// flies, curls, lands and bounces as the unit tests measure.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/tactics_file.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/mixer.h"
#include "platform/headless/headless.h"
#include "support/match_runner.h"

namespace {

using BallPlayersMatch = MatchFixture;

// Stops the match once open play has run the sub-steps given.
match_runner::options two_teams(std::int64_t open_play) {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.sides[1].team_number = 2;
  o.seed = 5;
  o.conditions.weather = 0;  // wind of strength 0: no drift
  o.conditions.pitch_type = 4;
  o.max_sub_steps = 40'000 + open_play;  // the walk-on, the line-up and the kick-off come first
  return o;
}

// Above everyone's reach and still, so that nobody plays it or scores.
void hang_over_the_centre_spot() {
  ball->x = 0.0f;
  ball->y = 0.0f;
  ball->z = 30.0f;
  ball->vz = 0.0f;
  ball->speed = 0.0f;
}

void stop_after(const match_runner::progress& at, std::int64_t open_play) {
  if (at.open_play == open_play) match_runner::stop();
}

struct figure {
  float x = 0, y = 0;
  int row = 0;
};
using team_picture = std::vector<std::vector<figure>>;  // [side][slot 2..11]

team_picture outfield_in_ring(int entry) {
  team_picture picture(2, std::vector<figure>(12));
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t slot = 2; slot <= 11; ++slot) {
      const t_ring_figure& z = *vplayer[side][std::size_t(entry)][slot];
      picture[side][slot] = {z.x, z.y, z.sprite_row};
    }
  }
  return picture;
}

// Each side's places for the zone (column, row) at its centre.
team_picture tactic_places(int column, int row) {
  team_picture picture(2, std::vector<figure>(12));
  for (std::size_t side = 0; side < 2; ++side) {
    const int e = team_side * (1 - 2 * int(side));
    const auto zone = std::size_t(17 + e * (column + 5 * row));
    for (std::size_t slot = 2; slot <= 11; ++slot) {
      picture[side][slot] = {float(e * tactics[side][slot][zone][0]), float(e * tactics[side][slot][zone][1]), 1};
    }
  }
  return picture;
}

// The players who chase the ball (each side's nearest and its controlled
// player) are left out.
using chasers = std::array<std::array<bool, 12>, 2>;

chasers chasing_now() {
  chasers c{};
  for (std::size_t side = 0; side < 2; ++side) {
    c[side][std::size_t(near1[side])] = true;
    c[side][std::size_t(contr[side])] = true;
  }
  return c;
}

void expect_at_places(const team_picture& seen, const team_picture& places, const chasers& chasing,
                      const char* when) {
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t slot = 2; slot <= 11; ++slot) {
      if (chasing[side][slot]) continue;
      EXPECT_NEAR(seen[side][slot].x, places[side][slot].x, 0.5) << when << " side " << side << " slot " << slot;
      EXPECT_NEAR(seen[side][slot].y, places[side][slot].y, 0.5) << when << " side " << side << " slot " << slot;
      EXPECT_EQ(seen[side][slot].row, 1) << when << ": standing, side " << side << " slot " << slot;
    }
  }
}

TEST_F(BallPlayersMatch, PlayersRunToTheirTacticPlacesAsTheBallMoves) {
  constexpr std::int64_t settled = 5000;
  constexpr std::int64_t moved = 10000;
  team_picture running_before, running_after, at_centre, at_centre_places, at_zone, at_zone_places;
  chasers chasing_at_centre{}, chasing_at_zone{};
  float ball_x = 0.0f;
  float ball_y = 0.0f;
  std::int64_t open_play = 0;
  match_runner::options o = two_teams(moved);
  // Sub-steps are counted from the first one of open play, after the kick-off.
  o.on_sub_step = [&](const match_runner::progress& at) {
    if (at.open_play == 0 || at.open_play > moved) return;  // the post-match wait follows the stop
    open_play = at.open_play;
    stop_after(at, moved);
    // The ball hangs still above everyone's reach, so nobody wins it and
    // carries it off to another zone.
    ball->x = ball_x;
    ball->y = ball_y;
    ball->z = 30.0f;
    ball->vz = 0.0f;
    ball->speed = 0.0f;
    if (at.open_play == 100) running_before = outfield_in_ring(frame);
    if (at.open_play == 101) running_after = outfield_in_ring(frame);
    if (at.open_play == settled) {
      at_centre = outfield_in_ring(frame);
      at_centre_places = tactic_places(0, 0);
      chasing_at_centre = chasing_now();
      // The ball at the centre of zone (1, 2), towards side 0's bench and
      // the end at +y.
      ball_x = 206.0f;
      ball_y = 368.0f;
    }
    if (at.open_play == moved) {
      at_zone = outfield_in_ring(frame);
      at_zone_places = tactic_places(1, 2);
      chasing_at_zone = chasing_now();
    }
  };
  const match_runner::result r = match_runner::play(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_FALSE(r.capped);
  ASSERT_EQ(open_play, moved);

  // On their way: a sub-step of the running speed, in the running rows.
  int running = 0;
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t slot = 2; slot <= 11; ++slot) {
      const double step = std::hypot(double(running_after[side][slot].x) - running_before[side][slot].x,
                                     double(running_after[side][slot].y) - running_before[side][slot].y);
      if (std::fabs(step - 0.2958) < 1e-4) ++running;
    }
  }
  EXPECT_GE(running, 15) << "most of them run at 0.85 of their top speed";

  expect_at_places(at_centre, at_centre_places, chasing_at_centre, "ball on the centre spot");
  expect_at_places(at_zone, at_zone_places, chasing_at_zone, "ball in zone (1, 2)");
  // Both sides moved: the zone's places are not the centre's.
  int changed = 0;
  for (std::size_t side = 0; side < 2; ++side) {
    for (std::size_t slot = 2; slot <= 11; ++slot) {
      if (at_zone_places[side][slot].y != at_centre_places[side][slot].y) ++changed;
    }
  }
  EXPECT_GE(changed, 10);
}

struct ball_sample {
  float z = 0, vz = 0, speed = 0;
  float ring_x = 0, ring_y = 0, ring_z = 0;
  int bounce_plays = 0;
};

TEST_F(BallPlayersMatch, AKickedBallFliesCurlsAndBouncesAsMeasured) {
  constexpr std::int64_t kick = 3000;
  constexpr int flight = 383;
  std::vector<ball_sample> samples;
  int bounce_channel = 0;
  match_runner::options o = two_teams(kick + flight + 2);
  o.on_sub_step = [&](const match_runner::progress& at) {
    if (at.open_play == 0 || at.open_play > kick + flight + 2) return;
    stop_after(at, kick + flight + 2);
    if (at.open_play < kick) {
      hang_over_the_centre_spot();
      return;
    }
    if (at.open_play == kick) {
      // Up the pitch from beside the goal area, with spin: the players stand
      // at their places for the centre spot, out of its way until it lands.
      ball->x = 400.0f;
      ball->y = -600.0f;
      ball->z = 0.0f;
      ball->vz = 0.42f;
      ball->speed = 0.66f;
      ball->direction = 90.0f;
      ball->spin = 5.0f;
      bounce_channel = channel->bounce->id;
      headless::clear_audio_log();
    }
    ball_sample s{ball->z, ball->vz, ball->speed, vball_x[std::size_t(frame)], vball_y[std::size_t(frame)],
                  vball_z[std::size_t(frame)], 0};
    for (const auto& e : headless::audio_log()) {
      if (e.kind == headless::AudioEvent::Play && e.channel == bounce_channel) ++s.bounce_plays;
    }
    samples.push_back(s);
  };
  const match_runner::result r = match_runner::play(o);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_FALSE(r.capped);
  ASSERT_EQ(samples.size(), std::size_t(flight + 3));

  // samples[n] is the ball n sub-steps after the kick.
  int peak = 0;
  for (int n = 1; n <= flight; ++n) {
    if (samples[std::size_t(n)].ring_z > samples[std::size_t(peak)].ring_z) peak = n;
  }
  EXPECT_EQ(peak, 191);
  EXPECT_NEAR(samples[191].ring_z, 40.3009, 0.0001);
  EXPECT_GT(samples[flight - 1].ring_z, 0.0f);
  EXPECT_NEAR(samples[flight - 1].vz, -0.420402, 1e-6);
  EXPECT_EQ(samples[flight - 1].bounce_plays, 0);
  EXPECT_EQ(samples[flight].ring_z, 0.0f) << "it lands in sub-step 383";
  EXPECT_NEAR(samples[flight].vz, 0.273261, 1e-6) << "65 percent of it back on a normal pitch";
  // The landing costs 0.147141 of speed, and the last sub-step began below
  // height 1, where the normal pitch's friction of 0.0008 acts.
  const double before = samples[flight - 1].speed;
  EXPECT_NEAR(samples[flight].speed, before - double(0.0008f) * std::sqrt(before) - 0.147141, 1e-6);
  EXPECT_EQ(samples[flight].bounce_plays, 1);

  // Spin 5 sends it 10.8 degrees off its direction, here towards -x; the air
  // keeps its speed once it is above height 1.
  const ball_sample& a = samples[10];
  const ball_sample& b = samples[300];
  EXPECT_NEAR(ATan2(double(b.ring_y) - a.ring_y, double(b.ring_x) - a.ring_x), 90.0 + 10.76, 0.01);
  EXPECT_EQ(samples[10].speed, samples[300].speed);
  EXPECT_NEAR(samples[10].speed, 0.66, 0.002) << "only the first sub-steps near the ground slowed it";
  EXPECT_NEAR(std::hypot(double(b.ring_y) - a.ring_y, double(b.ring_x) - a.ring_x) / 290.0,
              double(samples[10].speed) * std::sqrt(1 + 0.19 * 0.19), 1e-4);
}

}  // namespace
