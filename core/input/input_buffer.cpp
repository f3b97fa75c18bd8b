#include "core/globals.h"
#include "core/input/input.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"

namespace {

constexpr int flush_pause_ms = 10;
constexpr int no_joystick_ports = 0;

t_input* side_input(int side) {
  if (side < 0 || side >= side_count) return nullptr;
  return p[std::size_t(side)].get();
}

// A reading that differs from both the value acted on the tick before and the
// reading just taken lasted one tick only: keep acting on the older value.
void filter(int& acted_on, int old, int raw) {
  if (acted_on != raw && acted_on != old) acted_on = old;
}

}  // namespace

void update_input_buffer(int side) {
  t_input* in = side_input(side);
  if (!in) return;
  in->old_x = in->x;
  in->x = in->raw_x;
  in->old_y = in->y;
  in->y = in->raw_y;
  in->fire1 = in->raw_fire1;
  in->fire2 = in->raw_fire2;
}

void read_input(int side) {
  t_input* in = side_input(side);
  if (!in) return;
  const int device = in->device;
  in->raw_x = x_input(device);
  in->raw_y = y_input(device);
  in->raw_fire1 = fire1_input(device);
  in->raw_fire2 = fire2_input(device);
  filter(in->x, in->old_x, in->raw_x);
  filter(in->y, in->old_y, in->raw_y);
}

void reset_input_buffer(int side) {
  t_input* in = side_input(side);
  if (!in) return;
  in->raw_x = in->x = in->old_x = 0;
  in->raw_y = in->y = in->old_y = 0;
  in->raw_fire1 = in->fire1 = 0;
  in->raw_fire2 = in->fire2 = 0;
}

void flushjoys() {
  for (int port = 0; port < side_count; ++port) {
    JoyXDir(port);
    JoyYDir(port);
  }
  Delay(flush_pause_ms);
  FlushJoy(no_joystick_ports);
}
