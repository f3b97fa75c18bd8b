/*
 * Makes button records for the menu screens. The overload taking a spec unpacks it and goes
 * through the longer one, so both leave the same defaults in whatever they do not set.
 */
#include "menus/button.h"

#include "core/lexicon/dictionary.h"

int t_button::color(int main, int light, int dark) {
  main_color = main;
  light_color = light;
  dark_color = dark;
  return 0;
}

int t_button::caption(const std::u16string& text, int caption_align) {
  caption_text = text;
  align = caption_align;
  return 0;
}

button_ptr add_button(int font, int active, int main, int light, int dark, int w, int h, int x,
                      int y) {
  auto b = std::make_shared<t_button>();
  b->font = font;
  b->active = active;
  b->width = w;
  b->height = h;
  b->x = x;
  b->y = y;
  b->color(main, light, dark);
  return b;
}

button_ptr add_button(const button_spec& spec) {
  const button_colours& c = spec.colours;
  const button_place& p = spec.place;
  button_ptr b = add_button(spec.font, spec.active, c.main, c.light, c.dark, p.w, p.h, p.x, p.y);
  // Copies the term at this moment, so a later change of language leaves existing buttons as they
  // are.
  if (spec.caption) b->caption_text = (*dictionary).*spec.caption;
  return b;
}
