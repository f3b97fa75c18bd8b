#pragma once
// 16-bit text as the game uses it, and its conversions at the file and path
// edges. One unit is one character; 8-bit files map byte b to unit b.
#include <string>
#include <string_view>

// Removes every unit of code 32 or below at both ends.
std::u16string Trim(const std::u16string& text);
// The first / last n units (all of them when n is larger, none when n < 1).
std::u16string Left(const std::u16string& text, int n);
std::u16string Right(const std::u16string& text, int n);
// Units from the 1-based position start on, count of them (a negative count:
// to the end). A start before 1 shortens the piece by the units before the
// text; a start past the end gives "".
std::u16string Mid(const std::u16string& text, int start, int count = -1);
// Every occurrence of find, left to right, without rescanning the replacement;
// an empty find changes nothing.
std::u16string Replace(const std::u16string& text, const std::u16string& find, const std::u16string& with);
// 1-based position of the first occurrence at or after start, 0 when none.
int Instr(const std::u16string& text, const std::u16string& find, int start = 1);
// Only A-Z and a-z change.
std::u16string Upper(const std::u16string& text);
std::u16string Lower(const std::u16string& text);
// The lenient integer of a text: leading blanks (space, tab) skipped, an
// optional sign, decimal digits up to the first other unit; 0 without digits.
// Values beyond the 32-bit range saturate.
int ToInt(const std::u16string& text);
std::u16string Str(int value);  // decimal, with '-' when negative

namespace platform {
// As C's "%#.*g": the given number of significant digits, trailing zeros kept.
std::u16string format_real(double value, int significant_digits);

std::u16string from_latin1(std::string_view bytes);
// Units above 255 have no Latin-1 byte and become '?'.
std::string to_latin1(std::u16string_view text);
std::string to_utf8(std::u16string_view text);
// Malformed sequences become U+FFFD.
std::u16string from_utf8(std::string_view bytes);
// A file-system name: the units as Unicode code points, UTF-8 encoded.
std::string to_path(std::u16string_view path);
}  // namespace platform
