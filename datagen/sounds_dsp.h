// The small sound toolbox behind the match sounds: fixed-seed randomness,
// filters, stereo tracks (plain or looping), a stadium reverb and the
// levelling and writing of a finished sound.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "datagen/writers.h"

namespace datagen::sound {

constexpr int rate = 44100;  // the game mixes at this rate
// Voices and chatter hold nothing above a few kHz: they are built at half
// the rate, for half the work, and brought up by upsample().
constexpr int half_rate = rate / 2;
constexpr double two_pi = 2.0 * std::numbers::pi;

inline long frames_of(double seconds, int at_rate = rate) { return std::lround(seconds * at_rate); }
inline double from_db(double db) { return std::pow(10.0, db / 20.0); }
inline double to_db(double gain) { return 20.0 * std::log10(gain); }
inline double semitones(double st) { return std::exp2(st / 12.0); }

// Fixed-seed xorshift: every run draws the same numbers.
struct Random {
  uint32_t state;
  explicit Random(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  double uniform() { return double(next()) / 4294967296.0; }  // [0, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double white() { return 2.0 * uniform() - 1.0; }
  int below(int n) { return int(next() % uint32_t(n)); }
  // Roughly normal, mean 0, deviation 1.
  double gauss() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508; }
};

// Second-order section (the usual audio-cookbook shapes). Retuning keeps the
// state, so a filter can move while it runs.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  static constexpr double flat_q = std::numbers::sqrt2 / 2;
  static Biquad low_pass(double hz, double q = flat_q, int at_rate = rate);
  static Biquad high_pass(double hz, double q = flat_q, int at_rate = rate);
  // Lifts (or cuts) everything above `hz` by `gain_db`.
  static Biquad high_shelf(double hz, double gain_db, int at_rate = rate);
  // Unity gain at the centre frequency.
  static Biquad band_pass(double hz, double q, int at_rate = rate);
  void tune_band_pass(double hz, double q, int at_rate = rate);
  double run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Equal-power gains for a pan position: -1 left, 0 centre, 1 right.
struct Pan {
  double l, r;
  explicit Pan(double pan);
};

// A stereo sound being built. A looping track is a ring: whatever is added
// past its end lands on its start, so the loop joins itself seamlessly.
struct Track {
  std::vector<double> left, right;
  bool loop = false;

  Track(long frame_count, bool looping);
  long frames() const { return long(left.size()); }
  // Frame index on the track, or -1 when a plain track ends before it.
  long place(long at) const;
  void add(long at, double l, double r) {
    long i = place(at);
    if (i >= 0) {
      left[size_t(i)] += l;
      right[size_t(i)] += r;
    }
  }
  void add(long at, double v, const Pan& pan) { add(at, v * pan.l, v * pan.r); }
  // Another track added at frame `at`, scaled.
  void mix(const Track& other, long at, double gain);
};


// Runs `filter` (state kept in the callable) over every sample of `samples`.
// On a loop it first runs one turn to settle, so its state at the seam is
// what it would be had the loop always been playing.
template <typename Filter>
void run_filter(std::vector<double>& samples, bool loop, Filter&& filter) {
  if (loop) {
    for (double s : samples) {
      filter(s);
    }
  }
  for (double& s : samples) {
    s = filter(s);
  }
}

// Twice the samples, the new ones band-limited interpolations; a loop's
// interpolation runs round its seam.
std::vector<double> upsample(const std::vector<double>& samples, bool loop);
// `half` (a track at half_rate) brought up to the rate and added from `at`.
void add_upsampled(Track& track, long at, const Track& half, double gain);

// A large open stadium: a short pre-delay, a dense tail, highs damped.
struct Room {
  double predelay;  // seconds
  double feedback;  // 0..1, the length of the tail
  double damping;   // 0..1, how fast highs die
  double wet;       // level of the tail
};
// On a plain track the tail must fit in it (leave the room at the end).
void add_reverb(Track& track, const Room& room);

double peak(const Track& track);
double rms(const Track& track);
void scale(Track& track, double gain);
// Scales the track so that its peak sits at `peak_db` dBFS.
void normalise(Track& track, double peak_db);
// Linear fades at both ends of a plain track.
void fade_ends(Track& track, double in_seconds, double out_seconds);

// RMS of the loudest stretch of `seconds` (stretches on a grid of that size,
// both sides), the way a listener hears a sound's loud part.
double loudest_stretch(const Track& track, double seconds);
// Scales the track so that its RMS, or its loudest stretch of `seconds`,
// sits at `db` dBFS.
void level_rms(Track& track, double db);
void level_loudest(Track& track, double seconds, double db);
// Holds the peaks under `ceiling_db` dBFS with a smooth gain that dips a few
// milliseconds round each peak (look-ahead and release alike); a loop's gain
// runs round its seam. Nothing below the ceiling changes.
void limit(Track& track, double ceiling_db);
// Rounds off the peaks that come within `knee_db` of `ceiling_db` dBFS,
// bending them smoothly towards the ceiling, which nothing reaches; below
// the knee nothing changes. A broadcast chain's last stage: it lowers the
// crest within each pitch period, which no smooth gain can.
void soft_clip(Track& track, double ceiling_db, double knee_db);
// Brings the loudest stretch of `seconds` to `loudest_db` with the peaks held
// under `ceiling_db`: the gain before the limiter is chosen so that the
// limited sound, not the raw one, has that loudness. With `clip_db` the
// limiter holds the peaks that much higher and soft_clip (with a knee of
// twice that) takes them the rest of the way down.
void level_under_ceiling(Track& track, double seconds, double loudest_db, double ceiling_db, double clip_db = 0.0);

// Writes the track as Ogg Vorbis with `channels` 1 (the two sides mixed) or 2,
// at the rate or, filtered and decimated, at half_rate.
void write_sound(const path& file, const Track& track, int channels, int at_rate = rate);

}  // namespace datagen::sound
