#pragma once
// Sounds and channels. Sounds are decoded whole at load; channels play them
// through our own mixer. Without an audio device everything works the same,
// silently: channels still finish in step with the clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int SOUND_LOOP = 1;  // LoadSound flag: the sound repeats until stopped

struct Sound {
  std::string name;  // the path it was loaded from
  int rate = 0;      // frames per second
  int channels = 0;  // 1 or 2
  bool loop = false;
  std::vector<std::int16_t> samples;  // interleaved
  std::int64_t frames() const { return channels ? static_cast<std::int64_t>(samples.size()) / channels : 0; }
};
using TSound = std::shared_ptr<Sound>;

struct Channel;
using TChannel = std::shared_ptr<Channel>;

// Ogg Vorbis; nullptr when the file cannot be read or decoded.
TSound LoadSound(const std::string& path, int flags = 0);
TSound LoadSound(const std::u16string& path, int flags = 0);
TChannel AllocChannel();
// Starts the sound from its beginning on the channel, cutting off whatever
// the channel played.
void PlaySound(const TSound& sound, const TChannel& channel);
void SetChannelVolume(const TChannel& channel, float volume);  // clamped to 0..1
int ChannelPlaying(const TChannel& channel);
void StopChannel(const TChannel& channel);
