/*
 * Holds the menu screens' shared arrays and prepares them once. init_menu_module runs the four
 * other initialisers first, then empties its own arrays and several tables declared elsewhere,
 * such as calendar and nations, and creates menu_input last.
 */
#include "menus/menu_globals.h"

#include "core/calendars.h"
#include "core/data_module.h"
#include "core/input/input.h"
#include "core/lexicon/language_module.h"
#include "core/team_table.h"
#include "core/toolkit/utility_module.h"

array2<int, graphics_mode_count, graphics_mode_fields> graphics_mode{};
std::array<button_ptr, button_slots> bt;
std::array<TImage, side_count> img_kit;
std::array<TImage, side_count> img_kit_raw;
std::array<TImage, side_count> img_kit_shad;
std::array<int, match_length_count> match_length{};
array2<int, weather_table_pitches, weather_table_kinds> weather_table{};
array2<int, pitch_and_sun_months, pitch_and_sun_columns> pitch_and_sun{};
std::shared_ptr<t_menu_input> menu_input;

// Must run before anything is loaded into these tables, because whatever they held is dropped
// here. Until then menu_input is null and the input functions cannot be used.
void init_menu_module() {
  static bool done = false;
  if (done) return;
  done = true;
  init_utility_module();
  init_data_module();
  init_language_module();
  init_input_module();
  graphics_mode = {};
  bt = {};
  img_kit = {};
  img_kit_raw = {};
  img_kit_shad = {};
  match_length = {};
  month_name = {};
  pitch_type = {};
  calendar = {};
  team_tab = {};
  tactics_name = {};
  nations = {};
  kit = {};
  player_type = {};
  price = {};
  weather_table = {};
  pitch_and_sun = {};
  menu_input = std::make_shared<t_menu_input>();
}
