/*
 * Works out button places from an item's number: the length of the list picks the form, then the
 * column gives x and the row within it gives y.
 */
#include "teams/list_layout.h"

#include "platform/core/mathdeg.h"

namespace {

constexpr double display_middle = 512;
constexpr double column_gap = 20;
constexpr int columns = 3;

// For a width of 300 the columns start at 42, 362 and 682.
int column_x(const list_layout& layout, int column) {
  const double w = layout.width;
  switch (column) {
    case 0:
      return trunc_int(display_middle - 1.5 * w - column_gap);
    case 1:
      return trunc_int(display_middle - w / 2);
    default:
      return trunc_int(display_middle + w / 2 + column_gap);
  }
}

// The k-th item (from 1) of a column that is level with a middle column of
// `longest` items.
int row_y(int base, int pitch, int longest, int k) { return base - pitch / 2 * longest + pitch * k; }

}  // namespace

// Leftover items go to the middle column first and then to the left: 10 items split 3, 4, 3 and 11
// split 4, 4, 3.
int left_column_items(int n) { return n / columns + (n % columns == 2 ? 1 : 0); }

int middle_column_items(int n) { return n / columns + (n % columns >= 1 ? 1 : 0); }

list_place one_column_place(const list_layout& layout, int n, int j) {
  return {column_x(layout, 1), row_y(layout.base_one, layout.pitch_one, n, j)};
}

list_place list_item_place(const list_layout& layout, int n, int j) {
  if (n <= list_one_column_most) return one_column_place(layout, n, j);
  const int left = left_column_items(n);
  const int middle = middle_column_items(n);
  int column = 0;
  int k = j;
  if (j > left + middle) {
    column = 2;
    k = j - left - middle;
  } else if (j > left) {
    column = 1;
    k = j - left;
  }
  // The middle column's length sets the height of all three, which keeps their rows level. Of 10
  // items, the 8th is row 1 of the right column.
  return {column_x(layout, column), row_y(layout.base_three, layout.pitch_three, middle, k)};
}

int middle_column_first(int first_item, int n) {
  return n > list_one_column_most ? first_item + left_column_items(n) : first_item;
}
