#include "match/goal_kick.h"

#include <cstddef>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_collisions.h"
#include "match/ball_physics.h"
#include "match/dead_ball.h"
#include "match/goalkeeper.h"
#include "match/kick.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/possession.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/input.h"

namespace {

// The front corner of the goal area on the side where the ball went out:
// the ball is put there and the kick is measured from it; the keeper first
// stands 6 behind it towards his goal line, and while aiming 6 behind it on
// the line of the aim.
constexpr int spot_x = 126;
constexpr int spot_y = 582;
constexpr int keeper_behind = 6;
constexpr double keeper_behind_aim = 6.0;
constexpr float kicked_away = 22.0f;

constexpr double half_turn = 180.0;
constexpr double full_turn = 360.0;
// The keeper's facing before the kick: 2 sy + 4, up the pitch.
constexpr int facing_per_end = 2;
constexpr int facing_up_the_pitch = 4;

// The walk-in ends on the keeper's arrival alone, within half a unit.
int keeper_walking(const t_player* keeper) {
  if (!keeper) return 0;
  if (F2Int(double(keeper->target_x) - double(keeper->x)) != 0) return 1;
  return F2Int(double(keeper->target_y) - double(keeper->y)) != 0 ? 1 : 0;
}

// The kick stage's own steps for the taking side: an aim that never points
// over the own goal line, the keeper stepping round the ball to stand
// behind it, and the kick.
void aim_and_kick(int side, int sy) {
  t_input& in = *p[std::size_t(side)];
  in.direction = trunc_int(ATan2(in.y, in.x));
  if ((in.x != 0 || in.y != 0) && in.kick_state == 0) {
    if (in.y == sy) in.y = 0;
    in.direction = trunc_int(ATan2(in.y, in.x));
    if (in.x == 0 && in.y == 0) in.direction = trunc_int(Mod(ATan2(sy, 0) + half_turn, full_turn));
    if (t_player* keeper = figure(side, goalkeeper_slot)) {
      keeper->target_x = float(double(ball->x) - keeper_behind_aim * Cos(in.direction));
      keeper->target_y = float(double(ball->y) - keeper_behind_aim * Sin(in.direction));
      keeper->facing = float(sector_of(in.direction));
    }
  }
  ball_passkick(side);
}

}  // namespace

int goal_kick(int side) {
  referee_whistle();
  const int sx = int(Sgn(double(ball->x)));
  const int sy = int(Sgn(double(ball->y)));
  contr[0] = 0;
  contr[1] = 0;
  // The outfield players walk to the kick-off layout of the half for the
  // whole goal kick.
  set_starting_positions(coin_toss);

  stopped_frame play_out{waiting_head(), {},
                         [sy] {
                           update_ball();
                           in_field_keep();
                           goal_woods(sy);
                           collision_jumpers(sy);
                           net_checks(sy, mouth_slowing::squared);
                           update_players(1);
                           goalkeeper_position();
                         },
                         camera_settle_x, camera_hold_y};
  if (!taking_loop(play_out, [] { return !ball_still_moving(); })) return 0;

  put_ball_down(float(spot_x * sx), float(spot_y * sy));
  stopped_frame settle{no_head(), {}, [] { update_players(1); }, camera_settle_x, camera_settle_y};
  record_only_pass(settle);
  lead_view_into_pitch(sx, sy);

  ball->possession = -ball->last_side;
  ball->last_side = ball->possession;
  // The keeper is looked up at every use: the bench may change who stands
  // in his slot.
  if (t_player* keeper = figure(side, goalkeeper_slot)) {
    keeper->target_x = ball->x;
    keeper->target_y = float(double(ball->y) + keeper_behind * sy);
  }

  int moving = 1;
  stopped_frame walk{waiting_head(), {},
                     [&moving, side] {
                       update_players(1);
                       moving = keeper_walking(figure(side, goalkeeper_slot));
                     },
                     camera_follow_x, camera_follow_y};
  if (!walking_loop(walk, moving)) return 0;

  referee_whistle();
  clear_match_input();
  if (t_player* keeper = figure(side, goalkeeper_slot)) keeper->facing = float(facing_per_end * sy + facing_up_the_pitch);

  // Anyone may move now, the keeper included, but nobody can touch the ball
  // until it is away; the possession stays with the taking side.
  stopped_frame take{taking_head_for_both(), [side, sy] { aim_and_kick(side, sy); },
                     [] {
                       update_ball();
                       update_players(1);
                       find_nearest(0);
                       find_nearest(1);
                     },
                     camera_follow_x, camera_follow_y};
  const auto away_from_the_spot = [sx, sy] {
    return dist(ball->x, ball->y, spot_x * sx, spot_y * sy) >= double(kicked_away);
  };
  taking_loop(take, away_from_the_spot);
  return 0;
}
