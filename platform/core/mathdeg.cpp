#include "platform/core/mathdeg.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The match asks for the sine and cosine of the same few angles (the eight
// stick directions, a player's unchanged heading) many times per sub-step.
// Remembering the last results by the exact bits of the angle returns what
// the library would, bit for bit, at a fraction of the cost.
template <double (*F)(double)>
double remembered(double degrees) {
  struct entry {
    std::uint64_t bits = ~std::uint64_t{0};  // a NaN, whose sine is NaN too
    double value = std::numeric_limits<double>::quiet_NaN();
  };
  constexpr std::size_t slots = 256;
  thread_local std::array<entry, slots> memo{};
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(degrees);
  entry& e = memo[std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 56)];
  if (e.bits != bits) {
    e.bits = bits;
    e.value = F(degrees * kRadiansPerDegree);
  }
  return e.value;
}

double library_sin(double radians) { return std::sin(radians); }
double library_cos(double radians) { return std::cos(radians); }
}  // namespace

double Sin(double degrees) { return remembered<library_sin>(degrees); }
double Cos(double degrees) { return remembered<library_cos>(degrees); }
double Tan(double degrees) { return std::tan(degrees * kRadiansPerDegree); }
double ASin(double x) { return std::asin(x) * kDegreesPerRadian; }
double ACos(double x) { return std::acos(x) * kDegreesPerRadian; }
double ATan(double x) { return std::atan(x) * kDegreesPerRadian; }

double ATan2(double y, double x) {
  if (y == 0.0 && x == 0.0) return 0.0;
  // Players still or moving straight ask for the same bearing again and
  // again; the last answers are kept by the exact bits of both arguments.
  struct entry {
    std::uint64_t y_bits = 0, x_bits = 0;  // (0, 0) never reaches the memo
    double value = 0.0;
  };
  constexpr std::size_t slots = 256;
  thread_local std::array<entry, slots> memo{};
  const std::uint64_t yb = std::bit_cast<std::uint64_t>(y), xb = std::bit_cast<std::uint64_t>(x);
  entry& e = memo[std::size_t(((yb * 0x9E3779B97F4A7C15ull) ^ (xb * 0xC2B2AE3D27D4EB4Full)) >> 56)];
  if (e.y_bits != yb || e.x_bits != xb) {
    e.y_bits = yb;
    e.x_bits = xb;
    e.value = std::atan2(y, x) * kDegreesPerRadian;
  }
  return e.value;
}

double Pow(double x, double y) { return std::pow(x, y); }
double Log10(double x) { return std::log10(x); }

