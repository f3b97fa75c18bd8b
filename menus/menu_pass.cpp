/*
 * Supplies the shared steps of a screen's pass: choosing the next menu, fading the music, drawing
 * the buttons, following the mouse, testing for quit and flipping the page. They work on shared
 * state, chiefly menu, music_volume, mouse, bt and btc, so bt[1..btc] must be filled before the
 * button steps run.
 */
#include "menus/menu_pass.h"

#include "core/globals.h"
#include "core/input/input.h"
#include "core/main_loop.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/mathdeg.h"
#include "platform/core/memory.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"

namespace {

constexpr double music_step = 0.25;
constexpr double channel_per_level = 0.1f;
constexpr int quit_hold_key = vk::left_alt;
constexpr int quit_hit_key = vk::f1;
// Where the debug figures go, before and after the collection.
constexpr int debug_x = 10;
constexpr int debug_y_before = 6;
constexpr int debug_y_after = 20;

void debug_figure(int y) {
  if (debug != 0) DrawText(megabytes(GCMemAlloced()), debug_x, y);
}

}  // namespace

// Only one step back is remembered, so a second call before the screen returns would replace
// previous with the number just chosen.
int set_menu(int n) {
  menu->previous = menu->current;
  menu->current = n;
  return 0;
}

TImage load_menu_background(const char16_t* file) {
  return load_image(menu_image_folder, file, menu_background_flags, menu_background_mask);
}

// The level stops exactly on the target when the gap is a multiple of 0.25: from 3 to 5 takes 8
// passes, a fifth of a second at 40 Hz.
void ease_menu_music() {
  const double target = settings->music_volume;
  if (music_volume != target) {
    music_volume = static_cast<float>(music_volume - music_step * Sgn(music_volume - target));
  }
}

void apply_menu_music() { SetChannelVolume(chn_menu, static_cast<float>(channel_per_level * music_volume)); }

void draw_buttons14u() {
  for (int i = 1; i <= btc; ++i) draw_button14u(i, img_ucode14);
}

int pointer_selection(int selection) {
  if (mouse->enabled != 1) return selection;
  read_mouse();
  draw_image(img_arrow, mouse->prev_x, mouse->prev_y);
  for (int i = 1; i <= btc; ++i) {
    // A resting pointer changes nothing, which leaves a selection made by keys or joystick in
    // place.
    if (mouse_on_button(i) == 1 && bt[i]->active != 0 && mouse->moved != 0) selection = i;
  }
  return selection;
}

bool quit_keys_hit() {
  if (KeyDown(quit_hold_key) == 0 || KeyHit(quit_hit_key) == 0) return false;
  set_menu(menu_quit);
  return true;
}

void end_pass() {
  debug_figure(debug_y_before);
  flushmem();
  debug_figure(debug_y_after);
  Flip(-1);
}
