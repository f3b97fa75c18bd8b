#include "platform/core/timing.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

const SteadyClock::time_point g_start = SteadyClock::now();
bool g_virtual = false;
std::int64_t g_virtual_ms = 0;
// Added to the real clock so that it carries on from where the virtual clock
// stopped instead of jumping back.
std::int64_t g_real_offset_ms = 0;
platform::EventPump g_pump = nullptr;

std::int64_t real_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - g_start).count() +
         g_real_offset_ms;
}

// Time since start, in whole milliseconds, without wrapping; timers count on
// this so that a tick is never lost when the 32-bit clock wraps.
std::int64_t now_ms() { return g_virtual ? g_virtual_ms : real_ms(); }

// Long enough to keep a window responsive while a real wait sleeps.
constexpr std::int64_t kPumpSliceMs = 5;

void sleep_until_ms(std::int64_t target) {
  if (g_virtual) {
    if (target > g_virtual_ms) g_virtual_ms = target;
    platform::pump_events();
    return;
  }
  for (;;) {
    platform::pump_events();
    std::int64_t left = target - now_ms();
    if (left <= 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(left < kPumpSliceMs ? left : kPumpSliceMs));
  }
}

}  // namespace

struct TTimer {
  std::int64_t hz = 1;
  std::int64_t start_ms = 0;
  std::int64_t ticks_seen = 0;
  std::int64_t ticks_at(std::int64_t ms) const { return (ms - start_ms) * hz / 1000; }
  // The first whole millisecond at which the tick has happened; exact, so a
  // rate that does not divide 1000 does not drift.
  std::int64_t tick_time(std::int64_t tick) const { return start_ms + (tick * 1000 + hz - 1) / hz; }
};

int MilliSecs() { return static_cast<int>(static_cast<std::uint32_t>(now_ms())); }

void Delay(int ms) {
  if (ms < 0) ms = 0;
  sleep_until_ms(now_ms() + ms);
}

TTimerPtr CreateTimer(int hz) {
  auto timer = std::make_shared<TTimer>();
  timer->hz = hz < 1 ? 1 : hz;
  timer->start_ms = now_ms();
  return timer;
}

int WaitTimer(const TTimerPtr& timer) {
  if (!timer) return 1;
  std::int64_t now_ticks = timer->ticks_at(now_ms());
  if (now_ticks <= timer->ticks_seen) {
    sleep_until_ms(timer->tick_time(timer->ticks_seen + 1));
    now_ticks = timer->ticks_at(now_ms());
    if (now_ticks <= timer->ticks_seen) now_ticks = timer->ticks_seen + 1;
  } else {
    platform::pump_events();
  }
  std::int64_t elapsed = now_ticks - timer->ticks_seen;
  timer->ticks_seen = now_ticks;
  return elapsed > 0x7fffffff ? 0x7fffffff : static_cast<int>(elapsed);
}

namespace platform {

void use_virtual_clock(bool on) {
  if (on == g_virtual) return;
  // Either clock carries on from the other, so MilliSecs never jumps back.
  if (on) {
    g_virtual_ms = real_ms();
  } else if (g_virtual_ms > real_ms()) {
    g_real_offset_ms += g_virtual_ms - real_ms();
  }
  g_virtual = on;
}

// Not zero: a game that subtracts a period from the clock stays positive, as
// it would some seconds after a real start.
constexpr std::int64_t kVirtualOrigin = 10000;

void restart_virtual_clock() {
  g_virtual = true;
  g_virtual_ms = kVirtualOrigin;
}

void advance_clock(int ms) {
  if (g_virtual && ms > 0) g_virtual_ms += ms;
}

void set_event_pump(EventPump pump) { g_pump = pump; }

void pump_events() {
  if (g_pump) g_pump();
}

}  // namespace platform
