/*
 * Runs the whole interlude after a ball crosses the goal line, from the sounds to the whistle
 * before play resumes. Everyone is halted first, then the scorer, if known, gets his run or his
 * own-goal pose. The celebration loop moves ball and players and afterwards overwrites poses and
 * targets, so that order within a sub-step matters. Once it ends, the starting positions are set,
 * an optional replay and the clip follow, the ball goes to the centre and the players walk back.
 * Either loop can break off the sequence early.
 */
#include "match/goal.h"

#include <cstddef>
#include <cstdint>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/ball_collisions.h"
#include "match/ball_physics.h"
#include "match/goal_net.h"
#include "match/match_globals.h"
#include "match/match_sound.h"
#include "match/player_movement.h"
#include "match/replay_ring.h"
#include "match/stopped_play.h"
#include "match/tactics_zones.h"
#include "platform/core/mathdeg.h"
#include "platform/core/random.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "render/highlights.h"
#include "render/render_globals.h"
#include "render/replay.h"

namespace {

// The celebration lasts at least this long, and until the ball rests.
constexpr int celebration_ms = 3000;
// The scorer's run: 500 units in one of the 8 sectors, but never straight
// into the goal while he stands within its width.
constexpr int sectors = 8;
constexpr double sector_degrees = 45.0;
constexpr double celebration_run = 500.0;
constexpr double goal_half_width = 71.0;
constexpr int sector_up = 2;    // toward +y, the goal at the end +1
constexpr int sector_down = 6;  // toward -y
// The celebration rows 11..13 cycle with the ring, a step every 48 sub-steps.
constexpr float celebration_row = 11.0f;
constexpr float row_step = 0.25f;
constexpr float row_divisor = 12.0f;
constexpr int celebration_rows = 3;
// After an own goal: the keeper looks into his net; anyone else sits in
// rows 14 or 15 by the end, facing sector 3.
constexpr int keeper_role = 0;
constexpr float standing_row = 1.0f;
constexpr float own_goal_facing = 3.0f;
constexpr float own_goal_row = 14.0f;
constexpr float own_goal_row_per_end = 0.5f;
// The team-mates gather about the scorer by shirt number n: 10 n away at
// 30 n degrees, those whose number and the match minute add up even; each of
// them stops near the pitch's edge, at |x| 530 - 2 n or |y| 650 - n.
constexpr int gather_distance = 10;
constexpr int gather_degrees = 30;
constexpr int stop_x = 530;
constexpr int stop_x_per_number = 2;
constexpr int stop_y = 650;
constexpr double full_turn = 360.0;
constexpr int minutes_per_match = 90;

constexpr camera_call camera_pan_x{2, 1, 0, 1};
constexpr camera_call camera_pan_y{2, 1, 0, 0};

// Null when there is no scorer record, its team or slot is out of range, or the slot is empty;
// goal() then plays the celebration without run, pose or camera pan.
t_player* scorer_player() {
  if (!scorer) return nullptr;
  const t_scorer& r = *scorer;
  if (r.team < 0 || r.team >= side_count || r.player <= 0 || r.player >= player_slots) return nullptr;
  return player[std::size_t(r.team)][std::size_t(r.player)].get();
}

// Compares with exact zero, so even the slowest roll or a falling ball prolongs the celebration.
bool ball_moves() { return ball->speed > 0.0f || ball->vz != 0.0f; }

// Whole minutes on a 90-minute scale: 60000 played of a length of 180000 gives 30. The product is
// taken in 64 bits so that it cannot overflow, and a length of zero or less gives minute 0.
int match_minute() {
  const t_match_status& status = *match_status;
  if (status.length <= 0) return 0;
  return int(std::int64_t(status.clock - status.carried) * minutes_per_match / status.length);
}

// With audio off nothing plays; a commentary setting other than 1 drops only the voice. For the
// voice, last_side -1 with team_side 1 gives -1, a goal at the end -1 and an own goal at the end
// +1.
void sounds(int end) {
  if (settings->audio == 0) return;
  play_match_sound(sound->homegoal, channel->homegoal);
  if (match_settings->commentary != 1) return;
  // The side that touched the ball last tells a goal from an own goal here.
  const auto& samples = ball->last_side * team_side == end ? comm_goal : comm_owngoal;
  play_match_sound(samples[std::size_t(Rand(0, int(samples.size()) - 1))], chn_comm);
}

// Makes each starter's present place his target. It has to run before the scorer's target is set,
// or it would cancel his run.
void everybody_stops() {
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= starters; ++slot) {
      const auto& who = player[std::size_t(side)][std::size_t(slot)];
      if (!who) continue;
      who->target_x = who->x;
      who->target_y = who->y;
    }
  }
}

int celebration_direction(const t_player* who, int end) {
  const int into_goal = end == 1 ? sector_up : sector_down;
  int r = Rand(0, sectors - 1);
  while (who && Abs(double(who->x)) < goal_half_width && r == into_goal) r = Rand(0, sectors - 1);
  return r;
}

// Row 14 at the end +1, 14 + 0.5 * 2 = 15 at the end -1.
float own_goal_pose_row(int end) { return float(double(own_goal_row) + double(own_goal_row_per_end) * (1 - end)); }

void own_goal_pose(t_player& who, int end) {
  if (who.role == keeper_role) {
    // Gives 2 at the end +1 and 6 at the end -1, the sectors toward that goal.
    who.facing = float(2 + 2 * (1 - end));
    who.run_frame = standing_row;
  } else {
    who.facing = own_goal_facing;
    who.run_frame = own_goal_pose_row(end);
  }
}

// Called in each sub-step, so the gathering points travel with the running scorer. The second loop
// must follow the first, because it overrides the targets of those already at the edge. It does
// not skip the scorer, so his run ends there too.
void celebration_pose(t_player& who, int side, int r) {
  who.facing = float(r);
  who.run_frame = float(double(celebration_row) +
                        (F2Int(double(frame) * double(row_step) / double(row_divisor)) % celebration_rows));
  const int m = match_minute();
  for (int slot = 1; slot <= starters; ++slot) {
    t_player* mate = player[std::size_t(side)][std::size_t(slot)].get();
    if (!mate || mate == &who) continue;
    const int n = mate->number;
    // In minute 23 number 7 joins in (30 is even), while number 8 keeps the target he already had.
    if ((n + m) % 2 != 0) continue;
    mate->target_x = float(double(who.x) + double(gather_distance * n) * Cos(gather_degrees * n));
    mate->target_y = float(double(who.y) + double(gather_distance * n) * Sin(gather_degrees * n));
  }
  for (int slot = 1; slot <= starters; ++slot) {
    t_player* mate = player[std::size_t(side)][std::size_t(slot)].get();
    if (!mate) continue;
    const int n = mate->number;
    // Number 9 may go on while |x| is at most 512 and |y| at most 641.
    if (Abs(double(mate->x)) <= stop_x - stop_x_per_number * n && Abs(double(mate->y)) <= stop_y - n) continue;
    mate->target_x = mate->x;
    mate->target_y = mate->y;
    // Turns him away from the centre spot. The full turn keeps the angle positive for the
    // remainder: at (0, 645) it is 90 + 360 = 450, sector 10, which wraps to 2.
    mate->facing = float(F2Int((ATan2(mate->y, mate->x) + full_turn) / sector_degrees) % sectors);
    mate->run_frame = standing_row;
  }
}

}  // namespace

int goal(int end) {
  sounds(end);
  ball->possession = 0;
  contr = {0, 0};
  reset_input_buffer(0);
  reset_input_buffer(1);
  everybody_stops();

  t_player* who = scorer_player();
  const bool own_goal = scorer && scorer->kind == goal_kind_own_goal;
  // The fallback 0 is never used for a pose, since without a scorer record who is null as well.
  const int side = scorer ? scorer->team : 0;
  const int r = celebration_direction(who, end);
  if (who) {
    if (own_goal) {
      who->facing = own_goal_facing;
      who->run_frame = own_goal_pose_row(end);
    } else {
      // Set once, from where he stands now; sector 2, for example, sends him 500 units toward +y.
      who->target_x = float(double(who->x) + celebration_run * Cos(sector_degrees * r));
      who->target_y = float(double(who->y) + celebration_run * Sin(sector_degrees * r));
    }
  }
  const int start = MilliSecs();

  stopped_frame celebration{bare_head(), {}, {}, camera_hold_x, camera_settle_y};
  // Assigned after construction because the step changes the camera calls of the very frame that
  // holds it.
  celebration.sub_step = [&] {
    update_ball();
    goal_woods(trunc_int(Sgn(double(ball->y))));
    if (double(end) * double(ball->y) > double(goal_net_line)) goal_net(end);
    update_players(1);
    if (who) {
      if (own_goal) {
        own_goal_pose(*who, end);
      } else {
        celebration_pose(*who, side, r);
      }
    }
    // The view stays with the ball until it rests, then pans to the scorer, with the target
    // renewed as he runs.
    if (ball_moves() || !who) {
      celebration.camera_x = camera_hold_x;
      celebration.camera_y = camera_settle_y;
    } else {
      celebration.camera_x = camera_pan_x;
      celebration.camera_x.target = trunc_int(double(who->x));
      celebration.camera_y = camera_pan_y;
      celebration.camera_y.target = trunc_int(double(who->y));
    }
  };
  const auto over = [start] { return !ball_moves() && elapsed_ms(start) >= celebration_ms; };
  if (!taking_loop(celebration, over)) return 0;

  skip_elapsed_ticks();
  // The argument is the sign (+1 for side 0, -1 for side 1) of the side defending this goal: with
  // end and team_side both 1 it is -1, side 1.
  set_starting_positions(-end * team_side);
  if (match_settings->auto_replay != 0) replay();
  record_action();
  t_ball& b = *ball;
  b.x = b.y = b.z = 0.0f;
  b.speed = b.vz = b.spin = 0.0f;
  camera->look_ahead_x = 0;
  camera->look_ahead_y = 0;
  update_ball_vectors();

  // Starts at 1 so that the walk counts as unfinished until a sub-step has reported.
  int moving = 1;
  stopped_frame walk{waiting_head(), {}, [&moving] { moving = update_players(1); }, camera_follow_x,
                     camera_follow_fast_y};
  if (!walking_loop(walk, moving)) return 0;

  play_match_sound(sound->whistle, channel->whistle);
  clear_match_input();
  return 0;
}
