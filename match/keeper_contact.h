#pragma once
// The ball against the keepers' figures through the collision sheet:
// deflection, parry, or a catch that hands over to goalie.

int goalkeeper_collision();
