// The match sounds and the commentary, decoded by the game's own loader:
// every file there with its layout, length and level, the crowd loop
// joining itself without a seam and never repeating within itself, the
// levels balanced against the crowd bed as the match plays them (see also
// match_mix_test.cpp), and every commentary line saying something of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/front_records.h"
#include "core/input_records.h"
#include "core/settings_file.h"
#include "generated_files.h"
#include "sound_levels.h"
#include "match/ball_sound.h"
#include "platform/gfx/audio.h"

namespace {

constexpr int mix_rate = 44100;
// The long layers of the bed: one side at half the rate.
constexpr int bed_rate = 22050;

struct Expected {
  std::string file;  // below sfx/
  int rate;
  int channels;
  double min_seconds, max_seconds;
  double min_peak_db, max_peak_db;
  double min_rms_db, max_rms_db;
};

// Lengths, peaks and loudness (dBFS) the sounds are built to.
const std::vector<Expected> match_sounds{
    {"intro.ogg", mix_rate, 2, 4.0, 10.0, -9.0, -1.0, -26.0, -12.0},
    {"crowd.ogg", bed_rate, 1, 60.0, 90.0, -9.0, -1.0, -21.0, -18.0},
    {"bounce.ogg", mix_rate, 1, 0.1, 0.6, -6.0, -1.0, -30.0, -10.0},
    {"kick.ogg", mix_rate, 1, 0.1, 0.6, -6.0, -1.0, -30.0, -10.0},
    {"whistle.ogg", mix_rate, 1, 0.4, 2.0, -6.0, -1.0, -18.0, -6.0},
    {"missgoal.ogg", mix_rate, 2, 2.0, 5.0, -8.0, -1.0, -24.0, -12.0},
    {"homegoal.ogg", mix_rate, 2, 5.0, 12.0, -8.0, -1.0, -24.0, -12.0},
    {"chant.ogg", bed_rate, 1, 25.0, 40.0, -9.0, -1.0, -28.0, -16.0},
    {"endgame.ogg", mix_rate, 1, 2.0, 5.0, -6.0, -1.0, -18.0, -6.0},
};

std::vector<std::string> commentary_files() {
  std::vector<std::string> files;
  for (int group : {100, 200, 300}) {
    for (int k = 1; k <= 6; ++k) files.push_back("commentary/" + std::to_string(group + k) + ".ogg");
  }
  return files;
}

// Decoded once per test program.
const Sound& decoded(const std::string& file) {
  static std::map<std::string, TSound> cache;
  TSound& sound = cache[file];
  if (!sound) sound = LoadSoundDecoded((generated::game_dir() / "sfx" / file).string());
  static const Sound missing;
  return sound ? *sound : missing;
}

double seconds(const Sound& s) { return double(s.frames()) / s.rate; }
using sound_levels::db;

double peak_db(const Sound& s) {
  int peak = 0;
  for (int16_t v : s.samples) peak = std::max(peak, std::abs(int(v)));
  return db(peak / 32768.0);
}

// RMS of frames [from, to) over both sides.
double rms_db(const Sound& s, long from, long to) { return sound_levels::rms_db(s.samples, s.channels, from, to); }
double rms_db(const Sound& s) { return rms_db(s, 0, s.frames()); }

// Loudness of consecutive windows of `window` frames.
std::vector<double> window_levels(const Sound& s, long window) {
  std::vector<double> levels;
  for (long at = 0; at + window <= s.frames(); at += window) levels.push_back(rms_db(s, at, at + window));
  return levels;
}

// The loudest stretch of `window` frames, wherever it starts (read every
// quarter window).
double loudest_window_db(const Sound& s, long window) {
  return sound_levels::loudest_db(s.samples, s.channels, 0, s.frames(), window);
}

// Loudness contour in 20 ms steps: what was said, whatever the bed under it.
std::vector<double> contour(const Sound& s) { return window_levels(s, mix_rate / 50); }

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const size_t n = std::min(a.size(), b.size());
  double ma = 0.0, mb = 0.0;
  for (size_t i = 0; i < n; ++i) ma += a[i] / double(n), mb += b[i] / double(n);
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb);
}

void check_layout(const Expected& e) {
  SCOPED_TRACE(e.file);
  const Sound& s = decoded(e.file);
  ASSERT_GT(s.frames(), 0) << "missing, or the game cannot decode it";
  EXPECT_EQ(s.rate, e.rate);
  EXPECT_EQ(s.channels, e.channels);
  EXPECT_GE(seconds(s), e.min_seconds);
  EXPECT_LE(seconds(s), e.max_seconds);
  EXPECT_GE(peak_db(s), e.min_peak_db);
  EXPECT_LE(peak_db(s), e.max_peak_db) << "too close to clipping";
  EXPECT_GE(rms_db(s), e.min_rms_db) << "too quiet";
  EXPECT_LE(rms_db(s), e.max_rms_db) << "too loud";
}

TEST(MatchSounds, EveryFileDecodesWithItsLayoutLengthAndLevel) {
  for (const Expected& e : match_sounds) check_layout(e);
  for (const std::string& file : commentary_files()) check_layout({file, mix_rate, 1, 1.0, 5.0, -6.0, -1.0, -24.0, -10.0});
}

TEST(MatchSounds, CrowdLoopJoinsItselfWithoutASeam) {
  const Sound& crowd = decoded("crowd.ogg");
  const size_t sides = size_t(crowd.channels);
  ASSERT_GT(sides, 0u);
  const long frames = crowd.frames();
  ASSERT_GT(frames, crowd.rate);
  // The last frame runs into the first like any two neighbours do.
  for (size_t c = 0; c < sides; ++c) {
    std::vector<int> steps;
    for (long i = 1; i < frames; ++i)
      steps.push_back(std::abs(crowd.samples[sides * size_t(i) + c] - crowd.samples[sides * size_t(i - 1) + c]));
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    const int large_step = steps[steps.size() * 99 / 100];
    const int wrap = std::abs(crowd.samples[c] - crowd.samples[sides * size_t(frames - 1) + c]);
    EXPECT_LE(wrap, large_step) << "side " << c;
  }
  // And the loudness does not jump there either: the change from the last
  // quarter second to the first is no bigger than most changes inside.
  const long window = crowd.rate / 4;
  const auto levels = window_levels(crowd, window);
  std::vector<double> changes;
  for (size_t i = 1; i < levels.size(); ++i) changes.push_back(std::abs(levels[i] - levels[i - 1]));
  std::sort(changes.begin(), changes.end());
  const double seam = std::abs(rms_db(crowd, 0, window) - rms_db(crowd, frames - window, frames));
  EXPECT_LE(seam, changes[changes.size() * 95 / 100]);
  // A crowd never falls silent: no quarter second far below the rest.
  const double average = rms_db(crowd);
  for (double level : levels) EXPECT_GT(level, average - 6.0);
}

// Over a whole loop no stretch of the bed comes back: how the loudness
// moves over 50 ms, read every 10 ms, over any 3 seconds is unlike how it
// moves over any later 3 seconds, at any offset, as it would not be had a
// part of the loop been copied: three seconds copied elsewhere score above
// 0.9, the bed about 0.5. Reading every 10 ms finds a copy wherever it lands
// (read on the 50 ms grid alone, a copy that falls between its steps scores
// no higher than the bed's best chance match).
TEST(MatchSounds, CrowdBedNeverRepeatsWithinItsLoop) {
  const Sound& crowd = decoded("crowd.ogg");
  const long hop = crowd.rate / 100, window = crowd.rate / 20, reads_per_window = window / hop;
  std::vector<double> levels;
  for (long at = 0; at + window <= crowd.frames(); at += hop) levels.push_back(rms_db(crowd, at, at + window));
  std::vector<double> moves;
  for (size_t i = size_t(reads_per_window); i < levels.size(); ++i) moves.push_back(levels[i] - levels[i - size_t(reads_per_window)]);
  constexpr size_t stretch = 300, step = 50;
  ASSERT_GT(moves.size(), 4 * stretch);
  double most_alike = -1.0;
  for (size_t a = 0; a + stretch <= moves.size(); a += step)
    for (size_t b = a + stretch; b + stretch <= moves.size(); ++b) {
      const std::vector<double> x(moves.begin() + long(a), moves.begin() + long(a + stretch));
      const std::vector<double> y(moves.begin() + long(b), moves.begin() + long(b + stretch));
      most_alike = std::max(most_alike, correlation(x, y));
    }
  EXPECT_LT(most_alike, 0.7);
}

// The crowd and its chants together: the bed a match plays, bar the ball's
// knocks (which lift it about 1.5 dB more, see match_mix_test.cpp).
double bed_db() {
  const double crowd = rms_db(decoded("crowd.ogg")), chant = rms_db(decoded("chant.ogg"));
  return 10.0 * std::log10(std::pow(10.0, crowd / 10.0) + std::pow(10.0, chant / 10.0));
}

// Every channel of the match plays at the same volume (0.1 per step of the
// effects volume), so what a sample has over the bed in its file it has in
// play; match_mix_test.cpp measures the mix of a whole match.
TEST(MatchSounds, CommentaryStandsClearlyAboveTheCrowdAndTheRoar) {
  const double bed = bed_db();
  const double roar = loudest_window_db(decoded("homegoal.ogg"), mix_rate / 2);
  for (const std::string& file : commentary_files()) {
    SCOPED_TRACE(file);
    const Sound& line = decoded(file);
    ASSERT_GT(line.frames(), mix_rate / 2);
    // The line opens on its own stretch of crowd alone, after a short
    // fade-in: kept low, as the match's bed plays under it anyway.
    const double own_crowd = rms_db(line, mix_rate / 8, mix_rate / 4);
    const double voice = loudest_window_db(line, mix_rate / 2);
    EXPECT_GE(voice - own_crowd, 20.0) << "the line brings too much crowd of its own";
    EXPECT_GE(voice - bed, 8.5) << "the voice is lost in the match crowd";
    EXPECT_GE(voice - roar, 4.5) << "the voice is lost in the goal roar";
  }
}

TEST(MatchSounds, EffectsSitAboveTheCrowdBed) {
  const double bed = bed_db();
  // The match plays most touches of the ball as the press that starts a
  // kick, at half the kick's volume.
  const double press = 20.0 * std::log10(0.5);
  struct Above {
    const char* file;
    long window;  // frames at the mix rate
    double played_db, least_db;
  };
  const Above above[] = {
      {"kick.ogg", mix_rate / 50, press, 9.0},   {"bounce.ogg", mix_rate / 50, 0.0, 6.0},  // by their knock
      {"whistle.ogg", mix_rate / 2, 0.0, 9.5},   {"endgame.ogg", mix_rate / 2, 0.0, 9.5},
      // The crowd's outbursts add to the bed they rise from.
      {"homegoal.ogg", mix_rate / 2, 0.0, 3.0},  {"missgoal.ogg", mix_rate / 2, 0.0, 2.5},
      {"intro.ogg", mix_rate / 2, 0.0, 2.0},
  };
  for (const Above& a : above)
    EXPECT_GE(loudest_window_db(decoded(a.file), a.window) + a.played_db - bed, a.least_db) << a.file;
}

// As a new player hears them, at the default effects volume (0.1 of a
// channel's full level per step): the crowd with its chants a little under
// -24 dBFS, which the ball's knocks bring to about -24 in play (measured
// with the menu music in match_mix_test.cpp).
TEST(MatchSounds, TheCrowdAndItsChantsSitJustUnderMinus24) {
  const double effects = 20.0 * std::log10(double(sound_volume_step) * sound_levels::default_volume(&t_settings::sound_volume));
  EXPECT_GE(bed_db() + effects, -27.0);
  EXPECT_LE(bed_db() + effects, -24.5);
}

TEST(MatchSounds, WhistleTrillsNearThreeKilohertz) {
  for (const char* file : {"whistle.ogg", "endgame.ogg"}) {
    SCOPED_TRACE(file);
    const Sound& s = decoded(file);
    ASSERT_EQ(s.channels, 1);
    // A steady stretch of the first blast: zero crossings give the pitch.
    const long from = mix_rate / 20, to = from + mix_rate / 5;
    ASSERT_LT(to, s.frames());
    int crossings = 0;
    for (long i = from + 1; i < to; ++i)
      crossings += (s.samples[size_t(i - 1)] < 0) != (s.samples[size_t(i)] < 0) ? 1 : 0;
    const double hz = crossings / 2.0 / (double(to - from) / mix_rate);
    EXPECT_GT(hz, 2700.0);
    EXPECT_LT(hz, 3400.0);
  }
}

TEST(MatchSounds, KickAndBounceAreShortLowThumps) {
  for (const char* file : {"kick.ogg", "bounce.ogg"}) {
    SCOPED_TRACE(file);
    const Sound& s = decoded(file);
    ASSERT_GT(s.frames(), mix_rate / 10);
    // Nearly all of the energy in the first tenth of a second...
    const double head = rms_db(s, 0, mix_rate / 10), tail = rms_db(s, mix_rate / 10, s.frames());
    EXPECT_GE(head - tail, 10.0);
    // ...and most of it below 400 Hz.
    const double g = 1.0 - std::exp(-2.0 * 3.141592653589793 * 400.0 / mix_rate);
    double all = 0.0, low = 0.0, y1 = 0.0, y2 = 0.0;
    for (int16_t v : s.samples) {
      y1 += g * (v - y1);
      y2 += g * (y1 - y2);
      all += double(v) * v;
      low += y2 * y2;
    }
    EXPECT_GT(low / all, 0.5);
  }
}

TEST(MatchSounds, EveryCommentaryLineSaysSomethingElse) {
  const auto files = commentary_files();
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      const Sound& a = decoded(files[i]);
      const Sound& b = decoded(files[j]);
      const bool same_length = std::abs(a.frames() - b.frames()) < mix_rate / 10;
      EXPECT_FALSE(same_length && correlation(contour(a), contour(b)) > 0.9)
          << files[i] << " and " << files[j] << " say the same";
    }
  }
}

}  // namespace
