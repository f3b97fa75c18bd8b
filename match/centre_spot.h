#pragma once
// Until the restarts of a dead ball are built, every one of them (goal,
// corner, goal kick, throw-in) starts play again from a still, loose ball on
// the centre spot, so that open play goes on.

void ball_to_centre_spot();
