/*
 * Runs the program as a state machine on menu->current: each pass collects memory, then runs a
 * screen, the pre-match step or a match. A step that leaves the number unchanged is simply run
 * again. The screens, the team sheet and the match are reached through stored function pointers,
 * so they must be registered before their number comes up. A menu->previous of 0 asks for the menu
 * images, and after the first time the menu display too, to be set up again before the screen
 * runs.
 */
#include "core/main_loop.h"

#include <array>
#include <map>
#include <string>

#include "core/globals.h"
#include "core/toolkit/loaders.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/errors.h"
#include "platform/core/memory.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/image.h"

int screen_w = 0;
int screen_h = 0;

namespace {

constexpr const char* invalid_menu_message = "Menu error: invalid menu number!";

constexpr int prematch_number = 30;
constexpr int presentation_number = 40;
constexpr int replay_choice_number = 41;

constexpr int menu_width = 1024;
constexpr int menu_height = 768;
constexpr int refresh_hz = 60;
constexpr int window_depth = 0;
constexpr int full_screen_depth = 32;
constexpr int display_flags = 0;

constexpr int menu_image_flags = MASKEDIMAGE;
constexpr int menu_image_mask = 0x0000FF;  // pure blue

constexpr double fade_step = 0.5;  // of music level per step
constexpr int fade_step_ms = 50;

// What the loop sets before a screen runs, every time it is entered.
struct screen_entry_state {
  int number;
  int game_mode;
  int teams_to_choose;  // team_list_target; 0 leaves it
};
// Screens not listed here leave both values alone. Screen 5 sets a target of 2 teams, while 6 and
// 7 change only the mode and keep the earlier target.
constexpr std::array<screen_entry_state, 3> entry_states = {{
    {5, game_mode_friendly, 2},
    {6, game_mode_competition, 0},
    {7, game_mode_team_editing, 0},
}};

// Registering a number twice keeps the later function; the three pointers below are null until
// registered.
std::map<int, screen_function> g_screens;
face_function g_create_face = nullptr;
team_sheet_function g_menu_team = nullptr;
match_function g_match = nullptr;

[[noreturn]] void invalid_menu() { RuntimeError(std::string(invalid_menu_message)); }

int display_depth() { return settings->full_screen == 0 ? window_depth : full_screen_depth; }

void open_display(int width, int height) {
  EndGraphics();
  Graphics(width, height, display_depth(), refresh_hz, display_flags);
  HideMouse();
}

void load_menu_images() {
  img_ucode10 = load_image(menu_image_folder, u"ucode_10.png", menu_image_flags, menu_image_mask);
  img_ucode14 = load_image(menu_image_folder, u"ucode_14.png", menu_image_flags, menu_image_mask);
  img_arrow = load_image(menu_image_folder, u"arrow.png", menu_image_flags, menu_image_mask);
}

void enter_screen(int number) {
  for (const screen_entry_state& entry : entry_states) {
    if (entry.number != number) continue;
    menu->game_mode = entry.game_mode;
    if (entry.teams_to_choose > 0) team_list_target = entry.teams_to_choose;
  }
}

void fade_out_menu_music() {
  // Blocks until the music is silent: a level of 3 takes six steps, about 300 ms.
  while (music_volume > 0) {
    music_volume = static_cast<float>(music_volume - fade_step);
    apply_menu_music();
    Delay(fade_step_ms);
  }
}

void make_faces(const t_team& side) {
  if (!side.players) return;
  for (const auto& member : *side.players) g_create_face(*member);
}

void run_prematch_step() {
  // Both services are required even when the computer controls both teams, since faces are made in
  // any case.
  if (!g_create_face || !g_menu_team) invalid_menu();
  t_team& first = *team[0];
  t_team& second = *team[1];
  fade_out_menu_music();
  make_faces(first);
  make_faces(second);
  // Stays 1 when no sheet is shown, so two computer teams go straight on to the presentation.
  int confirmed = 1;
  if (first.control != control_computer) {
    if (first.device == no_device) first.device = device_key_set_1;
    confirmed = g_menu_team(first, second);
  }
  if (confirmed != 0 && second.control != control_computer) {
    if (second.device == no_device) {
      // The second team gets whichever key set the first does not hold: set 2 if the first has set
      // 1, otherwise set 1, even when the first uses another device.
      second.device = first.device == device_key_set_1 ? device_key_set_2 : device_key_set_1;
    }
    confirmed = g_menu_team(second, first);
  }
  // A sheet that was left has already chosen the next menu number, so setting one here would
  // override it.
  if (confirmed == 0) return;
  p[0]->device = first.device;
  p[1]->device = second.device;
  set_menu(presentation_number);
  hand_over_team(0, first);
  hand_over_team(1, second);
}

void run_match_step() {
  if (!g_match) invalid_menu();
  // Looked up at each match, so a changed graphics mode applies from the next one.
  const auto& mode = graphics_mode[settings->graphics_mode];
  screen_w = mode[graphics_mode_width];
  screen_h = mode[graphics_mode_height];
  open_display(screen_w, screen_h);
  g_match();
  switch (menu->game_mode) {
    case game_mode_friendly:
      set_menu(replay_choice_number);
      break;
    case game_mode_competition:
      set_menu(menu_result_number);
      break;
    default:
      // Team editing has no road to a match; should one start there, the
      // front end resumes at the main menu rather than replaying forever.
      set_menu(menu_main_number);
      break;
  }
}

void run_screen(int number) {
  // Tested before the table, so a function registered under 30 would never run.
  if (number == prematch_number) {
    run_prematch_step();
    return;
  }
  const auto found = g_screens.find(number);
  if (found == g_screens.end() || !found->second) invalid_menu();
  enter_screen(number);
  found->second();
}

}  // namespace

void hand_over_team(int side, const t_team& from) {
  // Slot 0 is neither filled nor cleared here.
  int slot = 1;
  if (from.players) {
    for (const auto& member : *from.players) {
      if (slot >= player_slots) break;
      player[side][slot++] = member;
    }
  }
  for (; slot < player_slots; ++slot) player[side][slot].reset();
  int k = 0;
  if (from.kits) {
    for (const auto& one : *from.kits) {
      if (k >= kit_slots) break;
      kit[side][k++] = one;
    }
  }
  for (; k < kit_slots; ++k) kit[side][k].reset();
}

void register_screen(int number, screen_function run) { g_screens[number] = run; }

void register_team_sheet(face_function create_face, team_sheet_function menu_team) {
  g_create_face = create_face;
  g_menu_team = menu_team;
}

void register_match(match_function match) { g_match = match; }

void clear_registrations() {
  g_screens.clear();
  g_create_face = nullptr;
  g_menu_team = nullptr;
  g_match = nullptr;
}

int flushmem() {
  GCCollect();
  return 0;
}

void open_menu_display() { open_display(menu_width, menu_height); }

void run_main_loop() {
  bool front_end_started = false;
  for (;;) {
    flushmem();
    if (menu->current > 0) {
      if (menu->previous == 0) {
        menu->previous = menu->current;
        // Skipped the first time, when only the images are loaded; the display must be open by
        // then.
        if (front_end_started) open_menu_display();
        front_end_started = true;
        load_menu_images();
      }
      run_screen(menu->current);
    } else if (menu->current == 0) {
      run_match_step();
    } else {
      EndGraphics();
      End();
    }
  }
}
