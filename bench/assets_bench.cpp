// The asset stage of a match on the headless backend: two club teams of the
// generated data, set up as the top-level loop leaves them, the set-up run,
// then the stage timed alone, by day and at night. Every iteration starts
// from empty body-sheet caches, as every match does. "cold" empties what the
// stage keeps from one match to the next as well, as for the first match of
// a run; "draw" draws the loading bar's frames, as the program does. The
// first match of a run, cold and drawn, has the goal: under 100 ms on one
// core. Then the decoder alone on the largest pictures.
//
//   taskset -c 2 build/bench/assets_bench
#include <benchmark/benchmark.h>

#include "core/match_arrays.h"
#include "platform/core/bank.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/pixmap.h"
#include "repeats.h"
#include "match/asset_cache.h"
#include "match/assets.h"
#include "match/match_setup.h"
#include "support/build_game_folder.h"
#include "support/match_runner.h"

namespace {

void BM_AssetStage(benchmark::State& state) {
  if (!enter_build_game_folder()) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"esp";
  o.conditions.time = int(state.range(0));
  o.draw = state.range(1) != 0;
  const bool cold = state.range(2) != 0;
  match_runner::set_up(o);
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& side : img_player) side = {};
    for (auto& side : img_keeper) side = {};
    match_setup();
    if (cold) clear_asset_cache();
    state.ResumeTiming();
    load_match_assets();
  }
}
BENCHMARK(BM_AssetStage)
    ->Args({0, 1, 1})
    ->Args({1, 1, 1})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->ArgNames({"night", "draw", "cold"})
    ->Apply(bench::repeated);

// The decoder alone on the largest pictures of the stage, read from memory.
const char* const pictures[] = {"images/stadium/generic2.png", "images/keeper_cd.png", "images/player/keeper.png",
                                "images/ucode_14.png"};

void BM_DecodePicture(benchmark::State& state) {
  if (!enter_build_game_folder()) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  const char* file = pictures[state.range(0)];
  state.SetLabel(file);
  const TBank bank = CreateBank(0);
  CopyStream(ReadFile(std::string(file)), CreateBankStream(bank));
  for (auto _ : state) {
    state.PauseTiming();
    platform::gfx::forget_recent_palette_pictures();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadPixmap(CreateBankStream(bank)));
  }
}
BENCHMARK(BM_DecodePicture)->DenseRange(0, 3)->Apply(bench::repeated);
BENCHMARK(bench::FrameCopyReference)->Apply(bench::repeated);

}  // namespace

BENCHMARK_MAIN();
