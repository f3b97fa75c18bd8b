// The bench panels at 1024 x 768: where their frames, pictures and texts
// stand, the list frames of short and long benches, the row colours under the
// cursor, the names as listed; and the three panels over a drawn match, left
// as screenshots in <build>/screenshots/bench_panel_*.png.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "bench_fixture.h"
#include "core/team_table.h"
#include "core/toolkit/helpers.h"
#include "core/toolkit/utility_module.h"
#include "match/bench_panels.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/pixmap.h"
#include "render/render_globals.h"

namespace {

constexpr int graphics_1024x768 = 3;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t shadow = 0x001900;

// Sheets whose every pixel names its sheet and place, so a screen pixel tells
// which cell of which image was drawn there.
enum sheet_tag : std::uint32_t { glyph_tag = 1, picture_tag = 2 };
constexpr std::uint32_t code(std::uint32_t tag, int sx, int sy) {
  return (tag << 21) | (std::uint32_t(sx) << 10) | std::uint32_t(sy);
}
TImage coded_sheet(std::uint32_t tag, int width, int height) {
  TImage sheet = CreateImage(width, height);
  TPixmap pixels = LockImage(sheet);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(pixels, x, y, int(0xFF000000u | code(tag, x, y)));
  UnlockImage(sheet);
  return sheet;
}
constexpr int advance = 10;  // every glyph
std::uint32_t glyph(char16_t c) { return code(glyph_tag, (c % 64) * 13, (c / 64) * 17); }
std::uint32_t pixel(int x, int y) { return headless::framebuffer().rgb(x, y); }

class BenchPanels : public BenchFixture {
 protected:
  void SetUp() override {
    match_runner::options o;
    o.display_mode = graphics_1024x768;
    open_match(0, o);
    img_ucode10g = coded_sheet(glyph_tag, 832, 408);
    img_tactics = coded_sheet(picture_tag, 164, 66);
    widths = ucode_10;
    ucode_10.fill(advance);
    Cls();
  }
  void TearDown() override {
    ucode_10 = widths;
    BenchFixture::TearDown();
  }

  // The outline of draw_frame(x, y, w, h) in white, its shadow 2 px right
  // and below: the top and left edges, the bottom and right ones and the
  // shadow past them.
  static void expect_frame(const char* what, int x, int y, int w, int h) {
    const int mx = x + w / 2;
    const int my = y + h / 2;
    EXPECT_EQ(pixel(mx, y), white) << what << ": top";
    EXPECT_NE(pixel(mx, y - 1), white) << what;
    EXPECT_EQ(pixel(x, my), white) << what << ": left";
    EXPECT_NE(pixel(x - 1, my), white) << what;
    EXPECT_EQ(pixel(mx, y + h + 1), white) << what << ": bottom";
    EXPECT_EQ(pixel(mx, y + h + 2), shadow) << what;
    EXPECT_EQ(pixel(x + w + 1, my), white) << what << ": right";
    EXPECT_EQ(pixel(x + w + 2, my), shadow) << what;
  }

  static void expect_picture(const char* what, int x, int y, int sx) {
    EXPECT_EQ(pixel(x, y), code(picture_tag, sx, 0)) << what << ": picture";
    EXPECT_EQ(pixel(x + 81, y + 65), code(picture_tag, sx + 81, 65)) << what;
    EXPECT_EQ(pixel(x + 83, y + 67), shadow) << what << ": its shadow";
  }

  static void expect_text(const std::u16string& text, int left, int y) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      EXPECT_EQ(pixel(left + advance * int(i), y), glyph(text[i])) << "'" << char(text[i]) << "' at " << y;
    }
  }
  static int centred(const std::u16string& text, int x) { return x - advance * int(text.size()) / 2; }

  // What a row fill of this colour leaves on the black screen: the same fill
  // drawn in the top-left corner, where no panel reaches.
  static std::uint32_t filled(int colour) {
    fade_rect(0, 0, 1, 1, 0.5f, colour);
    return pixel(0, 0);
  }

  std::array<int, glyph_count> widths{};
};

// X = 1024 / 3 = 341; the bench panel's Y = 768 / 2 - 100 = 284, the
// formation's 234; the tactic panel at X + 35 = 376, 384 - 186 = 198.
TEST_F(BenchPanels, FramesAndPicturesStandWhereTheDisplaySizePutsThem) {
  for (int n : {2, 5}) {
    Cls();
    match_settings->bench_size = n;
    draw_bench_players(0, 1, 255);
    const std::string what = "bench of " + std::to_string(n);
    expect_frame((what + ", title").c_str(), 341, 284, 250, 18);
    expect_picture(what.c_str(), 425, 324, 0);
    expect_frame((what + ", list").c_str(), 341, 409, 250, n == 2 ? 38 : 86);
    expect_text(u"BENCH", centred(u"BENCH", 466), 286);
  }

  Cls();
  draw_formation(0, 1, 0, 0, 255);
  expect_frame("formation, title", 341, 234, 250, 18);
  expect_picture("formation", 425, 274, 0);
  expect_frame("formation, list", 341, 359, 250, 182);
  expect_text(u"FORMATION", centred(u"FORMATION", 466), 236);

  Cls();
  draw_tactics_switch(0, 0, 255);
  expect_picture("tactics", 425, 198, 82);
  expect_frame("tactics, list", 376, 278, 180, 294);
  for (int j : {0, 17}) {
    const std::u16string& name = tactics_name[std::size_t(j)];
    expect_text(name, centred(name, 466), 282 + 16 * j);
  }
}

TEST_F(BenchPanels, RowsListTheBenchAndTheFormationByTheRowMap) {
  const auto first = player[0][12];
  first->number = 7;
  first->name = u"John";
  first->surname = u"Smith";
  first->role = 7;
  player[0][13]->anim_state = anim_leaving;
  draw_bench_players(0, 0, 255);
  const int y1 = 284 + 113 + 16;
  expect_text(u"7", centred(u"7", 366), y1);
  expect_text(u"J. Smith", 386, y1);
  expect_text(player_type[7], centred(player_type[7], 571), y1);
  const int y2 = y1 + 16;
  for (int x = 341; x < 591; ++x) ASSERT_NE(pixel(x, y2) >> 21, glyph_tag) << "the one who came off: no text, x " << x;
  EXPECT_EQ(pixel(351, y2 + 9), filled(0x191919)) << "but his row's fill";

  // A tactic whose rows are not the slots in order.
  const auto in_order = [](int t) {
    for (int r = 1; r <= 11; ++r) {
      if (tactics_list[std::size_t(t)][std::size_t(r)] != r) return false;
    }
    return true;
  };
  int tactic = 0;
  while (tactic < tactic_count && in_order(tactic)) ++tactic;
  ASSERT_LT(tactic, tactic_count);
  team[0]->tactics = tactic;
  for (int slot = 1; slot <= 11; ++slot) {
    player[0][std::size_t(slot)]->name.clear();
    player[0][std::size_t(slot)]->surname = std::u16string(1, char16_t(u'A' + slot));
  }
  Cls();
  draw_formation(0, 0, 0, 0, 255);
  for (int r = 1; r <= 11; ++r) {
    expect_text(std::u16string(1, char16_t(u'A' + tactics_list[tactic][r])), 386, 234 + 113 + 16 * r);
  }
}

struct colour_case {
  const char* what;
  int panel;  // 0 bench, 1 formation, 2 tactics
  int cursor, waiting, mark;
  int row;  // the row looked at, 0 the title (the tactic panel: tactic row)
  int first, second;  // its colour, or the pair it pulses between (second -1: steady)
};

TEST_F(BenchPanels, TheCursorPulsesBetweenTheColoursOfItsPanelAndState) {
  team[0]->tactics = 4;
  const colour_case cases[] = {
      {"bench cursor", 0, 2, 0, 0, 2, 0x191919, 0x4C4CFF},
      {"bench row", 0, 2, 0, 0, 1, 0x191919, -1},
      {"bench title", 0, 2, 0, 0, 0, 0x191919, -1},
      {"bench cursor on the title", 0, 0, 0, 0, 0, 0x191919, 0x4C4CFF},
      {"formation cursor on the marked row", 1, 3, 0, 3, 3, 0x33FF33, 0x3333FF},
      {"formation marked row", 1, 4, 0, 3, 3, 0x33FF33, -1},
      {"formation cursor", 1, 4, 0, 3, 4, 0x000000, 0x3333FF},
      {"formation cursor with a substitute waiting", 1, 5, 13, 0, 5, 0x000000, 0xFFFF33},
      {"formation title with a substitute waiting", 1, 0, 13, 0, 0, 0x000000, 0xFFFF33},
      {"formation title", 1, 0, 0, 0, 0, 0x000000, 0x3333FF},
      {"tactic in force", 2, 6, 0, 0, 4, 0xFA2800, -1},
      {"cursor on the tactic in force", 2, 4, 0, 0, 4, 0xFA2800, 0x3333FF},
      {"tactic cursor", 2, 6, 0, 0, 6, 0x000000, 0x3333FF},
  };
  platform::advance_clock(137);  // somewhere inside the pulse
  for (const colour_case& c : cases) {
    Cls();
    int x = 351;
    int y = 0;
    if (c.panel == 0) {
      draw_bench_players(0, c.cursor, 255);
      y = c.row == 0 ? 284 + 11 : 284 + 122 + 16 * c.row;
    } else if (c.panel == 1) {
      draw_formation(0, c.cursor, c.waiting, c.mark, 255);
      y = c.row == 0 ? 234 + 11 : 234 + 122 + 16 * c.row;
    } else {
      draw_tactics_switch(0, c.cursor, 255);
      x = 386;
      y = 198 + 93 + 16 * c.row;
    }
    const std::uint32_t seen = pixel(x, y);
    const int colour = c.second < 0 ? c.first : sweep_color(c.first, c.second);
    EXPECT_EQ(seen, filled(colour)) << c.what;
  }
}

TEST(PanelNames, TheFirstLetterAPointAndTheSurnameOrTheOneNameThereIs) {
  struct name_case {
    std::u16string name, surname, listed;
  };
  const name_case cases[] = {
      {u"John", u"Smith", u"J. Smith"},
      {u"", u"Smith", u"Smith"},
      {u"John", u"", u"John"},
      {u"", u"", u""},
  };
  for (const name_case& c : cases) {
    t_player who;
    who.name = c.name;
    who.surname = c.surname;
    EXPECT_EQ(panel_name(who), c.listed);
  }
}

// The three panels over a drawn match, from a coach at the keys: the bench
// with the second substitute standing; the formation with him on his way
// on; the bench after he came on, the row of the one who came off empty;
// the formation with a row marked and the cursor below it; the tactics.
class BenchPanelShots : public BenchFixture {};

TEST_F(BenchPanelShots, OverADrawnMatch) {
  match_runner::options o;
  o.display_mode = graphics_1024x768;
  o.draw = true;
  open_match(0, o);
  const std::filesystem::path folder = std::filesystem::path(ZS_GAME_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  struct shot {
    const char* name;
    int frame_top_y;  // a white top edge of the panel at x 466
  };
  const shot shots[] = {
      {"1_bench", 284}, {"2_formation_waiting", 234}, {"3_bench_after", 284}, {"4_formation_marked", 234},
      {"5_tactics", 278}};
  int taken = 0;
  snapshot = [&](int n) {
    ASSERT_LT(n, 5);
    EXPECT_EQ(pixel(466, shots[n].frame_top_y), white) << shots[n].name;
    EXPECT_TRUE(headless::save_framebuffer((folder / (std::string("bench_panel_") + shots[n].name + ".png")).string()));
    ++taken;
  };
  EXPECT_TRUE(visit("dd" "s" "f" "s" "f" "l" "s" "f" "ddf" "d" "s" "f" "uuuf" "d" "s" "f" "l"));
  EXPECT_EQ(taken, 5);
}

}  // namespace
