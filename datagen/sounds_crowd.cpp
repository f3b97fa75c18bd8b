// The crowd bed: hundreds of talkers at three distances (espeak-ng lines
// read back at other speeds), the wash of the stands, swells that never
// quite repeat, and now and then from the far stands a few bars of singing,
// a ripple of applause, an "ooh" or a fan's whistle, all written into a ring
// so that the loop has no seam. It runs for over a minute, and nothing in it
// stands out enough to be recognised when it comes round again.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "datagen/sounds_match.h"
#include "datagen/sounds_speech.h"
#include "datagen/sounds_voices.h"

namespace datagen::sound {

namespace {

struct ChatterLine {
  Speaker speaker;
  const char* text;
};

// What people in the stands shout at each other and at the pitch; none of
// it is heard on its own, only as the murmur of the crowd.
const std::array<ChatterLine, 14> chatter{{
    {{"en+m1", 185, 60}, "come on then, get it forward, what was that, referee"},
    {{"en+m2", 175, 45}, "go on, go on, shoot, oh, so close, keep going"},
    {{"en+m3", 190, 55}, "man on, man on, hold it up, hold it up, lovely"},
    {{"en+m4", 170, 65}, "pass it, pass it wide, get stuck in, come on"},
    {{"en+m5", 195, 40}, "unbelievable, absolutely unbelievable, sort it out"},
    {{"en+m6", 180, 70}, "keep it going lads, keep it going, up the pitch"},
    {{"en+m7", 185, 50}, "open your eyes ref, that was never a foul"},
    {{"en-us+m1", 175, 55}, "down the line, cross it, cross it, header"},
    {{"en-gb-scotland+m2", 180, 60}, "we want a goal, we want a goal, come on"},
    {{"en-gb-x-rp+m4", 170, 45}, "offside, he was miles off, look at the line"},
    {{"en+f2", 185, 65}, "move it, move it quicker, get in there"},
    {{"en+f4", 180, 60}, "yes, go on, run, run, what a ball"},
    {{"en-us+f3", 190, 70}, "shoot, shoot, oh no, not again, come on"},
    {{"en-029+m3", 175, 50}, "give it to him, he is free, on your left"},
}};

// Not a multiple of the chant's 16-second turns, so that bed and chant meet
// differently every time round.
constexpr double loop_seconds = 67.0;
constexpr double fragment_fade = 0.015;
constexpr Room stadium_bed{0.04, 0.86, 0.45, 0.55};
// The far stands: a duller, wetter sound under the murmur.
constexpr double far_stand_hz = 1800.0;

// Slow swells of the whole ground: whole numbers of turns a loop (so they
// run round the seam) that never line up into one obvious rhythm.
struct Swell {
  int turns;
  double depth, phase;
};
constexpr Swell swells[] = {{3, 0.10, 0.3}, {5, 0.07, 2.1}, {8, 0.05, 4.4}, {13, 0.03, 1.2}};

// A few bars sung somewhere in the far stands: a phrase of the tune, each
// note as (beat, beats, semitones, vowel), at its own tempo.
struct FarSong {
  double at;           // seconds into the loop
  double beat;         // seconds per beat
  double base_hz;
  int men, women;
  double gain;
  std::vector<std::array<double, 3>> notes;  // beat, beats, semitones
  uint32_t seed;
};
const std::vector<FarSong> far_songs{
    {7.0, 0.46, 185.0, 40, 12, 0.12, {{0, 1, 0}, {1, 1, 2}, {2, 2, 4}, {4, 1, 2}, {5, 1, 0}, {6, 2, -1}}, 0xFA500001u},
    {24.5, 0.40, 200.0, 30, 0, 0.10, {{0, 0.5, 0}, {0.5, 0.5, 0}, {1, 1, 3}, {2, 0.5, 0}, {2.5, 0.5, 0}, {3, 1, 5},
                                        {4, 0.5, 3}, {4.5, 0.5, 3}, {5, 2, 0}}, 0xFA500002u},
    {39.0, 0.52, 175.0, 36, 14, 0.11, {{0, 2, 4}, {2, 1, 2}, {3, 1, 0}, {4, 2, 2}, {6, 2, -3}}, 0xFA500003u},
    {54.0, 0.36, 210.0, 28, 10, 0.09, {{0, 1, 0}, {1, 1, 0}, {2, 1, 2}, {3, 1, 4}, {4, 1, 2}, {5, 1, 0}, {6, 2, 0}}, 0xFA500004u},
};

std::vector<Key> song_keys(const FarSong& song) {
  static constexpr Vowel vowels[] = {vowel::oh, vowel::eh, vowel::oh, vowel::ah};
  std::vector<Key> keys;
  for (size_t i = 0; i < song.notes.size(); ++i) {
    const auto& [beat, beats, pitch] = song.notes[i];
    const double start = beat * song.beat, end = (beat + beats) * song.beat;
    const Vowel v = vowels[i % 4];
    keys.push_back({start - 0.04, pitch - 2, vowel::oo, 0.0});
    keys.push_back({start + 0.05, pitch, v, 1.0});
    keys.push_back({end - 0.1, pitch, v, 0.8});
    keys.push_back({end - 0.05, pitch, v, 0.0});
  }
  return keys;
}

// The far stands' moments, each put where the loop puts it.
void add_far_stands(Track& crowd) {
  Track far(crowd.frames(), true);
  for (const FarSong& song : far_songs) {
    const std::vector<Key> keys = song_keys(song);
    const long at = frames_of(song.at);
    Section m = men(song.men, song.base_hz, 60.0, 0.55, song.seed);
    m.gain = song.gain;
    m.width = 0.5;
    sing(far, at, m, keys);
    if (song.women > 0) {
      Section w = women(song.women, 2.0 * song.base_hz, 60.0, 0.5, song.seed + 0x100u);
      w.gain = 0.8 * song.gain;
      w.width = 0.5;
      sing(far, at, w, keys);
    }
  }
  // Ripples of applause after a good move, and the "ooh" of a near thing.
  const double ripples[][2] = {{16.0, 3.2}, {33.5, 2.4}, {47.0, 4.0}, {63.5, 2.8}};
  uint32_t seed = 0xFA5000A0u;
  for (const auto& [at, seconds] : ripples) {
    applaud(far, frames_of(at), seconds, {70, 3.5, 0.05, ++seed}, {{0.0, 0.0}, {0.5, 1.0}, {seconds, 0.0}});
  }
  const std::vector<Key> ooh{{0.0, 0, vowel::oo, 0.0}, {0.2, 2, vowel::oo, 0.7}, {0.6, 3, vowel::oh, 1.0},
                             {1.3, -1, vowel::aw, 0.5}, {2.0, -4, vowel::uh, 0.0}};
  for (const double at : {20.0, 50.5}) {
    Section m = men(50, 150.0, 160.0, 0.45, ++seed);
    m.gain = 0.14;
    sing(far, frames_of(at), m, ooh);
  }
  fans_whistle(far, 0.0, loop_seconds, 7, 0.035, ++seed);
  for (auto* side : {&far.left, &far.right}) {
    Biquad dull = Biquad::low_pass(far_stand_hz, Biquad::flat_q);
    run_filter(*side, true, [&](double x) { return dull.run(x); });
  }
  crowd.mix(far, 0, 1.0);
}

// A wandering level for the stands' wash, back where it started at the seam.
std::vector<Level> wandering(double seconds, double step, uint32_t seed) {
  Random rnd(seed);
  std::vector<Level> curve{{0.0, 0.9}};
  for (double t = step; t < seconds - 0.5 * step; t += step) curve.push_back({t, rnd.between(0.7, 1.1)});
  curve.push_back({seconds, 0.9});
  return curve;
}

}  // namespace

Babble record_babble() {
  Babble babble;
  babble.lines.resize(chatter.size());
  std::vector<std::function<void()>> jobs;
  for (size_t i = 0; i < chatter.size(); ++i) {
    jobs.push_back([&babble, i] { babble.lines[i] = speak(chatter[i].speaker, chatter[i].text); });
  }
  run_jobs(jobs);
  return babble;
}

void add_talkers(Track& track, const Babble& babble, const Talkers& t) {
  if (track.loop && track.frames() % 2 != 0) {
    throw std::logic_error("a crowd loop must be an even number of frames to be built at half rate");
  }
  Random rnd(t.seed);
  Track band((track.frames() + 1) / 2, track.loop);
  const double seconds = double(band.frames()) / half_rate;
  for (int person = 0; person < t.people; ++person) {
    // Read faster and higher, or slower and lower: another voice.
    const double speed = rnd.between(0.82, 1.22);
    const Pan pan(rnd.between(-1.0, 1.0));
    const double gain = rnd.between(0.35, 1.0);
    double at = rnd.between(0.0, 2.0);
    while (at < seconds) {
      const auto& line = babble.lines[size_t(rnd.below(int(babble.lines.size())))];
      const double line_seconds = double(line.size()) / speech_rate;
      const double length = std::min(rnd.between(0.5, 2.6), line_seconds * 0.8);
      double from = rnd.between(0.0, line_seconds - length) * speech_rate;
      const long n = frames_of(length / speed, half_rate);
      const long fade = frames_of(fragment_fade, half_rate);
      const long start = frames_of(at, half_rate);
      for (long i = 0; i < n && from + 1.0 < double(line.size()); ++i, from += speed) {
        const size_t k = size_t(from);
        const double u = from - double(k);
        const double v = line[k] + (line[k + 1] - line[k]) * u;
        const double edge = std::min({1.0, double(i) / fade, double(n - i) / fade});
        band.add(start + i, v * edge * gain, pan);
      }
      const double talk = double(n) / half_rate;
      at += talk + rnd.between(0.2, 1.8) * talk * (1.0 - t.activity) / t.activity;
    }
  }
  for (auto* side : {&band.left, &band.right}) {
    Biquad dull = Biquad::low_pass(t.bright_hz, Biquad::flat_q, half_rate);
    Biquad duller = Biquad::low_pass(t.bright_hz * 1.3, Biquad::flat_q, half_rate);
    Biquad thin = Biquad::high_pass(250.0, Biquad::flat_q, half_rate);
    // Voices raised to carry across a stadium: more edge than talk.
    Biquad raised = Biquad::high_shelf(1800.0, 8.0, half_rate);
    run_filter(*side, band.loop, [&](double x) { return raised.run(thin.run(duller.run(dull.run(x)))); });
  }
  add_upsampled(track, 0, band, t.gain);
}

Track crowd_loop(const Babble& babble) {
  // The layers are built side by side, each into a ring of its own, and
  // added in a fixed order.
  const long frames = frames_of(loop_seconds);
  std::vector<Track> layers(5, Track(frames, true));
  run_jobs({
      [&] { add_talkers(layers[0], babble, {140, 0.22, 3200.0, 0.6, 0x51A7D001u}); },
      [&] { add_talkers(layers[1], babble, {40, 0.35, 5500.0, 0.5, 0x51A7D002u}); },
      [&] { add_talkers(layers[2], babble, {10, 0.45, 8000.0, 0.35, 0x51A7D003u}); },
      [&] { stand_wash(layers[3], 0, loop_seconds, 0.06, wandering(loop_seconds, 5.5, 0x51A7D005u), 0x51A7D004u); },
      [&] { add_far_stands(layers[4]); },
  });
  Track crowd(frames, true);
  for (size_t k = 0; k + 1 < layers.size(); ++k) crowd.mix(layers[k], 0, 1.0);
  for (long i = 0; i < crowd.frames(); ++i) {
    double g = 1.0;
    for (const Swell& s : swells)
      g -= s.depth * (0.5 + 0.5 * std::cos(two_pi * s.turns * double(i) / double(crowd.frames()) + s.phase));
    crowd.left[size_t(i)] *= g;
    crowd.right[size_t(i)] *= g;
  }
  crowd.mix(layers.back(), 0, 1.0);  // the far stands keep their own moments
  add_reverb(crowd, stadium_bed);
  // One side: the bed is heard from everywhere at once, and a mono file at
  // half the rate holds four times the loop in the same memory.
  for (long i = 0; i < crowd.frames(); ++i) {
    const double m = 0.5 * (crowd.left[size_t(i)] + crowd.right[size_t(i)]);
    crowd.left[size_t(i)] = m;
    crowd.right[size_t(i)] = m;
  }
  level_rms(crowd, levels::crowd_rms_db);
  limit(crowd, levels::crowd_ceiling_db);
  return crowd;
}

}  // namespace datagen::sound
