// Whole matches on the headless backend through the match runner: two club
// teams of the generated data, both played by the computer, a 3-minute
// friendly, with and without the frames' pixels. A match ends at full time;
// should it not, the runner's safety stop ends it after twice the sub-steps
// of its playing time, and the counters say so.
#include <benchmark/benchmark.h>

#include "support/build_game_folder.h"
#include "support/match_runner.h"

namespace {

constexpr std::int64_t sub_steps_of_three_minutes = 3 * 60 * 480;

void BM_WholeMatch(benchmark::State& state) {
  if (!enter_build_game_folder()) {
    state.SkipWithError("no game folder beside the benchmark");
    return;
  }
  match_runner::options o;
  o.sides[0].team_file = u"ita";
  o.sides[1].team_file = u"esp";
  o.match_length = 0;
  o.draw = state.range(0) != 0;
  o.max_sub_steps = 2 * sub_steps_of_three_minutes;
  match_runner::result r;
  for (auto _ : state) {
    r = match_runner::play(o);
    if (!r.error.empty()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    ++o.seed;
  }
  state.counters["sub_steps"] = double(r.sub_steps);
  state.counters["frames"] = double(r.frames_presented);
  state.counters["capped"] = r.capped ? 1 : 0;
  state.counters["sub_steps_per_s"] = benchmark::Counter(double(r.sub_steps), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WholeMatch)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
