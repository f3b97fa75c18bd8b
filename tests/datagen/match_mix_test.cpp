// A match as a player hears it: a whole match played on the headless runner
// at the default effects volume, its audio calls replayed through the
// game's own mixer with the generated sounds, and the levels of the mix
// measured: the crowd bed, the kicks, whistles, roars and commentary over
// it, and no clipping. The mix is written to
// <build>/screenshots/match_mix.wav for the ear (or sox).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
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
#include "platform/gfx/mixer.h"
#include "platform/headless/headless.h"
#include "support/match_runner.h"

namespace {

namespace fs = std::filesystem;
constexpr int out_rate = platform::audio::kOutputRate;

using sound_levels::default_volume;

struct Mix {
  std::vector<std::int16_t> samples;  // interleaved stereo
  // When each sample was started, in output frames, and at what volume, by
  // file name.
  struct Play {
    long at;
    float volume;
  };
  std::multimap<std::string, Play> plays;
  long frames() const { return long(samples.size() / 2); }
};

std::string file_name(const std::string& path) { return fs::path(path).filename().string(); }

// The match's audio calls replayed in time through the mixer.
Mix replay_through_the_mixer(const std::vector<headless::AudioEvent>& log) {
  std::map<std::string, TSound> sounds;
  std::map<int, platform::audio::Voice> voices;
  Mix mix;
  long now = 0;
  auto mix_until = [&](long frame) {
    if (frame <= now) return;
    std::vector<platform::audio::Voice*> playing;
    for (auto& [id, v] : voices) playing.push_back(&v);
    const size_t from = mix.samples.size();
    mix.samples.resize(from + size_t(2 * (frame - now)));
    platform::audio::mix_voices(playing, mix.samples.data() + from, int(frame - now), out_rate);
    now = frame;
  };
  for (const headless::AudioEvent& e : log) {
    mix_until(long(e.ms) * out_rate / 1000);
    platform::audio::Voice& v = voices[e.channel];
    switch (e.kind) {
      case headless::AudioEvent::Load: {
        fs::path p = e.sound;
        if (p.is_relative()) p = generated::game_dir() / p;
        // The crowd is the one sample the match loads to loop.
        sounds[e.sound] = LoadSound(p.string(), file_name(e.sound) == "crowd.ogg" ? SOUND_LOOP : 0);
        break;
      }
      case headless::AudioEvent::Play:
        v.sound = sounds[e.sound];
        v.position = 0;
        v.volume = e.volume;
        v.playing = v.sound != nullptr;
        mix.plays.insert({file_name(e.sound), {now, e.volume}});
        break;
      case headless::AudioEvent::Volume:
        v.volume = e.volume;
        break;
      case headless::AudioEvent::Stop:
        v.playing = false;
        break;
    }
  }
  mix_until(now + out_rate);  // the last second after the final call
  return mix;
}

Mix play_a_match() {
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.seed = 11;
  o.match_length = 0;
  o.sound_volume = default_volume(&t_settings::sound_volume);
  o.chants = 1;
  o.commentary = 1;
  const match_runner::result r = match_runner::play(o);
  EXPECT_EQ(r.error, "");
  return replay_through_the_mixer(headless::audio_log());
}

// 16-bit stereo PCM at the output rate.
void write_wav(const fs::path& file, const std::vector<std::int16_t>& samples) {
  std::ofstream out(file, std::ios::binary);
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xFF));
  };
  const std::uint32_t data = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);  // PCM
  put(2, 2);
  put(out_rate, 4);
  put(out_rate * 4, 4);
  put(4, 2);
  put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (std::int16_t v : samples) put(std::uint16_t(v), 2);
}

// The mix, also written out for the ear.
Mix match_mix() {
  Mix m = play_a_match();
  const fs::path folder = fs::path(ZS_GAME_DIR).parent_path() / "screenshots";
  fs::create_directories(folder);
  write_wav(folder / "match_mix.wav", m.samples);
  return m;
}

using sound_levels::db;
using Samples = std::vector<std::int16_t>;
long frames_of(const Samples& s) { return long(s.size() / 2); }
// The mix is stereo.
double rms_db(const Samples& s, long from, long to) { return sound_levels::rms_db(s, 2, from, to); }
double loudest_db(const Samples& s, long from, long to, long window) {
  return sound_levels::loudest_db(s, 2, from, to, window);
}

// The commentary lines are the files named by their number.
bool is_commentary(const std::string& file) { return std::isdigit(static_cast<unsigned char>(file[0])) != 0; }

// The bed: the median second of the match from the crowd's start on, where
// the crowd (and its chants) carry on under whatever else plays.
double bed_db(const Mix& m) {
  const Samples& s = m.samples;
  std::vector<double> seconds;
  const long start = m.plays.count("crowd.ogg") ? m.plays.find("crowd.ogg")->second.at : 0;
  for (long at = start; at + out_rate <= frames_of(s); at += out_rate) seconds.push_back(rms_db(s, at, at + out_rate));
  std::sort(seconds.begin(), seconds.end());
  return seconds.empty() ? -200.0 : seconds[seconds.size() / 2];
}

// The bed around -24 dBFS, as loud as the menu music that leads to the match
// (0.1 of its full level per step of the music volume).
void the_bed_sits_near_minus_24_as_loud_as_the_menu_music_and_nothing_clips(const Mix& m) {
  ASSERT_GT(m.frames(), 60L * out_rate) << "the match played less than a minute of sound";
  ASSERT_EQ(m.plays.count("crowd.ogg"), 1u);
  int peak = 0;
  for (std::int16_t v : m.samples) peak = std::max(peak, std::abs(int(v)));
  EXPECT_LT(db(peak / 32768.0), -1.0) << "the mix comes too close to clipping";
  const double bed = bed_db(m);
  EXPECT_GE(bed, -25.0);
  EXPECT_LE(bed, -23.0);
  const TSound menu = LoadSoundDecoded((generated::game_dir() / "music/menu.ogg").string());
  ASSERT_TRUE(menu);
  const double music = db(0.1 * default_volume(&t_settings::music_volume));
  EXPECT_NEAR(rms_db(menu->samples, 0, menu->frames()) + music, bed, 1.5);
}

// Each sample heard over the bed by its loud part in the mix, as soon as it
// starts: whistles, roars and commentary by their loudest half second, the
// ball's knocks by their loudest 20 ms. The match plays nearly every touch of
// the ball as the press that starts a kick, at half a kick's volume: even
// that must knock through.
void kicks_whistles_roars_and_commentary_stand_above_the_bed(const Mix& m) {
  struct Above {
    std::string what;
    double window_seconds, reach_seconds, least_db;
  };
  const Above above[] = {
      {"kick.ogg", 0.02, 0.1, 7.0},      {"whistle.ogg", 0.5, 0.8, 8.0},     {"endgame.ogg", 0.5, 2.5, 8.0},
      {"homegoal.ogg", 0.5, 1.5, 7.0},   {"commentary", 0.5, 2.5, 8.5},
  };
  const double bed = bed_db(m);
  for (const Above& a : above) {
    SCOPED_TRACE(a.what);
    int heard = 0;
    for (const auto& [file, play] : m.plays) {
      if (a.what == "commentary" ? !is_commentary(file) : file != a.what) continue;
      const long window = long(a.window_seconds * out_rate);
      const double loud = loudest_db(m.samples, play.at, play.at + long(a.reach_seconds * out_rate), window);
      EXPECT_GE(loud - bed, a.least_db) << file << " at " << play.at / out_rate << " s";
      ++heard;
    }
    EXPECT_GT(heard, 0) << "the match never played it";
  }
}

// One match calls only a few of the commentary lines: every line, played as
// the match plays commentary, stands out of this match's bed by its loudest
// half second (the bed under it counted, as in the mix).
void every_commentary_line_stands_above_the_bed(const Mix& m) {
  float volume = -1.0f;
  for (const auto& [file, play] : m.plays)
    if (is_commentary(file)) volume = play.volume;
  ASSERT_GT(volume, 0.0f) << "the match never called a line";
  const double bed = bed_db(m);
  for (const fs::directory_entry& entry : fs::directory_iterator(generated::game_dir() / "sfx/commentary")) {
    SCOPED_TRACE(entry.path().filename().string());
    const TSound line = LoadSoundDecoded(entry.path().string());
    ASSERT_TRUE(line);
    ASSERT_EQ(line->channels, 1);
    // Mono to the mixer's two sides, at the match's volume.
    Samples both;
    for (std::int16_t v : line->samples) both.insert(both.end(), 2, std::int16_t(std::lround(v * volume)));
    const double voice = loudest_db(both, 0, frames_of(both), out_rate / 2);
    const double heard = 10.0 * std::log10(std::pow(10.0, voice / 10.0) + std::pow(10.0, bed / 10.0));
    EXPECT_GE(heard - bed, 7.5);
  }
}

// The three read one mix: a whole match takes seconds to play, and each test
// runs in a process of its own.
TEST(MatchMix, TheBedKicksWhistlesRoarsAndCommentaryOfAWholeMatch) {
  const Mix m = match_mix();
  {
    SCOPED_TRACE("the bed");
    the_bed_sits_near_minus_24_as_loud_as_the_menu_music_and_nothing_clips(m);
  }
  {
    SCOPED_TRACE("over the bed");
    kicks_whistles_roars_and_commentary_stand_above_the_bed(m);
  }
  {
    SCOPED_TRACE("every commentary line");
    every_commentary_line_stands_above_the_bed(m);
  }
}

}  // namespace
