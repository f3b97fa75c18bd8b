// One whole match frame (render_game) on the software renderer, at 1024 x 768
// and at 1680 x 1050, by day without weather and by night in heavy rain: the
// generated pitch, crowd, both squads lined up for the kick-off with their
// shadows and hair, the benches, goals, flags, coaches and the overlays of
// open play, presented on the test backend. The view pans a little every
// frame, as it does while the ball moves.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/assets.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "match/replay_ring.h"
#include "match/tactics_zones.h"
#include "render/render_game.h"
#include "render/render_globals.h"
#include "support/build_game_folder.h"
#include "support/match_runner.h"

namespace {

constexpr int mode_1024x768 = 3;
constexpr int mode_1680x1050 = 7;

// A match ready for open play, its squads at the kick-off places, each
// figure in another frame of its run.
bool set_up_frame(int display_mode, bool night_rain) {
  if (!enter_build_game_folder()) return false;
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"eng";
  o.display_mode = display_mode;
  o.draw = true;
  if (night_rain) {
    o.conditions.time = 1;
    o.conditions.weather = 1;
    o.conditions.weather_strength = 2;
    o.conditions.pitch_type = 2;
  }
  match_runner::set_up(o);
  match_setup();
  load_match_assets();
  start_of_play();
  match_status->phase = phase_in_play;
  match_status->half = 1;
  set_starting_positions(1);
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= starters; ++slot) {
      auto& who = *player[std::size_t(side)][std::size_t(slot)];
      who.x = who.target_x;
      who.y = who.target_y;
      who.facing = float((slot + side) % 8);
      who.run_frame = float(slot % 3);
    }
  }
  ball->x = 0.0f;
  ball->y = 0.0f;
  for (int e = 0; e < replay_frames; ++e) {
    frame = e;
    update_ball_vectors();
    update_team_vectors();
    vcamera_x[std::size_t(e)] = (pitch_image_width - screen_w) / 2 + e % 64;
    vcamera_y[std::size_t(e)] = (pitch_image_height - screen_h) / 2;
  }
  return true;
}

void BM_MatchFrame(benchmark::State& state) {
  const int mode = int(state.range(0));
  const bool night_rain = state.range(1) != 0;
  if (!set_up_frame(mode, night_rain)) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  int e = 0;
  for (auto _ : state) {
    oldframe = e;
    e = (e + 1) % replay_frames;
    frame = e;
    render_game(0, 255, 1);
  }
  state.SetLabel(std::to_string(screen_w) + "x" + std::to_string(screen_h) + (night_rain ? " night, rain 2" : " day"));
}
BENCHMARK(BM_MatchFrame)
    ->Args({mode_1024x768, 0})
    ->Args({mode_1024x768, 1})
    ->Args({mode_1680x1050, 0})
    ->Args({mode_1680x1050, 1})
    ->ArgNames({"mode", "night_rain"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
