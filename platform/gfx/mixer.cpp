// The pure mixing functions.
#include <algorithm>
#include <cmath>

#include "platform/gfx/mixer.h"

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

void add_voice(Voice& v, float* acc, int frames, int rate) {
  const Sound& s = *v.sound;
  const std::int16_t* data = s.samples.data();
  const auto length = static_cast<std::uint64_t>(s.frames());
  const std::uint64_t end = length << 32;
  const std::uint64_t step = step_for(s, rate);
  const bool stereo = s.channels == 2;
  for (int i = 0; i < frames && v.playing; ++i) {
    std::uint64_t index = v.position >> 32;
    std::uint64_t next = index + 1 < length ? index + 1 : (s.loop ? 0 : index);
    float frac = static_cast<float>(v.position & 0xFFFFFFFFu) * kFractionScale;
    float l0 = data[index * s.channels], l1 = data[next * s.channels];
    float left = l0 + (l1 - l0) * frac;
    float right = left;
    if (stereo) {
      float r0 = data[index * 2 + 1], r1 = data[next * 2 + 1];
      right = r0 + (r1 - r0) * frac;
    }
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
    if (!usable(v)) continue;
    const auto length = static_cast<unsigned __int128>(v->sound->frames());
    const unsigned __int128 end = length << 32;
    unsigned __int128 pos = v->position + static_cast<unsigned __int128>(step_for(*v->sound, rate)) *
                                              static_cast<std::uint64_t>(frames);
    if (pos < end) {
      v->position = static_cast<std::uint64_t>(pos);
    } else if (v->sound->loop) {
      v->position = static_cast<std::uint64_t>(pos % end);
    } else {
      v->position = static_cast<std::uint64_t>(end);
      v->playing = false;
    }
  }
}

}  // namespace platform::audio
