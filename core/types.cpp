#include "core/types.h"

#include <cstdint>

int rotate(int value, int lo, int hi, int step) {
  const std::int64_t n = std::int64_t(hi) - lo + 1;
  if (n <= 0) return value;
  // 64-bit so that no operand can overflow; the truncating % of C++ is the
  // remainder the stepping is defined by.
  const std::int64_t moved = ((std::int64_t(value) - lo) + n + step) % n;
  return int(lo + moved);
}
