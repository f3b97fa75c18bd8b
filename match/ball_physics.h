#pragma once
// One physics sub-step of the ball: curl, rolling friction, wind, gravity,
// bounces on the pitch, the roll phase; and the outer walls.

int update_ball();
int in_field_keep();
