/*
 * Runs the screen before the match as one loop that draws everything, reads input and acts on the
 * selected button. Entry builds both kit pictures, takes the starting conditions according to the
 * game mode and fills bt under the fixed numbers below. A kit change goes straight into the shared
 * team and kit images, while changed conditions stay in a local until Play stores them in
 * match_settings. Play and Back set the next menu before they return; the quit keys just return.
 * Icons and markers are painted over the buttons, so the buttons have to be drawn first.
 */
#include "menus/menu_presentation.h"

#include <array>
#include <string>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/loaders.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/mathdeg.h"
#include "platform/core/timing.h"

namespace {

using term = std::u16string t_dictionary::*;

// ---- buttons -------------------------------------------------------------------

constexpr int title_button = 1;
constexpr int time_button = 2;
constexpr int pitch_button = 3;
constexpr int weather_button = 4;
constexpr int previous_kit_button = 5;  // side 0; side 1 is two further on
constexpr int next_kit_button = 6;
constexpr int buttons_per_side = 2;
constexpr int play_button = 9;
constexpr int back_button = 10;
constexpr int team_label_button = 11;    // side 0; side 1 is 17
constexpr int first_slot_button = 12;    // side 0; side 1 is 18
// A side takes one label and five slots: 11 with 12 to 16, then 17 with 18 to 22. One more slot
// per side would change this stride and button_count together.
constexpr int side_button_stride = 6;
constexpr int button_count = 22;

constexpr button_colours title_colours{0x008080, 0x00B2B4, 0x004040};
constexpr button_colours grey{0x666666, 0x8F8D8D, 0x404040};
constexpr button_colours arrow_colours{0x1D6DFF, 0x5B99FF, 0x0042AE};
constexpr button_colours play_colours{0xDC0000, 0xFF4141, 0x8C0000};
constexpr button_colours back_colours{0xC84200, 0xFF6519, 0x803300};
constexpr button_colours label_colours{0x1F1F95, 0x3030D4, 0x151563};
constexpr button_colours pink{0xDA2A70, 0xE45C92, 0xA41C52};

// Places are width, height, x, y, unlike the panels further down, which give two opposite corners.
constexpr button_place title_place{560, 44, 232, 40};
constexpr std::array<button_place, 3> condition_places = {{{50, 50, 260, 115}, {50, 50, 260, 185}, {50, 50, 260, 255}}};
// The two arrows of a side meet at the x of its badge's centre: 262 + 40 = 302 and 682 + 40 = 722.
constexpr std::array<button_place, 4> arrow_places = {{{40, 40, 262, 640}, {40, 40, 302, 640}, {40, 40, 682, 640}, {40, 40, 722, 640}}};
constexpr std::array<char16_t, 2> arrow_captions = {u'<', u'>'};
constexpr button_place play_place{240, 44, 352, 262};
constexpr button_place back_place{144, 40, 622, 264};
constexpr std::array<button_place, side_count> label_places = {{{422, 30, 45, 340}, {422, 30, 557, 340}}};
constexpr int slot_w = 24, slot_h = 18, slot_y = 705, slot_step = 24;
constexpr std::array<int, side_count> first_slot_x = {65, 839};
// Kits 1..3 always exist; 4 and 5 only for teams that have them.
constexpr int kits_always = 3;

// ---- the picture -----------------------------------------------------------------

constexpr int kit_shadow_colour = 0x242424;
// Kit templates are loaded with the mask colour of the badges and custom
// images, whichever image was loaded before them.
constexpr int kit_mask_colour = 0xFF3399;
constexpr char16_t kit_kind[] = u"kit";

constexpr int panel_colour = 0x000000;
constexpr float panel_alpha = 0.35f;
struct corners {
  int x1, y1, x2, y2;
};
// The two lower panels share their left and right edges with the team labels: 45 + 422 = 467 and
// 557 + 422 = 979.
constexpr std::array<corners, 3> panels = {{{232, 84, 792, 315}, {45, 370, 467, 735}, {557, 370, 979, 735}}};

// Cells in the icon strips start 47 apart but only 46 are drawn, so cell 3 runs from 141 up to 187
// and cell 4 starts at 188. An icon sits 2 inside its 50 by 50 button: 260 + 2 = 262 and 115 + 2 =
// 117.
constexpr int icon_cell = 47;
constexpr int icon_size = 46;
constexpr int icon_x = 262;
constexpr std::array<int, 3> icon_y = {117, 187, 257};
constexpr int random_weather_icon = 10;

constexpr int label_right = 502;
constexpr int value_left = 512;
constexpr int city_y = 120, stadium_y = 140, time_y = 180, pitch_y = 200, weather_y = 220;

constexpr double badge_centre_x = 302, badge_side_step = 420, badge_centre_y = 490;
constexpr int kit_x = 45, kit_y = 400;
constexpr int kit_right = 977;  // side 1's kit ends here
constexpr int shadow_offset = 2;
// The marker stands 5 right of and 2 below the corner of its slot: 65 + 5 = 70 and 705 + 2 = 707.
// It has to move along with first_slot_x and slot_y.
constexpr std::array<int, side_count> marker_x = {70, 844};
constexpr int marker_y = 707;

// The value of a condition indexes its table of terms and also picks the cell of the icon strip,
// so values, terms and picture must keep one order. The same holds for the pitch.
constexpr std::array<term, time_choices> time_terms = {&t_dictionary::term_day, &t_dictionary::term_night,
                                                       &t_dictionary::term_random};
constexpr std::array<term, pitch_choices> pitch_terms = {
    &t_dictionary::term_pitch_frozen, &t_dictionary::term_pitch_muddy,  &t_dictionary::term_pitch_wet,
    &t_dictionary::term_pitch_soft,   &t_dictionary::term_pitch_normal, &t_dictionary::term_pitch_dry,
    &t_dictionary::term_pitch_hard,   &t_dictionary::term_pitch_snowed, &t_dictionary::term_pitch_white,
    &t_dictionary::term_random,
};
// By strength 1 and 2, then kind.
constexpr std::array<std::array<term, weather_kinds>, strongest_weather> weather_terms = {{
    {&t_dictionary::term_wind_1, &t_dictionary::term_rain_1, &t_dictionary::term_snow_1, &t_dictionary::term_fog_1},
    {&t_dictionary::term_wind_2, &t_dictionary::term_rain_2, &t_dictionary::term_snow_2, &t_dictionary::term_fog_2},
}};

struct screen_images {
  TImage background;
  TImage block;
  TImage light;
  TImage pitches;
  TImage weather;
};

// Any mode other than the competition counts as a friendly, and this answer decides the
// conditions, the title and where Back leads.
bool in_friendly() { return menu->game_mode != game_mode_competition; }

TImage screen_image(const char16_t* file) {
  return load_image(menu_image_folder, file, menu_background_flags, menu_background_mask);
}

// The template of the side's worn kit, that template in the kit's colours, and
// its shadow. A template that is missing stops the program with the loader's
// message, as any other missing picture of the game does.
void build_kit(int side) {
  const t_team& t = *team[std::size_t(side)];
  const std::u16string path = get_custom_path(t, kit_kind);
  // A path without a slash is a bare file name, so the folder becomes the current one; otherwise
  // "a/b.png" splits into "a" and "b.png".
  const std::size_t slash = path.find_last_of(u'/');
  const std::u16string folder = slash == std::u16string::npos ? u"." : path.substr(0, slash);
  const std::u16string file = slash == std::u16string::npos ? path : path.substr(slash + 1);
  const std::size_t s = std::size_t(side);
  img_kit_raw[s] = load_image(folder, file, masked_dynamic_image, kit_mask_colour);
  // The raw template stays as loaded: the colours go into one copy and the shadow is made from
  // another, so the shadow does not depend on the kit's colours.
  img_kit[s] = copy_image(img_kit_raw[s]);
  // With an index out of range or no kit stored for it, the copy keeps the template's own look and
  // the table is not read.
  if (t.kit_index >= 0 && t.kit_index < kit_slots && kit[s][std::size_t(t.kit_index)]) {
    render_kit(img_kit[s], *kit[s][std::size_t(t.kit_index)]);
  }
  img_kit_shad[s] = copy_image(img_kit_raw[s]);
  image2shadow(img_kit_shad[s], kit_shadow_colour);
}

// Adding n before the step keeps the sum from going negative, so stepping wraps both ways: with
// three kits, back from 0 gives (0 + 3 - 1) % 3 = 2 and forward from 2 gives 6 % 3 = 0. A count of
// zero returns early, as the remainder would divide by it. The pictures must be rebuilt because
// draw_teams paints only what build_kit left.
void change_kit(int side, int step) {
  t_team& t = *team[std::size_t(side)];
  const int n = t.kit_count;
  if (n <= 0) return;
  t.kit_index = (t.kit_index + n + step) % n;
  build_kit(side);
}

button_ptr make(const button_colours& c, int active, const button_place& p) {
  return add_button(button_spec{active, c, p});
}

// A window can play in any mode; full screen needs the chosen graphics mode to be marked as
// existing.
bool play_possible() {
  return settings->full_screen == 0 ||
         graphics_mode[std::size_t(settings->graphics_mode)][graphics_mode_exists] != 0;
}

// The loop's switch tests these same numbers, so the buttons may be made in any order but not
// renumbered alone. The three condition buttons get no caption because draw_conditions paints an
// icon over each.
void create_buttons() {
  const int conditions_active = in_friendly() ? 1 : 0;
  bt[title_button] = make(title_colours, 0, title_place);
  bt[title_button]->caption_text = in_friendly() ? dictionary->term_friendly : dictionary->term_league_title;
  for (int i = 0; i < 3; ++i) bt[time_button + i] = make(grey, conditions_active, condition_places[std::size_t(i)]);
  for (int i = 0; i < 4; ++i) {
    bt[previous_kit_button + i] = make(arrow_colours, 1, arrow_places[std::size_t(i)]);
    bt[previous_kit_button + i]->caption_text = std::u16string(1, arrow_captions[std::size_t(i % 2)]);
  }
  bt[play_button] = make(play_colours, 1, play_place);
  bt[play_button]->caption_text = dictionary->term_play;
  // When Play cannot start a match it turns grey and inactive, and the screen then opens with Back
  // selected.
  if (!play_possible()) {
    bt[play_button]->active = 0;
    bt[play_button]->color(grey.main, grey.light, grey.dark);
  }
  bt[back_button] = make(back_colours, 1, back_place);
  bt[back_button]->caption_text = dictionary->term_back;
  for (int side = 0; side < side_count; ++side) {
    const int label = team_label_button + side * side_button_stride;
    bt[label] = make(label_colours, 0, label_places[std::size_t(side)]);
    bt[label]->caption_text = team[std::size_t(side)]->name;
    for (int k = 0; k < kit_slots; ++k) {
      // The first three slots are pink whatever kit_count says. With a count of 4 the fourth is
      // pink too and the fifth stays grey.
      const bool owned = k < kits_always || k < team[std::size_t(side)]->kit_count;
      const button_place slot{slot_w, slot_h, first_slot_x[std::size_t(side)] + slot_step * k, slot_y};
      bt[first_slot_button + side * side_button_stride + k] = make(owned ? pink : grey, 0, slot);
    }
  }
  btc = button_count;
}

void draw_icon(const TImage& strip, int icon, int row) {
  draw_image_rect(strip, icon_x, icon_y[std::size_t(row)], icon_cell * icon, 0, icon_size, icon_size, 0);
}

void condition_line(const std::u16string& label, const std::u16string& value, int y) {
  text10u(label + u":", label_right, y, img_ucode10, align_right);
  text10u(value, value_left, y, img_ucode10, align_left);
}

// Random is tested first, so its value never reaches the table. Strength 0 means no weather and
// names the sky; otherwise strength 2 of kind 1 reads weather_terms[1][1], which is term_rain_2.
std::u16string weather_text(const match_conditions& c) {
  if (c.weather == weather_random) return dictionary->term_random;
  if (c.weather_strength == 0) return c.sky == sky_sunny ? dictionary->term_sunny : dictionary->term_cloudy;
  return (*dictionary).*weather_terms[std::size_t(c.weather_strength - 1)][std::size_t(c.weather)];
}

void draw_conditions(const screen_images& images, const match_conditions& c) {
  draw_icon(images.light, c.time, 0);
  draw_icon(images.pitches, c.pitch_type, 1);
  draw_icon(images.weather, weather_icon(c), 2);
  const t_team& home = *team[0];
  // City and stadium appear as a pair or not at all. The lines below have fixed heights, so they
  // do not move up when the pair is left out.
  if (!home.city.empty() && !home.stadium.empty()) {
    condition_line(dictionary->term_city, home.city, city_y);
    condition_line(dictionary->term_stadium, home.stadium, stadium_y);
  }
  condition_line(dictionary->term_time_of_day, (*dictionary).*time_terms[std::size_t(c.time)], time_y);
  condition_line(dictionary->term_pitch, (*dictionary).*pitch_terms[std::size_t(c.pitch_type)], pitch_y);
  condition_line(dictionary->term_weather, weather_text(c), weather_y);
}

// Badges are centred, whatever their size: one 101 wide on side 1 starts at 302 + 420 - 50.5 =
// 671.5, cut to 671. A team without a logo loses only the badge; its kit and marker are still
// drawn.
void draw_teams(const TImage& block) {
  for (int side = 0; side < side_count; ++side) {
    const TImage& logo = team[std::size_t(side)]->logo;
    if (!logo) continue;
    const double x = badge_centre_x + badge_side_step * side - ImageWidth(logo) / 2.0;
    const double y = badge_centre_y - ImageHeight(logo) / 2.0;
    draw_image(logo, trunc_int(x), trunc_int(y));
  }
  // The shadow goes first, 2 right and 2 down, so that the kit covers all but its edge. Side 1 is
  // placed from its right end: a kit 400 wide starts at 977 - 400 = 577.
  draw_image(img_kit_shad[0], kit_x + shadow_offset, kit_y + shadow_offset);
  draw_image(img_kit[0], kit_x, kit_y);
  const int w = ImageWidth(img_kit[1]);
  draw_image(img_kit_shad[1], kit_right - w + shadow_offset, kit_y + shadow_offset);
  draw_image(img_kit[1], kit_right - w, kit_y);
  for (int side = 0; side < side_count; ++side) {
    // Kit index 2 puts the marker of side 0 at 70 + 24 * 2 = 118, on the third slot.
    draw_image(block, marker_x[std::size_t(side)] + slot_step * team[std::size_t(side)]->kit_index, marker_y);
  }
}

}  // namespace

// Kinds lie in pairs from cell 2 on, the weaker first: kind 0 at strength 1 gives 0 + 1 + 1 = 2,
// and kind 3 at strength 2 gives 6 + 2 + 1 = 9, just before random at 10. Without weather the
// sky's own value is the cell, so sky values have to stay below 2.
int weather_icon(const match_conditions& c) {
  if (c.weather == weather_random) return random_weather_icon;
  if (c.weather_strength > 0) return 2 * c.weather + c.weather_strength + 1;
  return c.sky;
}

// Both teams must be set before entry, since they are dereferenced without a check. The kits are
// built ahead of the loop because every pass paints them.
void menu_match_presentation() {
  const TTimerPtr timer = CreateTimer(menu_timer_hz);
  screen_images images;
  images.background = load_menu_background(u"menu16.jpg");
  images.block = screen_image(u"block.png");
  images.light = screen_image(u"light.png");
  images.pitches = screen_image(u"pitches.png");
  images.weather = screen_image(u"weather.png");
  for (int side = 0; side < side_count; ++side) {
    build_kit(side);
    load_clnf(*team[std::size_t(side)], 0);
  }
  // The steps work on this local, so leaving by Back or the quit keys drops whatever was changed.
  match_conditions conditions = in_friendly() ? friendly_conditions() : draw_league_conditions();
  create_buttons();
  int selection = bt[play_button]->active != 0 ? play_button : back_button;

  for (;;) {
    WaitTimer(timer);
    draw_image(images.background, 0, 0);
    for (const corners& p : panels) fade_rect(p.x1, p.y1, p.x2, p.y2, panel_alpha, panel_colour);
    for (int i = 1; i <= btc; ++i) draw_button(i);
    draw_conditions(images, conditions);
    draw_teams(images.block);
    const t_button& chosen = *bt[selection];
    draw_animated_border(chosen.x, chosen.y, chosen.width, chosen.height);
    selection = pointer_selection(selection);
    selection = read_menu_input(selection);
    if (menu_fire_repeat()) {
      // Time and pitch are told whether fire 1 is down; the weather steps on fire 1 alone.
      const bool fire1 = menu_input->fire1 != 0;
      switch (selection) {
        case time_button:
          step_time(conditions, fire1);
          break;
        case pitch_button:
          step_pitch(conditions, fire1);
          break;
        case weather_button:
          if (fire1) step_weather(conditions);
          break;
        case previous_kit_button:
        case next_kit_button:
        case previous_kit_button + buttons_per_side:
        case next_kit_button + buttons_per_side: {
          // Button 8 has offset 3, so 3 / 2 = 1 is the side and the remainder 1 steps forward.
          // Button 5 has offset 0: side 0, one kit back.
          const int offset = selection - previous_kit_button;
          change_kit(offset / buttons_per_side, offset % buttons_per_side == 0 ? -1 : 1);
          break;
        }
        case play_button:
          // A fire held since an earlier press never starts the match.
          if (menu_input->prev_fire1 != 0) break;
          // This is where the conditions leave the screen, so it has to happen before the return.
          // A friendly also lets go of its team list here; a competition's is not touched.
          store_conditions(conditions, *match_settings);
          if (in_friendly()) team_list.reset();
          set_menu(menu_match_number);
          return;
        case back_button:
          set_menu(in_friendly() ? menu_select_teams_number : menu_league_hub_number);
          return;
        default:
          break;
      }
    }
    if (quit_keys_hit()) return;
    end_pass();
  }
}
