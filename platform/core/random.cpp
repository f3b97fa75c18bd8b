/*
 * Draws repeatable integers: each draw steps one 64-bit state and mixes it. The free functions
 * share one generator, built on first use, so a draw by one caller moves the sequence the others
 * see.
 */
#include "platform/core/random.h"

namespace platform {

void RandomGenerator::seed(int seed) { state_ = std::uint64_t(std::int64_t(seed)); }

std::uint32_t RandomGenerator::next32() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return std::uint32_t(z >> 32);
}

int RandomGenerator::range(int lo, int hi) {
  if (lo > hi) {
    int t = lo;
    lo = hi;
    hi = t;
  }
  std::uint64_t span = std::uint64_t(std::int64_t(hi) - std::int64_t(lo)) + 1;  // 1 .. 2^32
  constexpr std::uint64_t kOutcomes = std::uint64_t(1) << 32;
  // For 1..6 span is 6 and 2^32 % 6 is 4, so the top four values are drawn again.
  std::uint64_t limit = kOutcomes - kOutcomes % span;
  std::uint64_t x;
  do {
    x = next32();
  } while (x >= limit);
  return int(std::int64_t(lo) + std::int64_t(x % span));
}

}  // namespace platform

namespace {
platform::RandomGenerator& shared_generator() {
  static platform::RandomGenerator generator;
  return generator;
}
}  // namespace

void SeedRnd(int seed) { shared_generator().seed(seed); }

int Rand(int lo, int hi) { return shared_generator().range(lo, hi); }
