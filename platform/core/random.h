#pragma once
// Random integers. The generator is SplitMix64: a 64-bit state that SeedRnd
// sets to the seed (sign-extended) and that each draw advances by
// 0x9E3779B97F4A7C15 before mixing it into 64 output bits. A range draw takes
// the top 32 bits and rejects the values above the largest multiple of the
// range, so every value of the range is equally likely and a seed always gives
// the same sequence on every machine.
#include <cstdint>

namespace platform {
class RandomGenerator {
 public:
  explicit RandomGenerator(int seed = 0) { this->seed(seed); }
  void seed(int seed);
  // Uniform in lo..hi, both included; the bounds may come in either order.
  int range(int lo, int hi);
  std::uint32_t next32();

 private:
  std::uint64_t state_ = 0;
};
}  // namespace platform

// The one shared generator of the game; it starts as if seeded with 0.
void SeedRnd(int seed);
int Rand(int lo, int hi);
