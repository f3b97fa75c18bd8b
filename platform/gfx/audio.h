#pragma once
// Sounds and channels. A loaded sound is checked whole at load and kept
// compressed; a channel decodes it as it plays, through our own mixer.
// Without an audio device everything works the same, silently: channels
// still finish in step with the clock, and nothing is decoded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/stream.h"

constexpr int SOUND_LOOP = 1;  // LoadSound flag: the sound repeats until stopped

namespace platform::audio {
struct SoundSource;
}

struct Sound {
  std::string name;  // the path it was loaded from
  int rate = 0;      // frames per second
  int channels = 0;  // 1 or 2
  bool loop = false;
  // Either the samples themselves, interleaved, or the encoded file and the
  // length its samples will have.
  std::vector<std::int16_t> samples;
  std::shared_ptr<const platform::audio::SoundSource> source;
  std::int64_t source_frames = 0;
  std::int64_t frames() const {
    if (source) return source_frames;
    return channels ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  }
};
using TSound = std::shared_ptr<Sound>;

struct Channel;
using TChannel = std::shared_ptr<Channel>;

// Ogg Vorbis; nullptr when the file cannot be read, is damaged or is not one
// sound of 1 or 2 channels.
TSound LoadSound(const std::string& path, int flags = 0);
TSound LoadSound(const std::u16string& path, int flags = 0);
// From a stream already open (a file read into a bank, say); name is what the
// sound is known by, as a path names it.
TSound LoadSound(const TStream& stream, std::string name, int flags = 0);
// The same with every sample decoded into memory at once: for checks of the
// data, which read the samples themselves.
TSound LoadSoundDecoded(const std::string& path, int flags = 0);
TChannel AllocChannel();
// Starts the sound from its beginning on the channel, cutting off whatever
// the channel played.
void PlaySound(const TSound& sound, const TChannel& channel);
void SetChannelVolume(const TChannel& channel, float volume);  // clamped to 0..1
int ChannelPlaying(const TChannel& channel);
void StopChannel(const TChannel& channel);
