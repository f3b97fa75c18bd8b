// Looks shared by several name pools (weights; see Looks in names.h).
// Skin tones: 0 light, 1 dark, 2 pale, 3 golden, 4 tan, 5 brown, 6 ruddy.
// Hair: 0 black, 1 ash blond, 2 brown, 3 red, 4 blond, 5..8 unused here.
#pragma once

#include "datagen/names.h"

namespace datagen::looks {

inline constexpr Looks nordic{{30, 0, 55, 0, 0, 0, 15}, {5, 15, 30, 6, 44, 0, 0, 0, 0}, 8};
inline constexpr Looks british{{45, 0, 35, 0, 5, 0, 15}, {10, 12, 45, 10, 23, 0, 0, 0, 0}, 12};
inline constexpr Looks western{{50, 0, 25, 0, 15, 0, 10}, {20, 12, 48, 4, 16, 0, 0, 0, 0}, 12};
inline constexpr Looks mediterranean{{30, 0, 5, 0, 50, 15, 0}, {55, 5, 40, 0, 0, 0, 0, 0, 0}, 10};
inline constexpr Looks eastern{{50, 0, 30, 0, 15, 0, 5}, {20, 12, 48, 3, 17, 0, 0, 0, 0}, 12};
inline constexpr Looks levantine{{10, 0, 0, 0, 45, 45, 0}, {85, 0, 15, 0, 0, 0, 0, 0, 0}, 12};
inline constexpr Looks hispanic{{15, 10, 0, 0, 45, 30, 0}, {75, 0, 25, 0, 0, 0, 0, 0, 0}, 10};
inline constexpr Looks brazilian{{12, 28, 0, 0, 30, 30, 0}, {75, 0, 20, 0, 5, 0, 0, 0, 0}, 15};
inline constexpr Looks african{{0, 85, 0, 0, 0, 15, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0}, 35};
inline constexpr Looks horn{{0, 50, 0, 0, 0, 50, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0}, 20};
inline constexpr Looks east_asian{{15, 0, 0, 85, 0, 0, 0}, {92, 0, 8, 0, 0, 0, 0, 0, 0}, 5};
inline constexpr Looks south_east_asian{{0, 0, 0, 40, 15, 45, 0}, {95, 0, 5, 0, 0, 0, 0, 0, 0}, 8};
inline constexpr Looks south_asian{{0, 25, 0, 0, 0, 75, 0}, {100, 0, 0, 0, 0, 0, 0, 0, 0}, 8};
inline constexpr Looks pacific{{0, 40, 0, 0, 0, 60, 0}, {95, 0, 5, 0, 0, 0, 0, 0, 0}, 15};

}  // namespace datagen::looks
