/*
 * Writes the live match state into the ring and prepares the ring before a match. A sub-step first
 * stores the result of next_frame in frame, then both update functions write at that index.
 * reset_ring_figures must have run before, since a figure without a record is skipped.
 */
#include "match/replay_ring.h"

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/mathdeg.h"

int next_frame() {
  oldframe = frame;
  return (frame + 1) % replay_frames;
}

int update_ball_vectors() {
  vball_x[frame] = ball->x;
  vball_y[frame] = ball->y;
  vball_z[frame] = ball->z;
  vball_f[frame] = trunc_int(Floor(double(ball->roll_frame)));
  return 0;
}

int update_team_vectors() {
  const int last = used_slots();
  for (int slot = 1; slot <= last; ++slot) {
    for (int side = 0; side < side_count; ++side) {
      const auto& who = player[side][slot];
      auto& entry = vplayer[side][frame][slot];
      // A skipped slot keeps whatever this entry held from an earlier lap of the ring.
      if (!who || !entry) continue;
      entry->x = who->x;
      entry->y = who->y;
      entry->sprite_col = F2Int(double(who->facing));
      // Flooring comes before Abs, so a phase of -0.5 gives row 1, not 0.
      entry->sprite_row = Abs(trunc_int(Floor(double(who->run_frame))));
    }
  }
  return 0;
}

void reset_ring_entries() {
  const int centred = (pitch_image_width - screen_w) / 2;
  for (int f = 0; f < replay_frames; ++f) {
    vball_x[f] = 0.0f;
    vball_y[f] = 0.0f;
    vball_z[f] = 0.0f;
    vball_f[f] = 0;
    vcamera_x[f] = centred;
    vcamera_y[f] = 0;
  }
}

void reset_ring_figures() {
  const int last = used_slots();
  for (int side = 0; side < side_count; ++side) {
    for (int f = 0; f < replay_frames; ++f) {
      for (int slot = 1; slot <= last; ++slot) vplayer[side][f][slot].emplace();
    }
  }
}
