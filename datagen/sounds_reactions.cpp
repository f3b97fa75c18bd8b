// What the crowd does on top of its bed: the welcome as the teams come out,
// the roar of a goal, the groan of a near miss and a chant of its own.
#include <algorithm>

#include "datagen/sounds_match.h"
#include "datagen/sounds_voices.h"

namespace datagen::sound {

namespace {

// The reactions sit above the bed and below the commentary, which must be
// heard over the roar (levels in sounds_match.h).

constexpr Room stadium{0.05, 0.88, 0.45, 0.60};
// Singing wants the syllables clear: a shorter, drier tail.
constexpr Room stadium_sung{0.05, 0.80, 0.50, 0.40};

// "Yeah!" from `start`: a glide from ee through eh to a long ah, the pitch
// jumping up and sinking as breath runs out.
std::vector<Key> yeah(double start, double hold, double level) {
  return {{start, -5, vowel::ee, 0.0},         {start + 0.08, 0, vowel::ee, 0.6 * level},
          {start + 0.22, 3, vowel::eh, level}, {start + 0.5, 3, vowel::ah, level},
          {start + hold, 1, vowel::ah, 0.85 * level}, {start + hold + 0.6, -3, vowel::aw, 0.0}};
}

// "Woo!": a rising oo, held.
std::vector<Key> woo(double start, double hold, double level) {
  return {{start, -4, vowel::oo, 0.0},
          {start + 0.15, 2, vowel::oo, level},
          {start + 0.4, 5, vowel::oh, level},
          {start + hold, 4, vowel::oh, 0.7 * level},
          {start + hold + 0.5, 0, vowel::uh, 0.0}};
}

// "Goal!": a long oh, high and held.
std::vector<Key> goal(double start, double hold, double level) {
  return {{start, -3, vowel::oo, 0.0},
          {start + 0.1, 0, vowel::oo, 0.7 * level},
          {start + 0.25, 3, vowel::oh, level},
          {start + hold, 2, vowel::oh, 0.85 * level},
          {start + hold + 0.5, -3, vowel::aw, 0.0}};
}

// "Yes!": a bright eh closing towards ee.
std::vector<Key> yes(double start, double hold, double level) {
  return {{start, -2, vowel::ee, 0.0},
          {start + 0.08, 2, vowel::eh, level},
          {start + hold, 1, vowel::eh, 0.8 * level},
          {start + hold + 0.4, -2, vowel::ee, 0.0}};
}

std::vector<Key> joined(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- the chant ------------------------------------------------------------

struct Note {
  double beat, beats;
  double pitch;  // semitones above the tune's root
  Vowel vowel;
};

// Our own tunes, each of sung lines answered by three claps and the drum,
// sung one after the other by different ends of the ground.
struct Chant {
  double start;  // seconds into the sample
  double beat;   // seconds
  double low_hz;
  std::vector<Note> tune;
  std::vector<double> claps;  // beats
  uint32_t seed;
  double time(double b) const { return start + b * beat; }
};
const std::vector<Chant> chants{
    {0.3,
     60.0 / 126.0,
     196.0,
     {{0, 1, 0, vowel::oh},   {1, 0.5, 0, vowel::oh},   {1.5, 0.5, 2, vowel::oh},  {2, 1, 4, vowel::oh},
      {3, 1, 2, vowel::eh},   {4, 0.5, 0, vowel::oh},   {4.5, 0.5, -3, vowel::oh}, {5, 2, 0, vowel::oh},
      {12, 1, 4, vowel::oh},  {13, 0.5, 4, vowel::oh},  {13.5, 0.5, 5, vowel::oh}, {14, 1, 7, vowel::ah},
      {15, 1, 5, vowel::eh},  {16, 0.5, 4, vowel::oh},  {16.5, 0.5, 2, vowel::oh}, {17, 2.5, 0, vowel::oh}},
     {8, 9, 10, 20, 21, 22},
     0xC4A70001u},
    {16.2,
     60.0 / 112.0,
     174.0,
     {{0, 1, 7, vowel::oh},  {1, 1, 5, vowel::oh},   {2, 0.5, 4, vowel::oh},   {2.5, 0.5, 2, vowel::oh},
      {3, 2, 0, vowel::ah},  {8, 1, 7, vowel::oh},   {9, 1, 9, vowel::oh},     {10, 0.5, 7, vowel::eh},
      {10.5, 0.5, 5, vowel::oh}, {11, 2, 4, vowel::ah}, {16, 1, 7, vowel::oh}, {17, 1, 5, vowel::oh},
      {18, 0.5, 4, vowel::oh}, {18.5, 0.5, 2, vowel::oh}, {19, 3, 0, vowel::ah}},
     {5, 5.5, 6, 13, 13.5, 14, 22.5, 23, 23.5},
     0xC4A70101u},
};

// Every note starts from a "w" (the lips from oo) and dips a little at its
// end, so the syllables are heard; between notes the pitch glides.
std::vector<Key> chant_keys(const Chant& c) {
  std::vector<Key> keys;
  const std::vector<Note>& tune = c.tune;
  for (size_t i = 0; i < tune.size(); ++i) {
    const Note& n = tune[i];
    const double start = c.time(n.beat) - c.start, end = c.time(n.beat + n.beats) - c.start;
    const bool joined_on = i > 0 && std::abs(tune[i - 1].beat + tune[i - 1].beats - n.beat) < 1e-9;
    if (!joined_on) {
      keys.push_back({start - 0.05, n.pitch - 2, vowel::oo, 0.0});
    }
    keys.push_back({start, n.pitch - 1, vowel::oo, 0.2});
    keys.push_back({start + 0.06, n.pitch, n.vowel, 1.0});
    keys.push_back({end - 0.11, n.pitch, n.vowel, 0.85});
    const bool joined_off = i + 1 < tune.size() && std::abs(n.beat + n.beats - tune[i + 1].beat) < 1e-9;
    keys.push_back({end - 0.04, n.pitch, n.vowel, joined_off ? 0.15 : 0.0});
  }
  return keys;
}

// The big drum some stands bring: a deep boom under the claps.
void drum(Track& t, double at, Random& rnd) {
  Biquad skin = Biquad::band_pass(180.0, 2.0);
  double phase = 0.0;
  const long n = frames_of(0.7);
  for (long i = 0; i < n; ++i) {
    const double x = double(i) / rate;
    phase += (52.0 + 30.0 * std::exp(-x / 0.04)) / rate;
    const double v = std::sin(two_pi * phase) * std::exp(-x / 0.22) * std::min(1.0, x / 0.003) +
                     0.6 * skin.run(rnd.white() * std::exp(-x / 0.02));
    t.add(frames_of(at) + i, 1.8 * v, 2.0 * v);
  }
}

}  // namespace

Track intro_sound(const Babble& babble) {
  constexpr double seconds = 7.5;
  Track t(frames_of(seconds), false);
  sing(t, 0, men(40, 175.0, 220.0, 0.75, 0x1A7E0001u), joined(yeah(0.3, 1.6, 1.0), yeah(3.0, 1.8, 0.8)));
  sing(t, 0, men(30, 160.0, 220.0, 0.65, 0x1A7E0002u), joined(woo(0.6, 2.0, 0.9), woo(3.6, 1.6, 0.7)));
  sing(t, 0, women(20, 300.0, 220.0, 0.7, 0x1A7E0003u), joined(yeah(0.5, 1.8, 0.9), woo(3.3, 1.8, 0.7)));
  const std::vector<Level> welcome{{0.0, 0.0}, {0.6, 1.0}, {4.5, 0.9}, {seconds - 0.6, 0.3}, {seconds, 0.0}};
  applaud(t, 0, seconds, {220, 4.5, 0.08, 0x1A7E0004u}, welcome);
  fans_whistle(t, 0.4, 4.5, 9, 0.05, 0x1A7E0005u);
  stand_wash(t, 0, seconds, 0.07, welcome, 0x1A7E0006u);
  add_talkers(t, babble, {40, 0.4, 3000.0, 0.8, 0x1A7E0007u});
  add_reverb(t, stadium);
  fade_ends(t, 0.25, 1.2);
  level_under_ceiling(t, levels::outburst_stretch, levels::intro_loudest_db, levels::outburst_ceiling_db);
  return t;
}

Track goal_roar_sound(const Babble& babble) {
  constexpr double seconds = 9.0;
  Track t(frames_of(seconds), false);
  // The stadium erupts at once, draws breath and goes again.
  // Everyone shouts something of his own: "yeah", "goal", "yes", "woo".
  sing(t, 0, men(50, 205.0, 300.0, 0.95, 0x60A10001u),
       joined(joined(yeah(0.0, 2.2, 1.0), yeah(2.9, 2.0, 0.85)), yeah(5.6, 1.6, 0.45)));
  sing(t, 0, men(40, 180.0, 300.0, 0.9, 0x60A10002u),
       joined(joined(goal(0.1, 2.0, 1.0), yeah(2.7, 2.0, 0.9)), woo(5.5, 1.7, 0.5)));
  sing(t, 0, men(30, 230.0, 300.0, 0.95, 0x60A10008u),
       joined(joined(yes(0.05, 1.2, 0.9), yes(1.9, 1.4, 0.9)), goal(4.0, 1.8, 0.6)));
  sing(t, 0, women(30, 340.0, 300.0, 0.95, 0x60A10003u),
       joined(joined(woo(0.05, 2.0, 1.0), yes(2.7, 1.6, 0.8)), woo(5.4, 1.5, 0.45)));
  const std::vector<Level> roar{{0.0, 0.0}, {0.25, 1.0}, {3.0, 0.9}, {5.5, 0.6}, {seconds, 0.25}};
  stand_wash(t, 0, seconds, 0.12, roar, 0x60A10004u);
  const std::vector<Level> clapping{{0.0, 0.0}, {1.2, 0.3}, {2.5, 1.0}, {6.0, 0.6}, {seconds, 0.1}};
  applaud(t, 0, seconds, {260, 5.0, 0.09, 0x60A10005u}, clapping);
  fans_whistle(t, 0.5, 5.5, 14, 0.06, 0x60A10006u);
  add_talkers(t, babble, {50, 0.5, 3000.0, 0.9, 0x60A10007u});
  add_reverb(t, stadium);
  fade_ends(t, 0.0, 2.0);
  level_under_ceiling(t, levels::outburst_stretch, levels::roar_loudest_db, levels::outburst_ceiling_db);
  return t;
}

Track near_miss_sound() {
  constexpr double seconds = 3.6;
  Track t(frames_of(seconds), false);
  // "Oooh": breath drawn as the ball flies, then the sinking "aww".
  const std::vector<Key> groan{{0.0, 0, vowel::oo, 0.0},  {0.12, 2, vowel::oo, 0.6}, {0.5, 4, vowel::oh, 1.0},
                               {0.95, 3, vowel::oh, 0.95}, {1.6, -1, vowel::aw, 0.7}, {2.4, -5, vowel::uh, 0.3},
                               {2.9, -7, vowel::uh, 0.0}};
  sing(t, 0, men(70, 150.0, 160.0, 0.5, 0x6E550001u), groan);
  sing(t, 0, women(30, 285.0, 160.0, 0.5, 0x6E550002u), groan);
  stand_wash(t, 0, seconds, 0.08, {{0.0, 0.0}, {0.45, 0.8}, {1.2, 0.6}, {2.8, 0.0}}, 0x6E550003u);
  add_reverb(t, stadium);
  fade_ends(t, 0.0, 0.4);
  level_under_ceiling(t, levels::outburst_stretch, levels::groan_loudest_db, levels::outburst_ceiling_db);
  return t;
}

Track chant_sound() {
  const Chant& last = chants.back();
  const double seconds = last.time(last.claps.back()) + 1.6;
  Track t(frames_of(seconds), false);
  for (const Chant& c : chants) {
    const std::vector<Key> keys = chant_keys(c);
    Section low = men(90, c.low_hz, 45.0, 0.6, c.seed);
    low.lag = 0.015;
    Section high = women(35, 2.0 * c.low_hz, 45.0, 0.55, c.seed + 1);
    high.lag = 0.015;
    sing(t, frames_of(c.start), low, keys);
    sing(t, frames_of(c.start), high, keys);
    std::vector<double> claps;
    Random rnd(c.seed + 2);
    for (double beat : c.claps) {
      claps.push_back(c.time(beat));
      drum(t, c.time(beat), rnd);
    }
    clap_together(t, 0, claps, {180, 0.0, 0.5, c.seed + 3});
  }
  stand_wash(t, 0, seconds, 0.05, {{0.0, 0.0}, {0.4, 0.7}, {seconds - 1.0, 0.7}, {seconds, 0.0}}, 0xC4A70005u);
  add_reverb(t, stadium_sung);
  fade_ends(t, 0.05, 0.5);
  level_under_ceiling(t, levels::chant_stretch, levels::chant_loudest_db, levels::chant_ceiling_db);
  return t;
}

}  // namespace datagen::sound
