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
//   crowd.ogg              -5.4  -19.4   -16.2           -27.4    -24.2
//   chant.ogg              -7.1  -23.4   -17.3           -31.4    -25.3
//   crowd + chant                                        -25.9
//   the bed in play (with the ball's knocks)             about -24
//   kick.ogg               -1.3  loudest 20 ms -2.4      -10.4 (20 ms), press -16.4
//   whistle.ogg            -2.3          -8.0                     -16.0
//   endgame.ogg            -2.7          -7.9                     -15.9
//   homegoal.ogg (roar)    -3.4          -14.1                    -22.1
//   missgoal.ogg           -3.9          -14.7                    -22.7
//   commentary (18)        -1.2  -10.8..-12.2  -6.4..-8.9         -14.4..-16.9
//   music/menu.ogg         -1.0  -16.4   -13.5           -24.3    -21.5
//
// In a match the bed, measured as its median second, sits at about -24 dBFS
// (the crowd and its chants at -26, the ball's knocks, two or so a second,
// bring it up), as loud as the menu music. Over it, in the mix: the whistles
// stand 8.5 to 9 dB; the kick's press, by its loudest 20 ms, 7.4 dB or more
// (8.3 at the median; the thump is held near its peak for 40 ms, its loudest
// 20 ms about 1 dB under its peak);
// the roar adds 4 dB to the bed it rises from; the commentary 7 to 10 dB by
// its loudest half second (8 to 10 with the bed under it), and 5 dB or more
// above the roar it plays with. No file peaks above -1.2 dBFS once decoded
// (write_sound checks the encoder's output), and a whole match mixed by the
// game's mixer at these volumes peaks near -2.5 dBFS (at a goal), so nothing
// clips; at the effects volume 10 (+8 dB) a goal's roar and commentary
// together can reach full scale.
//
// The crowd bed is one side at 22050 Hz (its voices hold nothing above a few
// kHz): 67 s decoded to 2.9 MB, where the old 16 s in stereo at 44100 Hz
// took 2.8 MB; the chant, 30 s of two tunes, likewise 1.3 MB (was 2.2 MB).
// The bed is 67 s, not a multiple of the chant's 16-second turns.
namespace levels {
// The bed: RMS over the whole loop, peaks held under the ceiling.
inline constexpr double crowd_rms_db = -19.6;
inline constexpr double crowd_ceiling_db = -6.4;
// The crowd's outbursts and the commentary by their loudest stretch: the
// chant by its loudest second, the rest by their loudest half second.
inline constexpr double chant_stretch = 1.0;
inline constexpr double outburst_stretch = 0.5;
inline constexpr double chant_loudest_db = -17.9;
inline constexpr double roar_loudest_db = -14.0;
inline constexpr double groan_loudest_db = -15.0;
inline constexpr double intro_loudest_db = -15.0;
// As loud as the limiter and the soft clip allow: the voice reaches its
// peaks on nearly every pitch period, so most lines stop short of this, at
// -7 to -9.
inline constexpr double commentary_loudest_db = -6.5;
inline constexpr double outburst_ceiling_db = -4.0;
inline constexpr double chant_ceiling_db = -6.9;
inline constexpr double commentary_ceiling_db = -1.5;
// Struck and blown sounds by their peaks.
inline constexpr double knock_stretch = 0.02;  // a kick by its loudest 20 ms
inline constexpr double kick_loudest_db = -2.5;
inline constexpr double kick_ceiling_db = -1.5;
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
