// Menu music: a decodable Ogg Vorbis loop of the right length that is
// neither silent nor clipped and joins its end to its start without a click.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "generated_files.h"

namespace {

// On a failed open both numbers stay 0, and that is how the tests tell an unreadable file from a
// short one.
struct Decoded {
  int rate = 0, channels = 0;
  std::vector<int16_t> samples;  // interleaved
};

Decoded decode(const std::filesystem::path& file) {
  Decoded out;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return out;
  const vorbis_info* info = ov_info(&vf, -1);
  out.rate = int(info->rate);
  out.channels = info->channels;
  char buffer[8192];
  int section = 0;
  for (;;) {
    // Asks for little-endian, two-byte, signed samples. The result counts bytes and may be less
    // than the buffer, hence got / 2 samples below; 0 at the end and a negative error both stop
    // the loop.
    long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got <= 0) break;
    const auto* s = reinterpret_cast<const int16_t*>(buffer);
    out.samples.insert(out.samples.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  return out;
}

TEST(MenuMusic, StereoLoopOfHalfAMinuteToAMinute) {
  const Decoded music = decode(generated::game_dir() / "music/menu.ogg");
  ASSERT_GT(music.rate, 0) << "not a readable Ogg Vorbis file";
  EXPECT_TRUE(music.rate == 22050 || music.rate == 44100);
  ASSERT_EQ(music.channels, 2);
  const double seconds = double(music.samples.size() / 2) / music.rate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);

  double sum = 0;
  size_t clipped = 0;
  for (int16_t s : music.samples) {
    sum += double(s) * s;
    clipped += (s == 32767 || s == -32768) ? 1 : 0;
  }
  const double rms = std::sqrt(sum / double(music.samples.size())) / 32768.0;
  EXPECT_GT(rms, 0.05) << "too quiet";
  EXPECT_LT(rms, 0.4) << "too loud";
  // Thirty seconds of stereo at 44100 are 2,646,000 samples, which leaves room for 263 at full
  // scale.
  EXPECT_LT(clipped, music.samples.size() / 10000);
}

TEST(MenuMusic, LoopPointIsNoLouderAStepThanTheMusicItself) {
  const Decoded music = decode(generated::game_dir() / "music/menu.ogg");
  ASSERT_EQ(music.channels, 2);
  const size_t frames = music.samples.size() / 2;
  ASSERT_GT(frames, 1000u);
  for (size_t c = 0; c < 2; ++c) {
    std::vector<int> steps;
    for (size_t i = 1; i < frames; ++i) {
      steps.push_back(std::abs(music.samples[2 * i + c] - music.samples[2 * (i - 1) + c]));
    }
    // Only the element at this index has to be in its sorted place, so a full sort is not needed.
    // The frame count asserted above keeps the list from being empty.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    const int typical_large_step = steps[steps.size() * 99 / 100];
    // The step a listener hears when the loop restarts: last frame to first, on the same side.
    const int wrap = std::abs(music.samples[c] - music.samples[2 * (frames - 1) + c]);
    EXPECT_LE(wrap, typical_large_step) << "channel " << c;
  }
}

}  // namespace
