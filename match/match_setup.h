#pragma once
// The first stage of a match and its start of play. The set-up draws the
// ends, the benches' side and the kick-off, loads both tactics, makes every
// record of the match anew, copies the match options, settles the conditions
// still left random and derives the wind and the pitch's friction and bounce
// from them, sets the length and the substitution limits, clears the
// statistics, scorers and replay ring, builds the save animations and places
// the camera and the coaches. The start of play, after the assets, starts the
// crowd and the match timer and puts every player on his first place.

// The whole set-up, in its order.
void match_setup();
// Team values that index the match's tables brought into their ranges: the
// tactic, the worn kit, the kit colours and styles, every player's hair,
// hair colour and skin. The team reader refuses other values already.
void clamp_team_indices();
// The crowd level: the whole part of the teams' rank, one more in a
// competition. Run by the asset stage once the crowd placements are read.
void set_crowd_limit();
// From the crowd sound to every player on his first place.
void start_of_play();
