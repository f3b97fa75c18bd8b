/*
 * Defines the storage behind the shared game state. Pointers start null and numbers zero, so code
 * that runs before a record is made has to test for null.
 */
#include "core/globals.h"

int debug = 0;
std::shared_ptr<t_settings> settings;
std::shared_ptr<t_match_settings> match_settings;
int joysticks = 0;
array2<std::shared_ptr<t_player>, side_count, player_slots> player;
std::array<std::shared_ptr<t_team>, side_count> team;
array2<int, tactic_count, player_slots> tactics_list{};
array2<int, hair_colours, shades_per_hair_colour> hair_color{};
array2<int, skin_tones, shades_per_hair_colour> skin_color{};
array2<int, hair_colours, skin_tones> shaved_table{};
array2<int, shaved_rows, shades_per_shaved_colour> shaved_color{};
std::array<std::shared_ptr<t_stats>, side_count> stats;

std::shared_ptr<t_menu> menu;
std::shared_ptr<t_mouse> mouse;
std::array<std::shared_ptr<t_input>, side_count> p;
std::array<std::shared_ptr<t_key_set>, side_count> key;

array2<std::shared_ptr<t_kit>, side_count, kit_slots> kit;
std::array<std::shared_ptr<t_price>, price_steps> price;
std::array<std::shared_ptr<t_file>, team_table_size> team_tab;

void init_common_module() {
  // Set on the first call, so records put into player or team afterwards survive later calls.
  static bool done = false;
  if (done) return;
  done = true;
  // Assigning an empty array releases its references; a record lives on only while another shared
  // pointer holds it.
  player = {};
  team = {};
  tactics_list = {};
  hair_color = {};
  skin_color = {};
  shaved_table = {};
  shaved_color = {};
  stats = {};
}
