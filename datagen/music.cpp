// The menu music music/menu.ogg: the tune of music_score.h played by a
// small synthesiser (plucked bass, string pad, off-beat chord stabs, a pulse
// lead with vibrato and echo, and synthetic drums).
//
// The game loops the file, so the mix is written into a ring of exactly the
// loop's length: whatever rings on past the last bar (releases, cymbals, the
// echo) lands on the first bars, and the last sample runs into the first as
// smoothly as any two neighbours.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "datagen/generators.h"
#include "datagen/music_score.h"
#include "datagen/oscillators.h"
#include "datagen/writers.h"

namespace datagen {

namespace {

// Frames are the unit of all positions below. Envelope and note times are in seconds and are
// converted with this rate.
constexpr int sample_rate = 44100;  // the game mixes at this rate
constexpr int beats_per_minute = 125;
// 2,646,000 frames a minute over 125 beats and 4 sixteenths gives 5292 frames a step. The division
// is in integers, so a tempo that left a remainder would be cut short and run slightly fast; the
// assertion below stops the build instead.
constexpr int frames_per_step = sample_rate * 60 / beats_per_minute / 4;
static_assert(sample_rate * 60 % (beats_per_minute * 4) == 0, "a sixteenth must be whole frames");
// 24 bars of 16 steps at 5292 frames make 2,032,128 frames, or 46.08 seconds.
constexpr int loop_frames = score::bars * score::steps_per_bar * frames_per_step;
constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr double peak_level = 0.89;  // about -1 dBFS

// Equal temperament around note 69 at 440 Hz: 81 gives 880, 57 gives 220. The argument is a double
// because pad detuning and lead vibrato ask for fractions of a semitone.
double note_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Stereo ring of loop_frames; writes wrap around.
struct Ring {
  std::vector<double> left = std::vector<double>(loop_frames, 0.0);
  std::vector<double> right = std::vector<double>(loop_frames, 0.0);
  void add(long frame, double l, double r) {
    // C++ % keeps the sign of the dividend, so the length is added and the remainder taken again:
    // frame -1 lands on 2,032,127 and frame 2,032,128 on 0.
    size_t i = size_t(((frame % loop_frames) + loop_frames) % loop_frames);
    left[i] += l;
    right[i] += r;
  }
};

// Fixed-seed noise so that every run writes the same file.
struct Noise {
  // Must start non-zero: the shifts and xors map 0 to itself, which would turn the noise into a
  // constant -1.0.
  uint32_t state;
  double next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return double(state) / 2147483648.0 - 1.0;
  }
};

struct Envelope {
  double attack, decay, sustain, release;  // seconds, level
  // Level at time t (s) of a note held for `gate` seconds.
  double at(double t, double gate) const {
    // Level while the note is held: linear rise to 1, linear fall to sustain, then flat. A zero
    // attack or decay skips its branch, so neither divides by zero.
    auto held = [this](double u) {
      if (u < attack) {
        return u / attack;
      }
      u -= attack;
      return u < decay ? 1.0 - (1.0 - sustain) * u / decay : sustain;
    };
    if (t < gate) {
      return held(t);
    }
    double r = t - gate;
    // The release fades from the level reached at the gate, so a short note does not jump. A bass
    // note held for 0.18 s is still decaying and fades from 1 - 0.45 * 0.177 / 0.2, about 0.60,
    // not from 0.55.
    return r < release ? held(gate) * (1.0 - r / release) : 0.0;
  }
  double length(double gate) const { return gate + release; }
};

// Subtracts a shifted copy of the saw; the ramps cancel and leave two levels with edges one width
// apart. The shifted phase is wrapped again: 0.9 at width 0.28 becomes 1.62, then 0.62.
double pulse(double phase, double inc, double width) {
  double shifted = phase + (1.0 - width);
  shifted -= std::floor(shifted);
  return saw(phase, inc) - saw(shifted, inc);
}

// One-pole low-pass; two in a row give a gentle 12 dB slope.
struct LowPass {
  double g = 0.0, y1 = 0.0, y2 = 0.0;
  explicit LowPass(double cutoff_hz) { tune(cutoff_hz); }
  // Changes the coefficient but keeps y1 and y2, so a filter can be retuned in mid-note without a
  // click.
  void tune(double cutoff_hz) { g = 1.0 - std::exp(-two_pi * cutoff_hz / sample_rate); }
  double run(double x) {
    y1 += g * (x - y1);
    y2 += g * (y1 - y2);
    return y2;
  }
};

long step_frame(int bar, int step) { return long(bar * score::steps_per_bar + step) * frames_per_step; }
double steps_seconds(double steps) { return steps * frames_per_step / sample_rate; }

// ---- instruments ----------------------------------------------------------

constexpr Envelope bass_envelope{0.003, 0.20, 0.55, 0.05};
constexpr double bass_gain = 0.28;

void bass_note(Ring& ring, long start, double gate, int pitch) {
  const double hz = note_hz(pitch);
  const double inc = hz / sample_rate;
  // The cutoff of 0 is a placeholder; the loop tunes the filter before each run.
  LowPass filter(0.0);
  double phase = 0.0, sub = 0.0;
  const long frames = long(bass_envelope.length(gate) * sample_rate);
  for (long i = 0; i < frames; ++i) {
    double t = double(i) / sample_rate;
    // The cutoff falls from 1160 Hz towards 260 Hz, with about 591 Hz left after 0.09 s, which
    // makes the pluck. The sine bypasses the filter and keeps the fundamental full.
    double cutoff = 260.0 + 900.0 * std::exp(-t / 0.09);
    filter.tune(cutoff);
    double v = filter.run(saw(phase, inc)) + 0.45 * std::sin(two_pi * sub);
    v *= bass_envelope.at(t, gate) * bass_gain;
    ring.add(start + i, v, v);
    phase += inc;
    phase -= std::floor(phase);
    sub += inc;
    sub -= std::floor(sub);
  }
}

constexpr Envelope pad_envelope{0.09, 0.4, 0.8, 0.45};
constexpr double pad_gain = 0.045;
constexpr double pad_detune_cents = 9.0;

void pad_chord(Ring& ring, long start, double gate, const score::Chord& chord) {
  const long frames = long(pad_envelope.length(gate) * sample_rate);
  for (int tone : chord.tones) {
    for (int side = 0; side < 2; ++side) {
      const double detune = (side == 0 ? -1.0 : 1.0) * pad_detune_cents / 100.0;
      const double inc = note_hz(tone - 12 + detune) / sample_rate;
      LowPass filter(1500.0);
      double phase = side * 0.37;
      for (long i = 0; i < frames; ++i) {
        double t = double(i) / sample_rate;
        double v = filter.run(saw(phase, inc)) * pad_envelope.at(t, gate) * pad_gain;
        ring.add(start + i, side == 0 ? v : 0.35 * v, side == 0 ? 0.35 * v : v);
        phase += inc;
        phase -= std::floor(phase);
      }
    }
  }
}

// With no sustain a stab is silent after 0.102 s, inside its gate of one step (0.12 s), so the
// release has nothing left to fade.
constexpr Envelope stab_envelope{0.002, 0.10, 0.0, 0.03};
constexpr double stab_gain = 0.05;

void stab_chord(Ring& ring, long start, const score::Chord& chord) {
  const double gate = steps_seconds(1.0);
  const long frames = long(stab_envelope.length(gate) * sample_rate);
  for (int tone : chord.tones) {
    const double inc = note_hz(tone) / sample_rate;
    LowPass filter(2600.0);
    double phase = 0.0;
    for (long i = 0; i < frames; ++i) {
      double t = double(i) / sample_rate;
      double v = filter.run(pulse(phase, inc, 0.5)) * stab_envelope.at(t, gate) * stab_gain;
      ring.add(start + i, 0.7 * v, v);
      phase += inc;
      phase -= std::floor(phase);
    }
  }
}

constexpr Envelope lead_envelope{0.012, 0.18, 0.7, 0.14};
constexpr double lead_gain = 0.17;
constexpr double vibrato_hz = 5.5;
constexpr double vibrato_semitones = 0.18;
constexpr double vibrato_delay = 0.18;

// The lead goes dry into the ring and, scaled by echo_send, into `echo`.
void lead_note(Ring& ring, Ring& echo, long start, double gate, int pitch) {
  LowPass filter(3600.0);
  double phase = 0.0;
  const long frames = long(lead_envelope.length(gate) * sample_rate);
  for (long i = 0; i < frames; ++i) {
    double t = double(i) / sample_rate;
    // Vibrato sets in after 0.18 s and is at full depth by 0.43 s, so quick notes stay nearly
    // straight.
    double depth = vibrato_semitones * std::clamp((t - vibrato_delay) / 0.25, 0.0, 1.0);
    double inc = note_hz(pitch + depth * std::sin(two_pi * vibrato_hz * t)) / sample_rate;
    double raw = 0.75 * pulse(phase, inc, 0.28) + 0.25 * saw(phase, inc);
    double v = filter.run(raw) * lead_envelope.at(t, gate) * lead_gain;
    ring.add(start + i, 0.85 * v, v);
    echo.add(start + i, v, v);
    // The pitch moves with every sample, so the phase has to be accumulated; working it out from t
    // and the current pitch would make it jump.
    phase += inc;
    phase -= std::floor(phase);
  }
}

constexpr double kick_gain = 0.45;
constexpr double snare_gain = 0.26;
constexpr double hat_gain = 0.09;
constexpr double crash_gain = 0.09;

void kick(Ring& ring, long start) {
  double phase = 0.0;
  const long frames = long(0.32 * sample_rate);
  for (long i = 0; i < frames; ++i) {
    double t = double(i) / sample_rate;
    double hz = 48.0 + 110.0 * std::exp(-t / 0.035);
    double v = std::sin(two_pi * phase) * std::exp(-t / 0.14) * kick_gain;
    v += 0.15 * std::exp(-t / 0.004) * kick_gain;  // beater click
    ring.add(start + i, v, v);
    phase += hz / sample_rate;
  }
}

void snare(Ring& ring, long start, uint32_t seed, double level) {
  Noise noise{seed};
  LowPass body(1800.0);
  double phase = 0.0;
  const long frames = long(0.22 * sample_rate);
  for (long i = 0; i < frames; ++i) {
    double t = double(i) / sample_rate;
    double n = noise.next();
    // Noise minus its low-passed copy leaves the highs. The hat and the crash do the same with
    // higher cutoffs.
    double rattle = (n - body.run(n)) * std::exp(-t / 0.07);
    double tone = std::sin(two_pi * phase) * std::exp(-t / 0.045);
    double v = (0.8 * rattle + 0.5 * tone) * snare_gain * level;
    ring.add(start + i, v, v);
    phase += 185.0 / sample_rate;
  }
}

void hat(Ring& ring, long start, uint32_t seed, bool open, double level) {
  Noise noise{seed};
  LowPass dull(6500.0);
  const double decay = open ? 0.11 : 0.022;
  const long frames = long((open ? 0.35 : 0.08) * sample_rate);
  for (long i = 0; i < frames; ++i) {
    double t = double(i) / sample_rate;
    double n = noise.next();
    double v = (n - dull.run(n)) * std::exp(-t / decay) * hat_gain * level;
    ring.add(start + i, 0.9 * v, 0.6 * v);
  }
}

void crash(Ring& ring, long start, uint32_t seed) {
  Noise noise{seed};
  LowPass dull(4500.0);
  const long frames = long(1.8 * sample_rate);
  for (long i = 0; i < frames; ++i) {
    double t = double(i) / sample_rate;
    double n = noise.next();
    double v = (n - dull.run(n)) * std::exp(-t / 0.55) * crash_gain;
    ring.add(start + i, 0.7 * v, v);
  }
}

// ---- arrangement ----------------------------------------------------------

bool contains(const auto& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void play_harmony(Ring& ring) {
  constexpr std::array<int, 8> bass_steps{0, 2, 4, 6, 8, 10, 12, 14};
  // Semitones above the chord's bass note, read in parallel with bass_steps. C major with bass 36
  // plays 36 36 48 36 43 36 48 43.
  constexpr std::array<int, 8> bass_intervals{0, 0, 12, 0, 7, 0, 12, 7};
  for (int bar = 0; bar < score::bars; ++bar) {
    const score::Chord& chord = score::progression[size_t(bar)];
    pad_chord(ring, step_frame(bar, 0), steps_seconds(score::steps_per_bar - 1), chord);
    for (size_t k = 0; k < bass_steps.size(); ++k) {
      bass_note(ring, step_frame(bar, bass_steps[k]), steps_seconds(1.5), chord.bass + bass_intervals[k]);
    }
    for (int step : score::stab_steps) {
      stab_chord(ring, step_frame(bar, step), chord);
    }
  }
}

void play_melody(Ring& ring, Ring& echo) {
  auto play = [&](const score::Note& n, int bar_offset) {
    // Notes end 0.35 of a step early so that repeated pitches stay apart, and lengths must stay
    // above that. The shortest, 2 steps, is held for 0.198 s.
    lead_note(ring, echo, step_frame(n.bar + bar_offset, n.start), steps_seconds(n.length - 0.35), n.pitch);
  };
  for (int first_bar : score::hook_bars) {
    for (const score::Note& n : score::hook) {
      play(n, first_bar);
    }
  }
  for (const score::Note& n : score::melody) {
    play(n, 0);
  }
}

void play_drums(Ring& ring) {
  // Each noise hit takes the next seed, so hits differ while the file stays repeatable. Inserting
  // a hit changes the seeds of all later ones.
  uint32_t seed = 0x1234567u;
  for (int bar = 0; bar < score::bars; ++bar) {
    const bool fill = contains(score::fill_bars, bar);
    const std::string_view kicks = bar % 4 == 3 ? score::kick_push : score::kick_groove;
    const std::string_view snares = fill ? score::snare_fill : score::snare_groove;
    const std::string_view hats = fill ? score::hat_fill : score::hat_groove;
    for (int step = 0; step < score::steps_per_bar; ++step) {
      const long at = step_frame(bar, step);
      if (kicks[size_t(step)] == 'x') {
        kick(ring, at);
      }
      // In a fill, step 12 plays at 1.0 and steps 13 to 15 at 0.75, 0.90 and 1.05.
      if (snares[size_t(step)] == 'x') {
        // Fill notes grow louder towards the next bar.
        double level = fill && step > 12 ? 0.6 + 0.15 * (step - 12) : 1.0;
        snare(ring, at, ++seed, level);
      }
      if (hats[size_t(step)] != '.') {
        hat(ring, at, ++seed, hats[size_t(step)] == 'o', step % 4 == 2 ? 1.0 : 0.7);
      }
    }
    if (contains(score::crash_bars, bar)) {
      crash(ring, step_frame(bar, 0), ++seed);
    }
  }
}

// Ping-pong echo of three sixteenths, computed on the ring as if the tune
// had always been playing: a few turns round the ring settle the feedback.
void add_echo(Ring& ring, const Ring& send) {
  constexpr long delay = 3L * frames_per_step;
  constexpr double feedback = 0.38;
  constexpr double wet = 0.32;
  constexpr int turns = 4;
  std::vector<double> l(loop_frames, 0.0), r(loop_frames, 0.0);
  for (int turn = 0; turn < turns; ++turn) {
    for (long i = 0; i < loop_frames; ++i) {
      // The first 15,876 frames read from the end of the ring. That end is still empty on the
      // first turn and filled on later ones, hence assignment below instead of adding.
      size_t from = size_t((i - delay + loop_frames) % loop_frames);
      // Crossed feedback makes the repeats swap sides.
      l[size_t(i)] = send.left[from] + feedback * r[from];
      r[size_t(i)] = feedback * l[from];
    }
  }
  for (size_t i = 0; i < size_t(loop_frames); ++i) {
    ring.left[i] += wet * l[i];
    ring.right[i] += wet * r[i];
  }
}

std::vector<int16_t> master(const Ring& ring) {
  double peak = 0.0;
  for (size_t i = 0; i < size_t(loop_frames); ++i) {
    peak = std::max({peak, std::abs(ring.left[i]), std::abs(ring.right[i])});
  }
  // One gain for both channels keeps the stereo balance, and a silent mix gives zeros instead of a
  // division by zero. The loudest sample becomes 0.89 * 32767, about 29,163, so the conversion
  // cannot overflow.
  const double gain = peak > 0.0 ? peak_level / peak : 0.0;
  std::vector<int16_t> out(size_t(loop_frames) * 2);
  for (size_t i = 0; i < size_t(loop_frames); ++i) {
    out[2 * i] = int16_t(std::lround(ring.left[i] * gain * 32767.0));
    out[2 * i + 1] = int16_t(std::lround(ring.right[i] * gain * 32767.0));
  }
  return out;
}

}  // namespace

// The echo must follow the melody that feeds it, and mastering comes last because it measures the
// peak of the whole mix.
void generate_music(const path& game_dir) {
  Ring ring, echo;
  play_harmony(ring);
  play_melody(ring, echo);
  play_drums(ring);
  add_echo(ring, echo);
  write_ogg(game_dir / "music/menu.ogg", sample_rate, 2, master(ring));
}

}  // namespace datagen
