// The game's own sounds kept encoded, as the asset stage and start-up load
// them: every file passes the checks at load with the length a whole decode
// gives it, and a channel's stream gives every sample of the whole decode,
// again after the end as a loop does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/audio.h"
#include "platform/gfx/sound_stream.h"

namespace {

std::vector<std::string> game_sounds() {
  std::vector<std::string> files;
  for (const char* folder : {"sfx", "sfx/commentary", "music"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".ogg") files.push_back(entry.path().string());
    }
  }
  return files;
}

TEST(AssetSounds, EveryGameSoundStreamsItsWholeDecode) {
  const std::vector<std::string> files = game_sounds();
  ASSERT_GE(files.size(), 28u) << "nine match sounds, eighteen commentary lines and the menu music";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const TSound kept = LoadSound(file, SOUND_LOOP);
    const TSound whole = LoadSoundDecoded(file);
    ASSERT_TRUE(kept && whole);
    EXPECT_TRUE(kept->samples.empty());
    ASSERT_EQ(kept->frames(), whole->frames());
    EXPECT_EQ(kept->channels, whole->channels);
    EXPECT_EQ(kept->rate, whole->rate);
    const auto stream = platform::audio::SoundStream::open(kept);
    ASSERT_TRUE(stream);
    const int channels = kept->channels;
    const std::int64_t frames = kept->frames();
    // The whole sound, then its start again.
    for (std::int64_t i = 0; i < frames + frames / 4; ++i) {
      const std::int64_t at = i % frames;
      const std::int16_t* got = stream->frame(at);
      for (int c = 0; c < channels; ++c) {
        ASSERT_EQ(got[c], whole->samples[std::size_t(at * channels + c)]) << "frame " << at << " on pass " << i / frames;
      }
    }
  }
}

}  // namespace
