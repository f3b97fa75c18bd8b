#pragma once
// The 40 Hz loop that every team-management screen runs until it has chosen
// the next menu number. A screen builds its buttons in bt[1..btc], fills a
// team_frame with its background, rules and hooks, and hands it to
// run_team_frame, which does the rest of every pass in this order:
//
//   wait for the timer tick (a late frame is not caught up); menu music;
//   update (captions and colours that follow the data); background; draw;
//   the selection frame; pointer and hover; navigation; act, when the fire
//   rule holds; Left Alt + F1; the debug figures round one collection; Flip.
//
// A pass whose act leaves the screen, or that meets the quit keys, is not
// presented.
#include <functional>

#include "platform/gfx/image.h"

// Which fire buttons the screen acts on. A fire acts on the pass it goes
// down, 10 passes later and then every 4 passes while held.
enum class frame_fire {
  fire1_only,  // fire 2 does nothing
  both,        // either fire, while both repeat counters have run out
};

enum class frame_music {
  channel,    // the menu channel at 0.1 x music_volume every pass
  fade_in,    // music_volume raised by 0.25 a pass up to the setting, never lowered
  untouched,  // the team sheet, the squad view and the editors
};

// What a pass does with the selection and the pointer.
enum class frame_view {
  standard,  // selection frame, pointer, hover, navigation
  // The team sheet's look at the opponent: no selection frame, no pointer
  // image and no hover; the pointer is held on the middle of the selected
  // button, and navigation reads the fire buttons but moves nothing.
  opponent,
  // An editor retyping a field: no selection frame, the pointer drawn
  // without hover, and in place of navigation the input is re-armed (so no
  // fire acts) and the typed keys are read.
  text_entry,
};

enum class frame_action {
  stay,
  leave,  // the screen has called set_menu (or has its result) and returns
};

struct team_frame {
  TImage background;
  bool tiled = false;  // tile_image instead of drawing at (0, 0)
  frame_music music = frame_music::channel;
  frame_fire fire = frame_fire::fire1_only;
  int selection = 1;  // the first selection; 1..btc throughout

  std::function<void()> update;
  // The screen's own drawing and buttons; none draws buttons 1..btc in the
  // large font.
  std::function<void()> draw;
  std::function<frame_view()> view;  // asked once a pass; none: standard
  std::function<void()> typed_keys;  // every text_entry pass
  // The fire rule holds: the screen acts on the selection, which it may
  // move.
  std::function<frame_action(int& selection)> act;
  // Every way out, the quit keys included: images the screen lent its teams
  // go back.
  std::function<void()> on_exit;
};

// Re-arms the menu input (a fire still held from the screen before acts
// only after its counter has run down), makes the timer and runs passes
// until act leaves or Left Alt + F1 chooses menu -1.
void run_team_frame(team_frame& frame);
