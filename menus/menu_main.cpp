/*
 * Builds the main menu's buttons, runs its loop and turns a press of fire 1 into the number of the
 * next menu. Six buttons are fixed; a seventh is added only while league is set, and btc tells
 * set_captions whether it is there. act stores the choice through set_menu, and the screen then
 * returns.
 */
#include "menus/menu_main.h"

#include <array>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"

namespace {

struct main_button {
  button_spec button;
  int target;  // menu it leads to
};

constexpr int button_active = 1;
// Order matters: entry i becomes button i + 1, so entry 0 is button 1 and competition_button 5 is
// entry 4. Inserting or moving an entry means adjusting competition_button and
// league_button_number.
constexpr std::array<main_button, 6> fixed_buttons = {{
    {{button_active, {0x2D855D, 0x3DB37D, 0x1E5027}, {320, 34, 112, 300}, &t_dictionary::term_game_options},
     menu_game_options_number},
    {{button_active, {0x6101D7, 0x7D1DFF, 0x3A0181}, {320, 34, 112, 350}, &t_dictionary::term_match_options},
     menu_match_options_number},
    {{button_active, {0xBA9206, 0xE9B607, 0x6A5304}, {320, 34, 112, 400}, &t_dictionary::term_controls},
     menu_control_number},
    {{button_active, {0xA905A3, 0xE808E0, 0x5A0259}, {320, 34, 592, 300}, &t_dictionary::term_friendly},
     menu_friendly_number},
    {{button_active, {0x415600, 0x5E7D00, 0x243000}, {320, 34, 592, 350}, &t_dictionary::term_diy_competition},
     menu_competition_type_number},
    {{button_active, {0x89421B, 0xBB5A25, 0x3D1E0D}, {320, 34, 592, 400}, &t_dictionary::term_edit_teams},
     menu_edit_teams_number},
}};
constexpr int competition_button = 5;
// Made in the small font, drawn in the large one like the rest.
constexpr main_button league_button = {{button_active, {0x568200, 0x77B400, 0x243E00}, {520, 34, 252, 470},
                                        &t_dictionary::term_continue_competition, font_small},
                                       menu_league_hub_number};
constexpr int league_button_number = 7;
constexpr int first_selection = 1;

constexpr char16_t title_text[] = u"ZARVO ZUZIZE - BETA 0.73";
constexpr int title_x = 512, title_y = 12;
constexpr char16_t date_text[] = u"1 NOVEMBER 2006";
constexpr int date_x = 20, date_y = 739;
constexpr char16_t web_text[] = u"zarvo-zuzize.example";
constexpr int web_x = 1004, web_y = 739;

// Runs every pass, so the captions follow the dictionary and the state of the league rather than
// what add_button was given.
void set_captions() {
  for (int i = 1; i <= static_cast<int>(fixed_buttons.size()); ++i) {
    bt[i]->caption_text = (*dictionary).*fixed_buttons[i - 1].button.caption;
  }
  // btc reaches 7 only when league was set on entry, which makes it the guard for reading
  // league->finished.
  if (btc == league_button_number) {
    bt[league_button_number]->caption_text =
        league->finished == 0 ? dictionary->term_continue_competition : dictionary->term_restart_competition;
  }
}

// Leaves for the menu of the chosen button.
void act(int selection) {
  // Handled before the table lookup below: button 7 would ask for entry 6 of an array that ends at
  // 5.
  if (selection == league_button_number) {
    // A finished competition is restarted before the hub is chosen; an unfinished one is continued
    // as it stands.
    if (league->finished != 0) restart_league(*league);
    menu->game_mode = game_mode_competition;
    set_menu(league_button.target);
    return;
  }
  // With a competition in existence, button 5 leads to the warning menu, 58, instead of its own
  // target, 6.
  if (selection == competition_button && league) {
    set_menu(menu_competition_warning_number);
    return;
  }
  set_menu(fixed_buttons[static_cast<std::size_t>(selection - 1)].target);
}

}  // namespace

void menu_main() {
  reset_menu_input();
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  const TImage background = load_menu_background(u"menu1.jpg");
  for (std::size_t i = 0; i < fixed_buttons.size(); ++i) bt[i + 1] = add_button(fixed_buttons[i].button);
  btc = static_cast<int>(fixed_buttons.size());
  // Checked once on entry; the number of buttons stays the same for the whole visit.
  if (league) {
    bt[league_button_number] = add_button(league_button.button);
    btc = league_button_number;
  }
  int selection = first_selection;

  for (;;) {
    WaitTimer(timer);
    ease_menu_music();
    apply_menu_music();
    set_captions();
    draw_image(background, 0, 0);
    text10u(title_text, title_x, title_y, img_ucode10, align_centre);
    text10u(date_text, date_x, date_y, img_ucode10, align_left);
    text10u(web_text, web_x, web_y, img_ucode10, align_right);
    draw_buttons14u();
    // The border uses the selection of the pass before, since pointer and devices are read only
    // after drawing; a move shows one pass later.
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    // Needs a fresh press: reset_menu_input keeps the fire values, so a fire still held from the
    // screen before counts as already down and chooses nothing.
    if (menu_fire1_pressed()) {
      act(selection);
      return;
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
