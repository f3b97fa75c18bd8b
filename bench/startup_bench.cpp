// Time from the program's start to the first frame of the notice screen, on
// the headless backend with the generated data of the build's game folder:
// the whole start-up (settings, language, team table, built-in tables, the
// menu music loaded and started, the menu display), as the program runs it.
// Goal: under 70 ms on one core.
//
//   taskset -c 2 build/bench/startup_bench
#include <benchmark/benchmark.h>

#include "core/startup.h"
#include "platform/headless/headless.h"
#include "repeats.h"
#include "support/build_game_folder.h"

namespace {

void BM_StartToNoticeFrame(benchmark::State& state) {
  if (!enter_build_game_folder()) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  for (auto _ : state) {
    headless::init();
    headless::on_flip([](int) { headless::stop(); });
    try {
      start_game();
      state.SkipWithError("the program ended before its first frame");
      return;
    } catch (const headless::Stop&) {
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}
BENCHMARK(BM_StartToNoticeFrame)->Apply(bench::repeated);
BENCHMARK(bench::FrameCopyReference)->Apply(bench::repeated);

}  // namespace

BENCHMARK_MAIN();
