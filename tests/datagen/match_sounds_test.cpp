// The match sounds and the commentary, decoded by the game's own loader:
// every file there with its layout, length and level, the crowd loop
// joining itself without a seam, the levels balanced against the crowd
// bed, and every commentary line saying something of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "generated_files.h"
#include "platform/gfx/audio.h"

namespace {

constexpr int mix_rate = 44100;

struct Expected {
  std::string file;  // below sfx/
  int channels;
  double min_seconds, max_seconds;
  double min_peak_db, max_peak_db;
  double min_rms_db, max_rms_db;
};

// Lengths, peaks and loudness (dBFS) the sounds are built to.
const std::vector<Expected> match_sounds{
    {"intro.ogg", 2, 4.0, 10.0, -9.0, -1.0, -28.0, -14.0},
    {"crowd.ogg", 2, 10.0, 30.0, -16.0, -6.0, -30.0, -20.0},
    {"bounce.ogg", 1, 0.1, 0.6, -9.0, -1.0, -40.0, -10.0},
    {"kick.ogg", 1, 0.1, 0.6, -6.0, -1.0, -40.0, -10.0},
    {"whistle.ogg", 1, 0.4, 2.0, -9.0, -2.0, -24.0, -10.0},
    {"missgoal.ogg", 2, 2.0, 5.0, -10.0, -2.0, -30.0, -15.0},
    {"homegoal.ogg", 2, 5.0, 12.0, -8.0, -1.0, -26.0, -12.0},
    {"chant.ogg", 2, 5.0, 14.0, -9.0, -1.0, -28.0, -14.0},
    {"endgame.ogg", 1, 2.0, 5.0, -9.0, -2.0, -24.0, -10.0},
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
double db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

double peak_db(const Sound& s) {
  int peak = 0;
  for (int16_t v : s.samples) peak = std::max(peak, std::abs(int(v)));
  return db(peak / 32768.0);
}

// RMS of frames [from, to) over both sides.
double rms_db(const Sound& s, long from, long to) {
  double sum = 0.0;
  for (long i = from * s.channels; i < to * s.channels; ++i) sum += double(s.samples[size_t(i)]) * s.samples[size_t(i)];
  return db(std::sqrt(sum / double((to - from) * s.channels)) / 32768.0);
}
double rms_db(const Sound& s) { return rms_db(s, 0, s.frames()); }

// Loudness of consecutive windows of `window` frames.
std::vector<double> window_levels(const Sound& s, long window) {
  std::vector<double> levels;
  for (long at = 0; at + window <= s.frames(); at += window) levels.push_back(rms_db(s, at, at + window));
  return levels;
}

double loudest_window_db(const Sound& s, long window) {
  const auto levels = window_levels(s, window);
  return *std::max_element(levels.begin(), levels.end());
}

void check_layout(const Expected& e) {
  SCOPED_TRACE(e.file);
  const Sound& s = decoded(e.file);
  ASSERT_GT(s.frames(), 0) << "missing, or the game cannot decode it";
  EXPECT_EQ(s.rate, mix_rate);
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
  for (const std::string& file : commentary_files()) check_layout({file, 1, 1.0, 5.0, -4.0, -0.3, -26.0, -12.0});
}

TEST(MatchSounds, CrowdLoopJoinsItselfWithoutASeam) {
  const Sound& crowd = decoded("crowd.ogg");
  ASSERT_EQ(crowd.channels, 2);
  const long frames = crowd.frames();
  ASSERT_GT(frames, mix_rate);
  // The last frame runs into the first like any two neighbours do.
  for (size_t c = 0; c < 2; ++c) {
    std::vector<int> steps;
    for (long i = 1; i < frames; ++i)
      steps.push_back(std::abs(crowd.samples[size_t(2 * i) + c] - crowd.samples[size_t(2 * (i - 1)) + c]));
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    const int large_step = steps[steps.size() * 99 / 100];
    const int wrap = std::abs(crowd.samples[c] - crowd.samples[size_t(2 * (frames - 1)) + c]);
    EXPECT_LE(wrap, large_step) << "side " << c;
  }
  // And the loudness does not jump there either: the change from the last
  // quarter second to the first is no bigger than most changes inside.
  const long window = mix_rate / 4;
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

TEST(MatchSounds, CommentaryStandsAboveTheCrowdAndTheRoar) {
  const double crowd = rms_db(decoded("crowd.ogg"));
  const double roar = loudest_window_db(decoded("homegoal.ogg"), mix_rate / 2);
  for (const std::string& file : commentary_files()) {
    SCOPED_TRACE(file);
    const Sound& line = decoded(file);
    ASSERT_GT(line.frames(), mix_rate / 2);
    // The line opens on its crowd bed alone, after a short fade-in.
    const double bed = rms_db(line, mix_rate / 8, mix_rate / 4);
    const double voice = loudest_window_db(line, mix_rate / 2);
    EXPECT_GE(voice - bed, 12.0) << "the voice is lost in its own crowd bed";
    EXPECT_GE(voice - crowd, 12.0) << "the voice is lost in the match crowd";
    EXPECT_GE(voice - roar, 3.0) << "the voice is lost in the goal roar";
  }
}

TEST(MatchSounds, EffectsSitAboveTheCrowdBed) {
  const Sound& crowd = decoded("crowd.ogg");
  // The ball's knocks are heard by their attack, over the crowd's loudest.
  for (const char* knock : {"kick.ogg", "bounce.ogg"}) {
    EXPECT_GE(peak_db(decoded(knock)) - peak_db(crowd), 6.0) << knock;
  }
  // Whistles and the crowd's own outbursts by their loudness.
  for (const char* file : {"whistle.ogg", "endgame.ogg", "homegoal.ogg", "missgoal.ogg", "chant.ogg", "intro.ogg"}) {
    EXPECT_GE(loudest_window_db(decoded(file), mix_rate / 2) - rms_db(crowd), 8.0) << file;
  }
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
