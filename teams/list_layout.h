#pragma once
// Where the list screens of team management put their items: one column in
// the middle of the 1024-pixel display up to eight items, three level
// columns from nine on. Places are the buttons' top-left corners.

// Largest list still shown in one column.
inline constexpr int list_one_column_most = 8;

struct list_layout {
  int width;        // of an item
  int height;
  int pitch_one;    // between the tops of neighbouring items, one column (even)
  int pitch_three;  // the same in three columns (even)
  int base_one;     // base lines of the two forms
  int base_three;
};

struct list_place {
  int x;
  int y;
};

// Items of the left and of the middle column of a three-column list of n
// items; the right column takes the rest and is never longer than the left.
int left_column_items(int n);
int middle_column_items(int n);

// Item j (1..n) of a list of n items, in the form that n calls for.
list_place list_item_place(const list_layout& layout, int n, int j);
// Item j (1..n) of n items in one column, however long the column is.
list_place one_column_place(const list_layout& layout, int n, int j);

// The button first selected on a list screen whose items occupy the buttons
// from first_item on: the top of the middle column in three columns, else
// the first item.
int middle_column_first(int first_item, int n);
