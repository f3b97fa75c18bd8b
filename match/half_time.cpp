#include "match/half_time.h"

#include <cstddef>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/ball_physics.h"
#include "match/match_globals.h"
#include "match/match_sound.h"
#include "match/player_movement.h"
#include "match/replay_ring.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/input.h"
#include "render/camera.h"

namespace {

// After the final sound the ball plays out for 3 s of sub-steps.
constexpr int play_out_sub_steps = 1440;
// The line beyond the touchline where the players stand while the statistics
// show: slot i at x 510 + 20 i on the halfway line, both sides on the same
// spots.
constexpr int line_x = 510;
constexpr int line_spacing = 20;
constexpr int interval_ms = 3000;

void final_sound() {
  play_match_sound(sound->endgame, channel->endgame);
  ball->possession = 0;
  ball->last_side = 0;
  contr = {0, 0};
}

// The ball still on the centre spot, the view without look-ahead, nobody
// steered, every starter sent to the line.
void to_the_line() {
  t_ball& b = *ball;
  b.x = b.y = b.z = 0.0f;
  b.speed = b.vz = b.spin = 0.0f;
  camera->look_ahead_x = 0;
  camera->look_ahead_y = 0;
  match_status->half = 0;
  contr = {0, 0};
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= starters; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who) continue;
      who->target_x = float(line_spacing * slot + line_x);
      who->target_y = 0.0f;
    }
  }
}

}  // namespace

int half_time() {
  final_sound();

  stopped_frame play_out{waiting_head(), {},
                         [] {
                           update_ball();
                           in_field_keep();
                           update_players(1);
                         },
                         camera_settle_x, camera_settle_y};
  if (!counted_loop(play_out, play_out_sub_steps)) return 0;

  to_the_line();
  match_status->phase = phase_half_time;

  int moving = 1;
  stopped_frame walk{waiting_head(), {}, [&moving] { moving = update_players(0); }, camera_follow_x, camera_follow_y};
  if (!walking_loop(walk, moving)) return 0;

  // The other side kicks off the second half, toward the other ends; the
  // benches stay where they are.
  team_side = -team_side;
  coin_toss = -coin_toss;
  set_starting_positions(coin_toss);

  stopped_frame interval{no_head(), {}, {}, camera_settle_x, camera_settle_y};
  timed_wait(interval, interval_ms);
  skip_elapsed_ticks();
  match_status->half = 2;

  moving = 1;
  if (!walking_loop(walk, moving, true)) return 0;

  play_match_sound(sound->whistle, channel->whistle);
  skip_elapsed_ticks();
  clear_match_input();

  t_match_status& status = *match_status;
  status.carried += status.clock - status.length / 2;
  return 0;
}

int full_time() {
  final_sound();

  stopped_frame play_out{bare_head(), {},
                         [] {
                           update_ball();
                           in_field_keep();
                           update_players(0);
                         },
                         camera_settle_x, camera_settle_y};
  if (!counted_loop(play_out, play_out_sub_steps)) return 0;

  skip_elapsed_ticks();
  to_the_line();
  // The newest ring entry already shows the ball on the centre spot.
  update_ball_vectors();
  update_team_vectors();
  vcamera_x[frame] = trunc_int(double(camerax(camera_follow_x.mode, camera_follow_x.speed, 0, camera_follow_x.restricted)));
  vcamera_y[frame] = trunc_int(double(cameray(camera_follow_y.mode, camera_follow_y.speed, 0)));

  int moving = 1;
  stopped_frame walk{bare_head(), {}, [&moving] { moving = update_players(0); }, camera_follow_x, camera_follow_y};
  walking_loop(walk, moving);
  return 0;
}
