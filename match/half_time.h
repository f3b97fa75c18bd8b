#pragma once
// The end of each half: the play-out, the walk to the touchline, the
// statistics; half time also changes ends, carries the overrun and walks back.
// Esc sets quit_match and returns at once.

int half_time();
int full_time();
