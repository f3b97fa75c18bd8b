// Speech for the match sounds, spoken by espeak-ng while the data is
// generated (the game itself never runs it).
#pragma once

#include <string>
#include <vector>

#include "datagen/sounds_dsp.h"

namespace datagen::sound {

constexpr int speech_rate = 22050;  // what espeak-ng writes
static_assert(speech_rate == half_rate, "speech joins the half-rate voices");

struct Speaker {
  const char* voice;  // espeak-ng voice and variant, e.g. "en-gb+m3"
  int words_per_minute;
  int pitch;  // 0..99
};

// `ssml` spoken by `speaker`: mono samples in -1..1 at speech_rate. Throws
// with espeak-ng's exit status when it fails or writes no sound.
std::vector<double> speak(const Speaker& speaker, const std::string& ssml);

}  // namespace datagen::sound
