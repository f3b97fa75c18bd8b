#include "match/ball_sound.h"

#include "core/globals.h"
#include "core/match_globals.h"
#include "platform/gfx/audio.h"

namespace {
// Sound is off, or the asset stage has not made the match's sounds yet.
bool silent() { return settings->audio == 0 || !sound || !channel; }
}  // namespace

int match_sound_level() { return match_settings->sound_volume; }

void play_bounce(double volume) {
  if (silent()) return;
  SetChannelVolume(channel->bounce, float(volume));
  PlaySound(sound->bounce, channel->bounce);
}

void play_bounce_when_free(double volume) {
  if (silent() || ChannelPlaying(channel->bounce) != 0) return;
  play_bounce(volume);
}
