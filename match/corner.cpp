#include "match/corner.h"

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
#include "match/match_sound.h"
#include "match/player_movement.h"
#include "match/possession.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "platform/core/mathdeg.h"
#include "platform/core/random.h"
#include "platform/gfx/input.h"

namespace {

// The corner of the quarter where the ball went out, by the signs (sx, sy):
// the ball is put on the spot, the taker stands 4 beyond it on both axes, and
// the kick is measured from the flag point.
constexpr int spot_x = 498;
constexpr int spot_y = 628;
constexpr int taker_beyond = 4;
constexpr int flag_x = 510;
constexpr int flag_y = 640;
// The corner is over once the ball is this far from the flag point; it
// starts 16.97 away, so only a kick gets it there.
constexpr float kicked_away = 22.0f;

constexpr double sector_degrees = 45.0;
constexpr double half_turn = 180.0;
constexpr double full_turn = 360.0;
constexpr double sectors = 8.0;
constexpr double half_turn_sectors = 4.0;

// The sample is drawn only when it is heard: the draw is one of the match's.
void commentary() {
  if (settings->audio == 0 || match_settings->commentary == 0) return;
  play_match_sound(comm_corner[std::size_t(Rand(0, commentary_variants - 1))], chn_comm);
}

// The kick stage's own steps for the taking side k: an aim without any push
// out of the pitch, the taker turned to it, and the kick.
void aim_and_kick(int k, int sx, int sy) {
  t_input& in = *p[std::size_t(k)];
  in.direction = trunc_int(ATan2(in.y, in.x));
  if ((in.x != 0 || in.y != 0) && in.kick_state == 0) {
    if (in.x == sx) in.x = 0;
    if (in.y == sy) in.y = 0;
    in.direction = trunc_int(ATan2(in.y, in.x));
    // Nothing left of the push: the diagonal towards the middle of the pitch.
    if (in.x == 0 && in.y == 0) in.direction = trunc_int(Mod(ATan2(sy, sx) + half_turn, full_turn));
    if (t_player* taker = figure(k, near1[std::size_t(k)])) taker->facing = float(sector_of(in.direction));
  }
  ball_passkick(k);
}

}  // namespace

int corner(int end) {
  // The side that attacks this goal line takes the corner.
  stats[team_side * end == 1 ? 0 : 1]->corners += 1;
  referee_whistle();
  const int sx = int(Sgn(double(ball->x)));
  const int sy = int(Sgn(double(ball->y)));
  contr[0] = 0;
  contr[1] = 0;

  // The ball runs out untouched; the zone stays the one it left the pitch
  // in, while the keepers follow the ball.
  stopped_frame play_out{waiting_head(), {},
                         [end] {
                           update_ball();
                           in_field_keep();
                           goal_woods(end);
                           collision_jumpers(end);
                           net_checks(end, mouth_slowing::tenth);
                           update_tactics(0);
                           goalkeeper_position();
                           update_players(1);
                         },
                         camera_settle_x, camera_hold_y};
  if (!taking_loop(play_out, [] { return !ball_still_moving(); })) return 0;

  // On the spot of the quarter it went out in, wherever it rolled since;
  // the outfield players take the places of the corner's zone.
  put_ball_down(float(spot_x * sx), float(spot_y * sy));
  stopped_frame settle{no_head(), {},
                       [] {
                         update_ball_zone();
                         update_tactics(0);
                         update_players(1);
                       },
                       camera_settle_x, camera_settle_y};
  record_only_pass(settle);
  lead_view_into_pitch(sx, sy);
  commentary();

  // The side that put the ball out still has the last touch, so the taker
  // is the other side's nearest outfield player.
  find_nearest(0);
  find_nearest(1);
  ball->possession = -ball->last_side;
  ball->last_side = ball->possession;
  const int k = ball->possession == 1 ? 0 : 1;
  if (t_player* taker = figure(k, near1[std::size_t(k)])) {
    taker->target_x = float(double(ball->x) + taker_beyond * sx);
    taker->target_y = float(double(ball->y) + taker_beyond * sy);
  }

  int moving = 1;
  stopped_frame walk{waiting_head(), {}, [&moving] { moving = update_players(0); }, camera_follow_x, camera_follow_y};
  if (!walking_loop(walk, moving)) return 0;

  referee_whistle();
  clear_match_input();
  contr[std::size_t(k)] = near1[std::size_t(k)];
  if (t_player* taker = figure(k, near1[std::size_t(k)])) {
    taker->facing = float(Mod(ATan2(sy, sx) / sector_degrees + half_turn_sectors + sectors, sectors));
  }

  stopped_frame take{taking_head_for_both(), [k, sx, sy] { aim_and_kick(k, sx, sy); }, [] { update_ball(); },
                     camera_follow_x, camera_follow_y};
  const auto away_from_the_flag = [sx, sy] {
    return dist(ball->x, ball->y, flag_x * sx, flag_y * sy) >= double(kicked_away);
  };
  if (!taking_loop(take, away_from_the_flag)) return 0;
  ball->possession = 0;
  return 0;
}
