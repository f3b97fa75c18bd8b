#pragma once
// The players nearest the ball, winning and losing the ball, automatic control
// and the interception runs.

int find_nearest(int side);
int update_poss(int side);
int near_players();
// Returns the slot of the team-mate whose bearing from the ball lies closest to
// the ball's direction, 0 for a ball at rest.
int facing_player(int side);
// Returns the signed angle in degrees from near1's running direction to the
// nearest team-mate's bearing.
int facing_player_angle(int side);
