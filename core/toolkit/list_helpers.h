#pragma once
// Positions, exchanges and shuffling on the game's lists.
#include <string>

#include "platform/core/errors.h"
#include "platform/core/list.h"
#include "platform/core/random.h"

inline constexpr const char* element_not_found_message = "element not found!";

// The element at 0-based position n; a position outside the list is a fault of
// the game and stops the program.
template <class T>
typename TList<T>::Ref list_nth(const TList<T>& list, int n) {
  if (!list.valid_index(n)) RuntimeError(std::string(element_not_found_message));
  return list.value_at(n);
}

// Exchanges the elements at positions i and j; every other element keeps its
// place.
template <class T>
void swap_elements(TList<T>& list, int i, int j) {
  list_nth(list, i);
  list_nth(list, j);
  list.swap_elements(i, j);
}

// As many exchanges as the list has elements, each between two positions drawn
// one after the other from the shared generator (a position may meet itself).
template <class T>
void shuffle_list(TList<T>& list) {
  const int swaps = list.count();
  for (int k = 0; k < swaps; ++k) {
    const int i = Rand(0, list.count() - 1);
    const int j = Rand(0, list.count() - 1);
    swap_elements(list, i, j);
  }
}
