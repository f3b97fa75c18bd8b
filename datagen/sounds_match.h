// The match sounds, one builder per kind; generate_match_sounds (in
// sounds_match.cpp) writes them all. Every builder returns the finished
// track at its final level.
#pragma once

#include <functional>
#include <vector>

#include "datagen/sounds_dsp.h"

namespace datagen::sound {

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
