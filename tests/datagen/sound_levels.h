#pragma once
// Levels of decoded samples as the sound tests read them (the figures sox's
// statistics give): dBFS of RMS over frames of interleaved 16-bit samples,
// and the volumes a new player starts with.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/front_records.h"
#include "core/input_records.h"
#include "core/settings_file.h"

namespace sound_levels {

inline double db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// RMS of frames [from, to) over every side, the range held to the samples
// there are.
inline double rms_db(const std::vector<std::int16_t>& s, int channels, long from, long to) {
  const long frames = long(s.size()) / channels;
  from = std::clamp(from, 0L, frames);
  to = std::clamp(to, from + 1, frames);
  double sum = 0.0;
  for (long i = from * channels; i < to * channels; ++i) sum += double(s[std::size_t(i)]) * s[std::size_t(i)];
  return db(std::sqrt(sum / double((to - from) * channels)) / 32768.0);
}

// The loudest stretch of `window` frames within [from, to), read every
// quarter window.
inline double loudest_db(const std::vector<std::int16_t>& s, int channels, long from, long to, long window) {
  double loudest = -200.0;
  for (long at = from; at + window <= to; at += std::max(1L, window / 4))
    loudest = std::max(loudest, rms_db(s, channels, at, at + window));
  return loudest;
}

// A new player's volume (0..10) of the given setting.
inline int default_volume(int t_settings::*volume) {
  t_settings s;
  t_mouse mouse;
  t_key_set one, two;
  default_init(s, mouse, one, two);
  return s.*volume;
}

}  // namespace sound_levels
