// One whole match frame (render_game) on the software renderer, at 1024 x 768
// and at 1680 x 1050, by day without weather and by night in heavy rain: the
// generated pitch, crowd, both squads lined up for the kick-off with their
// shadows and hair, the benches, goals, flags, coaches and the overlays of
// open play, presented on the test backend. The view pans a little every
// frame, as it does while the ball moves.
//
// Each size is preceded by a reference measured in the same run: one plain
// copy of a whole screen of pixels into the framebuffer, the least a frame
// can cost. Read the frame times against it on a busy machine. Every case
// runs 7 times and reports min and median; the label names the conditions the
// match really has and a digest of the pixels of ring index 0, which must not
// change when only the speed of the drawing does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/assets.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "match/replay_ring.h"
#include "match/tactics_zones.h"
#include "menus/match_conditions.h"
#include "platform/gfx/framebuffer.h"
#include "platform/headless/headless.h"
#include "render/render_game.h"
#include "render/render_globals.h"
#include "repeats.h"
#include "support/build_game_folder.h"
#include "support/match_runner.h"

namespace {

constexpr int mode_1024x768 = 3;
constexpr int mode_1680x1050 = 7;
std::string size_label() { return std::to_string(screen_w) + "x" + std::to_string(screen_h); }

// The pixels of the frame on the screen folded into a digest as the match
// runner folds its values.
std::uint64_t frame_digest() {
  const headless::Frame f = headless::framebuffer();
  std::uint64_t h = match_runner::digest_seed;
  const std::size_t n = std::size_t(f.width) * std::size_t(f.height);
  for (std::size_t i = 0; i < n; ++i) h = match_runner::fold_int(h, int(f.pixels[i]));
  return h;
}

std::string conditions_label() {
  std::string label = match_settings->time == time_night ? " night" : " day";
  if (match_settings->weather == weather_rain) label += ", rain " + std::to_string(match_settings->weather_strength);
  return label;
}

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
  oldframe = replay_frames - 1;
  frame = 0;
  render_game(0, 255, 1);
  char digest[32];
  std::snprintf(digest, sizeof digest, " digest %016llx", static_cast<unsigned long long>(frame_digest()));
  state.SetLabel(size_label() + conditions_label() + digest);
}

// The reference: one whole screen of pixels copied into the framebuffer.
void BM_FullFrameCopy(benchmark::State& state) {
  if (!set_up_frame(int(state.range(0)), false)) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  std::vector<std::uint32_t>& target = platform::gfx::framebuffer().pixels;
  const std::vector<std::uint32_t> screen = target;
  for (auto _ : state) {
    std::copy(screen.begin(), screen.end(), target.begin());
    benchmark::ClobberMemory();
  }
  state.SetLabel(size_label() + " reference: one frame copied");
}

BENCHMARK(BM_FullFrameCopy)->Arg(mode_1024x768)->ArgName("mode")->Apply(bench::repeated);
BENCHMARK(BM_MatchFrame)
    ->Args({mode_1024x768, 0})
    ->Args({mode_1024x768, 1})
    ->ArgNames({"mode", "night_rain"})
    ->Apply(bench::repeated);
BENCHMARK(BM_FullFrameCopy)->Arg(mode_1680x1050)->ArgName("mode")->Apply(bench::repeated);
BENCHMARK(BM_MatchFrame)
    ->Args({mode_1680x1050, 0})
    ->Args({mode_1680x1050, 1})
    ->ArgNames({"mode", "night_rain"})
    ->Apply(bench::repeated);

}  // namespace

BENCHMARK_MAIN();
