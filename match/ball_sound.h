#pragma once
// The bounce sample, which every contact of the ball plays on the one bounce
// channel: a landing cuts in at once, the woodwork, the flags and the jumpers
// only sound while that channel is free. Nothing plays while sound is off.

// A match sound's full volume per step of t_match_settings.sound_volume.
inline constexpr float sound_volume_step = 0.1f;

// t_match_settings.sound_volume.
int match_sound_level();
// The bounce sample at this volume, restarting the channel.
void play_bounce(double volume);
// The bounce sample at this volume unless the channel still plays.
void play_bounce_when_free(double volume);
