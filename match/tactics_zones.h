#pragma once
// The ball's zone on the 5 x 7 zone grid, the outfield players' tactical
// targets, and the kick-off layouts.
#include <array>

// Per slot 1..11, the place (x, y) of the side that kicks off (entries 0..10)
// and of the other side (11..21), in world units for a side attacking +y.
inline constexpr int kick_off_layout_places = 22;
inline constexpr std::array<std::array<int, 2>, kick_off_layout_places> kick_off_layout_table = {{
    {0, -630}, {-240, -180}, {-120, -320}, {120, -320}, {240, -180}, {-378, 0},
    {-100, -140}, {100, -140}, {212, 0}, {-58, 0}, {10, -10},
    {0, -630}, {-240, -370}, {-120, -480}, {120, -480}, {240, -370}, {-320, -150},
    {-60, -240}, {60, -240}, {320, -150}, {-100, -86}, {100, -86},
}};

// The six zone fields of ball from its place.
int update_ball_zone();
// Targets of slots 2..11 of both sides from their tactics and the ball's zone
// (every caller passes 0).
int update_tactics(int mode);
// Targets of slots 1..11 of both sides at the kick-off layout: k 1 gives side
// 0 the kicking-off places, any other value side 1.
int set_starting_positions(int k);
