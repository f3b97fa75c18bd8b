/*
 * Lets the player change the game's options in memory and saves them once, on leaving. act carries
 * out a fire on the selected button and tells the loop whether to leave, while set_captions
 * rewrites the texts from the current values on every pass, so a change shows on the next frame. A
 * new language goes from step_language to reload_language_data, which replaces the dictionary and
 * the name tables that the captions and other screens draw on. Both ways out of the loop write the
 * settings file.
 */
#include "menus/menu_game_options.h"

#include <algorithm>
#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/settings_file.h"
#include "core/team_table.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"

namespace {

constexpr button_colours label_colours = {0x800000, 0xB40000, 0x400000};
constexpr button_colours value_colours = {0x3C3C78, 0x5858AC, 0x202040};
constexpr button_colours switch_colours = {0x1F1F95, 0x3030D4, 0x151563};

// The values' captions follow the options; they are set every pass.
constexpr std::array<button_spec, 13> buttons = {{
    {0, {0x2D855D, 0x3DB37D, 0x1E5027}, {400, 40, 312, 40}, &t_dictionary::term_game_options},
    {0, label_colours, {460, 34, 80, 180}, &t_dictionary::term_display_mode},
    {1, value_colours, {260, 34, 602, 180}},
    {0, label_colours, {460, 34, 80, 240}, &t_dictionary::term_nationality_display},
    {1, switch_colours, {260, 34, 602, 240}},
    {0, label_colours, {460, 34, 80, 300}, &t_dictionary::term_music_volume},
    {1, value_colours, {260, 34, 602, 300}},
    {0, label_colours, {460, 34, 80, 360}, &t_dictionary::term_mouse},
    {1, switch_colours, {260, 34, 602, 360}},
    {0, label_colours, {460, 34, 80, 420}, &t_dictionary::term_language},
    {1, value_colours, {260, 34, 602, 420}, &t_dictionary::term_language_name},
    {1, {0x008080, 0x00B2B4, 0x004040}, {300, 34, 362, 560}, &t_dictionary::term_quit},
    {1, {0xC84200, 0xFF6519, 0x803300}, {180, 34, 422, 680}, &t_dictionary::term_back},
}};
// Indices into bt, one above the place in the array; act and set_captions both depend on them, so
// they must move with the specs.
constexpr int display_mode_button = 3;
constexpr int nationality_button = 5;
constexpr int music_button = 7;
constexpr int mouse_button = 9;
constexpr int language_button = 11;
constexpr int quit_button = 12;
constexpr int back_button = 13;
constexpr int first_selection = display_mode_button;

constexpr int loudest = 10;
constexpr int silent = 0;

// Treats every nonzero value as on, so a stray 7 becomes 0 and from then on the value is 0 or 1.
// With 1 - value it would become -6.
int toggled(int value) { return value == 0 ? 1 : 0; }

// Puts back the fixed terms first, because a new language changes them all, and then writes the
// values over the buttons that follow an option.
void set_captions() {
  const t_dictionary& d = *dictionary;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // caption points to a member of t_dictionary and is null for value buttons without a term; the
    // test keeps a null pointer from being applied to d.
    if (buttons[i].caption) bt[i + 1]->caption_text = d.*buttons[i].caption;
  }
  // Any other value keeps whatever the button showed before.
  if (settings->full_screen == 1) bt[display_mode_button]->caption_text = d.term_full_screen;
  if (settings->full_screen == 0) bt[display_mode_button]->caption_text = d.term_window;
  bt[nationality_button]->caption_text =
      settings->show_flags == 1 ? d.term_nationality_flags : d.term_nationality_codes;
  // A volume of 0 shows the word for off, and 1 to 10 show the number.
  bt[music_button]->caption_text = settings->music_volume < 1 ? d.term_off : Str(settings->music_volume);
  bt[mouse_button]->caption_text = mouse->enabled == 0 ? d.term_off : d.term_on;
}

// The texts and names of the new language, in the order the game relies on;
// the team table recomputes its presence marks as it loads.
void reload_language_data() {
  // Reads the language from the settings, so step_language has to store the new index before it
  // calls this.
  load_dictionary(language_file(settings->language));
  load_team_table();
  set_tactics_names();
  set_player_types();
  set_pitch_types();
  set_months_names();
}

// With no language counted (the file of language 0 gone) there is nothing to
// step through, so the language stays as it is.
void step_language(bool next, bool previous) {
  // A count below 1 must end the call here, since the steps below take a remainder by it.
  const int count = available_languages;
  if (count < 1 || (!next && !previous)) return;
  int& language = settings->language;
  // With 3 languages, next from 2 gives 3 % 3 = 0, and previous from 0 gives (0 + 3 - 1) % 3 = 2.
  // Adding the count first keeps the remainder from being negative.
  if (next) language = (language + 1) % count;
  if (previous) language = (language + count - 1) % count;
  reload_language_data();
}

// Acts on the selected button; true when the screen is to be left.
bool act(int selection, bool fire1, bool fire2) {
  t_settings& s = *settings;
  switch (selection) {
    case display_mode_button:
      s.full_screen = toggled(s.full_screen);
      break;
    case nationality_button:
      s.show_flags = toggled(s.show_flags);
      break;
    case music_button:
      // The volume stops at its ends and does not wrap: at 10 fire 1 changes nothing. With both
      // fires at 10 it stays at 10 and then drops to 9.
      if (fire1) s.music_volume = std::min(s.music_volume + 1, loudest);
      if (fire2) s.music_volume = std::max(silent, s.music_volume - 1);
      break;
    case mouse_button:
      // This switch is held by the mouse object and not by a field of the settings used for the
      // others.
      mouse->enabled = toggled(mouse->enabled);
      break;
    case language_button:
      step_language(fire1, fire2);
      break;
    case quit_button:
      set_menu(menu_quit);
      return true;
    case back_button:
      set_menu(menu_main_number);
      return true;
    default:
      break;
  }
  return false;
}

}  // namespace

void menu_game_options() {
  btc = static_cast<int>(buttons.size());
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu4.jpg");
  for (std::size_t i = 0; i < buttons.size(); ++i) bt[i + 1] = add_button(buttons[i]);
  int selection = first_selection;

  for (;;) {
    WaitTimer(timer);
    ease_menu_music();
    apply_menu_music();
    set_captions();
    draw_image(background, 0, 0);
    draw_buttons14u();
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    // act runs only when a fire counts, as && stops otherwise. It returns true just for the quit
    // and back buttons, so steps of a value do not write the file.
    if (menu_fire_repeat() && act(selection, menu_input->fire1 != 0, menu_input->fire2 != 0)) {
      save_settings();
      return;
    }
    // No menu is set on this way out, but the options changed so far are still written.
    if (quit_keys_hit()) {
      save_settings();
      return;
    }
    end_pass();
  }
}
