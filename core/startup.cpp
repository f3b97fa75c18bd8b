/*
 * Builds the state of a run and then hands control to the screens. prepare_game_state resets the
 * modules, creates the shared objects and loads settings, language and tables; start_game puts a
 * guard around it and adds the music, the display, the notice screen and the main loop. The order
 * matters: read_settings dereferences what make_run_objects created, load_language needs the
 * language from the settings, and the first display needs both the settings and the mode table.
 */
#include "core/startup.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/builtin_tables.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/notice_screen.h"
#include "core/settings_file.h"
#include "core/team_table.h"
#include "core/toolkit/loaders.h"
#include "match/match_globals.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/bank.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/timing.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/display.h"
#include "platform/gfx/input.h"
#include "render/render_globals.h"

namespace {

constexpr int most_joysticks = 2;
constexpr int file_is_regular = 1;
constexpr int fallback_language = 0;
constexpr int menu_display_mode = 3;  // 1024 x 768

struct display_size {
  int width;
  int height;
};
constexpr std::array<display_size, graphics_mode_count> display_sizes = {{
    {640, 400}, {640, 480}, {800, 600}, {1024, 768}, {1280, 960}, {1280, 1024}, {1600, 1200}, {1680, 1050},
}};
constexpr std::array<int, match_length_count> match_minutes = {3, 5, 7, 10};

constexpr const char16_t* music_folder = u"music";
constexpr const char16_t* menu_music_file = u"menu.ogg";

void fill_graphics_modes() {
  for (int mode = 0; mode < graphics_mode_count; ++mode) {
    auto& row = graphics_mode[mode];
    row[graphics_mode_width] = display_sizes[mode].width;
    row[graphics_mode_height] = display_sizes[mode].height;
    // Cleared before the query, so a mode that is missing in a later run does not keep an old 1.
    row[graphics_mode_exists] = 0;
    if (GraphicsModeExists(display_sizes[mode].width, display_sizes[mode].height, 0, 0)) {
      row[graphics_mode_exists] = 1;
    }
  }
}

void make_run_objects() {
  dictionary = std::make_shared<t_dictionary>();
  menu = std::make_shared<t_menu>();
  mouse = std::make_shared<t_mouse>();
  for (auto& side : p) side = std::make_shared<t_input>();
  for (auto& set : key) set = std::make_shared<t_key_set>();
}

void read_settings() {
  settings = std::make_shared<t_settings>();
  // A result of 0 means that the settings were not loaded; default_init then gets the same four
  // objects to fill.
  if (load_init(settings_version, *settings, *mouse, *key[0], *key[1]) == 0) {
    default_init(*settings, *mouse, *key[0], *key[1]);
  }
  // Set after either branch, so the conditions of a match start as random whatever the settings
  // file held.
  settings->time = time_random;
  settings->pitch_type = pitch_random;
  settings->weather = weather_random;
}

// A settings file may name a language whose file has gone since; the game
// then speaks language 0 instead of refusing to start.
void load_language() {
  count_languages();
  if (FileType(language_file(settings->language)) != file_is_regular) settings->language = fallback_language;
  load_dictionary(language_file(settings->language));
}

void start_menu_music() {
  const TSound music = load_sound(music_folder, menu_music_file, SOUND_LOOP);
  chn_menu = AllocChannel();
  PlaySound(music, chn_menu);
  music_volume = 0.0f;
  apply_menu_music();
}

void open_first_menu_display() {
  // Relies on the flags from fill_graphics_modes. Without a 1024 x 768 mode the full-screen
  // setting itself is changed, before open_menu_display runs.
  if (settings->full_screen == 1 && graphics_mode[menu_display_mode][graphics_mode_exists] == 0) {
    settings->full_screen = 0;
  }
  open_menu_display();
}

// True while the program runs, so that a nested call returns at once; cleared
// when the run unwinds, so that a test may run the program again.
struct run_guard {
  static inline bool running = false;
  bool entered = false;
  // entered takes the old value of running before the body sets it. A nested guard therefore gets
  // false, and its destructor leaves the flag to the outer guard, which holds it until start_game
  // ends.
  run_guard() : entered(!running) { running = true; }
  ~run_guard() {
    if (entered) running = false;
  }
};

}  // namespace

void prepare_game_state() {
  init_menu_module();
  debug = 0;
  reset_match_engine();
  reset_match_presentation();
  create_match_arrays();
  // At most two joysticks count: four connected ones give 2.
  joysticks = std::min(JoyCount(), most_joysticks);
  SeedRnd(MilliSecs());
  fill_graphics_modes();
  make_run_objects();
  match_length = match_minutes;
  read_settings();
  match_settings = std::make_shared<t_match_settings>();
  load_language();
  hl_recorded = 0;
  bnk_highlights = CreateBank(highlights_bank_size);
  for (auto& side : team) side = std::make_shared<t_team>();
  load_team_table();
  fill_builtin_tables();
  menu->current = 1;
  menu->previous = 0;
  // Written after read_settings, so sound and chants are on at the start of a run even if the file
  // had them off.
  settings->audio = 1;
  settings->chants = 1;
}

void start_game() {
  const run_guard guard;
  if (!guard.entered) return;
  prepare_game_state();
  start_menu_music();
  open_first_menu_display();
  register_game_screens();
  run_notice_screen();
  run_main_loop();
}
