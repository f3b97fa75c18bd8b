#include "render/render_game.h"

#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "match/match_globals.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "render/render_globals.h"

namespace {
// Stands in for the pitch until the frame is drawn from the ring.
constexpr int stand_in_green_r = 0x3C;
constexpr int stand_in_green_g = 0x8C;
constexpr int stand_in_green_b = 0x28;
constexpr int still_view_pause_ms = 8;
}  // namespace

// Stand-in until the match is drawn: the frame is the pitch green alone, with
// everything else a frame does that the match can notice (the clock it reads,
// the garbage collection, presenting, the pause when the view stood still).
int render_game(int /*replay*/, int /*brightness*/, int flip) {
  if (render_pixels != 0) {
    SetClsColor(stand_in_green_r, stand_in_green_g, stand_in_green_b);
    Cls();
  }
  now = MilliSecs();
  flushmem();
  if (flip != 0) Flip(-1);
  if (vcamera_x[oldframe] == vcamera_x[frame] && vcamera_y[oldframe] == vcamera_y[frame]) Delay(still_view_pause_ms);
  return 0;
}
