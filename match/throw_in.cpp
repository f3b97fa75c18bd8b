#include "match/throw_in.h"

#include <cstddef>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_physics.h"
#include "match/dead_ball.h"
#include "match/goalkeeper.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/possession.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/input.h"

namespace {

// The ball is put down on the touchline, then held over the thrower's head
// just inside it while he stands just outside.
constexpr int touchline = 510;
constexpr int held_x = 513;
constexpr float held_height = 26.0f;
constexpr int thrower_x = 516;
// Facing 2 s + 2: into the pitch from either touchline.
constexpr int facing_per_line = 2;
constexpr int facing_offset = 2;

// A throw along the line is tilted a few degrees into the pitch.
constexpr float along_the_line_tilt = -0.1f;
// The throw pose, and its second picture every other 80 sub-steps.
constexpr float throw_pose = 8.0f;
constexpr float throw_pose_alternate = 9.0f;
constexpr int pose_period = 160;
constexpr int pose_half_period = 80;

constexpr float throw_speed = 0.66f;
constexpr float throw_lift = 0.42f;

t_player* thrower(int side) { return figure(side, near1[std::size_t(side)]); }

// Stage C's own steps: the aim with any push away from the pitch dropped,
// the pose, and the throw flag, which only a pushed stick can raise.
void aim(int side, int s, int& thrown) {
  t_input& in = *p[std::size_t(side)];
  in.direction = trunc_int(ATan2(in.y, in.x));
  if (in.x == 0 && in.y == 0) return;
  if (in.x == s) in.x = 0;
  if (in.x == 0) in.direction = trunc_int(ATan2(in.y, double(along_the_line_tilt) * s));
  if (t_player* who = thrower(side)) {
    who->facing = float(sector_of(in.direction));
    who->run_frame = frame % pose_period > pose_half_period ? throw_pose_alternate : throw_pose;
  }
  thrown = in.fire1;
}

}  // namespace

int throw_in(int side) {
  referee_whistle();
  const int s = int(Sgn(double(ball->x)));
  const int y0 = trunc_int(ball->y);
  reset_input_buffer(0);
  reset_input_buffer(1);
  contr[0] = 0;
  contr[1] = 0;

  // The ball flies and rolls on beyond the line into the walls while both
  // sides take the places of the zone it left the pitch in.
  int moving = 1;
  stopped_frame run_out{waiting_head(), {},
                        [&moving] {
                          update_ball();
                          in_field_keep();
                          moving = update_players(1);
                          update_tactics(0);
                          goalkeeper_position();
                        },
                        camera_hold_x, camera_settle_y};
  if (!walking_loop(run_out, moving)) return 0;

  put_ball_down(float(touchline * s), float(y0));
  ball->spin = 0.0f;
  stopped_frame placed{no_head(), {}, {}, camera_settle_x, camera_settle_y};
  record_only_pass(placed);

  // The side that put the ball out touched it last, so the thrower is the
  // other side's nearest outfield player.
  find_nearest(0);
  find_nearest(1);
  ball->possession = -ball->last_side;
  ball->last_side = ball->possession;
  if (t_player* who = thrower((1 - ball->possession) / 2)) {
    who->target_x = ball->x;
    who->target_y = ball->y;
  }

  moving = 1;
  stopped_frame walk{waiting_head(), {},
                     [&moving] {
                       moving = update_players(1);
                       goalkeeper_position();
                     },
                     camera_follow_x, camera_follow_y};
  if (!walking_loop(walk, moving)) return 0;

  referee_whistle();
  flushjoys();
  FlushKeys();
  ball->x = float(held_x * s);
  ball->z = held_height;
  if (t_player* who = thrower(side)) {
    who->x = float(thrower_x * s);
    who->facing = float(facing_per_line * s + facing_offset);
    who->run_frame = throw_pose;
  }
  reset_input_buffer(0);
  reset_input_buffer(1);

  int thrown = 0;
  stopped_frame take{taking_head_for(side).without_bench_keys(), [side, s, &thrown] { aim(side, s, thrown); }, {},
                     camera_follow_x, camera_follow_y};
  if (!taking_loop(take, [&thrown] { return thrown != 0; })) return 0;

  ball->speed = throw_speed;
  ball->vz = throw_lift;
  ball->direction = float(p[std::size_t(side)]->direction);
  ball->possession = 0;
  return 0;
}
