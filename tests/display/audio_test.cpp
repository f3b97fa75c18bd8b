// Sound decoding, the mixer, channels in virtual time and the audio record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include "fixtures.h"
#include "platform/core/timing.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/mixer.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/gfx/sound_stream.h"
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
  // What the channels decode as they play is what a whole decode gives.
  const TSound whole_a = LoadSoundDecoded(fixtures::path("long.ogg"));
  const TSound whole_b = LoadSoundDecoded(fixtures::path("short.ogg"));
  ASSERT_TRUE(whole_a && whole_b);
  EXPECT_EQ(a->frames(), whole_a->frames());
  EXPECT_EQ(b->frames(), whole_b->frames());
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
    if (i < la) sum += whole_a->samples[static_cast<std::size_t>(i)] * 0.5f;
    sum += whole_b->samples[static_cast<std::size_t>(i % lb)] * 0.25f;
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
  platform::audio::Voice v{slow, 0, 1.0f, true, nullptr};
  std::vector<std::int16_t> out(16);
  platform::audio::mix_voices({&v}, out.data(), 8, kRate);
  EXPECT_EQ(out, (std::vector<std::int16_t>{0, 100, 500, 0, 1000, -100, 1500, 100, 2000, 300, 2000, 300, 0, 0, 0, 0}));
  EXPECT_FALSE(v.playing);

  auto loud = std::make_shared<Sound>();
  loud->rate = kRate;
  loud->channels = 1;
  loud->loop = true;
  loud->samples = {30000, -30000};
  platform::audio::Voice x{loud, 0, 1.0f, true, nullptr}, y{loud, 0, 1.0f, true, nullptr};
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

// Noise from a seed, loud enough to fill an Ogg file's pages.
std::vector<std::int16_t> noise(int samples, std::uint32_t state) {
  std::vector<std::int16_t> out;
  for (int i = 0; i < samples; ++i) out.push_back(std::int16_t((state = state * 1103515245u + 12345u) >> 17));
  return out;
}

// Where the pages of the file start.
std::vector<std::size_t> page_starts(const std::vector<std::uint8_t>& ogg) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i + 4 <= ogg.size(); ++i) {
    if (std::memcmp(&ogg[i], "OggS", 4) == 0) starts.push_back(i);
  }
  return starts;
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

// Sets the checksum of the page that starts at `page` anew.
void fix_page_crc(std::vector<std::uint8_t>& ogg, std::size_t page) {
  constexpr std::size_t checksum = 22, segments = 26;
  std::size_t length = 27 + ogg[page + segments];
  for (int k = 0; k < ogg[page + segments]; ++k) length += ogg[page + 27 + k];
  std::memset(&ogg[page + checksum], 0, 4);
  const std::uint32_t crc = ogg_crc(&ogg[page], length);
  for (int b = 0; b < 4; ++b) ogg[page + checksum + b] = std::uint8_t(crc >> (8 * b));
}

// The file with its last page declaring the given length in frames.
std::vector<std::uint8_t> claiming_length(std::vector<std::uint8_t> ogg, std::uint64_t frames) {
  const std::size_t last = page_starts(ogg).back();
  constexpr std::size_t granule = 6;
  for (int b = 0; b < 8; ++b) ogg[last + granule + b] = std::uint8_t(frames >> (8 * b));
  fix_page_crc(ogg, last);
  return ogg;
}

// The file with its identification header declaring another sample rate (a
// 32-bit field: the page header, one lacing byte, the packet type and
// "vorbis", the version and the channel count come first).
std::vector<std::uint8_t> claiming_rate(std::vector<std::uint8_t> ogg, std::uint32_t rate) {
  constexpr std::size_t rate_at = 27 + 1 + 7 + 4 + 1;
  for (int b = 0; b < 4; ++b) ogg[rate_at + b] = std::uint8_t(rate >> (8 * b));
  fix_page_crc(ogg, 0);
  return ogg;
}

// The length a file declares decides nothing: a small file that claims 2^40
// frames decodes to what it holds, a sound past the cap is refused, and an
// empty file is no sound.
TEST_F(Audio, DeclaredLengthsAreNeverTrusted) {
  // Noise fills several pages: the length is read from the last one.
  fixtures::write_ogg(fixtures::path("noise.ogg"), noise(2 * kRate, 1), 1, kRate);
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
  // A sound kept encoded takes the length its last page declares only where
  // its packets make that many frames.
  using platform::audio::open_encoded_sound;
  EXPECT_FALSE(open_encoded_sound(claims, platform::gfx::kMaxSoundFrames));
  EXPECT_FALSE(open_encoded_sound(claiming_length(real, std::uint64_t(whole->frames()) + 4096), whole->frames() + 4096));
  const TSound kept = open_encoded_sound(real, whole->frames());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->frames(), whole->frames());
  EXPECT_FALSE(open_encoded_sound(real, whole->frames() - 1));
}


// What a channel playing the sound from frame `from` gives, mixed at full
// volume from the samples of its whole decode (wrapping for a loop).
std::vector<std::int16_t> reference(const TSound& whole, std::int64_t from, int frames, bool loop) {
  auto sound = std::make_shared<Sound>(*whole);
  sound->loop = loop;
  platform::audio::Voice v{sound, static_cast<std::uint64_t>(from) << 32, 1.0f, true, nullptr};
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
  platform::audio::mix_voices({&v}, out.data(), frames, kRate);
  return out;
}

TEST_F(Audio, EncodedSoundsPlayTheirSamplesThroughRestartsLoopsAndJumps) {
  const std::string mono = fixtures::path("noise_mono.ogg"), stereo = fixtures::path("noise_stereo.ogg");
  fixtures::write_ogg(mono, noise(4 * kRate, 7), 1, kRate);
  fixtures::write_ogg(stereo, noise(2 * kRate / 3 * 2, 9), 2, kRate);
  const TSound m = LoadSound(mono), s = LoadSound(stereo, SOUND_LOOP);
  const TSound whole_m = LoadSoundDecoded(mono), whole_s = LoadSoundDecoded(stereo);
  ASSERT_TRUE(m && s && whole_m && whole_s);
  ASSERT_TRUE(m->samples.empty()) << "kept encoded";
  EXPECT_EQ(m->frames(), whole_m->frames());
  EXPECT_EQ(s->frames(), whole_s->frames());

  TChannel c = AllocChannel();
  PlaySound(m, c);
  EXPECT_EQ(mix(10000), reference(whole_m, 0, 10000, false)) << "from the start";
  PlaySound(m, c);
  EXPECT_EQ(mix(5000), reference(whole_m, 0, 5000, false)) << "played again";
  // Without a device the clock moves the channel on; mixing goes on from
  // where the clock left it, near (decoded forward) or far (sought).
  for (int ms : {500, 3000}) {
    PlaySound(m, c);
    Delay(ms);
    ASSERT_EQ(ChannelPlaying(c), 1);
    EXPECT_EQ(mix(3000), reference(whole_m, std::int64_t(ms) * kRate / 1000, 3000, false)) << ms << " ms on";
  }
  // A silent channel moves on as it would playing, and is heard from there.
  SetChannelVolume(c, 0);
  PlaySound(m, c);
  EXPECT_EQ(mix(90000), std::vector<std::int16_t>(180000, 0));
  SetChannelVolume(c, 1);
  EXPECT_EQ(mix(3000), reference(whole_m, 90000, 3000, false)) << "after a silence";
  StopChannel(c);

  TChannel loop = AllocChannel();
  PlaySound(s, loop);
  const int frames = static_cast<int>(s->frames() * 5 / 2);
  EXPECT_EQ(mix(frames), reference(whole_s, 0, frames, true)) << "a loop, two and a half times";
  StopChannel(loop);

  // At half the output rate each output frame blends two of the sound's,
  // the loop's last one with its first.
  const std::string slow = fixtures::path("noise_slow.ogg");
  fixtures::write_ogg(slow, noise(kRate / 4 * 2, 11), 2, kRate / 2);
  const TSound h = LoadSound(slow, SOUND_LOOP), whole_h = LoadSoundDecoded(slow);
  ASSERT_TRUE(h && whole_h);
  PlaySound(h, loop);
  const int slow_frames = static_cast<int>(h->frames() * 2 * 3);
  EXPECT_EQ(mix(slow_frames), reference(whole_h, 0, slow_frames, true)) << "three loops at half the rate";
  EXPECT_EQ(ChannelPlaying(loop), 1);
}

// Damage that the whole decode meets midway is met at load by a sound kept
// encoded: the two refuse the same files, and a file cut short plays what
// it holds either way.
TEST_F(Audio, DamagedFilesAreRefusedAtLoad) {
  const std::string path = fixtures::path("pages.ogg");
  fixtures::write_ogg(path, noise(3 * kRate, 3), 1, kRate);
  const std::vector<std::uint8_t> real = fixtures::read_bytes(path);
  const std::vector<std::size_t> pages = page_starts(real);
  ASSERT_GT(pages.size(), 6u);
  const std::size_t middle = pages[pages.size() / 2];
  struct damage {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool plays;
  };
  std::vector<damage> cases;
  cases.push_back({"the file as written", real, true});
  std::vector<std::uint8_t> flipped = real;
  flipped[middle + 40] ^= 0x55;
  cases.push_back({"a byte changed inside a page", flipped, false});
  std::vector<std::uint8_t> gap = real;
  gap.erase(gap.begin() + static_cast<std::ptrdiff_t>(middle), gap.begin() + static_cast<std::ptrdiff_t>(pages[pages.size() / 2 + 1]));
  cases.push_back({"a page missing", gap, false});
  cases.push_back({"cut short inside a page", std::vector<std::uint8_t>(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(middle + 100)), true});
  cases.push_back({"no sound at all", std::vector<std::uint8_t>(real.begin() + 8, real.end()), false});
  // A rate the header can hold but the mixer's int cannot would turn negative.
  cases.push_back({"a sample rate of 4294355524 Hz", claiming_rate(real, 0xFFF6AC44u), false});
  cases.push_back({"a sample rate of 192001 Hz", claiming_rate(real, 192001), false});
  for (const damage& d : cases) {
    const std::string file = fixtures::path("damaged.ogg");
    {
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(d.bytes.data()), static_cast<std::streamsize>(d.bytes.size()));
    }
    const TSound kept = LoadSound(file);
    const TSound whole = LoadSoundDecoded(file);
    EXPECT_EQ(bool(kept), d.plays) << d.what;
    EXPECT_EQ(bool(whole), d.plays) << d.what;
    if (!kept || !whole) continue;
    EXPECT_EQ(kept->frames(), whole->frames()) << d.what;
    TChannel c = AllocChannel();
    PlaySound(kept, c);
    const int frames = static_cast<int>(kept->frames());
    EXPECT_EQ(mix(frames), reference(whole, 0, frames, false)) << d.what;
    EXPECT_EQ(ChannelPlaying(c), 0) << d.what;
  }
}

}  // namespace
