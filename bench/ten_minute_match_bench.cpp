// A whole 10-minute match of two computer sides on the headless backend,
// from the walk-on to the post-match wait: simulated without drawing (the
// real-time factor is 600 s over the time taken), and drawn at 1024 x 768
// (the time taken is the sum of the frame times; per frame below). A match
// that never reaches full time is stopped by the runner's safety stop, and
// the counters say so.
//
// Each repetition is one match, so the undrawn one prints the min and the
// median of its repetitions (five unless --benchmark_repetitions says
// otherwise); the first match of the process also pays the cold asset stage,
// which the min leaves out and the median mostly does. The runner's ring
// digest, the tests' record of a match, is left out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "support/build_game_folder.h"
#include "repeats.h"
#include "support/match_runner.h"

namespace {

constexpr int ten_minutes = 3;  // the match-length option
constexpr double match_seconds = 600.0;
constexpr int mode_1024x768 = 3;
constexpr std::int64_t safety_stop = 2 * 600 * 480;

void BM_TenMinuteMatch(benchmark::State& state) {
  if (!enter_build_game_folder()) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  match_runner::options o;
  o.sides[0].team_file = u"bra";
  o.sides[1].team_file = u"ger";
  o.match_length = ten_minutes;
  o.display_mode = mode_1024x768;
  o.draw = state.range(0) != 0;
  o.max_sub_steps = safety_stop;
  o.seed = 5;
  o.digest = false;  // the tests' record of the ring, not part of the match
  match_runner::result r;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    r = match_runner::play(o);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!r.error.empty()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
  }
  const double per_match = seconds / double(state.iterations());
  state.counters["sub_steps"] = double(r.sub_steps);
  state.counters["frames"] = double(r.frames_presented);
  state.counters["full_time"] = r.final_phase == 7 && r.half == 0 ? 1 : 0;
  state.counters["capped"] = r.capped ? 1 : 0;
  state.counters["x_real_time"] = match_seconds / per_match;
  state.counters["ms_per_frame"] = r.frames_presented > 0 ? 1000.0 * per_match / r.frames_presented : 0.0;
}

BENCHMARK(BM_TenMinuteMatch)
    ->Arg(0)
    ->ArgName("drawn")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("min", bench::min_of);
// The drawn match takes far longer and is played once.
BENCHMARK(BM_TenMinuteMatch)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

constexpr int default_repetitions = 5;

}  // namespace

// Repetitions are left to the command line so that one match can be timed
// from outside (--benchmark_repetitions=1); without it, five.
int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(default_repetitions);
  const bool given = std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::string_view(a).starts_with("--benchmark_repetitions");
  });
  if (!given) args.push_back(repetitions.data());
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
