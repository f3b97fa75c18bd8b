// Time from the program's start to the first frame of the notice screen, on
// the headless backend with the generated data of the build's game folder.
// Target: under 300 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/startup.h"
#include "platform/headless/headless.h"

namespace {

// The game folder of the build: <build>/game beside <build>/bench.
bool enter_game_folder() {
  char exe[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return false;
  const std::filesystem::path game =
      std::filesystem::path(std::string(exe, static_cast<std::size_t>(n))).parent_path().parent_path() / "game";
  std::error_code error;
  std::filesystem::current_path(game, error);
  return !error;
}

void BM_StartToNoticeFrame(benchmark::State& state) {
  if (!enter_game_folder()) {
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
