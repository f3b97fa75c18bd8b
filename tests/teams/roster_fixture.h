#pragma once
// Drawing the roster rows and the tactics board on the headless display with
// made-up pictures whose pixels say what was drawn where: a glyph sheet whose
// every glyph is a solid 4 px bar (so a text of n characters covers exactly
// 4n pixels from its pen), flag cells, star strips, pieces and digits each
// in a colour of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/builtin_tables.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "core/toolkit/utility_module.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/list.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/headless/headless.h"

namespace roster_test {

inline constexpr int glyph_advance = 4;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t yellow = 0xFFFF00;

// An image of one colour; transparent pixels where alpha is 0.
inline TImage solid(int w, int h, std::uint32_t argb) {
  TImage image = CreateImage(w, h);
  TPixmap pixels = LockImage(image);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) WritePixel(pixels, x, y, int(argb));
  UnlockImage(image);
  return image;
}

// The small-font sheet (64 x 24 cells of 13 x 17) with a 4 x 16 bar in every
// cell; all advances 4.
inline TImage bar_font(std::uint32_t rgb) {
  TImage image = CreateImage(64 * 13, 24 * 17);
  TPixmap pixels = LockImage(image);
  for (int c = 0; c < 64 * 24; ++c)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < glyph_advance; ++x)
        WritePixel(pixels, (c % 64) * 13 + x, (c / 64) * 17 + y, int(0xFF000000u | rgb));
  UnlockImage(image);
  ucode_10.fill(glyph_advance);
  return image;
}

// A stretch of one colour along a line of the frame.
struct run {
  int from;
  int to;
  std::uint32_t rgb;
  bool operator==(const run&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const run& r) {
  return os << "{" << r.from << ".." << r.to << " #" << std::hex << r.rgb << std::dec << "}";
}

// Every stretch of non-black pixels on line y between x0 and x1.
inline std::vector<run> runs(int y, int x0, int x1) {
  const headless::Frame f = headless::framebuffer();
  std::vector<run> found;
  for (int x = x0; x <= x1; ++x) {
    const std::uint32_t c = f.rgb(x, y);
    if (c == 0) continue;
    if (!found.empty() && found.back().to == x - 1 && found.back().rgb == c) {
      found.back().to = x;
    } else {
      found.push_back({x, x, c});
    }
  }
  return found;
}

inline std::uint32_t at(int x, int y) { return headless::framebuffer().rgb(x, y); }

class DrawFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init(1024, 768);
    init_menu_module();
    settings = std::make_shared<t_settings>();
    dictionary = std::make_shared<t_dictionary>();
    dictionary->term_skill_passing = u"P";
    dictionary->term_skill_shooting = u"V";
    dictionary->term_skill_heading = u"H";
    dictionary->term_skill_tackling = u"T";
    dictionary->term_skill_control = u"C";
    dictionary->term_skill_speed = u"S";
    dictionary->term_skill_finishing = u"F";
    player_type = {u"GK", u"RB", u"LB", u"CB", u"RW", u"LW", u"CM", u"FW"};
    for (int t = 0; t < tactic_count; ++t)
      for (int r = 1; r < player_slots; ++r) tactics_list[t][r] = r <= row_map_places ? row_map_table[t][r - 1] : r;
    for (int s = 0; s < price_steps; ++s) {
      price[s] = std::make_shared<t_price>();
      price[s]->level = price_table[s].level;
    }
    flags_table = {};
    flags_table[0] = u"ALB";
    flags_table[1] = u"ITA";
    flags_table[17] = u"BRA";
    img_ucode10 = bar_font(white);
    SetBlend(MASKBLEND);
    Cls();
  }

  // A team of n players numbered 1..n, player k named by k letters without
  // surname (his name shows as a bar of 4k pixels), Italian,
  // role 1, skill letters "PVH", price step 0, goals 0.
  static std::shared_ptr<t_team> squad(int n, int national = 0, int tactics = 0) {
    auto t = std::make_shared<t_team>();
    t->players = CreateList<t_player>();
    for (int k = 1; k <= n; ++k) {
      auto p = t->new_player();
      p->number = k;
      p->name = std::u16string(std::size_t(k), u'X');
      p->nationality = u"ITA";
      p->role = 1;
      p->skill_order = u"PVH";
      p->face = solid(16, 18, 0xFFAA5500);
      p->face_shadow = solid(16, 18, 0xFF242424);
    }
    t->player_count = n;
    t->national = national;
    t->tactics = tactics;
    return t;
  }

  // The 32 row buttons of the team sheet, in one colour set.
  static void row_buttons(int main, int light, int dark) {
    for (int r = 1; r <= 32; ++r) bt[r] = add_button(font_large, 1, main, light, dark, 276, 17, 84, 126 + 19 * (r - 1));
    btc = 32;
  }
  static int row_y(int r) { return 126 + 19 * (r - 1); }
};

}  // namespace roster_test
