// Band-limited oscillator shapes shared by the music and the crowd voices.
#pragma once

namespace datagen {

// Band-limited step correction for saw and pulse oscillators: `phase` in
// [0, 1), `inc` the phase step per sample.
inline double poly_blep(double phase, double inc) {
  if (phase < inc) {
    double t = phase / inc;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - inc) {
    double t = (phase - 1.0) / inc;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

inline double saw(double phase, double inc) { return 2.0 * phase - 1.0 - poly_blep(phase, inc); }

}  // namespace datagen
