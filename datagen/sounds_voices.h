// The crowd as instruments: sections of singers or shouters (glottal
// sources through moving formant filters), applause, fans whistling through
// their fingers and the wash of breath and voices a full stand gives off.
#pragma once

#include <cstdint>
#include <vector>

#include "datagen/sounds_dsp.h"

namespace datagen::sound {

// Formant frequencies (Hz) of an adult male vowel.
struct Vowel {
  double f1, f2, f3, f4;
};

namespace vowel {
inline constexpr Vowel ah{730, 1090, 2440, 3400};  // "father"
inline constexpr Vowel aw{570, 840, 2410, 3300};   // "saw"
inline constexpr Vowel oh{460, 830, 2380, 3300};   // "go"
inline constexpr Vowel oo{310, 870, 2250, 3200};   // "goose"
inline constexpr Vowel eh{560, 1800, 2500, 3500};  // "dress"
inline constexpr Vowel ee{280, 2250, 2950, 3600};  // "fleece"
inline constexpr Vowel uh{640, 1190, 2390, 3400};  // "strut"
}  // namespace vowel

// What a section sings at `time` seconds: `pitch` semitones above its base,
// `vowel` and `level` (0..1). Between keys everything glides linearly.
struct Key {
  double time;
  double pitch;
  Vowel vowel;
  double level;
};

struct Section {
  int singers;
  double base_hz;
  double tract;         // formant scale: 1 for men, about 1.17 for women
  double detune_cents;  // how far singers stray from the tune (deviation)
  double lag;           // how far singers trail the beat (deviation, seconds)
  double vibrato;       // depth in semitones
  double effort;        // 0 sung softly .. 1 shouted at the top of the voice
  double width;         // stereo spread 0..1
  double gain;
  uint32_t seed;
};

// Men or women of one stand; `effort` from singing to
// shouting, `spread` how loosely they keep to one pitch.
inline Section men(int singers, double base_hz, double spread_cents, double effort, uint32_t seed) {
  return {singers, base_hz, 1.0, spread_cents, 0.10, 0.15, effort, 0.9, 1.0, seed};
}
inline Section women(int singers, double base_hz, double spread_cents, double effort, uint32_t seed) {
  return {singers, base_hz, 1.17, spread_cents, 0.10, 0.18, effort, 0.9, 0.8, seed};
}

// Adds the section performing `keys` into the track from frame `at`; the
// keys' own times count from there.
void sing(Track& track, long at, const Section& section, const std::vector<Key>& keys);

// A level (0..1) that glides linearly between its points (seconds).
struct Level {
  double time;
  double level;
};
double level_at(const std::vector<Level>& curve, double time);

struct Applause {
  int clappers;
  double claps_per_second;
  double gain;
  uint32_t seed;
};
// Clapping from `at` for `seconds`, each clap as loud as `curve` says.
void applaud(Track& track, long at, double seconds, const Applause& applause, const std::vector<Level>& curve);

// Everyone clapping together at `times` (seconds from `at`), a little
// ragged.
void clap_together(Track& track, long at, const std::vector<double>& times, const Applause& applause);

// `count` fans whistling, each starting somewhere in [from, to) seconds.
void fans_whistle(Track& track, double from, double to, int count, double gain, uint32_t seed);

// The wash of breath and half-heard voices of a full stand: decorrelated
// noise shaped like a vowel, following `curve`, from `at` for `seconds`
// (on a loop the noise and its filters run round seamlessly).
void stand_wash(Track& track, long at, double seconds, double gain, const std::vector<Level>& curve, uint32_t seed);

}  // namespace datagen::sound
