/*
 * Checks the random generator, the trigonometry in degrees and the small number helpers, first
 * against fixed values and then against the standard library bit for bit. The bitwise tests are
 * there because some functions take shortcuts, which must never alter a result. Rand draws from
 * one shared generator, so the tests that use it seed it first and do not depend on the order in
 * which they run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/mathdeg.h"
#include "platform/core/random.h"

namespace {

TEST(Random, RangeStaysInsideAndReachesBothBounds) {
  struct Case {
    int lo, hi;
  };
  // The last two cases are a range of one value and one with its bounds swapped, which must act
  // like 0 to 7.
  for (Case c : {Case{0, 1}, Case{1, 16}, Case{-3, 3}, Case{5, 5}, Case{7, 0}}) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    SeedRnd(12345);
    int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int v = Rand(c.lo, c.hi);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seen.insert(v);
    }
    // With 2000 draws over at most 16 values, a missing one means an unreachable value rather than
    // bad luck. For -3 to 3 the count must be 7.
    EXPECT_EQ(int(seen.size()), hi - lo + 1);
  }
  // This range has 2^32 values, a width that does not fit in 32 bits. The call only has to return,
  // so its result is dropped.
  int extreme = Rand(INT_MIN, INT_MAX);
  (void)extreme;
}

TEST(Random, ASeedRepeatsItsSequence) {
  SeedRnd(1);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Rand(0, 1000000));
  SeedRnd(1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Rand(0, 1000000), first[i]);

  // A private generator does not disturb the shared one.
  SeedRnd(1);
  // It has the same seed and is drawn from once, so if the two shared their state, Rand would have
  // moved on from first[0].
  platform::RandomGenerator weather(1);
  weather.range(0, 9);
  EXPECT_EQ(Rand(0, 1000000), first[0]);
}

TEST(Degrees, ATan2Quadrants) {
  struct Case {
    double y, x, degrees;
  };
  // y comes first, as in std::atan2. The last case departs from the library, which gives -180
  // degrees for two negative zeros; here the origin is 0 whatever the signs.
  const Case cases[] = {{0, 1, 0},   {1, 0, 90},     {0, -1, 180},  {-1, 0, -90}, {1, 1, 45},
                        {1, -1, 135}, {-1, -1, -135}, {-1, 1, -45}, {0, 0, 0},    {-0.0, -0.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "," << c.x);
    EXPECT_NEAR(ATan2(c.y, c.x), c.degrees, 1e-12);
  }
  EXPECT_NEAR(Sin(90), 1.0, 1e-15);
  EXPECT_NEAR(Cos(180), -1.0, 1e-15);
  EXPECT_NEAR(Tan(45), 1.0, 1e-15);
  EXPECT_NEAR(ASin(1), 90.0, 1e-12);
  EXPECT_NEAR(ACos(-1), 180.0, 1e-12);
  EXPECT_NEAR(ATan(1), 45.0, 1e-12);
}

TEST(Degrees, SignRemainderAndRoot) {
  EXPECT_EQ(Sgn(-7), -1);
  EXPECT_EQ(Sgn(0), 0);
  EXPECT_EQ(Sgn(3), 1);
  EXPECT_EQ(Sgn(-0.5), -1.0);
  EXPECT_EQ(Sgn(0.0), 0.0);
  EXPECT_EQ(Sgn(std::nan("")), 0.0);
  EXPECT_EQ(Sgn(2.5f), 1.0);
  EXPECT_DOUBLE_EQ(Mod(-190.0, 360.0), -190.0);
  EXPECT_DOUBLE_EQ(Mod(370.0, 360.0), 10.0);
  // The remainder takes the sign of the dividend: -5.5 is -2 times 2.0 with -1.5 left over.
  EXPECT_DOUBLE_EQ(Mod(-5.5, 2.0), -1.5);
  EXPECT_DOUBLE_EQ(Sqr(16.0), 4.0);
  EXPECT_EQ(Max(0, 2.5), 2.5);
  EXPECT_EQ(Min(3, 2), 2);
  // The positive counterpart of INT_MIN does not fit in an int, so the value comes back unchanged.
  EXPECT_EQ(Abs(INT_MIN), INT_MIN);
}

TEST(Degrees, TruncationSaturates) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x;
    int value;
  };
  // Fractions are cut toward zero, NaN gives 0 and values out of range stop at the nearest limit.
  // 2147483647.9 still fits once cut, while 2147483648.0 has to be clamped. In the last case 0.12f
  // lies slightly below 0.12, so the product is just under 48 and gives 47.
  const Case cases[] = {{2.9, 2},
                        {-2.9, -2},
                        {-0.5, 0},
                        {std::nan(""), 0},
                        {inf, INT_MAX},
                        {-inf, INT_MIN},
                        {1e300, INT_MAX},
                        {-1e300, INT_MIN},
                        {2147483647.9, INT_MAX},
                        {2147483648.0, INT_MAX},
                        {-2147483648.9, INT_MIN},
                        {-2147483649.0, INT_MIN},
                        {-2147483648.0, INT_MIN},
                        {-2147483647.5, -2147483647},
                        {-std::numeric_limits<double>::quiet_NaN(), 0},
                        {std::numeric_limits<double>::denorm_min(), 0},
                        {double(0.12f) * 400, 47}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(trunc_int(c.x), c.value);
  }
}

}  // namespace

// Sin, Cos and ATan2 remember recent answers: whatever the order of asking,
// and however the remembered slots collide, each answer is the library's to
// the last bit.
TEST(Numbers, RememberedTrigonometryMatchesTheLibraryBitForBit) {
  // Pi is divided by 180 first and the angle multiplied afterwards; another grouping can round
  // differently and break the bitwise match.
  constexpr double to_radians = 3.14159265358979323846 / 180.0;
  std::vector<double> angles;
  for (int i = 0; i < 3000; ++i) angles.push_back(i * 0.37 - 500.0);
  // Negative zero equals zero under ==, yet its sine is -0.0, so a lost sign shows only in the
  // bits.
  angles.push_back(-0.0);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < angles.size(); ++i) {
      // There are 3001 angles, a prime number, so stepping by 7919 visits each one once per round
      // in scattered order. The offset of 13 pairs a with a different b in each round.
      const double a = angles[(i * 7919 + std::size_t(round) * 13) % angles.size()];
      const double b = angles[(i * 104729) % angles.size()];
      EXPECT_EQ(std::bit_cast<std::uint64_t>(Sin(a)), std::bit_cast<std::uint64_t>(std::sin(a * to_radians))) << a;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(Cos(a)), std::bit_cast<std::uint64_t>(std::cos(a * to_radians))) << a;
      // With both arguments zero ATan2 has its own fixed answer and need not match the library.
      if (a != 0.0 || b != 0.0) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ATan2(a, b)),
                  std::bit_cast<std::uint64_t>(std::atan2(a, b) * (180.0 / 3.14159265358979323846)))
            << a << " " << b;
      }
    }
  }
  // One coordinate the same, the other not: more pairs than slots, so some
  // share a slot with the same first or second argument.
  for (int round = 0; round < 2; ++round) {
    // The second round repeats the same pairs, so answers kept from the first are put to the test
    // too.
    for (const double v : angles) {
      EXPECT_EQ(ATan2(1.5, v), std::atan2(1.5, v) * (180.0 / 3.14159265358979323846)) << v;
      EXPECT_EQ(ATan2(v, 1.5), std::atan2(v, 1.5) * (180.0 / 3.14159265358979323846)) << v;
    }
  }
  // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<double>::quiet_NaN())));
}

// Mod and Floor take their own way for the arguments the match passes most;
// every result is the library's to the bit, the sign of a zero and NaN
// included, on both sides of each boundary of that way.
namespace {

// Comparing bits tells -0.0 from 0.0 and lets a NaN match an identical NaN, neither of which ==
// does.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Gathers inputs at which a shortcut could go wrong: fixed extremes first, then values around
// multiples of y.
std::vector<double> edge_values(double y) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double big = std::numeric_limits<double>::max();
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  const double smallest_normal = std::numeric_limits<double>::min();
  // From 4503599627370496, which is 2^52, doubles have no fraction; 4503599627370495.5 is the last
  // one below it that does. 0.49999999999999994 is the largest double under 0.5.
  std::vector<double> v = {0.0,  -0.0, tiny, -tiny, 3 * tiny, smallest_normal, -smallest_normal / 3,
                           1e300, -1e300, big, -big, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(), 4503599627370496.0, -4503599627370495.5,
                           9007199254740993.0, 0.5, -0.5, 0.49999999999999994, -0.49999999999999994, 2.5, -2.5};
  // Zero, infinity and NaN have no useful multiples, so such a y gets the fixed values only.
  if (std::isfinite(y) && y != 0.0) {
    for (double k : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 1e20}) {
      for (double s : {1.0, -1.0}) {
        const double at = s * k * std::fabs(y);
        // The multiple and its neighbour on either side: for 360 and k = 2 that is 720 and the
        // doubles just above and below. With the largest double as y, k = 1.5 overflows to
        // infinity, which is one more valid input.
        v.insert(v.end(), {at, std::nextafter(at, inf), std::nextafter(at, -inf)});
      }
    }
  }
  return v;
}

}  // namespace

TEST(Numbers, RemainderAndFloorMatchTheLibraryBitForBit) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // 1e-310 is subnormal. A zero divisor makes fmod give NaN, and an infinite one returns a finite
  // x unchanged.
  const double divisors[] = {360.0, 4.0,  1.0,   45.0,  0.1,  1e-310, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::max() / 3, inf, -360.0, 0.0, -0.0,
                             std::numeric_limits<double>::quiet_NaN()};
  for (const double y : divisors) {
    for (const double x : edge_values(y)) {
      EXPECT_EQ(bits(Mod(x, y)), bits(std::fmod(x, y))) << x << " mod " << y;
      EXPECT_EQ(bits(Floor(x)), bits(std::floor(x))) << x;
    }
  }
  // The match's own range: angles up to two turns either way, frame counters.
  SeedRnd(99);
  for (int i = 0; i < 200000; ++i) {
    // 800000000 / 1048576 is about 763, slightly over two turns. The second term adds up to a
    // millionth, so that x is not just a multiple of 2^-20.
    const double x = double(Rand(-800000000, 800000000)) / 1048576.0 + double(Rand(0, 1000)) * 1e-9;
    // ASSERT ends the test at the first mismatch, where EXPECT could print hundreds of thousands.
    for (const double y : {360.0, 4.0, 45.0}) ASSERT_EQ(bits(Mod(x, y)), bits(std::fmod(x, y))) << x << " mod " << y;
    ASSERT_EQ(bits(Floor(x)), bits(std::floor(x))) << x;
    // The quotient is smaller than 0.001 in size, so its floor is 0 or -1 and the sign decides.
    ASSERT_EQ(bits(Floor(x / 1e6)), bits(std::floor(x / 1e6))) << x;
  }
}
