#pragma once
// The game's arithmetic: trigonometry in degrees, the sign and remainder
// forms it uses, and the one way a real becomes an integer.
#include <climits>
#include <cmath>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

double Sin(double degrees);
double Cos(double degrees);
double Tan(double degrees);
double ASin(double x);  // results in degrees
double ACos(double x);
double ATan(double x);
// 0 along +x, 90 along +y, in -180..180; ATan2(0, 0) is 0 whatever the signs
// of the zeros.
double ATan2(double y, double x);

// The small ones are inline: the match calls them millions of times a minute.
inline int Sgn(int x) { return (x > 0) - (x < 0); }  // -1, 0 or 1
inline double Sgn(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }  // NaN gives 0
// Floating remainder with the sign of the dividend, as std::fmod, to the bit.
// The match mostly folds angles and frame counters that are less than one
// divisor out: below twice the divisor the remainder is a single subtraction,
// exact because the two are within a factor of two of each other; anything
// else (NaN, infinities, a divisor that is not positive, big quotients) goes
// to the library.
inline double Mod(double x, double y) {
  if (y > 0.0) {
    const double a = std::fabs(x);
    if (a < y) return x;
    if (a < y + y) return std::copysign(a - y, x);
  }
  return std::fmod(x, y);
}
inline double Sqr(double x) { return std::sqrt(x); }  // square root
double Pow(double x, double y);
double Log10(double x);
// std::floor to the bit, -0.0 included. Below 2^52 in size a double may have
// a fraction, and the truncation through a 64-bit integer finds its floor
// without a library call; from there on every double is whole.
// The floor has the sign of x (-0.5 gives -1, -0.0 gives -0.0), which the
// last step restores to a zero.
inline double Floor(double x) {
  constexpr double all_whole_from = 4503599627370496.0;  // 2^52
  if (std::fabs(x) < all_whole_from) {
    const double t = double(static_cast<long long>(x));
    return std::copysign(t > x ? t - 1.0 : t, x);
  }
  return std::floor(x);
}
inline double Ceil(double x) { return std::ceil(x); }
inline int Abs(int x) { return x < 0 ? int(0u - unsigned(x)) : x; }  // INT_MIN stays INT_MIN
inline double Abs(double x) { return std::fabs(x); }
template <class A, class B>
std::common_type_t<A, B> Min(A a, B b) {
  using C = std::common_type_t<A, B>;
  return C(b) < C(a) ? C(b) : C(a);
}
template <class A, class B>
std::common_type_t<A, B> Max(A a, B b) {
  using C = std::common_type_t<A, B>;
  return C(b) > C(a) ? C(b) : C(a);
}

// Truncation toward zero that is defined for every double: NaN gives 0, values
// beyond the 32-bit range (infinities included) give INT_MIN or INT_MAX.
inline int trunc_int(double x) {
#if defined(__SSE2__)
  // The processor's truncation gives INT_MIN for NaN and for every value
  // out of range; any other answer is the one wanted, at no branch but one.
  const int fast = _mm_cvttsd_si32(_mm_set_sd(x));
  if (fast != INT_MIN) return fast;
#endif
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return INT_MAX;
  if (x <= -2147483649.0) return INT_MIN;
  return static_cast<int>(x);
}
