/*
 * Small integer tests and conversions, and byte counts put into readable text by cutting digits
 * off, not by rounding.
 */
#include <cmath>

#include "core/toolkit/helpers.h"
#include "platform/core/mathdeg.h"
#include "platform/core/text.h"

namespace {
constexpr int short_range = 65536;
constexpr int short_sign_bit = 32768;
constexpr double bytes_per_megabyte = 1000000.0;
constexpr double bytes_per_tenth_megabyte = 100000.0;
constexpr double bytes_per_kilobyte = 1000.0;
constexpr int byte_count_digits = 17;
}  // namespace

// 65535 becomes -1 and 32768 becomes -32768, while 32767 and below stay as they are.
int short2c2(int value) { return value >= short_sign_bit ? value - short_range : value; }

int is_in(int value, int lo, int hi) { return lo <= value && value <= hi ? 1 : 0; }

std::u16string megabytes(double bytes) {
  if (bytes > bytes_per_megabyte) {
    // 2570000 bytes give 25 tenths, so the text is 2.5 MB; exactly 1000000 falls through to 1000
    // kB.
    const int tenths = trunc_int(bytes / bytes_per_tenth_megabyte) % 10;
    return Str(trunc_int(bytes / bytes_per_megabyte)) + u"." + Str(tenths) + u" MB";
  }
  if (bytes > bytes_per_kilobyte) return Str(trunc_int(bytes / bytes_per_kilobyte)) + u" kB";
  return platform::format_real(bytes, byte_count_digits) + u" B";
}
