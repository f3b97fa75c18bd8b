#pragma once
// What the benchmarks share: seven repeats reported as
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

// The "min" statistic of the repeats.
inline double min_of(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

// For BENCHMARK(...)->Apply(bench::repeated).
inline void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(repeats)->ReportAggregatesOnly(true)->ComputeStatistics("min", min_of)->Unit(benchmark::kMillisecond);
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
