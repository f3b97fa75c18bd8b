#pragma once
// A match set up for open play at 1024 x 768 whose frame is drawn from probe
// pictures: a pitch of one colour, and sheets whose every pixel names its
// sheet and its place on it, so that a screen pixel tells which cell of which
// picture was drawn there. Nobody stands on the pitch until a test puts him
// there; coaches, crowd, goal pieces, flags and jumpers are out of the picture
// unless a test brings them in.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_fixture.h"
#include "match/match_globals.h"
#include "platform/core/list.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixmap.h"
#include "platform/headless/headless.h"
#include "render/render_game.h"
#include "render/render_globals.h"

namespace frame_test {

// 4 bits of tag, 10 of x and 10 of y fill the 24 colour bits.
enum sheet_tag : std::uint32_t {
  ball_tag = 1,
  body_tag,
  other_body_tag,
  hair_tag,
  goal_tag,
  jumper_tag,
  crowd_tag,
  score_tag,
  number_tag,
  flag_tag,
};
constexpr std::uint32_t code(std::uint32_t tag, int sx, int sy) {
  return (tag << 20) | (std::uint32_t(sx) << 10) | std::uint32_t(sy);
}
constexpr std::uint32_t tag_of(std::uint32_t rgb) { return rgb >> 20; }

inline TImage image_of(int width, int height, std::uint32_t (*argb)(int x, int y, std::uint32_t arg),
                       std::uint32_t arg) {
  TImage image = CreateImage(width, height);
  TPixmap pixels = LockImage(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels->row(y)[x] = argb(x, y, arg);
  UnlockImage(image);
  return image;
}
inline TImage coded_sheet(std::uint32_t tag, int width, int height) {
  return image_of(width, height, [](int x, int y, std::uint32_t t) { return 0xFF000000u | code(t, x, y); }, tag);
}
inline TImage solid_image(int width, int height, std::uint32_t rgb) {
  return image_of(width, height, [](int, int, std::uint32_t c) { return 0xFF000000u | c; }, rgb);
}
inline TImage clear_image(int width, int height) { return CreateImage(width, height); }

inline std::uint32_t pixel(int x, int y) { return headless::framebuffer().rgb(x, y); }

inline std::vector<std::uint32_t> picture() {
  const headless::Frame f = headless::framebuffer();
  return {f.pixels, f.pixels + std::size_t(f.width) * std::size_t(f.height)};
}

inline int count_tagged(std::uint32_t tag) {
  const headless::Frame f = headless::framebuffer();
  int n = 0;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (tag_of(f.rgb(x, y)) == tag) ++n;
  return n;
}

constexpr std::uint32_t pitch_colour = 0x000000;

class FrameTest : public MatchFixture {
 protected:
  void SetUp() override {
    match_runner::options o;
    o.display_mode = 3;
    o.draw = true;
    start_match(o);
    match_status->phase = phase_in_play;
    match_status->half = 1;
    wind->strength = 0;
    match_settings->time = 0;
    match_settings->weather = 0;
    match_settings->weather_strength = 0;
    crowd_list = CreateList<t_crowd>();
    for (int side = 0; side < side_count; ++side) {
      for (auto& slot : player[std::size_t(side)]) slot.reset();
      contr[std::size_t(side)] = 0;
      coach[std::size_t(side)]->x = 5000;
    }
    static const TImage pitch = solid_image(pitch_image_width, pitch_image_height, pitch_colour);
    img_pitch = pitch;
    img_ball = coded_sheet(ball_tag, 40, 8);
    for (TImage* image : {&img_goal_btm, &img_goal_top_a, &img_goal_top_b, &img_jumper, &img_flagpost}) image->reset();
    frame = 100;
    oldframe = 99;
    view(334, 1032);
    ball_at(3000, 0, 0);
  }

  // The view of the frame and of the one before it (a still camera).
  static void view(int x, int y) {
    for (int e : {frame, oldframe}) {
      vcamera_x[std::size_t(e)] = x;
      vcamera_y[std::size_t(e)] = y;
    }
  }
  static void ball_at(float x, float y, float z, int sprite_frame = 0) {
    const auto f = std::size_t(frame);
    vball_x[f] = x;
    vball_y[f] = y;
    vball_z[f] = z;
    vball_f[f] = sprite_frame;
  }
  // A player of the squad standing at the world point, live and in the ring
  // entry of the frame, in the cell (col, row) of his body sheet.
  static t_player& put_player(int side, int slot, float x, float y, int col = 0, int row = 0, int role = 6) {
    auto p = std::make_shared<t_player>();
    p->role = role;
    p->x = x;
    p->y = y;
    p->img_body = coded_sheet(side == 0 ? body_tag : other_body_tag, 400, 1000);
    player[std::size_t(side)][std::size_t(slot)] = p;
    auto& r = vplayer[std::size_t(side)][std::size_t(frame)][std::size_t(slot)];
    r->x = x;
    r->y = y;
    r->sprite_col = col;
    r->sprite_row = row;
    return *p;
  }
  static void render(int replay = 0, int brightness = 255) { render_game(replay, brightness, 0); }
};

}  // namespace frame_test
