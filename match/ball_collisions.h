#pragma once
// The ball against the woodwork, the nets' frames, the corner flags and the
// objects behind the goal lines of the end (-1 or +1).

// Returns 1 when the ball struck a post, the crossbar or their joint in this
// call.
int goal_woods(int end);
int collision_flagposts(int end);
int collision_jumpers(int end);
