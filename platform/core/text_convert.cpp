/*
 * Converts 16-bit text to and from Latin-1 and UTF-8. Latin-1 keeps the length, while the UTF-8
 * pair works through whole code points and joins or splits surrogate pairs. Bad input does not
 * stop a conversion: a substitute character is written and the work goes on.
 */
#include "platform/core/text.h"

namespace platform {

std::u16string from_latin1(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  // Read as unsigned: a signed char would turn byte E9 into unit FFE9.
  for (unsigned char b : bytes) out.push_back(char16_t(b));
  return out;
}

std::string to_latin1(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) out.push_back(c < 256 ? char(c) : '?');
  return out;
}

namespace {
// The first byte holds the top bits and each later one six more: 0x20AC becomes E2 82 AC. The
// caller must pass a valid code point.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

std::string to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step of i then passes the
      // second half.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;  // a lone surrogate has no UTF-8 form
    }
    append_utf8(out, c);
  }
  return out;
}

std::u16string from_utf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    unsigned char b = bytes[i];
    char32_t c = kReplacement;
    int extra = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      extra = 3;
    } else {
      extra = -1;
    }
    // The first byte is consumed even when malformed, so the loop always advances.
    ++i;
    if (extra < 0) {
      out.push_back(char16_t(kReplacement));
      continue;
    }
    bool ok = true;
    for (int k = 0; k < extra; ++k) {
      // The byte that breaks a sequence is not consumed but decoded afresh: E2 41 gives U+FFFD and
      // then "A".
      if (i >= bytes.size() || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
      ++i;
    }
    // Smallest code point for each count of extra bytes; it rejects overlong forms such as C0 80,
    // which decodes to 0.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c >= 0x10000) {
      c -= 0x10000;
      out.push_back(char16_t(0xD800 + (c >> 10)));
      out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(char16_t(c));
    }
  }
  return out;
}

std::string to_path(std::u16string_view path) { return to_utf8(path); }

}  // namespace platform
