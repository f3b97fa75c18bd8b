// Where the match draws its fixed pictures and what they hold: the goals,
// corner flags, balls, the camera behind the goals (match_objects.cpp), and
// the overlays and weather (match_overlays.cpp, match_weather.cpp).
#pragma once

#include <cstdint>

#include "datagen/figure_sheets.h"
#include "datagen/writers.h"

namespace datagen {

// Goal pieces: pixel of the stadium image where each is drawn, and size.
constexpr int goal_top_a_x = 774, goal_top_a_y = 228, goal_top_a_w = 146, goal_top_a_h = 52;
constexpr int goal_top_b_x = 778, goal_top_b_y = 246, goal_top_b_w = 138, goal_top_b_h = 11;
constexpr int goal_bottom_x = 774, goal_bottom_y = 1522, goal_bottom_w = 146, goal_bottom_h = 62;

constexpr int flag_cells = 17;

// The ball's shadow in the two ground templates the match recolours.
constexpr uint32_t ball_shadow_rim = 0x005200;
constexpr uint32_t ball_shadow_core = 0x001800;

void write_goals(const path& images);
void write_flagpost(const path& images);
void write_balls(const path& images);
void write_jumper(const path& images);
void write_overlays(const path& images);
void write_weather(const path& images);

}  // namespace datagen
