// The pure mixing functions.
#include <algorithm>
#include <cmath>

#include "platform/gfx/mixer.h"
#include "platform/gfx/sound_stream.h"

namespace platform::audio {
namespace {

constexpr int kChunkFrames = 256;
constexpr float kFractionScale = 1.0f / 4294967296.0f;

std::uint64_t step_for(const Sound& sound, int rate) {
  return (static_cast<std::uint64_t>(sound.rate) << 32) / static_cast<std::uint64_t>(rate);
}

bool usable(const Voice* v) { return v && v->playing && v->sound && v->sound->frames() > 0 && v->sound->rate > 0; }

// Moves the position past the end of the sound: wraps a loop, stops the rest.
void settle(Voice& v, std::uint64_t end) {
  if (v.position < end) return;
  if (v.sound->loop) {
    v.position %= end;
  } else {
    v.playing = false;
  }
}

// The frames of a voice's sound: its samples, or its stream.
class Frames {
 public:
  explicit Frames(Voice& v) : stream_(v.stream.get()), data_(v.sound->samples.data()), channels_(v.sound->channels) {}
  const std::int16_t* at(std::uint64_t i) const {
    return stream_ ? stream_->frame(static_cast<std::int64_t>(i)) : data_ + i * static_cast<std::uint64_t>(channels_);
  }

 private:
  SoundStream* stream_;
  const std::int16_t* data_;
  int channels_;
};

// Moves the voice on by whole output frames, as mixing would.
void skip_voice(Voice& v, std::int64_t frames, int rate) {
  const auto length = static_cast<unsigned __int128>(v.sound->frames());
  const unsigned __int128 end = length << 32;
  unsigned __int128 pos =
      v.position + static_cast<unsigned __int128>(step_for(*v.sound, rate)) * static_cast<std::uint64_t>(frames);
  if (pos < end) {
    v.position = static_cast<std::uint64_t>(pos);
  } else if (v.sound->loop) {
    v.position = static_cast<std::uint64_t>(pos % end);
  } else {
    v.position = static_cast<std::uint64_t>(end);
    v.playing = false;
  }
}

void add_voice(Voice& v, float* acc, int frames, int rate) {
  const Sound& s = *v.sound;
  // A silent voice adds nothing: it only moves on, and nothing is decoded
  // for it (the menu music plays on at no volume through a match).
  if (v.volume == 0.0f) {
    skip_voice(v, frames, rate);
    return;
  }
  if (s.source && (!v.stream || v.stream->sound() != &s)) v.stream = SoundStream::open(v.sound);
  if (s.source && !v.stream) {
    v.playing = false;
    return;
  }
  const Frames data(v);
  const auto length = static_cast<std::uint64_t>(s.frames());
  const std::uint64_t end = length << 32;
  const std::uint64_t step = step_for(s, rate);
  const bool stereo = s.channels == 2;
  for (int i = 0; i < frames && v.playing; ++i) {
    std::uint64_t index = v.position >> 32;
    std::uint64_t next = index + 1 < length ? index + 1 : (s.loop ? 0 : index);
    float frac = static_cast<float>(v.position & 0xFFFFFFFFu) * kFractionScale;
    // Each frame's samples are read before the next is asked for.
    const std::int16_t* here = data.at(index);
    float l0 = here[0], r0 = stereo ? here[1] : l0;
    const std::int16_t* after = data.at(next);
    float l1 = after[0], r1 = stereo ? after[1] : l1;
    float left = l0 + (l1 - l0) * frac;
    float right = left;
    if (stereo) right = r0 + (r1 - r0) * frac;
    acc[2 * i] += left * v.volume;
    acc[2 * i + 1] += right * v.volume;
    v.position += step;
    settle(v, end);
  }
}

std::int16_t to_sample(float value) {
  long s = std::lrint(value);
  return static_cast<std::int16_t>(std::clamp<long>(s, -32768, 32767));
}

}  // namespace

void mix_voices(const std::vector<Voice*>& voices, std::int16_t* out, int frames, int rate) {
  float acc[2 * kChunkFrames];
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    std::fill(acc, acc + 2 * n, 0.0f);
    for (Voice* v : voices)
      if (usable(v)) add_voice(*v, acc, n, rate);
    for (int i = 0; i < 2 * n; ++i) out[i] = to_sample(acc[i]);
    out += 2 * n;
    frames -= n;
  }
}

void skip_voices(const std::vector<Voice*>& voices, std::int64_t frames, int rate) {
  if (frames <= 0) return;
  for (Voice* v : voices) {
    if (usable(v)) skip_voice(*v, frames, rate);
  }
}

}  // namespace platform::audio
