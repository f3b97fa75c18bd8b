#pragma once
// Where the benches stand: outside the touchline at x -514, one side's bench
// from y -166 on (the side whose sign is bench_side), the other's from y 70
// on, each with its coach at place 0 and the substitutes 14 units apart.
#include "match/match_globals.h"

inline constexpr int bench_x = -546;          // seated, and the coach on a closed bench
inline constexpr int open_bench_coach_x = -538;
inline constexpr int standing_substitute_x = -530;  // picked, or on the way on
inline constexpr int near_bench_y = -166;
inline constexpr int far_bench_y = 70;
inline constexpr int bench_spacing = 14;
// A substitute waits to come on this far up or down from the halfway line,
// on his own bench's side of it.
inline constexpr int waiting_spot_distance = 12;

// The side's sign (+1 side 0, -1 side 1) is bench_side: its bench is the near one.
inline bool near_bench(int side) { return 1 - 2 * side == bench_side; }
// Place 0 (the coach) of the side's bench.
inline int bench_y(int side) { return near_bench(side) ? near_bench_y : far_bench_y; }
// Bench place i (1 .. bench size): the seat of bench entry i, slot 11 + i.
inline int bench_place_y(int side, int i) { return bench_spacing * i + bench_y(side); }
inline int waiting_spot_y(int side) { return near_bench(side) ? -waiting_spot_distance : waiting_spot_distance; }
