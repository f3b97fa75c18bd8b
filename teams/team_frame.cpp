/*
 * Runs a team screen pass by pass until its act hook asks to leave or the quit keys are hit. The
 * hooks supply the captions, drawing and decisions, while frame.selection carries the chosen
 * button from one pass to the next. Drawing comes before input, so the input of a pass shows in
 * the next one. Both exits go through leave and skip end_pass.
 */
#include "teams/team_frame.h"

#include "core/globals.h"
#include "core/input/input.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"

namespace {

constexpr double fade_in_step = 0.25;

void play_music(frame_music music) {
  switch (music) {
    case frame_music::channel:
      apply_menu_music();
      break;
    case frame_music::fade_in:
      // At or above the setting nothing happens, so a volume that is already higher stays as it
      // is.
      if (music_volume < settings->music_volume) {
        music_volume = static_cast<float>(music_volume + fade_in_step);
        apply_menu_music();
      }
      break;
    case frame_music::untouched:
      break;
  }
}

void draw_selection_frame(int selection) {
  const t_button& b = *bt[selection];
  draw_animated_border(b.x, b.y, b.width, b.height);
}

void hold_pointer_on(int selection) {
  const t_button& b = *bt[selection];
  MoveMouse(b.x + b.width / 2, b.y + b.height / 2);
}

// Pointer and navigation of one pass.
int move_selection(team_frame& frame, frame_view view, int selection) {
  switch (view) {
    case frame_view::standard:
      // The pointer goes first, so navigation starts from the button it selected.
      selection = pointer_selection(selection);
      return read_menu_input(selection);
    case frame_view::opponent:
      if (mouse->enabled == 1) {
        read_mouse();
        hold_pointer_on(selection);
      }
      // The returned selection is dropped on purpose; the call is still needed so that the fire
      // buttons are read for this view.
      read_menu_input(selection);
      return selection;
    case frame_view::text_entry:
      if (mouse->enabled == 1) {
        read_mouse();
        draw_image(img_arrow, mouse->prev_x, mouse->prev_y);
      }
      reset_menu_input();
      if (frame.typed_keys) frame.typed_keys();
      return selection;
  }
  return selection;
}

bool fire_rule_holds(frame_fire fire) {
  return fire == frame_fire::both ? menu_fire_repeat() : menu_fire1_repeat();
}

void leave(team_frame& frame) {
  // Calling an empty std::function throws, so each optional hook is tested before its call.
  if (frame.on_exit) frame.on_exit();
}

}  // namespace

void run_team_frame(team_frame& frame) {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  for (;;) {
    WaitTimer(timer);
    play_music(frame.music);
    if (frame.update) frame.update();
    if (frame.tiled) {
      tile_image(frame.background);
    } else {
      draw_image(frame.background, 0, 0);
    }
    if (frame.draw) {
      frame.draw();
    } else {
      draw_buttons14u();
    }
    // Asked once, so the border and the input handling agree within the pass.
    const frame_view view = frame.view ? frame.view() : frame_view::standard;
    if (view == frame_view::standard) draw_selection_frame(frame.selection);
    frame.selection = move_selection(frame, view, frame.selection);
    // The order of the tests matters: act runs only once the fire rule holds. It receives
    // frame.selection by reference, so a selection it moves stays moved.
    if (frame.act && fire_rule_holds(frame.fire) && frame.act(frame.selection) == frame_action::leave) {
      leave(frame);
      return;
    }
    if (quit_keys_hit()) {
      leave(frame);
      return;
    }
    end_pass();
  }
}
