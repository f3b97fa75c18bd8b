// The ball and the referee: the kick (a low thump with the click of the
// boot), the bounce (a softer, rounder thump) and the pea whistle, a
// trilled tone near 3 kHz, once for play and three times at the end.
#include <algorithm>
#include <utility>
#include <vector>

#include "datagen/sounds_match.h"

namespace datagen::sound {

namespace {

using levels::bounce_peak_db;

// Open air: a faint, quick echo off the stands.
constexpr Room pitch_side{0.03, 0.70, 0.50, 0.10};
constexpr Room whistle_echo{0.05, 0.80, 0.40, 0.30};

// A struck ball: a pitch-dropping sine (the ball's body and the ground), a
// burst of noise through a band (leather against boot or grass), and for
// the kick a short bright click. A kick's body is driven into saturation
// and held there a few hundredths of a second (a near-square wave, rich in
// the harmonics that make a thump knock rather than boom), so that its
// loudest 20 ms come close to its peak; it softens back to a sine as it dies.
struct Strike {
  double body_from_hz, body_to_hz, body_drop;
  double hold, body_decay;  // seconds at full strength, then the fall
  double drive;             // how hard the body is squared off (1 or less: not at all)
  double slap_hz, slap_q, slap_decay, slap_gain;
  double ring_hz, ring_decay, ring_gain;  // the ball's hollow ring
  double click_gain;
  uint32_t seed;
};

Track strike(const Strike& s, double seconds) {
  Track t(frames_of(seconds), false);
  Random rnd(s.seed);
  Biquad slap = Biquad::band_pass(s.slap_hz, s.slap_q);
  Biquad click_band = Biquad::high_pass(2500.0);
  double phase = 0.0;
  for (long i = 0; i < t.frames(); ++i) {
    const double x = double(i) / rate;
    const double hz = s.body_to_hz + (s.body_from_hz - s.body_to_hz) * std::exp(-x / s.body_drop);
    phase += hz / rate;
    const double attack = std::min(1.0, x / 0.0015);
    const double fall = x < s.hold ? 1.0 : std::exp(-(x - s.hold) / s.body_decay);
    double v = 0.0;
    if (s.drive > 1.0) {
      const double envelope = attack * fall;
      const double drive = 1.0 + (s.drive - 1.0) * envelope;
      v = envelope * std::tanh(drive * std::sin(two_pi * phase)) / std::tanh(drive);
    } else {
      v = std::sin(two_pi * phase) * fall * attack;
    }
    const double noise = rnd.white();
    v += s.slap_gain * slap.run(noise * std::exp(-x / s.slap_decay));
    v += s.ring_gain * std::sin(two_pi * s.ring_hz * x) * std::exp(-x / s.ring_decay) * attack;
    v += s.click_gain * click_band.run(noise * std::exp(-x / 0.0009));
    t.add(i, v, v);
  }
  add_reverb(t, pitch_side);
  fade_ends(t, 0.0, 0.05);
  return t;
}

// One blast of a pea whistle starting at `at` seconds: the pea spinning in
// the chamber flutters the tone's pitch and loudness some 30 times a second.
void blast(Track& t, Random& rnd, double at, double length) {
  constexpr double tone_hz = 3050.0;
  Biquad breath = Biquad::band_pass(tone_hz, 7.0);
  Biquad hiss = Biquad::high_pass(5000.0);
  double phase = 0.0, trill = rnd.uniform(), wobble = rnd.uniform();
  const double trill_hz = rnd.between(27.0, 32.0);
  const long n = frames_of(length + 0.04);
  for (long i = 0; i < n; ++i) {
    const double x = double(i) / rate;
    trill += trill_hz * (1.0 + 0.08 * std::sin(two_pi * wobble)) / rate;
    wobble += 3.1 / rate;
    const double flutter = std::sin(two_pi * trill);
    // The pitch rises as the breath comes up to pressure, and sags at the end.
    const double onset = std::min(1.0, x / 0.035);
    const double sag = x > length ? (x - length) / 0.04 : 0.0;
    const double hz = tone_hz * (0.92 + 0.08 * onset - 0.06 * sag) * (1.0 + 0.035 * flutter);
    phase += hz / rate;
    const double tone = std::sin(two_pi * phase) + 0.13 * std::sin(2.0 * two_pi * phase) +
                        0.04 * std::sin(3.0 * two_pi * phase);
    const double am = 1.0 - 0.3 * (0.5 + 0.5 * flutter);
    const double envelope = std::min(1.0, x / 0.012) * std::clamp(1.0 - sag, 0.0, 1.0) * (1.0 - 0.12 * x / length);
    const double noise = rnd.white();
    const double v = envelope * (am * tone + 0.5 * breath.run(noise) + 0.02 * hiss.run(noise));
    t.add(frames_of(at) + i, v, v);
  }
}

// Blasts given as (start, length) in seconds, with the stands' echo.
Track whistle(const std::vector<std::pair<double, double>>& blasts, double seconds, uint32_t seed) {
  Track t(frames_of(seconds), false);
  Random rnd(seed);
  for (const auto& [at, length] : blasts) {
    blast(t, rnd, at, length);
  }
  add_reverb(t, whistle_echo);
  fade_ends(t, 0.0, 0.25);
  level_under_ceiling(t, levels::whistle_stretch, levels::whistle_loudest_db, levels::whistle_ceiling_db);
  return t;
}

}  // namespace

Track kick_sound() {
  // The match plays most touches at half strength, and they must still knock
  // through the crowd: the thump is dense, its loudest 20 ms close to its peak.
  Track t = strike({165.0, 72.0, 0.014, 0.026, 0.024, 4.0, 1150.0, 1.2, 0.007, 0.35, 330.0, 0.03, 0.0, 0.5, 0x4B1C0001u},
                   0.40);
  level_under_ceiling(t, levels::knock_stretch, levels::kick_loudest_db, levels::kick_ceiling_db);
  return t;
}

Track bounce_sound() {
  Track t = strike({115.0, 65.0, 0.03, 0.0, 0.060, 0.0, 600.0, 1.0, 0.008, 0.35, 260.0, 0.035, 0.6, 0.0, 0x4B1C0002u}, 0.35);
  normalise(t, bounce_peak_db);
  return t;
}

Track whistle_sound() { return whistle({{0.0, 0.55}}, 1.4, 0x4B1C0003u); }

// The final whistle: two short blasts and a long one.
Track final_whistle_sound() { return whistle({{0.0, 0.30}, {0.52, 0.30}, {1.05, 1.45}}, 3.4, 0x4B1C0004u); }

}  // namespace datagen::sound
