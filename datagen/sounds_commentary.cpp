// The commentator: one voice, excited, over a low stretch of the crowd bed
// (the match's own bed plays under it anyway). The voice goes through a
// broadcast chain, rumble cut, phase rotator, gentle compressor, then the
// limiter and a soft clip on its last peaks, so that it is dense enough to
// stand clearly above the crowd and the goal roar it plays with.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "datagen/sounds_match.h"
#include "datagen/sounds_speech.h"

namespace datagen::sound {

namespace {

constexpr Speaker commentator{"en-gb+m3", 178, 62};

constexpr double lead_in = 0.25;     // seconds of crowd before the voice
constexpr double tail = 0.45;        // and after it
constexpr double bed_below_db = 30;  // crowd RMS under the voice's RMS
// Every line as loud as the others (its loudest half second), its peaks
// held under the ceiling (levels in sounds_match.h).
constexpr double silence_level = 0.01;
// The limiter holds the peaks this far over the ceiling, the soft clip
// rounds them off the rest of the way: it lowers the crest within each
// pitch period, which the limiter's smooth gain cannot, at a faint edge on
// the loudest vowels.
constexpr double clip_db = 2.0;
constexpr double bed_stride = 2.35;  // seconds between the beds of successive lines

double peak_of(const std::vector<double>& v) {
  double p = 0.0;
  for (double x : v) {
    p = std::max(p, std::abs(x));
  }
  return p;
}

// Evens out the voice as a broadcast chain does, so that quiet syllables
// carry too: a gentle compressor (3:1 above the threshold, a soft knee) on
// the voice's power, rising in a few milliseconds and falling in 60, so that
// it rides from syllable to syllable and leaves each pitch period alone.
void compress(std::vector<double>& voice) {
  constexpr double threshold_db = -30.0, ratio = 3.0, knee_db = 8.0;
  const double attack = 1.0 - std::exp(-1.0 / (0.003 * rate));
  const double release = 1.0 - std::exp(-1.0 / (0.060 * rate));
  double power = 0.0;
  for (double& v : voice) {
    const double p = v * v;
    power += (p > power ? attack : release) * (p - power);
    const double over = 10.0 * std::log10(std::max(power, 1e-12)) - threshold_db;
    // Gain reduction grows smoothly through the knee, then by the ratio.
    double cut = 0.0;
    if (over >= 0.5 * knee_db) {
      cut = over * (1.0 - 1.0 / ratio);
    } else if (over > -0.5 * knee_db) {
      const double into = over + 0.5 * knee_db;
      cut = (1.0 - 1.0 / ratio) * into * into / (2.0 * knee_db);
    }
    v *= from_db(-cut);
  }
}

// A broadcast chain's phase rotator: all-pass sections smear the sharp
// glottal pulses over time, so the same loudness needs lower peaks.
void rotate_phase(std::vector<double>& voice) {
  for (double hz : {180.0, 260.0, 380.0, 560.0}) {
    const double t = std::tan(std::numbers::pi * hz / rate);
    const double c = (t - 1.0) / (t + 1.0);
    double x1 = 0.0, y1 = 0.0;
    for (double& v : voice) {
      const double y = c * v + x1 - c * y1;
      x1 = v;
      y1 = y;
      v = y;
    }
  }
}

double rms_of(const std::vector<double>& v) {
  double sum = 0.0;
  for (double x : v) {
    sum += x * x;
  }
  return v.empty() ? 0.0 : std::sqrt(sum / double(v.size()));
}

// The call is raised and slower, as a commentator's voice jumps on the
// moment and draws it out.
std::string ssml(const Commentary& line) {
  return std::string(line.before) + "<prosody pitch=\"+40%\" rate=\"60%\">" + line.call + "</prosody>" + line.after;
}

}  // namespace

// The voice at the mix rate, with espeak-ng's trailing silence cut off.
std::vector<double> commentary_voice(const Commentary& line) {
  std::vector<double> voice = upsample(speak(commentator, ssml(line)), false);
  size_t end = voice.size();
  while (end > 0 && std::abs(voice[end - 1]) < silence_level) {
    --end;
  }
  voice.resize(std::min(voice.size(), end + size_t(frames_of(0.05))));
  Biquad rumble_cut = Biquad::high_pass(140.0);
  run_filter(voice, false, [&](double x) { return rumble_cut.run(x); });
  rotate_phase(voice);
  const double top = peak_of(voice);
  for (double& v : voice) {
    v /= top;
  }
  compress(voice);
  return voice;
}

const std::vector<Commentary> commentary_lines{
    {"101.ogg", "", "Goal!", " What a finish!"},
    {"102.ogg", "", "It's in!", " A wonderful goal!"},
    {"103.ogg", "", "Goal!", " The keeper had no chance!"},
    {"104.ogg", "", "He scores!", " What a strike that was!"},
    {"105.ogg", "", "Yes!", " Right into the back of the net!"},
    {"106.ogg", "", "Goal!", " Listen to this crowd!"},
    {"201.ogg", "", "Oh no!", " An own goal!"},
    {"202.ogg", "", "Into his own net!", " What a disaster!"},
    {"203.ogg", "", "Own goal!", " He will want to forget that one."},
    {"204.ogg", "", "Oh dear!", " He has put it past his own keeper!"},
    {"205.ogg", "", "What a blunder!", " It's an own goal!"},
    {"206.ogg", "", "Unlucky!", " It flies in off the defender!"},
    {"301.ogg", "", "Corner!", " Well defended."},
    {"302.ogg", "It's gone out for a ", "corner.", ""},
    {"303.ogg", "", "A corner!", " Can they make it count?"},
    {"304.ogg", "The defender puts it behind. ", "Corner!", ""},
    {"305.ogg", "", "Corner kick!", " Everyone up into the box!"},
    {"306.ogg", "", "Another corner!", " The pressure is building!"},
};

Track commentary_sound(const std::vector<double>& voice, const Track& crowd, int index) {
  const long start = frames_of(lead_in);
  Track t(start + long(voice.size()) + frames_of(tail), false);
  // Each line takes its bed from another stretch of the crowd loop.
  const long from = frames_of(bed_stride * index);
  std::vector<double> bed(size_t(t.frames()));
  for (long i = 0; i < t.frames(); ++i) {
    const long k = crowd.place(from + i);
    bed[size_t(i)] = 0.5 * (crowd.left[size_t(k)] + crowd.right[size_t(k)]);
  }
  const double bed_gain = rms_of(voice) * from_db(-bed_below_db) / rms_of(bed);
  for (long i = 0; i < t.frames(); ++i) {
    const double v = bed[size_t(i)] * bed_gain;
    t.add(i, v, v);
  }
  fade_ends(t, 0.12, 0.35);
  for (size_t i = 0; i < voice.size(); ++i) {
    t.add(start + long(i), voice[i], voice[i]);
  }
  level_under_ceiling(t, levels::outburst_stretch, levels::commentary_loudest_db, levels::commentary_ceiling_db, clip_db);
  return t;
}

}  // namespace datagen::sound
