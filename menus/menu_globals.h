#pragma once
// The arrays of the menu module and its initialiser. Start-up fills the
// display modes, the match lengths, the weather limits and the monthly pitch
// odds; the screens fill the buttons and the presentation's kit images.
#include <array>
#include <memory>

#include "core/front_records.h"
#include "core/globals.h"
#include "core/types.h"
#include "menus/button.h"
#include "platform/gfx/image.h"

inline constexpr int graphics_mode_count = 8;  // match display modes 0..7
inline constexpr int graphics_mode_fields = 3;  // width, height, offered full screen
inline constexpr int graphics_mode_width = 0;
inline constexpr int graphics_mode_height = 1;
inline constexpr int graphics_mode_exists = 2;
inline constexpr int button_slots = 600;  // bt[1..btc]; slot 0 is never used
inline constexpr int match_length_count = 4;
inline constexpr int weather_table_pitches = 9;
inline constexpr int weather_table_kinds = 4;
inline constexpr int pitch_and_sun_months = 12;
inline constexpr int pitch_and_sun_columns = 10;

extern array2<int, graphics_mode_count, graphics_mode_fields> graphics_mode;
extern std::array<button_ptr, button_slots> bt;
extern std::array<TImage, side_count> img_kit;       // the presentation's kit of each side
extern std::array<TImage, side_count> img_kit_raw;
extern std::array<TImage, side_count> img_kit_shad;
extern std::array<int, match_length_count> match_length;  // minutes, by t_settings.match_length
// The strongest weather (0..2) per pitch type and weather kind.
extern array2<int, weather_table_pitches, weather_table_kinds> weather_table;
// Percent chance of each pitch type per month in a season-mode competition.
extern array2<int, pitch_and_sun_months, pitch_and_sun_columns> pitch_and_sun;
extern std::shared_ptr<t_menu_input> menu_input;

// Runs the utility, data, language and input module initialisers, then creates
// the menu module's arrays empty and a new menu_input; later calls return at
// once.
void init_menu_module();
