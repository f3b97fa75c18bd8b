// Sound decoding, the mixer, channels in virtual time and the audio record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "fixtures.h"
#include "platform/core/timing.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/mixer.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/headless/headless.h"

namespace {

constexpr int kRate = platform::audio::kOutputRate;

std::vector<std::int16_t> tone(int frames, double hz, double amplitude) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i)
    s.push_back(static_cast<std::int16_t>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate)));
  return s;
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init();
    if (!written) {
      fixtures::write_ogg(fixtures::path("long.ogg"), tone(kRate / 2, 440, 12000), 1, kRate);
      fixtures::write_ogg(fixtures::path("short.ogg"), tone(kRate / 10, 1000, 9000), 1, kRate);
      written = true;
    }
  }
  static inline bool written = false;
};

std::vector<std::int16_t> mix(int frames) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
  platform::audio::mix_output(out.data(), frames);
  return out;
}

std::int16_t expected(float sum) { return static_cast<std::int16_t>(std::clamp(std::lrint(sum), -32768L, 32767L)); }

TEST_F(Audio, TwoChannelsAtTheirVolumesAndALoop) {
  TSound a = LoadSound(fixtures::path("long.ogg"));
  TSound b = LoadSound(fixtures::path("short.ogg"), SOUND_LOOP);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->rate, kRate);
  EXPECT_EQ(a->channels, 1);
  EXPECT_NEAR(static_cast<double>(a->frames()), kRate / 2, 2048);
  const auto la = a->frames(), lb = b->frames();
  ASSERT_GT(la, 3 * lb);
  TChannel ca = AllocChannel(), cb = AllocChannel();
  SetChannelVolume(ca, 0.5f);
  SetChannelVolume(cb, 0.25f);
  PlaySound(a, ca);
  PlaySound(b, cb);
  const int frames = static_cast<int>(la + 100);
  auto out = mix(frames);
  for (int i = 0; i < frames; ++i) {
    float sum = 0;
    if (i < la) sum += a->samples[static_cast<std::size_t>(i)] * 0.5f;
    sum += b->samples[static_cast<std::size_t>(i % lb)] * 0.25f;
    ASSERT_EQ(out[2 * static_cast<std::size_t>(i)], expected(sum)) << "frame " << i;
    ASSERT_EQ(out[2 * static_cast<std::size_t>(i) + 1], out[2 * static_cast<std::size_t>(i)]) << "frame " << i;
  }
  EXPECT_EQ(ChannelPlaying(ca), 0);
  EXPECT_EQ(ChannelPlaying(cb), 1);
  StopChannel(cb);
  EXPECT_EQ(ChannelPlaying(cb), 0);
  EXPECT_EQ(mix(4), std::vector<std::int16_t>(8, 0));
}

TEST(Mixer, InterpolatesOtherRatesAndSaturates) {
  auto slow = std::make_shared<Sound>();
  slow->rate = kRate / 2;
  slow->channels = 2;
  slow->samples = {0, 100, 1000, -100, 2000, 300};
  platform::audio::Voice v{slow, 0, 1.0f, true};
  std::vector<std::int16_t> out(16);
  platform::audio::mix_voices({&v}, out.data(), 8, kRate);
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 100, 500, 0, 1000, -100, 1500, 100, 2000, 300, 2000, 300, 0, 0, 0, 0}));
  EXPECT_FALSE(v.playing);

  auto loud = std::make_shared<Sound>();
  loud->rate = kRate;
  loud->channels = 1;
  loud->loop = true;
  loud->samples = {30000, -30000};
  platform::audio::Voice x{loud, 0, 1.0f, true}, y{loud, 0, 1.0f, true};
  platform::audio::mix_voices({&x, &y}, out.data(), 3, kRate);
  EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 6),
            (std::vector<std::int16_t>{32767, 32767, -32768, -32768, 32767, 32767}));
  EXPECT_TRUE(x.playing);
  platform::audio::skip_voices({&x}, 5, kRate);
  EXPECT_EQ(x.position >> 32, 0u);  // 3 + 5 frames of a 2-frame loop
}

TEST_F(Audio, ChannelsFinishInVirtualTime) {
  TSound a = LoadSound(fixtures::path("long.ogg"));
  TSound b = LoadSound(fixtures::path("short.ogg"), SOUND_LOOP);
  TChannel ca = AllocChannel(), cb = AllocChannel();
  PlaySound(a, ca);
  PlaySound(b, cb);
  const int length_ms = static_cast<int>(a->frames() * 1000 / kRate);
  Delay(length_ms - 5);
  EXPECT_EQ(ChannelPlaying(ca), 1);
  Delay(10);
  EXPECT_EQ(ChannelPlaying(ca), 0);
  EXPECT_EQ(ChannelPlaying(cb), 1);
  PlaySound(a, ca);  // restarts
  EXPECT_EQ(ChannelPlaying(ca), 1);
  Delay(60 * 60 * 1000);
  EXPECT_EQ(ChannelPlaying(ca), 0);
  EXPECT_EQ(ChannelPlaying(cb), 1);
}

TEST_F(Audio, CallsAreRecordedAndVolumesClamped) {
  TSound a = LoadSound(fixtures::path("long.ogg"));
  TChannel c = AllocChannel();
  SetChannelVolume(c, -0.05f);
  SetChannelVolume(c, 1.5f);
  Delay(10);
  PlaySound(a, c);
  StopChannel(c);
  PlaySound(nullptr, c);
  SetChannelVolume(nullptr, 1);
  const auto& log = headless::audio_log();
  ASSERT_EQ(log.size(), 6u);
  using E = headless::AudioEvent;
  EXPECT_EQ(log[0].kind, E::Load);
  EXPECT_EQ(log[0].sound, fixtures::path("long.ogg"));
  EXPECT_EQ(log[1].kind, E::Volume);
  EXPECT_EQ(log[1].volume, 0.0f);
  EXPECT_EQ(log[2].volume, 1.0f);
  EXPECT_EQ(log[3].kind, E::Play);
  EXPECT_EQ(log[3].channel, c->id);
  EXPECT_EQ(log[3].ms, log[2].ms + 10);
  EXPECT_EQ(log[4].kind, E::Stop);
  EXPECT_EQ(log[5].kind, E::Play);
  EXPECT_EQ(log[5].sound, "");
  EXPECT_EQ(ChannelPlaying(c), 0);
}

// Ogg's page checksum: CRC-32 of polynomial 0x04C11DB7, not reflected.
std::uint32_t ogg_crc(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= std::uint32_t(data[i]) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// The file with its last page declaring the given length in frames.
std::vector<std::uint8_t> claiming_length(std::vector<std::uint8_t> ogg, std::uint64_t frames) {
  std::size_t last = 0;
  for (std::size_t i = 0; i + 4 <= ogg.size(); ++i) {
    if (std::memcmp(&ogg[i], "OggS", 4) == 0) last = i;
  }
  constexpr std::size_t granule = 6, checksum = 22, segments = 26;
  for (int b = 0; b < 8; ++b) ogg[last + granule + b] = std::uint8_t(frames >> (8 * b));
  std::size_t length = 27 + ogg[last + segments];
  for (int k = 0; k < ogg[last + segments]; ++k) length += ogg[last + 27 + k];
  std::memset(&ogg[last + checksum], 0, 4);
  const std::uint32_t crc = ogg_crc(&ogg[last], length);
  for (int b = 0; b < 4; ++b) ogg[last + checksum + b] = std::uint8_t(crc >> (8 * b));
  return ogg;
}

// The length a file declares decides nothing: a small file that claims 2^40
// frames decodes to what it holds, a sound past the cap is refused, and an
// empty file is no sound.
TEST_F(Audio, DeclaredLengthsAreNeverTrusted) {
  // Noise fills several pages: the length is read from the last one.
  std::vector<std::int16_t> noise;
  std::uint32_t state = 1;
  for (int i = 0; i < 2 * kRate; ++i) noise.push_back(std::int16_t((state = state * 1103515245u + 12345u) >> 17));
  fixtures::write_ogg(fixtures::path("noise.ogg"), noise, 1, kRate);
  const std::vector<std::uint8_t> real = fixtures::read_bytes(fixtures::path("noise.ogg"));
  const TSound whole = platform::gfx::decode_ogg(real.data(), real.size());
  ASSERT_TRUE(whole);
  const std::vector<std::uint8_t> claims = claiming_length(real, std::uint64_t(1) << 40);
  const TSound decoded = platform::gfx::decode_ogg(claims.data(), claims.size());
  ASSERT_TRUE(decoded);
  EXPECT_LT(decoded->frames(), whole->frames() + 8192);  // at most a block beyond the real end
  EXPECT_LE(decoded->samples.capacity(), 2 * decoded->samples.size()) << "room taken for the declared length";
  EXPECT_GT(decoded->frames(), kRate);
  EXPECT_TRUE(platform::gfx::decode_ogg(real.data(), real.size(), whole->frames()));
  EXPECT_FALSE(platform::gfx::decode_ogg(real.data(), real.size(), whole->frames() - 1));
  EXPECT_FALSE(platform::gfx::decode_ogg(nullptr, 0));
  const std::string empty = fixtures::path("empty.ogg");
  std::fclose(std::fopen(empty.c_str(), "wb"));
  EXPECT_FALSE(LoadSound(empty));
}

}  // namespace
