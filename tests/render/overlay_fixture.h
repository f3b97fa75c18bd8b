#pragma once
// The match overlays drawn on the headless framebuffer from sheets whose
// every pixel names its sheet and its place on it, so a screen pixel tells
// which cell of which image was drawn there. The fixture makes the live match
// records the overlays read, fresh for each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/front_records.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/utility_module.h"
#include "match/match_globals.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"
#include "platform/headless/headless.h"
#include "render/render_globals.h"

namespace overlay_test {

// Sheet tags, so that the sheets of one picture stay apart.
enum sheet_tag : std::uint32_t { number_tag = 1, time_tag, score_tag, small_tag, large_tag, icon_tag, replay_tag };

// 3 bits of tag, 11 of x and 10 of y fill the 24 colour bits.
constexpr std::uint32_t code(std::uint32_t tag, int sx, int sy) {
  return (tag << 21) | (std::uint32_t(sx) << 10) | std::uint32_t(sy);
}
constexpr std::uint32_t tag_of(std::uint32_t rgb) { return rgb >> 21; }

inline TImage coded_sheet(std::uint32_t tag, int width, int height) {
  TImage sheet = CreateImage(width, height);
  TPixmap pixels = LockImage(sheet);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(pixels, x, y, int(0xFF000000u | code(tag, x, y)));
  UnlockImage(sheet);
  return sheet;
}

// One colour all over.
inline TImage solid_image(int width, int height, std::uint32_t rgb) {
  TImage image = CreateImage(width, height);
  TPixmap pixels = LockImage(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) WritePixel(pixels, x, y, int(0xFF000000u | rgb));
  UnlockImage(image);
  return image;
}

inline std::uint32_t pixel(int x, int y) { return headless::framebuffer().rgb(x, y); }

inline int count_tagged(std::uint32_t tag) {
  const headless::Frame f = headless::framebuffer();
  int n = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (tag_of(f.rgb(x, y)) == tag) ++n;
  return n;
}

// The glyph sheets' cells of a character code (small font 13 x 17 pitch,
// large 16 x 23).
inline std::uint32_t small_glyph(char16_t c) { return code(small_tag, (c % 64) * 13, (c / 64) * 17); }
inline std::uint32_t large_glyph(char16_t c) { return code(large_tag, (c % 64) * 16, (c / 64) * 23); }

// The row carries the colour from x = from to x = to and not one pixel beyond.
inline bool row_lit(int y, int from, int to, std::uint32_t colour) {
  for (int x = from; x <= to; ++x)
    if (pixel(x, y) != colour) return false;
  return pixel(from - 1, y) != colour && pixel(to + 1, y) != colour;
}

// Every character of a line of text in its glyph's cell, the line starting at
// left and moving on by the advance.
inline void expect_line(const std::u16string& text, int left, int y, int advance, std::uint32_t (*glyph)(char16_t)) {
  for (std::size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(pixel(left + advance * int(i), y), glyph(text[i])) << "'" << char(text[i]) << "' at " << y;
}

// Fixed advances in the tests, so that every text position can be worked out.
constexpr int small_advance = 10;
constexpr int large_advance = 14;

class OverlayTest : public ::testing::Test {
 protected:
  void open(int width, int height) {
    headless::init(width, height);
    screen_w = width;
    screen_h = height;
    Cls();
    SetColor(255, 255, 255);
  }

  void SetUp() override {
    open(800, 600);
    img_number = coded_sheet(number_tag, 80, 10);
    img_time = coded_sheet(time_tag, 168, 20);
    img_score = coded_sheet(score_tag, 264, 38);
    img_ucode10g = coded_sheet(small_tag, 832, 408);
    img_ucode14g = coded_sheet(large_tag, 1024, 552);
    ucode_10.fill(small_advance);
    ucode_14.fill(large_advance);

    match_status = std::make_shared<t_match_status>();
    ball = std::make_shared<t_ball>();
    wind = std::make_shared<t_wind>();
    menu = std::make_shared<t_menu>();
    dictionary = std::make_shared<t_dictionary>();
    for (int side = 0; side < side_count; ++side) {
      stats[side] = std::make_shared<t_stats>();
      stats[side]->possession = 1;
      team[side] = std::make_shared<t_team>();
      score[side].clear();
      contr[side] = 0;
      for (auto& slot : player[side]) slot.reset();
    }
    frame = 0;
    oldframe = 0;
    vcamera_x[0] = 0;
    vcamera_y[0] = 0;
    message.clear();
    message_timer = 0;
    now = 0;
    replay_advanced = 0;
    replay_speedx = 0;
    replay_speedy = 0;
  }

  void TearDown() override { reset_match_presentation(); }

  static std::shared_ptr<t_player> put_player(int side, int slot, int number, const std::u16string& surname) {
    auto p = std::make_shared<t_player>();
    p->number = number;
    p->surname = surname;
    player[side][std::size_t(slot)] = p;
    return p;
  }
};

}  // namespace overlay_test
