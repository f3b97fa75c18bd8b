/*
 * Builds the crowd's human sounds from oscillators, noise and filters, and adds them into a Track
 * that the caller owns. In `sing`, the keys drive one glottal source per singer, each group's
 * sources are summed and shaped by four formant filters, and the panned result is upsampled into
 * the track. `applaud` and `clap_together` scatter copies of a small set of noise grains, while
 * the whistles and the wash are made directly at the full rate. Each public sound draws from a
 * Random seeded by its caller, so adding or reordering draws changes everything drawn afterwards.
 */
#include "datagen/sounds_voices.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "datagen/oscillators.h"

namespace datagen::sound {

namespace {

// Pitch, level and formants move at this many frames per step; in between
// the level glides per frame so that nothing steps audibly.
constexpr int block = 32;
// The formant filters run once per group, not once per singer, so a large section costs little
// more filtering than a small one.
constexpr int groups_per_section = 6;
constexpr double release_tail = 0.4;  // seconds a voice rings past its last key

// Formant bandwidths (Hz) and the level of each formant, soft and shouted.
constexpr std::array<double, 4> formant_width{90, 110, 170, 250};
constexpr std::array<double, 4> formant_gain_soft{1.0, 0.7, 0.4, 0.25};
constexpr std::array<double, 4> formant_gain_shout{1.0, 1.0, 0.9, 0.6};
// A shout opens the jaw (the first formant rises) and presses the folds
// (the source keeps its highs above this frequency).
constexpr double shout_f1_rise = 0.18;
constexpr double shout_shelf_hz = 1500.0;

struct Sample {
  double pitch, level;
  Vowel vowel;
};

Vowel mix(const Vowel& a, const Vowel& b, double u) {
  return {a.f1 + (b.f1 - a.f1) * u, a.f2 + (b.f2 - a.f2) * u, a.f3 + (b.f3 - a.f3) * u, a.f4 + (b.f4 - a.f4) * u};
}

// Interpolates linearly between neighbouring keys, of which there must be at least one. Before the
// first key the level is zero, but after the last it stays at that key's level, so a phrase has to
// end on a zero level to fall silent. Halfway between a key of pitch 0, level 0.6 and one of pitch
// 3, level 1.0, the result is pitch 1.5, level 0.8.
Sample sample_keys(const std::vector<Key>& keys, double t) {
  if (t <= keys.front().time) {
    return {keys.front().pitch, t < keys.front().time ? 0.0 : keys.front().level, keys.front().vowel};
  }
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const double u = (t - a.time) / (b.time - a.time);
      return {a.pitch + (b.pitch - a.pitch) * u, a.level + (b.level - a.level) * u, mix(a.vowel, b.vowel, u)};
    }
  }
  return {keys.back().pitch, keys.back().level, keys.back().vowel};
}

// A low-pass that moves `y` by the share `g` of its distance to the input on each frame; at 600
// Hz, `g` is about 0.16. It is tuned for half_rate and would cut at another frequency elsewhere.
struct OnePole {
  double g, y = 0.0;
  explicit OnePole(double hz) : g(1.0 - std::exp(-two_pi * hz / half_rate)) {}
  double run(double x) { return y += g * (x - y); }
};

// One singer's glottal source added into `out` (the group's buffer, at
// half_rate).
void add_singer(std::vector<double>& out, const Section& s, const std::vector<Key>& keys, Random& rnd,
                double group_lag) {
  const double detune = rnd.gauss() * s.detune_cents / 100.0;
  // The absolute value makes a singer late on the group, never early.
  const double lag = group_lag + std::abs(rnd.gauss()) * s.lag;
  const double gain = rnd.between(0.6, 1.3);
  const double vibrato_hz = rnd.between(4.5, 6.2);
  const double vibrato_depth = s.vibrato * rnd.between(0.5, 1.4);
  const double breath = 0.04 + 0.22 * s.effort;
  OnePole tilt(600.0 + 4400.0 * s.effort);
  // A frame-to-frame difference has a gain of about two_pi * hz / half_rate, so this factor brings
  // the added highs level with the plain source at shout_shelf_hz when effort is 1.
  const double shelf = s.effort * half_rate / (two_pi * shout_shelf_hz);
  double previous = 0.0;
  double phase = rnd.uniform(), vibrato_phase = rnd.uniform(), wander = rnd.gauss() * 0.15;
  double level = 0.0;
  const long n = long(out.size());
  for (long b = 0; b < n; b += block) {
    const double t = double(b) / half_rate - lag;
    const Sample k = sample_keys(keys, t);
    // A random walk pulled back towards zero, so that the pitch drifts without leaving the tune.
    // It advances once per block, so changing `block` also changes how fast it drifts.
    wander = wander * 0.995 + rnd.gauss() * 0.02 * (1.0 + 2.0 * s.effort);
    vibrato_phase += vibrato_hz * block / half_rate;
    const double st = k.pitch + detune + wander + vibrato_depth * std::sin(two_pi * vibrato_phase);
    // Capped below half a cycle per frame, the highest pitch the rate can carry.
    const double inc = std::min(0.45, s.base_hz * semitones(st) / half_rate);
    const double target = k.level * gain;
    const double step = (target - level) / block;
    for (long i = b; i < std::min(n, b + block); ++i) {
      level += step;
      phase += inc;
      phase -= std::floor(phase);
      // Band-limited, so that high voices do not alias.
      const double glottal = saw(phase, inc);
      const double voiced = glottal + shelf * (glottal - previous);
      previous = glottal;
      // Breath noise comes in puffs with each opening of the folds.
      double puff = rnd.white() * (phase < 0.5 ? 1.0 : 0.3);
      out[size_t(i)] += level * (tilt.run(voiced) + breath * puff);
    }
  }
}

}  // namespace

void sing(Track& track, long at, const Section& s, const std::vector<Key>& keys) {
  // Equal times are refused too, since sample_keys divides by the gap between keys. Phrases joined
  // into one list must therefore not overlap.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time <= keys[i - 1].time) {
      throw std::logic_error("a crowd section's keys must go forward in time");
    }
  }
  Random rnd(s.seed);
  // Leaves room for the latest singers: up to 1.5 lags for the group and 2.5 more for the singer's
  // own delay, plus the tail.
  const double seconds = keys.back().time + 4.0 * s.lag + release_tail + 0.2;
  const long n = frames_of(seconds, half_rate);
  Track half(n, false);
  for (int g = 0; g < groups_per_section; ++g) {
    const double group_lag = rnd.between(0.0, 1.5 * s.lag);
    const double tract = s.tract * rnd.between(0.92, 1.08);
    std::vector<double> source(size_t(n), 0.0);
    // The remainder goes to the first groups: 40 singers become four groups of 7 and two of 6.
    const int singers = s.singers / groups_per_section + (g < s.singers % groups_per_section ? 1 : 0);
    for (int k = 0; k < singers; ++k) {
      add_singer(source, s, keys, rnd, group_lag);
    }
    std::array<Biquad, 4> formants{};
    std::array<double, 4> gains{};
    // Groups sit at the middles of six equal slices, from -0.83 to 0.83 times the width.
    const double pan = s.width * (2.0 * (g + 0.5) / groups_per_section - 1.0);
    const Pan p(pan);
    for (long b = 0; b < n; b += block) {
      // Vowels follow the group's lag alone, because its singers share the filters; pitch and
      // level follow each singer's own lag.
      const Vowel v = sample_keys(keys, double(b) / half_rate - group_lag).vowel;
      const double f1 = v.f1 * (1.0 + shout_f1_rise * s.effort);
      const std::array<double, 4> f{f1 * tract, v.f2 * tract, v.f3 * tract, v.f4 * tract};
      for (size_t j = 0; j < 4; ++j) {
        const double width = formant_width[j] * (1.0 + 0.6 * s.effort);
        formants[j].tune_band_pass(f[j], f[j] / width, half_rate);
        gains[j] = formant_gain_soft[j] + (formant_gain_shout[j] - formant_gain_soft[j]) * s.effort;
      }
      for (long i = b; i < std::min(n, b + block); ++i) {
        const double x = source[size_t(i)];
        double y = 0.0;
        for (size_t j = 0; j < 4; ++j) {
          y += gains[j] * formants[j].run(x);
        }
        half.add(i, y, p);
      }
    }
  }
  add_upsampled(track, at, half, s.gain);
}

// Unlike sample_keys, this holds the first level before the curve begins; an empty curve gives
// silence. Between points of 0.9 at 3.0 s and 0.6 at 5.5 s, the level at 4.25 s is 0.75.
double level_at(const std::vector<Level>& curve, double time) {
  if (curve.empty() || time <= curve.front().time) {
    return curve.empty() ? 0.0 : curve.front().level;
  }
  for (size_t i = 1; i < curve.size(); ++i) {
    if (time < curve[i].time) {
      const double u = (time - curve[i - 1].time) / (curve[i].time - curve[i - 1].time);
      return curve[i - 1].level + (curve[i].level - curve[i - 1].level) * u;
    }
  }
  return curve.back().level;
}

namespace {

constexpr int clap_kinds = 24;
constexpr double clap_seconds = 0.045;

// Hands meeting: a burst of noise coloured by the hollow between the palms.
std::vector<std::vector<double>> clap_grains(Random& rnd) {
  std::vector<std::vector<double>> grains;
  for (int k = 0; k < clap_kinds; ++k) {
    Biquad body = Biquad::band_pass(rnd.between(700.0, 2600.0), rnd.between(1.0, 2.5));
    Biquad low_cut = Biquad::high_pass(300.0);
    const double decay = rnd.between(0.004, 0.010);
    std::vector<double> g(size_t(frames_of(clap_seconds)));
    for (size_t i = 0; i < g.size(); ++i) {
      const double t = double(i) / rate;
      // Rises in 0.6 ms, then decays; even the slowest decay, 10 ms, is down to about 1% when the
      // grain ends at 45 ms.
      const double envelope = std::min(1.0, t / 0.0006) * std::exp(-t / decay);
      g[i] = low_cut.run(body.run(rnd.white() * envelope)) * 2.5;
    }
    grains.push_back(std::move(g));
  }
  return grains;
}

void add_grain(Track& track, long start, const std::vector<double>& grain, double gain, const Pan& p) {
  for (size_t i = 0; i < grain.size(); ++i) {
    track.add(start + long(i), grain[i] * gain * p.l, grain[i] * gain * p.r);
  }
}

}  // namespace

// Each clapper keeps one grain, place, tempo and loudness throughout. The random first clap and
// the jitter on every period stop the crowd from falling into step.
void applaud(Track& track, long at, double seconds, const Applause& a, const std::vector<Level>& curve) {
  Random rnd(a.seed);
  const auto grains = clap_grains(rnd);
  for (int c = 0; c < a.clappers; ++c) {
    const auto& grain = grains[size_t(rnd.below(clap_kinds))];
    const Pan p(rnd.between(-0.9, 0.9));
    const double period = 1.0 / (a.claps_per_second * rnd.between(0.75, 1.3));
    const double gain = a.gain * rnd.between(0.3, 1.0);
    for (double t = rnd.between(0.0, period); t < seconds; t += period * rnd.between(0.92, 1.08)) {
      // The random factor is drawn even where the curve is silent, so the curve's shape does not
      // disturb later draws.
      const double v = gain * level_at(curve, t) * rnd.between(0.7, 1.1);
      if (v <= 0.0) {
        continue;
      }
      add_grain(track, at + frames_of(t), grain, v, p);
    }
  }
}

// The claps follow `times`, in seconds after `at`, and the clap rate in `a` is not read. Each
// clapper has a constant offset of around 12 ms and a fresh one of around 8 ms per clap, which
// spreads each beat into a crowd's clap.
void clap_together(Track& track, long at, const std::vector<double>& times, const Applause& a) {
  Random rnd(a.seed);
  const auto grains = clap_grains(rnd);
  for (int c = 0; c < a.clappers; ++c) {
    const auto& grain = grains[size_t(rnd.below(clap_kinds))];
    const Pan p(rnd.between(-0.9, 0.9));
    const double gain = a.gain * rnd.between(0.3, 1.0);
    const double habit = rnd.gauss() * 0.012;  // some always early, some late
    for (double beat : times) {
      add_grain(track, at + frames_of(beat + habit + rnd.gauss() * 0.008), grain, gain, p);
    }
  }
}

// `from` and `to` bound the starts only, counted from the start of the track, so a whistle can
// sound for up to 1.1 s after `to`.
void fans_whistle(Track& track, double from, double to, int count, double gain, uint32_t seed) {
  Random rnd(seed);
  for (int k = 0; k < count; ++k) {
    const double start = rnd.between(from, to);
    const double length = rnd.between(0.35, 1.1);
    const double low = rnd.between(1500.0, 2100.0), high = rnd.between(2400.0, 3300.0);
    const bool falling = rnd.uniform() < 0.4;  // some whistle down, most go up and hold
    const double level = gain * rnd.between(0.4, 1.0);
    const Pan p(rnd.between(-0.8, 0.8));
    Biquad breath = Biquad::band_pass(high, 6.0);
    double phase = 0.0;
    const long n = frames_of(length);
    for (long i = 0; i < n; ++i) {
      const double t = double(i) / rate;
      const double glide = std::min(1.0, t / 0.12);
      // A falling whistle slides over its whole length; a rising one reaches its top note in 0.12
      // s and holds it.
      double hz = falling ? high + (low - high) * t / length : low + (high - low) * glide;
      hz *= 1.0 + 0.008 * std::sin(two_pi * 6.0 * t);
      phase += hz / rate;
      const double envelope = std::min({1.0, t / 0.03, (length - t) / 0.08});
      const double v = (std::sin(two_pi * phase) + 0.3 * breath.run(rnd.white())) * envelope * level;
      track.add(frames_of(start) + i, v * p.l, v * p.r);
    }
  }
}

void stand_wash(Track& track, long at, double seconds, double gain, const std::vector<Level>& curve, uint32_t seed) {
  Random rnd(seed);
  const long n = frames_of(seconds);
  // The noise is filtered as a ring only when it fills a looping track exactly, where its last
  // frame meets its first.
  const bool ring = track.loop && n == track.frames();
  // Each side has noise of its own, so the wash sounds wide instead of coming from the centre.
  for (int side = 0; side < 2; ++side) {
    std::vector<double> noise(static_cast<size_t>(n));
    for (double& v : noise) {
      v = rnd.white();
    }
    // Two broad humps where many voices overlap, a dip above, and little
    // low rumble: the stand heard from the pitch.
    Biquad low_hump = Biquad::band_pass(650.0, 0.9), high_hump = Biquad::band_pass(1700.0, 1.1);
    Biquad air = Biquad::band_pass(6000.0, 0.7), rumble_cut = Biquad::high_pass(200.0);
    run_filter(noise, ring, [&](double x) {
      const double y = low_hump.run(x) + 0.7 * high_hump.run(x) + 0.5 * air.run(x);
      return rumble_cut.run(y);
    });
    for (long i = 0; i < n; ++i) {
      const double v = noise[size_t(i)] * gain * level_at(curve, double(i) / rate);
      track.add(at + i, side == 0 ? v : 0.0, side == 1 ? v : 0.0);
    }
  }
}

}  // namespace datagen::sound
