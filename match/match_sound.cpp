/*
 * Sets the channel's volume before starting the sample, and does neither with audio off.
 */
#include "match/match_sound.h"

#include "core/globals.h"
#include "match/ball_sound.h"

void play_match_sound(const TSound& sample, const TChannel& on) {
  if (settings->audio == 0) return;
  SetChannelVolume(on, float(double(sound_volume_step) * match_sound_level()));
  PlaySound(sample, on);
}
