#pragma once
// The game's arithmetic: trigonometry in degrees, the sign and remainder
// forms it uses, and the one way a real becomes an integer.
#include <climits>
#include <cmath>
#include <type_traits>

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
// Floating remainder with the sign of the dividend, as std::fmod.
double Mod(double x, double y);
double Sqr(double x);  // square root
double Pow(double x, double y);
double Log10(double x);
double Floor(double x);
double Ceil(double x);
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
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return INT_MAX;
  if (x <= -2147483649.0) return INT_MIN;
  return static_cast<int>(x);
}
