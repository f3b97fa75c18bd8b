// The crowd bed: hundreds of talkers at three distances (espeak-ng lines
// read back at other speeds), the wash of the stands and a slow swell, all
// written into a ring so that the loop has no seam.
#include <algorithm>
#include <array>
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

constexpr double loop_seconds = 16.0;
constexpr double fragment_fade = 0.015;
constexpr double crowd_peak_db = -11.0;
constexpr int swells = 2;
constexpr double swell_depth = 0.25;
constexpr Room stadium_bed{0.04, 0.86, 0.45, 0.55};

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
  Track crowd(frames_of(loop_seconds), true);
  add_talkers(crowd, babble, {140, 0.22, 3200.0, 0.6, 0x51A7D001u});
  add_talkers(crowd, babble, {40, 0.35, 5500.0, 0.5, 0x51A7D002u});
  add_talkers(crowd, babble, {10, 0.45, 8000.0, 0.35, 0x51A7D003u});
  stand_wash(crowd, 0, loop_seconds, 0.06, {{0.0, 1.0}}, 0x51A7D004u);
  // The stands swell and settle twice a loop (a whole number of times, so
  // the swell runs round the seam too), never far.
  for (long i = 0; i < crowd.frames(); ++i) {
    const double g = 1.0 - swell_depth * (0.5 + 0.5 * std::cos(two_pi * swells * double(i) / double(crowd.frames())));
    crowd.left[size_t(i)] *= g;
    crowd.right[size_t(i)] *= g;
  }
  add_reverb(crowd, stadium_bed);
  normalise(crowd, crowd_peak_db);
  return crowd;
}

}  // namespace datagen::sound
