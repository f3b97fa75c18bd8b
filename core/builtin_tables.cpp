/*
 * Turns constant tables into the globals the game reads. Plain tables are assigned whole, while
 * tactic rows gain their bench places, price steps become shared objects and the flat hair list is
 * spread over columns and rows. A single call of fill_builtin_tables does it all.
 */
#include "core/builtin_tables.h"

#include <memory>
#include <string>

#include "core/calendars.h"
#include "core/flags.h"
#include "core/hair_map.h"
#include "core/lexicon/keycodes.h"
#include "core/skills.h"
#include "core/strength.h"
#include "core/tactics_file.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/png_palette.h"

namespace {

constexpr int small_font = 10;
constexpr int large_font = 14;

// Rows 1..11 from the row map, the bench rows as themselves; row 0 stays 0.
void fill_tactics_list() {
  for (int t = 0; t < tactic_count; ++t) {
    // Place r reads column r - 1: in tactic 1 place 5 takes index 4, player 7, while place 12 lies
    // past the map and stays 12.
    for (int r = 1; r < player_slots; ++r) {
      tactics_list[t][r] = r <= row_map_places ? row_map_table[t][r - 1] : r;
    }
  }
}

void fill_price_steps() {
  for (int step = 0; step < price_steps; ++step) {
    auto entry = std::make_shared<t_price>();
    entry->text = std::u16string(price_table[step].text);
    entry->level = price_table[step].level;
    price[step] = entry;
  }
}

// The list runs row by row while the array's first index is the column.
void fill_hair_map() {
  // The index only moves forward, so the loop nesting must match the list: cell (c, r) starts at
  // (r * body_sheet_columns + c) * hair_map_fields.
  int at = 0;
  for (int r = 0; r < body_sheet_rows; ++r) {
    for (int c = 0; c < body_sheet_columns; ++c) {
      for (int k = 0; k < hair_map_fields; ++k) hair_map[c][r][k] = hair_map_table[at++];
    }
  }
}

}  // namespace

void fill_builtin_tables() {
  fill_tactics_list();
  set_tactics_names();
  for (int t = 0; t < tactic_count; ++t) tactics_file[t] = std::u16string(tactic_file_table[t]);
  fill_price_steps();
  set_player_types();
  set_pitch_types();
  set_months_names();
  load_flags_table();
  col = kit_color_table;
  fill_hair_map();
  hair_color = hair_color_table;
  skin_color = skin_color_table;
  hair_cut = hair_cut_table;
  shaved_table = shaved_row_table;
  shaved_color = shaved_color_table;
  crc_init(crc_table);
  // One new object per slot; filling with a single pointer would make all slots share one record.
  for (auto& entry : colors) entry = std::make_shared<t_color>();
  load_calendars();
  for (auto& entry : keycode) entry = std::make_shared<t_keycode>();
  load_ucode_table(small_font);
  load_ucode_table(large_font);
  weather_table = weather_limit_table;
  pitch_and_sun = seasonal_pitch_table;
  for (int row = 0; row < strength_rows; ++row) prob[row] = goal_odds_table[row];
  subs_rules = substitution_fallback_table;
}
