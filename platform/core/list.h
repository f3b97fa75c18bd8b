#pragma once
// Ordered lists of shared records. Elements are held by reference, compared
// by identity when removed or looked for, and sorted by their own comparison.
// Positions count from 0. Change a list inside a range-for over it only by
// leaving the loop right after the change.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform::detail {
// A record's compare may take the other record or a reference to it.
template <class T>
int compare_records(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if constexpr (requires { a->compare(*b); }) {
    return a->compare(*b);
  } else {
    return a->compare(b);
  }
}
}  // namespace platform::detail

template <class T>
class TList {
 public:
  using Ref = std::shared_ptr<T>;
  using iterator = typename std::vector<Ref>::iterator;
  using const_iterator = typename std::vector<Ref>::const_iterator;

  void add_last(Ref value) { items_.push_back(std::move(value)); }
  void add_first(Ref value) { items_.insert(items_.begin(), std::move(value)); }
  // Takes out the first element that is this very object; false when absent.
  bool remove(const Ref& value) {
    auto at = std::find(items_.begin(), items_.end(), value);
    if (at == items_.end()) return false;
    items_.erase(at);
    return true;
  }
  bool contains(const Ref& value) const { return index_of(value) >= 0; }
  // Position of this very object, -1 when absent.
  int index_of(const Ref& value) const {
    auto at = std::find(items_.begin(), items_.end(), value);
    return at == items_.end() ? -1 : int(at - items_.begin());
  }
  void clear() { items_.clear(); }

  int count() const { return int(items_.size()); }
  bool empty() const { return items_.empty(); }
  bool valid_index(int i) const { return i >= 0 && i < count(); }
  // The element at a position, none outside the list.
  Ref value_at(int i) const { return valid_index(i) ? items_[std::size_t(i)] : nullptr; }
  Ref first() const { return empty() ? nullptr : items_.front(); }
  Ref last() const { return empty() ? nullptr : items_.back(); }
  // Exchanges the elements at two positions; false (and nothing changed) when
  // either lies outside the list.
  bool swap_elements(int i, int j) {
    if (!valid_index(i) || !valid_index(j)) return false;
    std::swap(items_[std::size_t(i)], items_[std::size_t(j)]);
    return true;
  }

  // A new list holding the same records in the same order.
  std::shared_ptr<TList> copy() const { return std::make_shared<TList>(*this); }

  // Ascending by the records' compare: an element goes behind another only
  // when its comparison with it is positive, so equal elements keep their
  // order.
  void sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const Ref& a, const Ref& b) {
      return platform::detail::compare_records(b, a) > 0;
    });
  }
  // The same with a comparison of the caller, compare(a, b) > 0 meaning a
  // belongs behind b.
  template <class Compare>
  void sort(Compare compare) {
    std::stable_sort(items_.begin(), items_.end(),
                     [&compare](const Ref& a, const Ref& b) { return compare(b, a) > 0; });
  }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::vector<Ref> items_;
};

template <class T>
using TListPtr = std::shared_ptr<TList<T>>;

template <class T>
TListPtr<T> CreateList() {
  return std::make_shared<TList<T>>();
}
