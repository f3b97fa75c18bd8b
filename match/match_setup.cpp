/*
 * Fills the shared globals that the rest of the match reads, in two calls: match_setup before the
 * assets are loaded and start_of_play after them. Records are replaced rather than reset, so
 * nothing of a previous match stays in them. Later steps read what earlier ones settled: the pitch
 * type caps a random weather, the weather gives the wind and the ground figures, and the bench
 * size gives the sprite count. Changing that order would derive values from unsettled or stale
 * ones.
 */
#include "match/match_setup.h"

#include <algorithm>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/skills.h"
#include "core/strength.h"
#include "core/tactics_file.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/utility_module.h"
#include "match/bench_places.h"
#include "match/match_globals.h"
#include "match/match_tables.h"
#include "match/replay_ring.h"
#include "menus/league.h"
#include "menus/match_conditions.h"
#include "menus/menu_globals.h"
#include "platform/core/list.h"
#include "platform/core/mathdeg.h"
#include "platform/core/memory.h"
#include "platform/core/random.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/input.h"
#include "render/memory_overlay.h"
#include "render/render_globals.h"

namespace {

constexpr int ms_per_minute = 60 * ms_per_second;
constexpr int last_wind_direction = 7;  // eight directions, 45 degrees apart
constexpr int zeta_fixed_entries = 31;  // ball, 22 starters, goal pieces, flags, coaches
constexpr const char16_t* memory_label = u"inizio match";

// The starters begin in two files beside the touchline.
constexpr int start_file_x = 480;
// Slot 1 stands at x = 480 + 14 = 494 and slot 11 at 480 + 154 = 634.
constexpr int start_spacing = 14;
constexpr int start_file_y = 20;
// With team_side 1, side 0 lines up at y = 10 and side 1 at y = 30; with -1 they swap.
constexpr int start_file_gap = 10;

constexpr float player_top_speed = 0.348f;
// Taken off the controlled player's speed in each sub-step while his kick_state is 1; from top
// speed, 0.348 / 0.004 = 87 sub-steps bring him to a stop.
constexpr float player_charge_slowdown = 0.004f;
constexpr float channel_volume_step = 0.1f;  // of t_match_settings.sound_volume

// +1 or -1, each with chance 1/2.
int draw_sign() { return 3 - 2 * Rand(1, 2); }

void copy_match_options() {
  match_settings->sound_volume = settings->sound_volume;
  match_settings->commentary = settings->commentary;
  match_settings->auto_replay = settings->auto_replay;
}

// A weather chosen beforehand keeps its strength and sky. A random one gets the smallest of the
// drawn strength, the player's setting and the pitch type's limit: 3, 2 and 1 give 1. The sky
// comes last because it depends on the capped strength.
void settle_random_weather() {
  if (match_settings->weather != weather_random) return;
  const int kind = Rand(0, weather_kinds - 1);
  match_settings->weather = kind;
  int strength = draw_weather_strength();
  if (settings->weather_effects < strength) strength = settings->weather_effects;
  if (weather_table[grass->pitch_type][kind] < strength) strength = weather_table[grass->pitch_type][kind];
  match_settings->weather_strength = strength;
  match_settings->sky = weather_sky(kind, strength);
}

// Needs the weather settled first. In other weathers the strength is 0, though a direction is
// still drawn.
void new_wind() {
  wind = std::make_shared<t_wind>();
  wind->strength = match_settings->weather == weather_wind ? match_settings->weather_strength : 0;
  wind->direction = Rand(0, last_wind_direction);
}

void new_match_status() {
  match_status = std::make_shared<t_match_status>();
  match_status->clock = 0;
  match_status->carried = 0;
  match_status->length = match_length[settings->match_length] * ms_per_minute;
  match_status->half = 1;
  match_status->phase = phase_line_up;
}

// In other modes, or in a competition without a league, the values already in match_settings
// stand; the clamp below applies to them too.
void substitution_limits() {
  if (menu->game_mode == game_mode_friendly) {
    match_settings->substitutions = settings->substitutions;
    match_settings->bench_size = settings->bench_size;
  } else if (menu->game_mode == game_mode_competition && league) {
    match_settings->substitutions = league->substitutions;
    match_settings->bench_size = league->bench_size;
  }
  // The bench sizes the sprite list and the replay ring's figures.
  match_settings->bench_size = std::clamp(match_settings->bench_size, smallest_bench, largest_bench);
  team[0]->substitutions_made = 0;
  team[1]->substitutions_made = 0;
}

void new_results() {
  for (auto& side : stats) {
    side = std::make_shared<t_stats>();
    side->possession = 1;
  }
  for (auto& text : score) text.clear();
  scorer_list = CreateList<t_scorer>();
}

// A bench of 5 gives 2 * 5 + 31 = 41 records. Entries from zeta_size on are not renewed, so loops
// over the list must stop there.
void new_sprite_list() {
  zeta_size = 2 * match_settings->bench_size + zeta_fixed_entries;
  for (int i = 0; i < zeta_size; ++i) vzeta[std::size_t(i)] = std::make_shared<t_zeta>();
}

// k runs on across the animations, so each first_kframe is the sum of the lengths before it: 0, 3,
// 6, 9, 12, 18 and so on. The lengths must add up to the table's 48 rows. Playback relies on
// first_kframe and frame_count to find the last key frame: the fifth animation ends at 17, as 17 +
// 1 - 12 = 6.
void build_save_animations() {
  int k = 0;
  for (int i = 0; i < save_animations; ++i) {
    auto a = std::make_shared<t_anim>();
    a->first_kframe = k;
    a->frame_count = save_animation_lengths[std::size_t(i)];
    anim[std::size_t(i)] = a;
    for (int n = 0; n < a->frame_count; ++n, ++k) {
      const save_kframe_row& row = save_animation_table[std::size_t(k)];
      auto f = std::make_shared<t_kframe>();
      f->facing_a = row.facing_a;
      f->facing_b = row.facing_b;
      f->frame = row.frame;
      f->duration = row.duration;
      f->lateral_speed = row.lateral_speed;
      kframe[std::size_t(k)] = f;
    }
  }
}

void new_camera() {
  camera = std::make_shared<t_camera>();
  // Half of what the image has beyond the screen's width, which centres the view across the pitch.
  camera->x = float(double(0.5f) * (pitch_image_width - screen_w));
  hl_recorded = 0;
}

void pitch_of_the_match() {
  const grass_row& row = grass_table[std::size_t(grass->pitch_type)];
  grass->table_colour_1 = row.table_colour_1;
  grass->table_colour_2 = row.table_colour_2;
  grass->table_colour_3 = row.table_colour_3;
  grass->pitch_colour_1 = row.pitch_colour_1;
  grass->pitch_colour_2 = row.pitch_colour_2;
  grass->pitch_colour_3 = row.pitch_colour_3;
  grass->pitch_colour_4 = row.pitch_colour_4;
  // Rain and snow change the pitch only when they have some strength.
  const int strength = match_settings->weather_strength > 0 ? match_settings->weather_strength : 0;
  grass->bounce = weather_bounce(row.bounce, match_settings->weather, strength);
  grass->friction = weather_friction(row.friction_base, match_settings->weather, strength);
}

void new_coaches() {
  for (int side = 0; side < side_count; ++side) {
    auto c = std::make_shared<t_coach>();
    c->x = bench_x;
    c->y = bench_y(side);
    coach[std::size_t(side)] = c;
  }
}

// The count must be at least 1, or the upper bound would fall below the lower one. With a count of
// 9, -1 becomes 0 and 9 becomes 8.
int clamped(int value, int count) { return std::clamp(value, 0, count - 1); }

void clamp_kit(t_kit& k) {
  k.type = clamped(k.type, kit_style_count);
  for (int* colour : {&k.first, &k.second, &k.shorts, &k.socks}) *colour = clamped(*colour, kit_colour_count);
}

void clamp_player(t_player& who) {
  who.hair_type = clamped(who.hair_type, hair_cut_count);
  who.hair_color = clamped(who.hair_color, hair_colours);
  who.skin = clamped(who.skin, skin_tones);
}

void first_speeds(t_player& who) {
  who.top_speed = player_top_speed;
  who.charge_slowdown = player_charge_slowdown;
}

}  // namespace

void clamp_team_indices() {
  for (int side = 0; side < side_count; ++side) {
    t_team& t = *team[side];
    t.tactics = clamped(t.tactics, tactic_count);
    t.kit_index = clamped(t.kit_index, kit_slots);
    // An index in range can still name an empty kit slot; the first kit is worn then.
    if (!kit[side][std::size_t(t.kit_index)]) t.kit_index = 0;
    for (const auto& k : kit[side]) {
      if (k) clamp_kit(*k);
    }
    for (const auto& who : player[side]) {
      if (who) clamp_player(*who);
    }
  }
}

void match_setup() {
  memline = 0;
  memqty = GCMemAlloced();
  if (debug != 0) memory(memory_label);

  team_side = draw_sign();
  bench_side = draw_sign();
  coin_toss = draw_sign();

  // Comes before the tactics are loaded and before anything indexes a table with a team's values.
  clamp_team_indices();
  load_tactics(0);
  load_tactics(1);

  ball = std::make_shared<t_ball>();
  // Slots count from 1, so 0 means that no player is controlled; update_poss lets a side win the
  // ball only while its contr is above 0.
  contr = {};
  near1 = {};
  near2 = {};

  function_key = std::make_shared<t_function_key>();
  message_timer = 0;

  copy_match_options();

  // The new record must have its pitch type before the random weather looks up its limit by it.
  grass = std::make_shared<t_grass>();
  grass->pitch_type = match_settings->pitch_type == pitch_random ? Rand(0, pitch_types - 1)
                                                                 : std::clamp(match_settings->pitch_type, 0, pitch_types - 1);
  settle_random_weather();
  new_wind();
  if (match_settings->time == time_random) match_settings->time = Rand(time_day, time_night);

  new_match_status();
  substitution_limits();
  new_results();
  new_sprite_list();
  reset_ring_entries();
  build_save_animations();
  reset_ring_figures();
  new_camera();
  pitch_of_the_match();
  new_coaches();
}

void set_crowd_limit() {
  // The fraction is dropped, not rounded: a rank of 3.7 gives 3, or 4 in a competition.
  crowd_limit = trunc_int(rank_match(*team[0], *team[1]));
  if (menu->game_mode == game_mode_competition) crowd_limit += 1;
}

void start_of_play() {
  SetChannelVolume(channel->crowd, float(double(channel_volume_step) * match_settings->sound_volume));
  PlaySound(sound->crowd, channel->crowd);

  FlushKeys();
  // Created here, after loading, so that the loading time does not count as elapsed ticks.
  timer = CreateTimer(match_timer_hz);
  quit_match = 0;
  match_status->phase = phase_walk_on;

  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= starters; ++slot) {
      const auto& who = player[side][std::size_t(slot)];
      if (!who) continue;
      first_speeds(*who);
      who->anim_state = anim_normal;
      who->x = float(start_spacing * slot + start_file_x);
      who->y = float(start_file_y + (2 * side - 1) * start_file_gap * team_side);
    }
  }
  const int last = used_slots();
  for (int side = 0; side < side_count; ++side) {
    for (int slot = starters + 1; slot <= last; ++slot) {
      const auto& who = player[side][std::size_t(slot)];
      if (!who) continue;
      first_speeds(*who);
      who->anim_state = anim_bench;
      who->x = float(bench_x);
      who->y = float(bench_place_y(side, slot - starters));
      // With the target at his own place, update_players finds no distance to run and leaves the
      // substitute standing.
      who->target_x = who->x;
      who->target_y = who->y;
    }
  }
}
