#pragma once
// The mixer: a pure function from voice states to output samples, plus the
// global set of playing channels that the backends drive.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/audio.h"

namespace platform::audio {

class SoundStream;

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

// One sound playing: its position in source frames, as 32.32 fixed point, so
// that sounds of any rate step evenly through the output. An encoded sound
// is decoded by the voice's stream, which the mixer opens when the voice
// first plays it and keeps for the next time.
struct Voice {
  TSound sound;
  std::uint64_t position = 0;
  float volume = 1.0f;
  bool playing = false;
  std::shared_ptr<SoundStream> stream;
};

// Adds the voices into `frames` interleaved stereo frames at `rate` (out is
// overwritten), linear interpolation between source frames, saturating at
// the 16-bit range. Each voice advances; a sound that is not looping stops at
// its end, a looping one wraps.
void mix_voices(const std::vector<Voice*>& voices, std::int16_t* out, int frames, int rate);
// Advances the voices as mix_voices would, without producing samples.
void skip_voices(const std::vector<Voice*>& voices, std::int64_t frames, int rate);

// Mixes the playing channels into the output (the device callback); the
// caller holds the device lock.
void mix_output(std::int16_t* out, int frames);

// The backend's audio device. Without one (the default) the channels advance
// by the millisecond clock whenever an audio call looks at them.
using LockHook = void (*)();
void set_device(bool present, LockHook lock = nullptr, LockHook unlock = nullptr);
// Brings clock-driven channels up to the present; the backends call it at Flip.
void catch_up();

struct Event {
  enum Kind { Load, Play, Stop, Volume } kind;
  int channel = 0;  // the channel's number, from 1 in order of allocation
  std::string sound;
  float volume = 0;
};
using EventHook = void (*)(const Event&);
void set_event_hook(EventHook hook);
void log_load(const TSound& sound);  // LoadSound reports each sound it made
void reset();  // forgets every playing channel; channel numbers start again

}  // namespace platform::audio

struct Channel {
  int id = 0;
  platform::audio::Voice voice;
  bool listed = false;  // in the mixer's set of playing channels
};
