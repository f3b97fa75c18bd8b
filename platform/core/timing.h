#pragma once
// Time as the game sees it: a millisecond clock, delays and periodic timers.
// The clock is either real or virtual; the headless backend switches to the
// virtual one, where waiting never sleeps but moves time forward at once.
#include <cstdint>
#include <memory>

struct TTimer;
using TTimerPtr = std::shared_ptr<TTimer>;

int MilliSecs();                       // signed 32-bit, wraps
void Delay(int ms);                    // pumps events while it waits
TTimerPtr CreateTimer(int hz);
int WaitTimer(const TTimerPtr& timer); // ticks elapsed since the last wait, at least 1

namespace platform {
void use_virtual_clock(bool on);       // on: time moves only by waits and advance_clock
void advance_clock(int ms);            // virtual clock only
// Switches to the virtual clock and sets it to its fixed origin, so that a new
// headless session sees the same clock in every run: the menus' animations,
// blinks and the start-up seed then give the same frames run after run.
void restart_virtual_clock();
// Called by every blocking wait (and by KeyDown) so a window never freezes;
// the display backend installs it.
using EventPump = void (*)();
void set_event_pump(EventPump pump);
void pump_events();
}  // namespace platform
