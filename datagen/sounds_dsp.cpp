#include "datagen/sounds_dsp.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

namespace datagen::sound {

namespace {

struct Coefficients {
  double w, cos_w, alpha;
  Coefficients(double hz, double q, int at_rate)
      : w(two_pi * std::clamp(hz, 10.0, 0.45 * at_rate) / at_rate),
        cos_w(std::cos(w)),
        alpha(std::sin(w) / (2.0 * q)) {}
};

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad f;
  f.b0 = b0 / a0;
  f.b1 = b1 / a0;
  f.b2 = b2 / a0;
  f.a1 = a1 / a0;
  f.a2 = a2 / a0;
  return f;
}

// One comb of the reverb: a delay with a damped feedback path.
struct Comb {
  std::vector<double> line;
  size_t at = 0;
  double store = 0.0;
  double run(double x, double feedback, double damping) {
    double y = line[at];
    store = y * (1.0 - damping) + store * damping;
    line[at] = x + store * feedback;
    at = (at + 1) % line.size();
    return y;
  }
};

struct AllPass {
  std::vector<double> line;
  size_t at = 0;
  double run(double x) {
    double delayed = line[at];
    line[at] = x + delayed * 0.5;
    at = (at + 1) % line.size();
    return delayed - x;
  }
};

// Delay lengths in frames for a small hall, stretched for the stadium; the
// right side is a little longer so the tail spreads across the field.
constexpr std::array<int, 8> comb_frames{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> allpass_frames{556, 441, 341, 225};
constexpr double room_stretch = 1.6;
constexpr int right_offset = 37;
constexpr double reverb_input_gain = 0.015;

// Half the taps of the interpolation filter for the in-between samples.
constexpr int interpolation_taps = 16;

// Windowed sinc (Blackman) at the half-way points.
std::array<double, 2 * interpolation_taps> interpolation_filter() {
  std::array<double, 2 * interpolation_taps> taps{};
  for (int j = 0; j < 2 * interpolation_taps; ++j) {
    const double x = double(j - interpolation_taps) + 0.5;
    const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * x / interpolation_taps) +
                     0.08 * std::cos(2.0 * std::numbers::pi * x / interpolation_taps);
    taps[size_t(j)] = w * std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
  }
  return taps;
}

struct ReverbSide {
  std::vector<Comb> combs;
  std::vector<AllPass> passes;
  explicit ReverbSide(int offset) {
    for (int n : comb_frames) {
      combs.push_back(Comb{std::vector<double>(size_t(n * room_stretch) + size_t(offset), 0.0)});
    }
    for (int n : allpass_frames) {
      passes.push_back(AllPass{std::vector<double>(size_t(n * room_stretch) + size_t(offset), 0.0)});
    }
  }
  double run(double x, const Room& room) {
    double sum = 0.0;
    for (Comb& c : combs) {
      sum += c.run(x, room.feedback, room.damping);
    }
    for (AllPass& a : passes) {
      sum = a.run(sum);
    }
    return sum;
  }
};

}  // namespace

Biquad Biquad::low_pass(double hz, double q, int at_rate) {
  Coefficients c(hz, q, at_rate);
  return normalised((1 - c.cos_w) / 2, 1 - c.cos_w, (1 - c.cos_w) / 2, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha);
}

Biquad Biquad::high_pass(double hz, double q, int at_rate) {
  Coefficients c(hz, q, at_rate);
  return normalised((1 + c.cos_w) / 2, -(1 + c.cos_w), (1 + c.cos_w) / 2, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha);
}

Biquad Biquad::high_shelf(double hz, double gain_db, int at_rate) {
  Coefficients c(hz, flat_q, at_rate);
  const double a = std::pow(10.0, gain_db / 40.0), root = 2.0 * std::sqrt(a) * c.alpha;
  return normalised(a * ((a + 1) + (a - 1) * c.cos_w + root), -2 * a * ((a - 1) + (a + 1) * c.cos_w),
                    a * ((a + 1) + (a - 1) * c.cos_w - root), (a + 1) - (a - 1) * c.cos_w + root,
                    2 * ((a - 1) - (a + 1) * c.cos_w), (a + 1) - (a - 1) * c.cos_w - root);
}

Biquad Biquad::band_pass(double hz, double q, int at_rate) {
  Biquad f;
  f.tune_band_pass(hz, q, at_rate);
  return f;
}

void Biquad::tune_band_pass(double hz, double q, int at_rate) {
  Coefficients c(hz, q, at_rate);
  const Biquad n = normalised(c.alpha, 0.0, -c.alpha, 1 + c.alpha, -2 * c.cos_w, 1 - c.alpha);
  b0 = n.b0;
  b1 = n.b1;
  b2 = n.b2;
  a1 = n.a1;
  a2 = n.a2;
}

Track::Track(long frame_count, bool looping)
    : left(size_t(std::max(frame_count, 1L)), 0.0), right(size_t(std::max(frame_count, 1L)), 0.0), loop(looping) {}

long Track::place(long at) const {
  const long n = frames();
  if (at >= 0 && at < n) {
    return at;
  }
  return loop ? ((at % n) + n) % n : -1;
}

Pan::Pan(double pan) {
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  l = std::cos(angle) * std::numbers::sqrt2;
  r = std::sin(angle) * std::numbers::sqrt2;
}

void Track::mix(const Track& other, long at, double gain) {
  for (long i = 0; i < other.frames(); ++i) {
    add(at + i, other.left[size_t(i)] * gain, other.right[size_t(i)] * gain);
  }
}

std::vector<double> upsample(const std::vector<double>& samples, bool loop) {
  static const auto taps = interpolation_filter();
  const long n = long(samples.size());
  // Padded with what lies beyond each end: silence, or the loop's other end.
  constexpr long pad = interpolation_taps;
  std::vector<double> padded(size_t(n + 2 * pad), 0.0);
  for (long k = -pad; k < n + pad; ++k) {
    if (k >= 0 && k < n) {
      padded[size_t(k + pad)] = samples[size_t(k)];
    } else if (loop) {
      padded[size_t(k + pad)] = samples[size_t((k % n + n) % n)];
    }
  }
  std::vector<double> out(size_t(2 * n), 0.0);
  for (long i = 0; i < n; ++i) {
    out[size_t(2 * i)] = samples[size_t(i)];
    const double* window = padded.data() + (i + 1);  // samples i+1-pad .. i+pad
    double between = 0.0;
    for (size_t j = 0; j < taps.size(); ++j) {
      between += window[j] * taps[j];
    }
    out[size_t(2 * i + 1)] = between;
  }
  return out;
}

void add_upsampled(Track& track, long at, const Track& half, double gain) {
  const std::vector<double> l = upsample(half.left, half.loop), r = upsample(half.right, half.loop);
  for (size_t i = 0; i < l.size(); ++i) {
    track.add(at + long(i), l[i] * gain, r[i] * gain);
  }
}

void add_reverb(Track& track, const Room& room) {
  ReverbSide left_side(0), right_side(right_offset);
  const size_t n = size_t(track.frames());
  std::vector<double> delay(size_t(std::max(1L, frames_of(room.predelay))), 0.0);
  size_t delay_at = 0;
  std::vector<double> wet_l(n, 0.0), wet_r(n, 0.0);
  const int turns = track.loop ? 2 : 1;
  for (int turn = 0; turn < turns; ++turn) {
    for (size_t i = 0; i < n; ++i) {
      double in = delay[delay_at];
      delay[delay_at] = (track.left[i] + track.right[i]) * reverb_input_gain;
      delay_at = (delay_at + 1) % delay.size();
      wet_l[i] = left_side.run(in, room);
      wet_r[i] = right_side.run(in, room);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    track.left[i] += room.wet * wet_l[i];
    track.right[i] += room.wet * wet_r[i];
  }
}

double peak(const Track& track) {
  double p = 0.0;
  for (size_t i = 0; i < track.left.size(); ++i) {
    p = std::max({p, std::abs(track.left[i]), std::abs(track.right[i])});
  }
  return p;
}

double rms(const Track& track) {
  double sum = 0.0;
  for (size_t i = 0; i < track.left.size(); ++i) {
    sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
  }
  return std::sqrt(sum / (2.0 * double(track.left.size())));
}

void scale(Track& track, double gain) {
  for (size_t i = 0; i < track.left.size(); ++i) {
    track.left[i] *= gain;
    track.right[i] *= gain;
  }
}

void normalise(Track& track, double peak_db) {
  const double p = peak(track);
  if (p <= 0.0) {
    throw std::runtime_error("a generated sound came out silent");
  }
  scale(track, from_db(peak_db) / p);
}

void fade_ends(Track& track, double in_seconds, double out_seconds) {
  const long n = track.frames();
  const long in = std::min(n, frames_of(in_seconds));
  const long out = std::min(n, frames_of(out_seconds));
  for (long i = 0; i < in; ++i) {
    double g = double(i) / double(in);
    track.left[size_t(i)] *= g;
    track.right[size_t(i)] *= g;
  }
  for (long i = 0; i < out; ++i) {
    double g = double(i) / double(out);
    track.left[size_t(n - 1 - i)] *= g;
    track.right[size_t(n - 1 - i)] *= g;
  }
}

double loudest_stretch(const Track& track, double seconds) {
  const size_t window = size_t(std::max(1L, frames_of(seconds)));
  double loudest = 0.0;
  for (size_t from = 0; from + window <= track.left.size(); from += window) {
    double sum = 0.0;
    for (size_t i = from; i < from + window; ++i) sum += track.left[i] * track.left[i] + track.right[i] * track.right[i];
    loudest = std::max(loudest, std::sqrt(sum / (2.0 * double(window))));
  }
  return loudest > 0.0 ? loudest : rms(track);
}

void level_rms(Track& track, double db) {
  const double r = rms(track);
  if (r <= 0.0) throw std::runtime_error("a generated sound came out silent");
  scale(track, from_db(db) / r);
}

void level_loudest(Track& track, double seconds, double db) {
  const double r = loudest_stretch(track, seconds);
  if (r <= 0.0) throw std::runtime_error("a generated sound came out silent");
  scale(track, from_db(db) / r);
}

namespace {

// Scales the track by a smooth gain that comes down to at most `need[i]` at
// every frame i and dips a few milliseconds round it (look-ahead and release
// alike); a loop's gain runs round its seam. Where every need within reach
// is 1 nothing changes.
void dip(Track& track, const std::vector<double>& need) {
  // Half the width of the gain's dip round a peak: long enough not to be
  // heard as distortion, short enough not to be heard as pumping.
  const long reach = frames_of(0.004);
  const long n = track.frames();
  auto at = [&](const std::vector<double>& v, long i) {
    if (track.loop) return v[size_t(((i % n) + n) % n)];
    return i >= 0 && i < n ? v[size_t(i)] : 1.0;
  };
  // The least gain any frame within reach needs, then its running mean over
  // the same reach: the mean of values that are each at most a peak's need
  // is at most that need, so every peak ends under the ceiling. Both run
  // over the frames from -2 reach to n + 2 reach, a loop's wrapping round.
  const long span = n + 4 * reach;
  std::vector<double> least(size_t(span), 1.0);
  std::deque<long> window;  // frames whose need may still be the least, needs rising
  for (long i = -2 * reach; i < n + 3 * reach; ++i) {
    while (!window.empty() && at(need, window.back()) >= at(need, i)) window.pop_back();
    window.push_back(i);
    while (window.front() < i - 2 * reach) window.pop_front();
    const long centre = i - reach;
    if (centre >= -2 * reach && centre < n + 2 * reach) least[size_t(centre + 2 * reach)] = at(need, window.front());
  }
  double sum = 0.0;
  for (long k = -reach; k <= reach; ++k) sum += least[size_t(k + 2 * reach)];
  for (long i = 0; i < n; ++i) {
    const double g = sum / double(2 * reach + 1);
    track.left[size_t(i)] *= g;
    track.right[size_t(i)] *= g;
    sum += least[size_t(i + reach + 1 + 2 * reach)] - least[size_t(i - reach + 2 * reach)];
  }
}

}  // namespace

void limit(Track& track, double ceiling_db) {
  const double ceiling = from_db(ceiling_db);
  std::vector<double> need(size_t(track.frames()));
  for (size_t i = 0; i < need.size(); ++i) {
    const double p = std::max(std::abs(track.left[i]), std::abs(track.right[i]));
    need[i] = p > ceiling ? ceiling / p : 1.0;
  }
  dip(track, need);
}

void soft_clip(Track& track, double ceiling_db, double knee_db) {
  const double ceiling = from_db(ceiling_db), knee = from_db(ceiling_db - knee_db), room = ceiling - knee;
  auto bend = [&](double& v) {
    const double a = std::abs(v);
    if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
  };
  for (size_t i = 0; i < track.left.size(); ++i) {
    bend(track.left[i]);
    bend(track.right[i]);
  }
}

void level_under_ceiling(Track& track, double seconds, double loudest_db, double ceiling_db, double clip_db) {
  // The limited sound's loudness rises with the gain before the limiter:
  // halve the range of gains (dB from the levelled sound) until it fits. A
  // sound too peaky to get there is driven no harder than `most_drive`, short
  // of its loudness rather than crushed.
  constexpr double most_drive = 6.0;
  auto hold = [&](Track& t) {
    limit(t, ceiling_db + clip_db);
    if (clip_db > 0.0) soft_clip(t, ceiling_db, 2.0 * clip_db);
  };
  level_loudest(track, seconds, loudest_db);
  double lo = -24.0, hi = most_drive;
  for (int round = 0; round < 18; ++round) {
    const double gain = 0.5 * (lo + hi);
    Track trial = track;
    scale(trial, from_db(gain));
    hold(trial);
    (to_db(loudest_stretch(trial, seconds)) < loudest_db ? lo : hi) = gain;
  }
  scale(track, from_db(lo));
  hold(track);
}

namespace {

// Every second sample of the half-band low-passed samples: the interpolation
// filter's taps at the odd neighbours, half of the sample itself.
std::vector<double> downsample(const std::vector<double>& samples, bool loop) {
  static const auto taps = interpolation_filter();
  const long n = long(samples.size());
  auto at = [&](long k) {
    if (k >= 0 && k < n) return samples[size_t(k)];
    return loop ? samples[size_t(((k % n) + n) % n)] : 0.0;
  };
  std::vector<double> out(size_t(n / 2));
  for (long i = 0; i < n / 2; ++i) {
    double v = 0.5 * at(2 * i);
    for (int j = 0; j < 2 * interpolation_taps; ++j) v += 0.5 * taps[size_t(j)] * at(2 * i + 2 * (j - interpolation_taps) + 1);
    out[size_t(i)] = v;
  }
  return out;
}

}  // namespace

void write_sound(const path& file, const Track& track, int channels, int at_rate) {
  if (at_rate != rate && at_rate != half_rate) throw std::logic_error("sounds are written at the rate or half of it");
  Track out = track;
  if (channels == 1) {
    for (size_t i = 0; i < out.left.size(); ++i) out.left[i] = out.right[i] = 0.5 * (out.left[i] + out.right[i]);
  }
  if (at_rate == half_rate) {
    out.left = downsample(out.left, track.loop);
    out.right = channels == 1 ? out.left : downsample(out.right, track.loop);
  }
  auto pcm = [](double v) { return int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); };
  auto encode = [&] {
    std::vector<int16_t> samples;
    samples.reserve(out.left.size() * size_t(channels));
    for (size_t i = 0; i < out.left.size(); ++i) {
      samples.push_back(pcm(out.left[i]));
      if (channels == 2) samples.push_back(pcm(out.right[i]));
    }
    return encode_ogg(file, at_rate, channels, samples);
  };
  // Vorbis moves the waveform a little: a dense sound held right under its
  // ceiling can come back from the decoder a dB or more over it, mostly at
  // loud hisses and clicks. Where the decoded file peaks over the file
  // ceiling the sound is dipped there, as the limiter dips it, and encoded
  // again; a few rounds bring every frame under.
  constexpr double file_ceiling_db = -1.2;
  constexpr double margin = 0.98;  // each dip a little deeper than it must be
  constexpr int rounds = 6;
  const double ceiling = from_db(file_ceiling_db) * 32767.0;
  std::vector<uint8_t> bytes = encode();
  for (int round = 0; round < rounds; ++round) {
    const std::vector<int16_t> decoded = decode_ogg(file, bytes);
    std::vector<double> need(out.left.size(), 1.0);
    bool over = false;
    for (size_t i = 0; i < decoded.size() / size_t(channels) && i < need.size(); ++i) {
      for (int c = 0; c < channels; ++c) {
        const double p = std::abs(double(decoded[i * size_t(channels) + size_t(c)]));
        if (p > ceiling) {
          need[i] = std::min(need[i], margin * ceiling / p);
          over = true;
        }
      }
    }
    if (!over) break;
    dip(out, need);
    bytes = encode();
  }
  write_bytes(file, bytes);
}

}  // namespace datagen::sound
