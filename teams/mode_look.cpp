/*
 * Turns a game mode into a background image and title colours through one table, with every lookup
 * going through look_of so that an unknown mode still gets a valid look.
 */
#include "teams/mode_look.h"

#include <array>

#include "core/front_records.h"
#include "menus/menu_pass.h"

namespace {

// The game mode is the index, so the order of the rows must follow the mode numbers 0 to 2.
constexpr std::array<mode_look, 3> looks = {{
    {u"menu3.jpg", 0xA905A3, 0xE808E0, 0x5A0259},
    {u"menu13.jpg", 0x415600, 0x5E7D00, 0x243000},
    {u"menu11.jpg", 0x89421B, 0xBB5A25, 0x3D1E0D},
}};

constexpr int title_width = 660;
constexpr int title_height = 40;
constexpr int title_x = 182;
constexpr int title_y = 40;

}  // namespace

const mode_look& look_of(int game_mode) {
  // Both ends are checked before the cast: -1 would otherwise become a huge index, and 3 would
  // read past the table. Both get the friendly look.
  const bool known = game_mode >= game_mode_friendly && game_mode <= game_mode_team_editing;
  return looks[known ? static_cast<std::size_t>(game_mode) : game_mode_friendly];
}

TImage load_mode_background(int game_mode) { return load_menu_background(look_of(game_mode).background); }

button_ptr make_mode_title(int game_mode, const std::u16string& caption) {
  const mode_look& look = look_of(game_mode);
  button_ptr title = add_button(font_large, 0, look.main, look.light, look.dark, title_width, title_height, title_x,
                                title_y);
  title->caption_text = caption;
  return title;
}
