// The match sounds, one builder per kind; generate_match_sounds (in
// sounds_match.cpp) writes them all. Every builder returns the finished
// track at its final level.
#pragma once

#include <functional>
#include <vector>

#include "datagen/sounds_dsp.h"

namespace datagen::sound {

// ---- Levels ---------------------------------------------------------------
// What a player hears. The match plays every sample on its own channel at
// 0.1 of full volume per step of the effects volume (a new player's is 4:
// 0.4, -8 dB); only the kick's press (half of that, -14 dB), the ball's
// bounces (by its landing speed) and the chant (times the chants switch)
// differ. The menu music plays at 0.1 per step of the music volume (also 4).
// So a file's level less 8 dB is what is heard, and the levels below are
// set for that (dBFS; "loudest" is the loudest half second, both sides):
//
//   sound            file: peak   RMS   loudest    heard: RMS   loudest
//   crowd.ogg              -3.7  -17.5   -14.6           -25.5    -22.6
//   chant.ogg              -5.2  -21.5   -16.2           -29.4    -24.2
//   crowd + chant (the bed in play)                      about -24
//   kick.ogg               -1.9  loudest 20 ms -6.2      -14 (20 ms), press -20
//   whistle.ogg            -2.3          -8.0                     -16.0
//   endgame.ogg            -2.7          -8.2                     -16.2
//   homegoal.ogg (roar)    -3.4          -14.2                    -22.1
//   missgoal.ogg           -3.9          -15.1                    -23.1
//   commentary (18)   -2.4..-3.0  -11.0..-11.8                 -19..-20
//   music/menu.ogg         -1.0  -16.4   -13.9           -24.3    -21.9
//
// The bed sits at about -24 dBFS, as loud as the menu music; the whistles
// stand 8 dB above it, the kick's thump 10 dB (its press 4 dB, and 6 dB or
// more in the low band the crowd hardly reaches), the roar adds 4 dB to the
// bed it rises from, and the commentary stands 4 to 5 dB above the bed (5.5
// to 6.5 above the crowd alone) and 2 to 3 dB above the roar it plays with;
// a single close voice against a diffuse crowd, it is heard at once. No file peaks above -1.9 dBFS and
// a whole match mixed by the game's mixer at these volumes peaks near
// -2.5 dBFS (at a goal), so nothing clips; at the effects volume 10 (+8 dB)
// a goal's roar and commentary together can reach full scale.
//
// The crowd bed is one side at 22050 Hz (its voices hold nothing above a few
// kHz): 67 s decoded to 2.9 MB, where the old 16 s in stereo at 44100 Hz
// took 2.8 MB; the chant, 30 s of two tunes, likewise 1.3 MB (was 2.2 MB).
// The bed is 67 s, not a multiple of the chant's 16-second turns.
namespace levels {
// The bed: RMS over the whole loop, peaks held under the ceiling.
inline constexpr double crowd_rms_db = -17.7;
inline constexpr double crowd_ceiling_db = -4.5;
// The crowd's outbursts and the commentary by their loudest stretch.
inline constexpr double chant_loudest_db = -16.0;  // loudest second
inline constexpr double roar_loudest_db = -14.0;   // loudest half second
inline constexpr double groan_loudest_db = -15.0;
inline constexpr double intro_loudest_db = -15.0;
inline constexpr double commentary_loudest_db = -11.0;
inline constexpr double outburst_ceiling_db = -4.0;
inline constexpr double chant_ceiling_db = -5.0;
inline constexpr double commentary_ceiling_db = -3.5;
// Struck and blown sounds by their peaks.
inline constexpr double knock_stretch = 0.02;  // a kick by its loudest 20 ms
inline constexpr double kick_loudest_db = -5.5;
inline constexpr double kick_ceiling_db = -2.0;
inline constexpr double bounce_peak_db = -3.0;
// A whistle by its loudest quarter second, its peaks held under a ceiling.
inline constexpr double whistle_stretch = 0.25;
inline constexpr double whistle_loudest_db = -6.5;
inline constexpr double whistle_ceiling_db = -3.0;
}  // namespace levels

// Crowd chatter: lines spoken by different voices, read back at other
// speeds so that a few recordings make many different people.
struct Babble {
  std::vector<std::vector<double>> lines;  // at speech_rate
};
Babble record_babble();  // speaks its lines through run_jobs

// The bed of the whole match: a seamless loop of a full stadium.
Track crowd_loop(const Babble& babble);

Track kick_sound();
Track bounce_sound();
Track whistle_sound();
Track final_whistle_sound();

Track intro_sound(const Babble& babble);
Track goal_roar_sound(const Babble& babble);
Track near_miss_sound();
Track chant_sound();

// The commentary lines: the goal, own-goal and corner calls in their file
// order, each over a stretch of `crowd`.
struct Commentary {
  const char* file;  // below sfx/commentary
  // The words; `call` is the excited part.
  const char* before;
  const char* call;
  const char* after;
};
extern const std::vector<Commentary> commentary_lines;
// The commentator speaking the line, at the rate, levelled.
std::vector<double> commentary_voice(const Commentary& line);
// The voice over the crowd; `index` picks the stretch of the crowd.
Track commentary_sound(const std::vector<double>& voice, const Track& crowd, int index);

// Runs the jobs on a few threads at once (each must write only its own
// results); the first job's exception in list order is rethrown.
void run_jobs(const std::vector<std::function<void()>>& jobs);

// Talkers of one distance band added to `track` (see sounds_crowd.cpp).
struct Talkers {
  int people;
  double gain;
  double bright_hz;  // the farther, the duller
  double activity;   // share of the time each one is talking
  uint32_t seed;
};
void add_talkers(Track& track, const Babble& babble, const Talkers& talkers);

}  // namespace datagen::sound
