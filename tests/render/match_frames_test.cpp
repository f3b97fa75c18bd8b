// Whole drawn matches on the headless runner by day, by night, in rain, in
// snow and in fog: a few frames of each are written as PNGs to
// <build>/screenshots/match_frame_*.png for the eye, and each condition
// leaves its own mark on the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "platform/headless/headless.h"
#include "support/match_runner.h"

namespace {

namespace fs = std::filesystem;

struct condition {
  const char* name;
  int time, weather, strength, pitch;
  float kick_direction = 90.0f;  // the ball struck from the centre spot, degrees
};

// Open play has begun by then.
constexpr std::int64_t kick_at_sub_step = 2400;

fs::path screenshot(const std::string& name) {
  const fs::path folder = fs::path(ZS_GAME_DIR).parent_path() / "screenshots";
  fs::create_directories(folder);
  return folder / ("match_frame_" + name + ".png");
}

// The flips of a drawn match at which its picture is kept.
struct kept_frames {
  std::vector<int> at;
  std::vector<std::vector<std::uint32_t>> pictures;
};

match_runner::result play_and_keep(const condition& c, kept_frames& kept, int display_mode = 3) {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.conditions.time = c.time;
  o.conditions.weather = c.weather;
  o.conditions.weather_strength = c.strength;
  o.conditions.pitch_type = c.pitch;
  o.display_mode = display_mode;
  o.draw = true;
  o.seed = 3;
  o.max_sub_steps = 12 * (kept.at.back() + 10);
  o.on_sub_step = [&c](const match_runner::progress& at) {
    if (at.sub_step != kick_at_sub_step) return;
    ball->speed = 2.6f;
    ball->direction = c.kick_direction;
    ball->vz = 1.6f;
  };
  o.before_match = [&kept, &c] {
    headless::on_flip([&kept, &c](int flip) {
      for (std::size_t i = 0; i < kept.at.size(); ++i) {
        if (flip != kept.at[i]) continue;
        const headless::Frame f = headless::framebuffer();
        kept.pictures[i].assign(f.pixels, f.pixels + std::size_t(f.width) * f.height);
        headless::save_framebuffer(screenshot(std::string(c.name) + "_" + std::to_string(i)).string());
      }
    });
  };
  kept.pictures.assign(kept.at.size(), {});
  return match_runner::play(o);
}

TEST(MatchFrames, DayNightRainSnowFog) {
  const condition conditions[] = {
      {"day", 0, 0, 0, 4}, {"night", 1, 0, 0, 4}, {"rain", 0, 1, 2, 2},
      {"snow", 0, 2, 2, 7}, {"fog", 0, 3, 2, 4},
  };
  for (const condition& c : conditions) {
    kept_frames kept{{260, 290, 310, 330, 350, 370}, {}};
    const match_runner::result r = play_and_keep(c, kept);
    ASSERT_EQ(r.error, "") << c.name;
    for (const auto& picture : kept.pictures) EXPECT_FALSE(picture.empty()) << c.name;
  }
}

}  // namespace
