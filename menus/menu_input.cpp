#include "menus/menu_input.h"

#include "core/globals.h"
#include "core/input/input.h"
#include "core/toolkit/helpers.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"

namespace {

constexpr int first_device = 1;
constexpr int last_device = 4;
// A sideways offset counts this many times a straight one in a move up or
// down, and a vertical offset as much in a move sideways.
constexpr int off_axis_weight = 7;
// No button further than this is ever reached.
constexpr float no_candidate_cost = 50000;

void step_fire_counter(int fire, int prev_fire, int& repeat) {
  if (fire == 1) {
    if (prev_fire == 0) {
      repeat = fire_first_repeat;
    } else if (repeat == 0) {
      repeat = fire_next_repeat;
    }
  } else if (prev_fire == 0) {
    repeat = 0;
  }
  if (repeat > 0) --repeat;
}

void step_direction_counter(int dir, int prev_dir, int& repeat) {
  if (dir == 0) {
    repeat = 0;
  } else if (prev_dir == 0) {
    repeat = direction_first_repeat;
  } else if (repeat == 0) {
    repeat = direction_next_repeat;
  }
  if (repeat > 0) --repeat;
}

// -1 when any device reports -1, plus 1 when any reports +1.
int merged_direction(int (*read)(int)) {
  int dir = 0;
  for (int d = first_device; d <= last_device; ++d) {
    if (read(d) == -1) {
      --dir;
      break;
    }
  }
  for (int d = first_device; d <= last_device; ++d) {
    if (read(d) == 1) {
      ++dir;
      break;
    }
  }
  return dir;
}

int merged_fire(int (*read)(int)) {
  for (int d = first_device; d <= last_device; ++d) {
    if (read(d) == 1) return 1;
  }
  return 0;
}

double centre_x(const t_button& b) { return b.x + 0.5 * b.width; }
double centre_y(const t_button& b) { return b.y + 0.5 * b.height; }

// The nearest active button wholly beyond `from` in the direction (dx, dy),
// one of them 0; `from` itself when there is none. Ties go to the lower
// number.
int nearest_button(int from, int dx, int dy) {
  const t_button& s = *bt[from];
  const int count = btc;
  int choice = from;
  float best = no_candidate_cost;
  for (int i = 1; i <= count; ++i) {
    if (i == from || !bt[i] || bt[i]->active != 1) continue;
    const t_button& b = *bt[i];
    const bool beyond = (dy < 0 && b.y + b.height <= s.y) || (dy > 0 && s.y + s.height <= b.y) ||
                        (dx < 0 && b.x + b.width <= s.x) || (dx > 0 && s.x + s.width <= b.x);
    if (!beyond) continue;
    const double ox = centre_x(b) - centre_x(s);
    const double oy = centre_y(b) - centre_y(s);
    const float cost = dy != 0 ? static_cast<float>(hypo(off_axis_weight * ox, oy))
                               : static_cast<float>(hypo(ox, off_axis_weight * oy));
    if (cost < best) {
      best = cost;
      choice = i;
    }
  }
  return choice;
}

}  // namespace

int reset_menu_input() {
  t_menu_input& m = *menu_input;
  m.x = 0;
  m.y = 0;
  m.prev_x = 0;
  m.prev_y = 0;
  m.x_repeat = 0;
  m.y_repeat = 0;
  m.fire1_repeat = fire_first_repeat;
  m.fire2_repeat = fire_first_repeat;
  return 0;
}

int read_menu_input(int selection) {
  t_menu_input& m = *menu_input;
  step_fire_counter(m.fire1, m.prev_fire1, m.fire1_repeat);
  step_fire_counter(m.fire2, m.prev_fire2, m.fire2_repeat);

  m.prev_x = m.x;
  m.prev_y = m.y;
  m.prev_fire1 = m.fire1;
  m.prev_fire2 = m.fire2;

  m.x = merged_direction(x_input);
  m.y = merged_direction(y_input);

  // A mouse button counts only while the pointer is on the selected button,
  // and from the read after it went down.
  const bool pointer_on_selection = mouse->enabled == 1 && mouse_on_button(selection) == 1;
  m.fire1 = merged_fire(fire1_input);
  if (pointer_on_selection && mouse->prev_button1 == 1) m.fire1 = 1;
  m.fire2 = merged_fire(fire2_input);
  if (pointer_on_selection && mouse->prev_button2 == 1) m.fire2 = 1;

  int moved = selection;
  if (m.y != 0 && m.y_repeat == 0) moved = nearest_button(selection, 0, m.y);
  if (m.x != 0 && m.x_repeat == 0) moved = nearest_button(moved, m.x, 0);

  step_direction_counter(m.x, m.prev_x, m.x_repeat);
  step_direction_counter(m.y, m.prev_y, m.y_repeat);
  return moved;
}

bool menu_fire_repeat() {
  const t_menu_input& m = *menu_input;
  return m.fire1_repeat == 0 && m.fire2_repeat == 0 && (m.fire1 != 0 || m.fire2 != 0);
}

bool menu_fire1_repeat() { return menu_input->fire1 != 0 && menu_input->fire1_repeat == 0; }

bool menu_fire2_repeat() { return menu_input->fire2 != 0 && menu_input->fire2_repeat == 0; }

bool menu_fire1_pressed() { return menu_input->prev_fire1 == 0 && menu_input->fire1 != 0; }
