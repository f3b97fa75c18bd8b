/*
 * Stages the start and the end of a match. Before kick-off each side is given places in two rows,
 * walks there and poses, then takes up the kick-off layout before the whistle. The target and
 * intro_row set by walk_on_places steer the walk and later choose the pose. After the match a
 * timed wait keeps drawing, and then the sounds stop and the images are released.
 */
#include "match/walk_on.h"

#include <cstddef>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "menus/match_conditions.h"
#include "platform/core/random.h"
#include "platform/core/timing.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/input.h"
#include "render/highlights.h"
#include "render/render_globals.h"

namespace {

// The two rows of a side on its half, beside the halfway line: six places in
// row 0 from x 330, five in row 1 from x 337, 15 apart and each 2 further from
// the halfway line than the one before; row 0 stands 20 nearer the top.
constexpr int row0_places = 6;
constexpr int row1_places = 5;
constexpr int row0_x = 330;
constexpr int row1_x = 337;
constexpr int place_spacing = 15;
constexpr int row_distance = 60;
constexpr int row_slope = 2;
constexpr int row0_offset = 20;

// The standing pose in the rows: the run rows 14 (outfield) and 16 (keeper)
// hold the line-up pictures. The fifth man of row 1 and the keepers look down
// the screen.
constexpr float fifth_of_row1_x = float(row1_x + 4 * place_spacing);
constexpr float facing_down = 2.0f;
constexpr float line_up_row = 14.0f;
constexpr float keeper_line_up_row = 16.0f;
constexpr int keeper_role = 0;

// The walk-on lasts until the rows have stood this many sub-steps (20 s);
// the view holds for the first second.
constexpr int walk_on_idle_sub_steps = 9600;
// At 12 sub-steps a tick this is 40 ticks.
constexpr int walk_on_held_view_sub_steps = 480;

// The post-match wait ends by itself after 10 s; H shows the highlights.
constexpr int post_match_wait_ms = 10000;
constexpr int highlights_key = 'H';
constexpr float channel_volume_step = 0.1f;  // of t_match_settings.sound_volume

// Deals the present starters at random over the two rows, with a and b counting the places taken
// in row 0 and row 1. Missing players leave no gap, because a counter moves only when a place is
// given.
void walk_on_places(int side) {
  int a = 0;
  int b = 0;
  for (int slot = 1; slot <= starters; ++slot) {
    const auto& who = player[std::size_t(side)][std::size_t(slot)];
    if (!who) continue;
    // Here r is 1 for row 0 and 0 for row 1, the reverse of intro_row. A full row 0 forces row 1
    // without drawing a number, and the next two lines send a man back to row 0 when row 1 is full
    // or he is the goalkeeper.
    int r = a < row0_places ? Rand(0, 1) : 0;
    if (r == 0 && b == row1_places) r = 1;
    if (r == 0 && slot == goalkeeper_slot) r = 1;
    // The sign of the side's own half: -1 for side 0 while team_side is 1, since that side attacks
    // towards +y.
    const int away = (2 * side - 1) * team_side;
    if (r != 0) {
      who->target_x = float(row0_x + place_spacing * a);
      // The offset is not multiplied by away, so it shifts both sides the same way. The third man
      // (a = 2) stands at y -84 when away is -1 and at 44 when it is 1.
      who->target_y = float((row_distance + row_slope * a) * away - row0_offset);
      who->intro_row = 0;
      ++a;
    } else {
      who->target_x = float(row1_x + place_spacing * b);
      who->target_y = float((row_distance + row_slope * b) * away);
      who->intro_row = 1;
      ++b;
    }
  }
}

void line_up_pose() {
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= starters; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who) continue;
      who->facing = float(who->intro_row);
      // The exact comparison works because both values come from the same whole number, 397, and
      // no place in row 0 has that x (they run 330, 345 up to 405).
      if (who->target_x == fifth_of_row1_x) who->facing = facing_down;
      who->run_frame = line_up_row;
      // Tested last, so that the keeper's facing and row replace those set above.
      if (who->role == keeper_role) {
        who->facing = facing_down;
        who->run_frame = keeper_line_up_row;
      }
    }
  }
}

void walk_on() {
  int run = 0;
  int idle = 0;
  stopped_frame f{bare_head().without_replay_key().finishing_the_pass_on_esc(), {}, {}, camera_hold_x, camera_hold_y};
  // Assigned after f exists because the body changes f's own camera. The recording tail reads
  // camera_y after the body, so the new mode already applies in the same sub-step.
  f.sub_step = [&] {
    if (update_players(0) == 0) {
      // Counts sub-steps in which nobody moved, so the time spent walking does not shorten the
      // standing time.
      ++idle;
      line_up_pose();
    }
    ++run;
    f.camera_y.mode = run > walk_on_held_view_sub_steps ? camera_settle_y.mode : camera_hold_y.mode;
  };
  // This head lets the pass finish on Esc, so stopped_ticks does not report it and quit_match has
  // to be tested here.
  while (idle < walk_on_idle_sub_steps && quit_match == 0) {
    stopped_ticks(f);
    // Fire 1 leaves before the draw, and the line-up draws the next picture.
    if (fire1_of_either_device()) break;
    draw_stopped_frame();
  }
}

// Gives all starters new targets and walks them there from the rows. If Esc was pressed during the
// walk-on, the phase and targets are still set but no pass runs.
void line_up() {
  match_status->phase = phase_line_up;
  set_starting_positions(coin_toss);
  int moving = 1;
  stopped_frame f{waiting_head().without_replay_key().finishing_the_pass_on_esc(), {}, [&moving] { moving = update_players(0); },
                  camera_follow_x, camera_follow_y};
  while (moving == 1 && quit_match == 0) stopped_pass(f);
}

void whistle() {
  if (settings->audio == 0) return;
  // A sound_volume of 5 gives a channel volume of 0.5.
  SetChannelVolume(channel->whistle, float(double(channel_volume_step) * match_settings->sound_volume));
  PlaySound(sound->whistle, channel->whistle);
}

// Keeps recording and drawing the final scene without moving anyone. The head tests no keys, so
// Esc is read here and ends the wait without setting quit_match.
void post_match_wait() {
  int start = MilliSecs();
  stopped_frame f{no_head(), {}, {}, camera_settle_x, camera_settle_y};
  for (;;) {
    stopped_pass(f);
    if (KeyDown(highlights_key) != 0 && hl_recorded > 0) {
      view_highlights();
      // The wait starts afresh, otherwise the time spent watching would count towards the 10
      // seconds.
      start = MilliSecs();
    }
    if (fire1_of_either_device()) break;
    if (esc_held() || quit_match == 1) break;
    if (elapsed_ms(start) > post_match_wait_ms) break;
  }
}

void release_match_images() {
  for (int side = 0; side < side_count; ++side) {
    const int squad = team[std::size_t(side)]->player_count;
    // The squad can be larger than the slot array, so both limits are needed.
    for (int slot = 1; slot <= squad && slot < player_slots; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who) continue;
      who->img_body.reset();
      who->img_hair.reset();
    }
    for (auto& sheet : img_player[std::size_t(side)]) sheet.reset();
    for (auto& sheet : img_keeper[std::size_t(side)]) sheet.reset();
  }
  for (TImage* image : {&img_pitch, &img_goal_top_a, &img_goal_top_b, &img_goal_btm, &img_ball}) image->reset();
  img_keeper_cd.reset();
  img_player_shadows[0].reset();
  if (match_settings->time == time_night) {
    // Starts at 1 because sheet 0 is released above for day and night alike.
    for (std::size_t i = 1; i < img_player_shadows.size(); ++i) img_player_shadows[i].reset();
  }
  img_replay.reset();
  // Just the sheet of this match's weather is reset; the other weather images are left as they
  // are.
  switch (match_settings->weather) {
    case weather_wind:
      img_wind.reset();
      break;
    case weather_rain:
      img_rain.reset();
      break;
    case weather_snow:
      img_snow.reset();
      break;
    case weather_fog:
      img_fog.reset();
      break;
    default:
      break;
  }
  for (TImage* image : {&img_flagpost, &img_jumper, &img_time, &img_score, &img_number, &img_ucode10g, &img_ucode14g}) {
    image->reset();
  }
}

}  // namespace

// Places come first, as the walk needs its targets and the pose needs intro_row.
void walk_on_and_line_up() {
  walk_on_places(0);
  walk_on_places(1);
  walk_on();
  line_up();
  whistle();
}

// The images must outlast the wait, which still draws with them, and the crowd is heard until it
// ends.
void end_of_match() {
  post_match_wait();
  StopChannel(channel->crowd);
  StopChannel(channel->homegoal);
  release_match_images();
}
