/*
 * Holds the editing state of one text field between passes and applies the changes the team
 * editors make to a player. The first fire on a field opens the entry with its caption, and
 * text_entry_pass then changes only the entry's own text. Confirming raises fire 1, so the field's
 * handler is what finally stores the text; cancelling just closes the entry. Skill changes and
 * stored texts mark the team modified through menu->modified.
 */
#include "teams/player_field_edit.h"

#include "core/globals.h"
#include "core/toolkit/helpers.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/core/timing.h"
#include "platform/gfx/input.h"
#include "platform/gfx/keycodes.h"

namespace {

constexpr char16_t cursor_mark[] = u"_";
constexpr int first_key_code = 1;
constexpr int last_key_code = 255;
constexpr int skill_levels = skill_level_mask + 1;

// The entry stays open here on purpose: text_field_fire tells a confirming fire from an opening
// one by that flag.
void confirm() {
  menu_input->fire1_repeat = 0;
  menu_input->fire2_repeat = 0;
  menu_input->fire1 = 1;
}

// Dropping the flag is enough to discard the text, since text_field_fire stores only from an open
// entry.
void cancel(text_entry& entry) { entry.open = false; }

void drop_last(std::u16string& text) {
  if (!text.empty()) text.pop_back();
}

// The left button went down in this pass.
bool mouse_pressed() { return mouse->button1 == 1 && mouse->prev_button1 == 0; }

// The fourteen fields the clipboard carries, in its order.
void carry(const t_player& from, t_player& to) {
  // Copying and pasting both run through this list, so a field added here is carried in both
  // directions.
  to.name = from.name;
  to.surname = from.surname;
  to.nationality = from.nationality;
  to.hair_type = from.hair_type;
  to.hair_color = from.hair_color;
  to.skin = from.skin;
  to.role = from.role;
  to.passing = from.passing;
  to.shooting = from.shooting;
  to.heading = from.heading;
  to.tackling = from.tackling;
  to.ball_control = from.ball_control;
  to.speed = from.speed;
  to.finishing = from.finishing;
}

}  // namespace

std::u16string squad_editor_case(int code) { return upper_case(code); }

std::u16string details_editor_case(int code) { return Upper(std::u16string(1, char16_t(code))); }

void open_text_entry(text_entry& entry, int field_button, int limit) {
  entry.open = true;
  entry.limit = limit;
  entry.text = bt[std::size_t(field_button)]->caption_text;
  FlushKeys();
}

void text_entry_pass(text_entry& entry, int field_button, typed_case convert) {
  bt[std::size_t(field_button)]->caption_text = entry.text + cursor_mark;
  // All held keys are handled in one pass, so Esc may already have closed the entry when the code
  // below the loop runs.
  for (int code = first_key_code; code <= last_key_code; ++code) {
    if (KeyDown(code) == 0) continue;
    if (code == vk::backspace) {
      drop_last(entry.text);
      // Without the pause a held key would remove a character in every pass and empty the text
      // almost at once; 100 ms allows at most ten a second.
      Delay(backspace_pause_ms);
    } else if (code == vk::enter) {
      confirm();
    } else if (code == vk::escape) {
      cancel(entry);
    }
  }
  const int typed = GetChar();
  // The limit stops only additions. A stored text of 12 characters with a limit of 10 takes no
  // typing until it is cut to 9.
  if (is_char(typed) == 1 && int(entry.text.size()) < entry.limit) entry.text += convert(typed);
  // The flag is tested again because a click in the same pass as Esc must not confirm an entry
  // just cancelled.
  if (entry.open && mouse_pressed()) {
    if (mouse_on_button(field_button) == 1) {
      confirm();
    } else {
      cancel(entry);
    }
  }
}

void text_field_fire(text_entry& entry, int field_button, int limit, std::u16string& field) {
  if (!entry.open) {
    open_text_entry(entry, field_button, limit);
    return;
  }
  field = close_text_entry(entry);
  menu->modified = 1;
}

std::u16string close_text_entry(text_entry& entry) {
  entry.open = false;
  return entry.text;
}

int toggle_diamond(const t_player& player, int& level, int& star) {
  // Fire 1 is tested first and wins; a call without it is taken as fire 2. The level wraps by the
  // remainder and leaves the star alone.
  if (menu_input->fire1 != 0) {
    level = (level + 1) % skill_levels;
    menu->modified = 1;
  } else if (star == 1) {
    // Counted on the stored skills, the star being removed among them: a
    // player keeps at least two stars.
    if (player.three_at_least() == 1) {
      star = 0;
      menu->modified = 1;
    }
  } else {
    star = 1;
    menu->modified = 1;
  }
  return 0;
}

int copy_player(const t_player& player) {
  // The clipboard object is made once and then overwritten, so it holds values of its own and
  // later edits of the source player do not reach it.
  if (!ply_temp) ply_temp = std::make_shared<t_player>();
  carry(player, *ply_temp);
  return 0;
}

int paste_player(t_player& player) {
  carry(*ply_temp, player);
  return 0;
}
