#pragma once
// What the start-up and asset benchmarks share: seven repeats reported as
// their median and their minimum (the machine is shared, so the fastest run
// is the truest), and a reference measured in the same run, a copy of one
// full 1024 x 768 frame, against which the other figures read as ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench {

constexpr int repeats = 7;

// For BENCHMARK(...)->Apply(bench::repeated).
inline void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(repeats)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMillisecond);
}

inline void FrameCopyReference(benchmark::State& state) {
  constexpr std::size_t pixels = std::size_t(1024) * 768;
  std::vector<std::uint32_t> from(pixels, 0xFF336699u), to(pixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), pixels * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace bench
