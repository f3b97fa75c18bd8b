// Rain, snow and fog over the frame: a drop's cells through its cycle, no
// weather at strength 0, the same picture for the same ring index and view,
// the match's generator left alone, the blending of each, and the fog's grid
// anchored to the centre spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "frame_fixture.h"
#include "platform/core/random.h"
#include "platform/gfx/draw.h"
#include "render/weather.h"

namespace frame_test {
namespace {

class WeatherTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    img_rain = solid_image(120, 30, 0xFFFFFF);
    img_snow = solid_image(9, 3, 0xFFFFFF);
    // A fog tile that is clear but for its top-left pixel.
    img_fog = clear_image(64, 48);
    LockImage(img_fog)->row(0)[0] = 0xFFFFFFFFu;
    UnlockImage(img_fog);
    fog_w = 64;
    fog_h = 48;
  }
  static void weather(int kind, int strength) {
    match_settings->weather = kind;
    match_settings->weather_strength = strength;
  }
  // The frame at ring index e, the view the same at every index.
  static std::vector<std::uint32_t> frame_at(int e) {
    frame = e;
    oldframe = (e + replay_frames - 1) % replay_frames;
    view(334, 500);
    ball_at(3000.0f, 0.0f, 0.0f);
    render();
    return picture();
  }
};

TEST_F(WeatherTest, ADropIsHiddenForThirtyPercentOfItsCycleThenRunsThroughItsFourCells) {
  const std::array<std::array<int, 2>, 10> cases = {{
      {0, -1}, {153, -1}, {154, 0}, {170, 0}, {171, 1}, {341, 1}, {342, 2}, {460, 2}, {461, 3}, {511, 3},
  }};
  for (auto [phase, cell] : cases) EXPECT_EQ(rain_cell(phase), cell) << "phase " << phase;
}

TEST_F(WeatherTest, StrengthZeroDrawsNothing) {
  const std::vector<std::uint32_t> clear = frame_at(100);
  for (int kind : {weather_rain, weather_snow, weather_fog}) {
    weather(kind, 0);
    EXPECT_EQ(frame_at(100), clear) << "weather " << kind;
  }
}

TEST_F(WeatherTest, TheSameRingIndexGivesTheSamePictureAndTheNextOneMovesOn) {
  for (int kind : {weather_rain, weather_snow, weather_fog}) {
    weather(kind, 2);
    const std::vector<std::uint32_t> first = frame_at(100);
    // Every drift has moved on by 12 entries.
    const std::vector<std::uint32_t> later = frame_at(112);
    EXPECT_EQ(frame_at(100), first) << "weather " << kind;
    EXPECT_NE(later, first) << "weather " << kind;
  }
}

TEST_F(WeatherTest, TheMatchsGeneratorGoesOnAsIfNoWeatherHadBeenDrawn) {
  for (int kind : {weather_rain, weather_snow}) {
    weather(kind, 2);
    SeedRnd(9);
    const int expected = Rand(0, 1'000'000);
    SeedRnd(9);
    render();
    EXPECT_EQ(Rand(0, 1'000'000), expected) << "weather " << kind;
  }
}

TEST_F(WeatherTest, RainAtSixTenthsSnowAtSevenTenthsThenMaskBlendingAgain) {
  struct blend_case {
    int kind;
    std::uint32_t faintest;  // white over the black pitch
  };
  for (const blend_case& c : {blend_case{weather_rain, 153}, blend_case{weather_snow, 179}}) {
    weather(c.kind, 1);
    std::vector<std::uint32_t> p = frame_at(200);
    std::uint32_t faintest = 255;
    int lit = 0;
    for (std::uint32_t rgb : p) {
      const std::uint32_t level = rgb & 0xFF;
      if ((rgb & 0xFFFFFF) != level * 0x010101u || level == 0) continue;
      ++lit;
      faintest = std::min(faintest, level);
    }
    EXPECT_GT(lit, 100) << "weather " << c.kind;
    EXPECT_EQ(faintest, c.faintest) << "weather " << c.kind;
    EXPECT_EQ(GetBlend(), MASKBLEND);
    EXPECT_EQ(GetAlpha(), 1.0f);
  }
}

TEST_F(WeatherTest, TheFogGridIsAnchoredToTheCentreSpotAndDrifts) {
  struct fog_case {
    int camx, camy, entry, strength;
    std::uint32_t level;
  };
  // The tile's corners at screen (846 - camx, 918 - camy) modulo its size,
  // moved right by one per 12 entries and down by one per 6.
  const fog_case cases[] = {
      {334, 500, 0, 2, 128}, {330, 490, 0, 2, 128}, {334, 500, 12, 2, 128}, {334, 500, 6, 1, 64}, {0, 0, 3071, 2, 128},
  };
  weather(weather_fog, 2);
  for (const fog_case& c : cases) {
    match_settings->weather_strength = c.strength;
    frame = c.entry;
    oldframe = (c.entry + replay_frames - 1) % replay_frames;
    view(c.camx, c.camy);
    ball_at(3000.0f, 0.0f, 0.0f);
    render();
    const int ox = 846 - c.camx + (c.entry / 12) % 64;
    const int oy = 918 - c.camy + (2 * c.entry / 12) % 48;
    int wrong = 0;
    for (int y = 60; y < 700; ++y) {
      for (int x = 0; x < 1024; ++x) {
        const bool corner = ((x - ox) % 64 + 64) % 64 == 0 && ((y - oy) % 48 + 48) % 48 == 0;
        if (pixel(x, y) != (corner ? c.level * 0x010101u : pitch_colour)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "view (" << c.camx << ", " << c.camy << "), entry " << c.entry;
  }
}

}  // namespace
}  // namespace frame_test
