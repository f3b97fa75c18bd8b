#include "platform/core/mathdeg.h"

#include <climits>
#include <numbers>

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
}  // namespace

double Sin(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double Cos(double degrees) { return std::cos(degrees * kRadiansPerDegree); }
double Tan(double degrees) { return std::tan(degrees * kRadiansPerDegree); }
double ASin(double x) { return std::asin(x) * kDegreesPerRadian; }
double ACos(double x) { return std::acos(x) * kDegreesPerRadian; }
double ATan(double x) { return std::atan(x) * kDegreesPerRadian; }

double ATan2(double y, double x) {
  if (y == 0.0 && x == 0.0) return 0.0;
  return std::atan2(y, x) * kDegreesPerRadian;
}

int Sgn(int x) { return (x > 0) - (x < 0); }
double Sgn(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }
double Mod(double x, double y) { return std::fmod(x, y); }
double Sqr(double x) { return std::sqrt(x); }
double Pow(double x, double y) { return std::pow(x, y); }
double Log10(double x) { return std::log10(x); }
double Floor(double x) { return std::floor(x); }
double Ceil(double x) { return std::ceil(x); }
int Abs(int x) { return x < 0 ? int(0u - unsigned(x)) : x; }
double Abs(double x) { return std::fabs(x); }

int trunc_int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return INT_MAX;
  if (x <= -2147483649.0) return INT_MIN;
  return static_cast<int>(x);
}
