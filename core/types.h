#pragma once
// The shared small types of the game: the record base, fixed-size tables, the
// colour-swap entry, the text order and option stepping.
#include <array>
#include <cstddef>
#include <string>

// Every record of the game is shared by reference; a copy would silently split
// one record into two that drift apart (a goal counted on the copy never
// reaches the team), so records cannot be copied.
struct t_record {
  t_record() = default;
  t_record(const t_record&) = delete;
  t_record& operator=(const t_record&) = delete;
};

// Tables indexed [a][b] and [a][b][c], as the game's arrays are.
template <class T, std::size_t A, std::size_t B>
using array2 = std::array<std::array<T, B>, A>;
template <class T, std::size_t A, std::size_t B, std::size_t C>
using array3 = std::array<array2<T, B, C>, A>;

// One entry of the colour-swap list: the packed 0xRRGGBB colour to find and the
// one to put in its place.
struct t_color : t_record {
  int from = 0;
  int to = 0;
};

// Text order of names: 16-bit units compared from the first on, the first
// difference deciding, a text that begins another coming first; so every
// capital A-Z sorts before every small letter. Returns -1, 0 or +1.
inline int text_order(const std::u16string& a, const std::u16string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The value moved by step inside lo..hi with wrap-around, by the truncating
// remainder: lo + ((value - lo) + n + step) mod n with n = hi - lo + 1. An empty
// range (hi below lo) leaves the value as it is.
int rotate(int value, int lo, int hi, int step);
