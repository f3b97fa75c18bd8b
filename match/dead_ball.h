#pragma once
// What the restarts of a dead ball (corner, goal kick, throw-in) share: the
// referee's whistle, the ball put down and the view led into the pitch, the
// sector of an aim, and the nets' answer to a ball that still rolls about
// behind a goal line while nobody may touch it.
#include "core/player.h"

// The whistle at the effects volume, when there is sound.
void referee_whistle();

// The ball still flies or rolls: over the ground or upwards faster than a
// hundredth of a unit per sub-step.
bool ball_still_moving();
// The ball laid dead at (x, y) on the ground; its direction, spin and
// previous place stay.
void put_ball_down(float x, float y);
// The view leads 30 units into the pitch from the corner of the quarter
// (sx, sy).
void lead_view_into_pitch(int sx, int sy);

// The facing sector 0..7 nearest an aim in whole degrees.
int sector_of(int degrees);

// The figure in the slot of the side, or null for a slot without one.
t_player* figure(int side, int slot);

// How the goal mouth slows a dead ball in the plane across the goal line: the
// corner keeps a tenth of its speed there, the goal kick the square of it.
enum class mouth_slowing { tenth, squared };
// One sub-step of the nets at the goal line e (+1 or -1): a ball in the half
// disc of the goal mouth leaves it radially, away from the foot of the goal
// line; one that crosses a side netting from outside turns back across the
// pitch.
void net_checks(int e, mouth_slowing slowing);
