/*
 * Pins exact results of the small colour, number, text and list helpers, mostly at the edges where
 * rounding, wrapping or a limit sets in. Tests that depend on chance, time or input first fix that
 * source: they reseed the random generator, step a virtual clock or queue headless input states.
 * Draw counts matter as much as results, because an extra draw would shift every later random
 * number. The last test checks that repeated initialisation leaves existing globals alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/utility_module.h"
#include "core/types.h"
#include "platform/headless/headless.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/timing.h"

namespace {

TEST(Helpers, ColourPackingSpillsAndUnpacks) {
  EXPECT_EQ(rgb(255, 128, 0), 0xFF8000);
  // Channels are not clamped: 256 shifted by 16 lands in the alpha byte, and a green of 256
  // becomes the lowest bit of red.
  EXPECT_EQ(rgb(256, 0, 0), 0x1000000);
  EXPECT_EQ(rgb(0, 256, 0), 0x010000);
  EXPECT_EQ(red(0xFF8000), 255);
  EXPECT_EQ(green(0xFF8000), 128);
  EXPECT_EQ(blue(0xFF8000), 0);
  EXPECT_EQ(red(int(0xAB123456u)), 0x12);  // the alpha byte is not part of red
  EXPECT_EQ(set_alpha(0x12345678, 0xAB), int(0xAB345678u));
  EXPECT_EQ(set_alpha(int(0xFF000000u), 0), 0);
}

TEST(Helpers, NumberConversions) {
  // Halves round away from zero, so 16.5 gives 17 and -2.5 gives -3. Values too large for int stop
  // at INT_MAX or -INT_MAX, not INT_MIN, and NaN gives 0.
  struct Case {
    double x;
    int rounded;
  } cases[] = {{2.5, 3},   {-2.5, -3}, {2.49, 2},   {-0.5, -1},     {0.0, 0},
               {16.5, 17}, {12.4999, 12}, {-12.4999, -12}, {0.49999, 0}, {1e300, INT_MAX},
               {std::numeric_limits<double>::quiet_NaN(), 0}, {-0.0, 0}, {-1e300, -INT_MAX},
               {-std::numeric_limits<double>::infinity(), -INT_MAX}, {2147483646.5, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(F2Int(c.x), c.rounded) << c.x;
  EXPECT_EQ(short2c2(32767), 32767);
  // The low 16 bits are read as signed: 32768 - 65536 is -32768.
  EXPECT_EQ(short2c2(32768), -32768);
  EXPECT_EQ(short2c2(65535), -1);
  EXPECT_DOUBLE_EQ(dist(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(dist(1, 1, -2, -3), 5.0);
  EXPECT_EQ(is_in(5, 5, 5), 1);
  EXPECT_EQ(is_in(4, 5, 3), 0);
  EXPECT_EQ(is_in(6, 1, 5), 0);
}

TEST(Helpers, RotateWrapsInsideTheRange) {
  // Both ends belong to the range: one step past 24 in 2..24 gives 2, and one step below 2 gives
  // 24. A range of one value stays where it is.
  struct Case {
    int value, lo, hi, step, result;
  } cases[] = {{18, 0, 18, 1, 0}, {0, 0, 18, -1, 18}, {5, 1, 10, 1, 6}, {24, 2, 24, 1, 2},
               {2, 2, 24, -1, 24}, {10, 1, 10, 1, 1}, {3, 3, 3, 1, 3}, {7, 0, 9, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(rotate(c.value, c.lo, c.hi, c.step), c.result) << c.value << " in " << c.lo << ".." << c.hi;
  }
}

TEST(Helpers, NameTextTests) {
  EXPECT_EQ(rows_counter(u""), 1);
  // A line break at the very end opens no new row, so "\n\n" counts as two rows and not three.
  EXPECT_EQ(rows_counter(u"one\n"), 1);
  EXPECT_EQ(rows_counter(u"one\ntwo"), 2);
  EXPECT_EQ(rows_counter(u"\n\n"), 2);

  for (int c : {32, 39, 45, 46, 48, 57, 65, 90, 97, 122, 192, 215, 247, 255}) EXPECT_EQ(is_char(c), 1) << c;
  for (int c : {0, 31, 33, 47, 64, 91, 96, 123, 127, 191, 256, 1000}) EXPECT_EQ(is_char(c), 0) << c;

  // Lower case is 32 below for a to z and for the upper Latin-1 samples, with no exception for
  // signs: 247 becomes 215 and 255 becomes 223. Codes beyond Latin-1 such as 300 pass through.
  struct Case {
    int code;
    char16_t upper;
  } cases[] = {{97, 65}, {122, 90}, {233, 201}, {200, 200}, {247, 215}, {255, 223}, {65, 65}, {300, 300}};
  for (const Case& c : cases) EXPECT_EQ(upper_case(c.code), std::u16string(1, c.upper)) << c.code;
}

TEST(Helpers, MegabytesText) {
  // The unit changes only above its limit, so exactly 1000000 is still kB and exactly 1000 still
  // bytes. Kilobytes are cut, not rounded (1999 gives 1), and plain bytes show 17 significant
  // digits.
  struct Case {
    double bytes;
    const char16_t* text;
  } cases[] = {{1000001, u"1.0 MB"},  {2000000, u"2.0 MB"}, {2500000, u"2.5 MB"},
               {12345678, u"12.3 MB"}, {1999, u"1 kB"},    {1000000, u"1000 kB"},
               {1000, u"1000.0000000000000 B"}, {512, u"512.00000000000000 B"}};
  for (const Case& c : cases) EXPECT_EQ(megabytes(c.bytes), std::u16string(c.text)) << c.bytes;
}

struct Item : t_record {
  explicit Item(int v) : value(v) {}
  int value;
};

TList<Item> items(int n) {
  // Each value equals its starting position, so a value read later tells where the element came
  // from.
  TList<Item> list;
  for (int i = 0; i < n; ++i) list.add_last(std::make_shared<Item>(i));
  return list;
}

TEST(Helpers, ListPositionsOutsideTheListStopTheProgram) {
  TList<Item> three = items(3);
  EXPECT_EQ(list_nth(three, 2)->value, 2);
  try {
    // Position 3 equals the element count and is the first one outside; a negative position stops
    // the program too.
    list_nth(three, 3);
    FAIL() << "no stop";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "element not found!");
  }
  TList<Item> empty;
  EXPECT_THROW(list_nth(empty, 0), FatalError);
  EXPECT_THROW(swap_elements(three, 0, -1), FatalError);
}

TEST(Helpers, SwapAndShuffleMoveOnlyTheElements) {
  TList<Item> list = items(4);
  swap_elements(list, 0, 3);
  EXPECT_EQ(list.value_at(0)->value, 3);
  EXPECT_EQ(list.value_at(3)->value, 0);
  swap_elements(list, 1, 1);
  EXPECT_EQ(list.value_at(1)->value, 1);

  // A shuffle of n elements draws 2n numbers, i then j, and swaps at each.
  TList<Item> shuffled = items(5);
  TList<Item> expected = items(5);
  SeedRnd(1234);
  shuffle_list(shuffled);
  // The next number drawn reveals the generator's state. It matches the replay below only if the
  // shuffle used the same number of draws.
  const int after_shuffle = Rand(0, 1000000);
  SeedRnd(1234);
  for (int k = 0; k < 5; ++k) {
    // The draws go into locals because C++ leaves the evaluation order of call arguments open, and
    // i has to come before j.
    const int i = Rand(0, 4);
    const int j = Rand(0, 4);
    expected.swap_elements(i, j);
  }
  EXPECT_EQ(Rand(0, 1000000), after_shuffle);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(shuffled.value_at(k)->value, expected.value_at(k)->value);

  TList<Item> none;
  SeedRnd(99);
  shuffle_list(none);  // draws nothing
  const int after_empty = Rand(0, 1000000);
  SeedRnd(99);
  EXPECT_EQ(Rand(0, 1000000), after_empty);

  TList<Item> one = items(1);
  SeedRnd(99);
  shuffle_list(one);  // two draws, the element swapped with itself
  const int after_one = Rand(0, 1000000);
  SeedRnd(99);
  Rand(0, 0);
  Rand(0, 0);
  EXPECT_EQ(Rand(0, 1000000), after_one);
  EXPECT_EQ(one.value_at(0)->value, 0);
}

TEST(Helpers, SweepColourPulsesOverSixHundredMilliseconds) {
  platform::use_virtual_clock(true);
  const auto at_phase = [](int ms_in_period) {
    // Moves the clock forward to the wanted phase. Adding 600 before the last remainder keeps the
    // step from being negative: from 450 to 150 it is 300 ms.
    platform::advance_clock((ms_in_period - MilliSecs() % 600 + 600) % 600);
  };
  at_phase(0);
  // The second colour's share runs from 0.8 at phase 0 (204 = 0xCC) to 0.2 at phase 300 (51 =
  // 0x33). At 0.5, 0xC8 becomes 0x64.
  EXPECT_EQ(sweep_color(0x000000, 0xFFFFFF), 0xCCCCCC);
  at_phase(300);
  EXPECT_EQ(sweep_color(0x000000, 0xFFFFFF), 0x333333);
  EXPECT_EQ(sweep_color(0xFFFFFF, 0x000000), 0xCCCCCC);
  at_phase(150);  // half way down: f = 0.5
  EXPECT_EQ(sweep_color(0x000000, 0xC86400), 0x643200);
}

TEST(Helpers, WaitNokeyReturnsOnceKeysAndFireButtonsAreUp) {
  headless::init();
  headless::hold(65, 3);
  headless::Input fire;
  // Joystick 0 is idle, so a wait that looked at the first joystick alone would end too early.
  fire.joysticks = {{0.0f, 0.0f, 0u}, {0.0f, 0.0f, 1u}};  // button 0 of joystick 1
  headless::script().push_back(fire);
  headless::script().push_back(fire);
  headless::script().push_back(headless::Input{});
  wait_nokey();
  const headless::Input now = headless::current_state();
  EXPECT_FALSE(now.holds(65));
  // The final queued state is the one without joysticks, so an empty list shows that the wait went
  // past both fire states.
  EXPECT_TRUE(now.joysticks.empty());
}

TEST(UtilityModule, SecondInitialisationCreatesNothingNew) {
  init_utility_module();
  // These values are set between the two initialisations; a second run that rebuilt the tables
  // would replace them.
  colors[0] = std::make_shared<t_color>();
  colors[0]->from = 0xFCFCFC;
  col[22][3] = 0x7B774C;
  team[0] = std::make_shared<t_team>();
  init_utility_module();
  init_common_module();
  ASSERT_TRUE(colors[0]);
  EXPECT_EQ(colors[0]->from, 0xFCFCFC);
  EXPECT_EQ(col[22][3], 0x7B774C);
  EXPECT_TRUE(team[0]);
  team[0].reset();
  colors[0].reset();
}

}  // namespace
