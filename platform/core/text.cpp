/*
 * Slices, searches, converts and changes the case of 16-bit text. The functions share no state and
 * return new values. Positions are 1-based for callers and 0-based inside, and they are checked
 * before substr, which throws on a start past the end.
 */
#include "platform/core/text.h"

#include <climits>
#include <cstdio>

namespace {

constexpr char16_t kLastBlank = 32;

bool is_blank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::u16string Trim(const std::u16string& text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && text[first] <= kLastBlank) ++first;
  while (end > first && text[end - 1] <= kLastBlank) --end;
  return text.substr(first, end - first);
}

std::u16string Left(const std::u16string& text, int n) {
  if (n <= 0) return {};
  return text.substr(0, std::size_t(n));
}

std::u16string Right(const std::u16string& text, int n) {
  if (n <= 0) return {};
  // Without this test the unsigned subtraction below would wrap for a large n.
  if (std::size_t(n) >= text.size()) return text;
  return text.substr(text.size() - std::size_t(n));
}

std::u16string Mid(const std::u16string& text, int start, int count) {
  // Widened first, so that the lowest int can be reduced by 1 without overflow.
  long long first = static_cast<long long>(start) - 1;
  long long length = count;
  if (first < 0) {
    // Mid("abcdef", -1, 4) has first -2, so length drops to 2 and the result is "ab".
    if (length >= 0) length += first;
    first = 0;
  }
  if (first >= static_cast<long long>(text.size())) return {};
  // The test of count matters: a count of 1 at start -1 also gives a negative length, yet must
  // yield "" and not the whole text.
  if (length < 0 && count < 0) return text.substr(std::size_t(first));
  if (length <= 0) return {};
  return text.substr(std::size_t(first), std::size_t(length));
}

std::u16string Replace(const std::u16string& text, const std::u16string& find, const std::u16string& with) {
  // An empty find would match without moving from forward, and the loop would not end.
  if (find.empty()) return text;
  std::u16string out;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = text.find(find, from);
    if (at == std::u16string::npos) break;
    out.append(text, from, at - from);
    out += with;
    from = at + find.size();
  }
  out.append(text, from, std::u16string::npos);
  return out;
}

int Instr(const std::u16string& text, const std::u16string& find, int start) {
  if (start < 1) start = 1;
  // A start just past the last unit is let through; only an empty find matches there.
  if (std::size_t(start - 1) > text.size()) return 0;
  std::size_t at = text.find(find, std::size_t(start - 1));
  return at == std::u16string::npos ? 0 : int(at) + 1;
}

std::u16string Upper(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = char16_t(c - (u'a' - u'A'));
  return out;
}

std::u16string Lower(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = char16_t(c + (u'a' - u'A'));
  return out;
}

int ToInt(const std::u16string& text) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  long long value = 0;
  // One above INT_MAX, which is the magnitude of INT_MIN, so both ends saturate from the same
  // limit.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Clamping at each digit keeps a long run of digits from overflowing the 64-bit value.
    if (value > kLimit) value = kLimit;
  }
  if (negative) return value >= kLimit ? INT_MIN : int(-value);
  return value >= kLimit ? INT_MAX : int(value);
}

std::u16string Str(int value) { return platform::from_latin1(std::to_string(value)); }

namespace platform {

std::u16string format_real(double value, int significant_digits) {
  constexpr int kMostDigits = 100;
  // With at most 100 digits, the sign, point and exponent still fit easily in the 512-byte buffer.
  if (significant_digits > kMostDigits) significant_digits = kMostDigits;
  if (significant_digits < 0) significant_digits = 0;
  char buffer[512];
  int n = std::snprintf(buffer, sizeof buffer, "%#.*g", significant_digits, value);
  if (n < 0) return {};
  if (std::size_t(n) >= sizeof buffer) n = int(sizeof buffer) - 1;
  return from_latin1(std::string_view(buffer, std::size_t(n)));
}

}  // namespace platform
