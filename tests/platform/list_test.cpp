/*
 * Checks an ordered list of shared records: sorting, removal, access by position and copying. The
 * records carry a sort key and mostly a letter tag, and joining the tags gives the order as one
 * string to compare. The list holds pointers, so identity and sharing are checked as well as
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/list.h"

namespace {

// A negative result puts this record first: key 3 against key 1 gives 1 - 3 = -2.
struct Entry {
  int key;
  std::string tag;
  int compare(const Entry& other) const { return other.key - key; }  // larger keys first
};

// Its compare takes the shared pointer instead of a reference, so sort must work with records of
// either form.
struct ByRef {
  int key;
  int compare(const std::shared_ptr<ByRef>& other) const { return key - other->key; }
};

std::shared_ptr<Entry> entry(int key, std::string tag) { return std::make_shared<Entry>(Entry{key, tag}); }

std::string tags(const TList<Entry>& list) {
  std::string out;
  for (const auto& e : list) out += e->tag;
  return out;
}

TEST(List, SortIsStableByTheRecordsOwnComparison) {
  TList<Entry> list;
  for (auto [key, tag] : std::vector<std::pair<int, std::string>>{
           {1, "a"}, {3, "b"}, {1, "c"}, {2, "d"}, {3, "e"}, {1, "f"}, {2, "g"}})
    list.add_last(entry(key, tag));
  list.sort();
  // Key 3 holds b and e, key 2 holds d and g, key 1 holds a, c and f; within a key the order of
  // adding stays.
  EXPECT_EQ(tags(list), "bedgacf");

  TList<ByRef> ascending;
  for (int key : {3, 1, 2}) ascending.add_last(std::make_shared<ByRef>(ByRef{key}));
  ascending.sort();
  EXPECT_EQ(ascending.first()->key, 1);
  EXPECT_EQ(ascending.last()->key, 3);
}

TEST(List, SortWithACallerComparison) {
  TList<Entry> list;
  for (auto [key, tag] : std::vector<std::pair<int, std::string>>{{2, "a"}, {1, "b"}, {2, "c"}, {1, "d"}})
    list.add_last(entry(key, tag));
  // The given comparison takes the place of the record's own, so smaller keys now lead: b and d,
  // then a and c.
  list.sort([](const auto& a, const auto& b) { return a->key - b->key; });
  EXPECT_EQ(tags(list), "bdac");
}

TEST(List, RemoveTakesOutThatVeryObject) {
  auto first = entry(1, "a");
  // Same key and same tag as the first, so only a comparison of pointers can tell the two apart.
  auto twin = entry(1, "a");
  TList<Entry> list;
  list.add_last(first);
  list.add_last(twin);
  list.add_first(entry(0, "z"));
  EXPECT_TRUE(list.remove(twin));
  EXPECT_FALSE(list.remove(twin));
  EXPECT_EQ(list.count(), 2);
  EXPECT_TRUE(list.contains(first));
  EXPECT_FALSE(list.contains(twin));
  EXPECT_EQ(list.index_of(first), 1);
  EXPECT_EQ(list.value_at(1), first);
}

TEST(List, PositionsOutsideTheListGiveNothing) {
  TList<Entry> list;
  EXPECT_EQ(list.first(), nullptr);
  EXPECT_EQ(list.value_at(0), nullptr);
  list.add_last(entry(1, "a"));
  list.add_last(entry(2, "b"));
  list.add_last(entry(3, "c"));
  EXPECT_EQ(list.value_at(3), nullptr);
  EXPECT_EQ(list.value_at(-1), nullptr);
  // One bad position is enough to refuse the swap, and the order must stay as it was.
  EXPECT_FALSE(list.swap_elements(0, 3));
  EXPECT_EQ(tags(list), "abc");
  EXPECT_TRUE(list.swap_elements(2, 0));
  EXPECT_TRUE(list.swap_elements(1, 1));
  EXPECT_EQ(tags(list), "cba");
}

TEST(List, CopySharesTheRecordsButNotTheOrder) {
  auto list = CreateList<Entry>();
  list->add_last(entry(1, "a"));
  list->add_last(entry(2, "b"));
  auto copy = list->copy();
  copy->sort();
  EXPECT_EQ(tags(*list), "ab");
  EXPECT_EQ(tags(*copy), "ba");
  // The same object, not an equal one: sorting moved "a" to the end of the copy while the original
  // still starts with it.
  EXPECT_EQ(copy->last(), list->first());
  copy->clear();
  EXPECT_TRUE(copy->empty());
  EXPECT_EQ(list->count(), 2);
}

}  // namespace
