// Drawn matches on the headless runner by day, by night, in rain, in snow
// and in fog: a ball struck from the centre spot towards the lower goal, and
// by day one held high over the upper goal's crossbar. A few frames of each
// are written as PNGs to <build>/screenshots/match_frame_*.png for the eye.
// The frames before them are played without their pixels, which leaves the
// match as it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "platform/headless/headless.h"
#include "render/render_globals.h"
#include "support/match_runner.h"

namespace {

namespace fs = std::filesystem;

// Sub-steps and frames are counted from the first of open play, after the
// walk-on, the line-up and the kick-off.
constexpr std::int64_t kick_at_sub_step = 2400;
constexpr std::int64_t held_from_sub_step = kick_at_sub_step + 240;

struct scene {
  const char* name;
  int time, weather, strength, pitch;
  std::vector<int> flips;  // the frames kept
  float kick_direction = 90.0f;
  float lift = 1.6f;
  bool over_the_bar = false;
};

fs::path screenshot(const std::string& name) {
  const fs::path folder = fs::path(ZS_GAME_DIR).parent_path() / "screenshots";
  fs::create_directories(folder);
  return folder / ("match_frame_" + name + ".png");
}

void strike_or_hold(const scene& s, std::int64_t sub_step) {
  if (s.over_the_bar && sub_step >= held_from_sub_step) {
    // High over the upper goal's crossbar, drifting out of play.
    ball->x = 20.0f;
    ball->y = float(-600.0 - double(sub_step - held_from_sub_step) / 12.0);
    ball->z = 48.0f;
    ball->speed = 0.0f;
    ball->vz = 0.0f;
    return;
  }
  if (sub_step != kick_at_sub_step) return;
  // From the centre spot.
  ball->x = 0.0f;
  ball->y = 0.0f;
  ball->z = 0.0f;
  ball->speed = 2.6f;
  ball->direction = s.kick_direction;
  ball->vz = s.lift;
}

std::vector<std::vector<std::uint32_t>> play_and_keep(const scene& s) {
  std::vector<std::vector<std::uint32_t>> kept(s.flips.size());
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.conditions.time = s.time;
  o.conditions.weather = s.weather;
  o.conditions.weather_strength = s.strength;
  o.conditions.pitch_type = s.pitch;
  o.display_mode = 3;
  o.seed = 3;
  o.max_sub_steps = 40'000 + 12 * (s.flips.back() + 10);  // a safety stop
  // The flips before open play began; -1 until it has.
  int flips_before = -1;
  o.on_sub_step = [&s, &flips_before](const match_runner::progress& at) {
    if (at.open_play == 0) return;
    if (at.open_play == 1) flips_before = headless::flips();
    if (at.open_play == 12 * (s.flips.back() + 10)) match_runner::stop();
    strike_or_hold(s, at.open_play);
  };
  o.before_match = [&s, &kept, &flips_before] {
    headless::on_flip([&s, &kept, &flips_before](int flip_count) {
      if (flips_before < 0) return;
      const int flip = flip_count - flips_before;
      if (flip + 1 == s.flips.front()) render_pixels = 1;
      for (std::size_t i = 0; i < s.flips.size(); ++i) {
        if (flip != s.flips[i]) continue;
        const headless::Frame f = headless::framebuffer();
        kept[i].assign(f.pixels, f.pixels + std::size_t(f.width) * std::size_t(f.height));
        headless::save_framebuffer(screenshot(std::string(s.name) + "_" + std::to_string(i)).string());
      }
    });
  };
  const match_runner::result r = match_runner::play(o);
  EXPECT_EQ(r.error, "") << s.name;
  EXPECT_FALSE(r.capped) << s.name;
  return kept;
}

TEST(MatchFrames, ByDayByNightInRainSnowAndFog) {
  // In flight, the last one over the lower goal: soon after, the ball is out
  // and the restart's play-out holds the view while it runs out.
  const std::vector<int> towards_the_lower_goal = {205, 213, 221};
  const scene scenes[] = {
      {"day", 0, weather_wind, 0, 4, towards_the_lower_goal},
      {"night", 1, weather_wind, 0, 4, towards_the_lower_goal},
      {"rain", 0, weather_rain, 2, 2, towards_the_lower_goal},
      {"snow", 0, weather_snow, 2, 7, towards_the_lower_goal},
      {"fog", 0, weather_fog, 2, 4, towards_the_lower_goal},
      {"over_the_bar", 0, weather_wind, 0, 4, {302, 318, 334}, 270.0f, 2.2f, true},
  };
  for (const scene& s : scenes) {
    const auto kept = play_and_keep(s);
    for (std::size_t i = 0; i < kept.size(); ++i) {
      ASSERT_FALSE(kept[i].empty()) << s.name << " " << i;
      if (i > 0) {
        EXPECT_NE(kept[i], kept[i - 1]) << s.name << ": the picture moves on";
      }
    }
  }
}

}  // namespace
