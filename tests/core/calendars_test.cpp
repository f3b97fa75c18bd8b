/*
 * Loads the calendar table in a scratch folder and checks its layout and its reading rules. The
 * table holds one block for each league size from 2 to 24, and a block is a run of home and away
 * numbers counted from 0. One test copies in the generated file; the others use a three-byte file
 * or none.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/calendars.h"
#include "data_file_fixtures.h"

namespace {

using data_test::put_file;

// Adds up the k * (k - 1) bytes of all smaller leagues: for n = 4 that is 2 + 6 = 8, and 2 * 3 * 4
// / 3 gives the same.
int block_offset(int n) { return (n - 2) * (n - 1) * n / 3; }

TEST(Calendars, GeneratedTableHoldsEveryPairingOncePerLeg) {
  data_test::ScratchFolder folder;
  std::filesystem::create_directories("data/calendars");
  std::filesystem::copy_file(data_test::game_dir() / "data/calendars/calendars.bin", "data/calendars/calendars.bin");
  EXPECT_EQ(std::filesystem::file_size("data/calendars/calendars.bin"), std::uintmax_t(calendar_size));
  load_calendars();
  EXPECT_EQ(block_offset(24) + 24 * 23, calendar_size);
  for (int n = 2; n <= 24; ++n) {
    SCOPED_TRACE(n);
    std::set<std::pair<int, int>> pairs;
    for (int i = block_offset(n); i < block_offset(n) + n * (n - 1); i += 2) {
      const int home = calendar[std::size_t(i)], away = calendar[std::size_t(i + 1)];
      ASSERT_LT(home, n);
      ASSERT_LT(away, n);
      ASSERT_NE(home, away);
      // The smaller number goes first, so a return match counts as a repeat and leaves the set too
      // small.
      pairs.insert({std::min(home, away), std::max(home, away)});
    }
    EXPECT_EQ(int(pairs.size()), n * (n - 1) / 2);
  }
  EXPECT_EQ(std::set<int>({calendar[0], calendar[1]}), std::set<int>({0, 1}));
}

TEST(Calendars, EveryByteIsOneEntryAndMissingBytesReadZero) {
  data_test::ScratchFolder folder;
  put_file("data/calendars/calendars.bin", std::string("\x01\xFF\x07", 3));
  // Fills the table with another value first, so that the zeros found later must come from the
  // load.
  calendar.fill(9);
  load_calendars();
  EXPECT_EQ(calendar[0], 1);
  EXPECT_EQ(calendar[1], 255);
  EXPECT_EQ(calendar[2], 7);
  EXPECT_EQ(calendar[3], 0);
  EXPECT_EQ(calendar[calendar_size - 1], 0);
}

TEST(Calendars, MissingTableStopsWithItsPath) {
  data_test::ScratchFolder folder;
  EXPECT_EQ(data_test::fatal_message([] { load_calendars(); }), "Cannot find: data/calendars/calendars.bin!");
}

}  // namespace
