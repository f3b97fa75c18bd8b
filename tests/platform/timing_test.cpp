/*
 * Checks timers, delays and the millisecond counter on the virtual clock, which moves only when
 * told to, and on the real one. The clock mode and the event pump are shared by the whole process,
 * so each test sets the mode it needs first.
 */
#include <gtest/gtest.h>

#include "platform/core/timing.h"

namespace {

int g_pumps = 0;
void count_pump() { ++g_pumps; }

class VirtualClock : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_virtual_clock(true);
    g_pumps = 0;
    platform::set_event_pump(count_pump);
  }
  // Clears the process-wide callback so that later tests do not go on calling count_pump.
  void TearDown() override { platform::set_event_pump(nullptr); }
};

TEST_F(VirtualClock, WaitTimerMovesToTheNextTickAtOnce) {
  TTimerPtr timer = CreateTimer(40);
  int start = MilliSecs();
  EXPECT_EQ(WaitTimer(timer), 1);
  // 40 ticks a second are 1000 / 40 = 25 ms apart.
  EXPECT_EQ(MilliSecs() - start, 25);
  EXPECT_EQ(WaitTimer(timer), 1);
  EXPECT_EQ(MilliSecs() - start, 50);
  EXPECT_GE(g_pumps, 2);
}

TEST_F(VirtualClock, MissedTicksAreCounted) {
  TTimerPtr timer = CreateTimer(40);
  platform::advance_clock(3 * 25);
  EXPECT_EQ(WaitTimer(timer), 3);
  platform::advance_clock(10);
  // The clock stands at 85 ms after the timer's creation, so this waits 15 ms for the tick at 100.
  // The delay of 60 then leads to 160 and passes the ticks at 125 and 150.
  EXPECT_EQ(WaitTimer(timer), 1);  // the rest of the tick is waited for
  Delay(60);
  EXPECT_EQ(WaitTimer(timer), 2);
}

TEST_F(VirtualClock, SixtyHertzDoesNotDrift) {
  TTimerPtr timer = CreateTimer(60);
  int start = MilliSecs();
  int ticks = 0;
  for (int i = 0; i < 600; ++i) ticks += WaitTimer(timer);
  // A tick lasts 16.67 ms. Rounding each one to 16 or 17 would end at 9600 or 10200 ms instead of
  // 10000.
  EXPECT_EQ(ticks, 600);
  EXPECT_EQ(MilliSecs() - start, 10000);
}

TEST_F(VirtualClock, DelayAdvancesAndPumps) {
  int start = MilliSecs();
  Delay(8);
  EXPECT_EQ(MilliSecs() - start, 8);
  Delay(-5);
  EXPECT_EQ(MilliSecs() - start, 8);
  EXPECT_GE(g_pumps, 1);
}

TEST_F(VirtualClock, MilliSecsWrapsAsASigned32BitCounter) {
  int before = MilliSecs();
  platform::advance_clock(0x7fffffff);
  platform::advance_clock(2);
  int after = MilliSecs();
  // The difference is taken in unsigned arithmetic because the signed counter has passed INT_MAX,
  // and a signed subtraction could overflow.
  EXPECT_EQ(static_cast<unsigned>(after) - static_cast<unsigned>(before), 0x80000001u);
  TTimerPtr timer = CreateTimer(40);
  EXPECT_EQ(WaitTimer(timer), 1);
}

}  // namespace

namespace {

TEST(RealClock, WaitsSleepAndClocksNeverRunBack) {
  platform::use_virtual_clock(true);
  platform::advance_clock(100000);
  int virtual_now = MilliSecs();
  platform::use_virtual_clock(false);
  // The virtual clock was pushed 100 seconds ahead, so the switch to the real clock must carry on
  // from there and not jump back.
  EXPECT_GE(MilliSecs() - virtual_now, 0);
  int before = MilliSecs();
  Delay(5);
  EXPECT_GE(MilliSecs() - before, 5);
  TTimerPtr timer = CreateTimer(200);
  EXPECT_GE(WaitTimer(timer), 1);
  // The 5 ms delay plus one tick of a 200 Hz timer, another 5 ms.
  EXPECT_GE(MilliSecs() - before, 10);
  platform::use_virtual_clock(true);
  EXPECT_GE(MilliSecs() - before, 10);
}

}  // namespace

namespace {

// A headless session restarts the clock at the same point however long the
// process has run or what clock it used before, so two runs of one script
// see the same times.
TEST(VirtualClockRestart, EverySessionStartsAtTheSameTime) {
  platform::use_virtual_clock(false);
  Delay(2);
  platform::restart_virtual_clock();
  const int origin = MilliSecs();
  platform::advance_clock(123456);
  platform::restart_virtual_clock();
  EXPECT_EQ(MilliSecs(), origin);
  Delay(40);
  EXPECT_EQ(MilliSecs(), origin + 40);
  EXPECT_GT(origin, 0);
}

}  // namespace
