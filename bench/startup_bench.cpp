// Time from the program's start to the first frame of the notice screen, on
// the headless backend with the generated data of the build's game folder.
// Target: under 300 ms.
#include <benchmark/benchmark.h>

#include "core/startup.h"
#include "platform/headless/headless.h"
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
BENCHMARK(BM_StartToNoticeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
