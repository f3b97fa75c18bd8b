#pragma once
// One button of the current menu screen and its maker. Screens keep their
// buttons in bt[1..btc]; a button with active 0 is a label.
#include <memory>
#include <string>

#include "core/team.h"
#include "core/toolkit/glyph_text.h"
#include "core/types.h"

// Fonts of a button's caption: the large and the small glyph sheet.
inline constexpr int font_large = 14;
inline constexpr int font_small = 10;

struct t_button : t_record {
  std::u16string caption_text;
  int font = 0;         // font_large or font_small
  int active = 0;       // 1 selectable by keys and joysticks; any non-zero by the pointer
  int main_color = 0;   // 0xRRGGBB face; 0 draws no face
  int light_color = 0;  // 0xRRGGBB top and left bevel; 0 draws no bevel at all
  int dark_color = 0;   // 0xRRGGBB bottom and right bevel
  int x = 0;            // top-left corner on the 1024 x 768 menu display
  int y = 0;
  int width = 0;
  int height = 0;
  int item_number = 0;          // what the button stands for: a team number, a team_tab index
  std::u16string item_code;     // a team-file code
  int align = align_centre;     // caption alignment in the small font (glyph_text.h codes)
  std::shared_ptr<t_team> item; // the team the button stands for, or none

  int color(int main, int light, int dark);
  int caption(const std::u16string& text, int caption_align);
};

using button_ptr = std::shared_ptr<t_button>;

struct t_dictionary;

struct button_colours {
  int main;
  int light;
  int dark;
};

struct button_place {
  int w, h, x, y;
};

// A button as the screens' constexpr tables describe it. The caption is a
// term of the interface language; none leaves it empty for the screen to fill.
struct button_spec {
  int active;
  button_colours colours;
  button_place place;
  std::u16string t_dictionary::*caption = nullptr;
  int font = font_large;
};

// A new button with an empty caption; it does not touch bt or btc.
button_ptr add_button(int font, int active, int main, int light, int dark, int w, int h, int x,
                      int y);
// A new button as described, captioned in the current language.
button_ptr add_button(const button_spec& spec);
