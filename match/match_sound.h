#pragma once
// The match sounds that a stopped-play sequence starts on their own channel
// at the full match volume (the goal roar, the commentary, the whistle, the
// final sound). Nothing plays while sound is off.
#include "platform/gfx/audio.h"

void play_match_sound(const TSound& sample, const TChannel& on);
