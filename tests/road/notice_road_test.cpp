// The notice screen's ways on and out, the warranty page and the licence
// viewer's keys, on the real program in a copy of the game folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/licence_text.h"
#include "menus/menu_state.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_frames.h"
#include "road_game_folder.h"

namespace {

constexpr int key_c = 'C';
constexpr int key_w = 'W';

class NoticeRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init();
    script_start_up();
  }
  RoadGameFolder folder;
};

bool is_notice(const headless::Frame& frame) { return !lit_in(frame, 0, 312, frame.width - 1, 323).empty(); }

// Any other key leaves the notice; the loop then loads the menu fonts and the
// pointer into the display start-up opened, gives menu 1 itself as the
// previous number, and runs the main menu.
TEST_F(NoticeRoad, AnyOtherKeyGoesOnToTheMainMenu) {
  bool checked = false;
  headless::on_flip([&](int n) {
    if (n < 2) return;
    checked = true;
    EXPECT_EQ(menu->current, 1);
    EXPECT_EQ(menu->previous, 1);
    EXPECT_TRUE(img_ucode10 && img_ucode14 && img_arrow);
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_FALSE(lit_in(headless::framebuffer(), 0, 0, 1023, 299).empty()) << "the main menu's own frame";
    headless::stop();
  });
  headless::press(vk::space);
  EXPECT_THROW(run_game(), headless::Stop);
  EXPECT_TRUE(checked);
}

// The choice goes by the keys held when the wait ends: a C hit and let go
// before then opens nothing, and the menus begin.
TEST_F(NoticeRoad, AKeyNoLongerHeldWhenTheWaitEndsGoesOn) {
  headless::on_wait([] {
    headless::set_key(key_c, true);
    headless::set_key(key_c, false);
  });
  headless::on_flip([](int n) {
    if (n >= 2) headless::stop();
  });
  EXPECT_THROW(run_game(), headless::Stop);
  EXPECT_EQ(menu->previous, 1) << "the loop has begun";
}

// W shows the warranty page centred line by line; the key that closes it is
// not taken by the notice, which waits for a new key (here Esc).
TEST_F(NoticeRoad, WarrantyPageAndBack) {
  std::vector<headless::Frame> copies;
  std::vector<std::vector<std::uint32_t>> pixels;
  headless::on_flip([&](int) {
    const headless::Frame frame = headless::framebuffer();
    pixels.emplace_back(frame.pixels, frame.pixels + std::size_t(frame.width) * frame.height);
    copies.push_back(frame);
  });
  headless::press(key_w);
  headless::press(vk::space);
  // The notice's frame and its wait each use up a state before Esc.
  headless::idle(2);
  headless::press(vk::escape);

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  ASSERT_GE(pixels.size(), 3u);
  headless::Frame page = copies[1];
  page.pixels = pixels[1].data();
  for (int i = 1; i <= warranty_line_count; ++i) {
    const std::u16string_view line = warranty_text_lines[i - 1];
    const int y = 228 + 12 * i;
    const lit_box box = lit_in(page, 0, y, page.width - 1, y + 11);
    if (line.empty()) {
      EXPECT_TRUE(box.empty()) << "line " << i;
      continue;
    }
    const int start = static_cast<int>(512 - 0.5 * TextWidth(line));
    ASSERT_FALSE(box.empty()) << "line " << i;
    EXPECT_GE(box.left, start) << "line " << i;
    EXPECT_LT(box.left, start + 6) << "line " << i;
  }
  EXPECT_FALSE(lit_in(page, 0, 524, page.width - 1, 535).empty()) << "the prompt";
  EXPECT_TRUE(lit_in(page, 0, 0, page.width - 1, 239).empty());
  headless::Frame last = copies.back();
  last.pixels = pixels.back().data();
  EXPECT_TRUE(is_notice(last)) << "the notice is drawn again and waits";
}

// While a cursor key is held Esc does not leave, and both cursor keys together
// scroll down, one line per 40 Hz tick; Esc alone returns to the notice.
TEST_F(NoticeRoad, LicenceViewerKeys) {
  std::vector<int> marks;
  std::vector<int> ticks;
  int notice_frames = 0;
  headless::on_flip([&](int) {
    const headless::Frame frame = headless::framebuffer();
    if (is_viewer(frame)) {
      marks.push_back(viewer_mark_y(frame));
      ticks.push_back(MilliSecs());
    } else if (is_notice(frame)) {
      ++notice_frames;
    }
  });
  headless::press(key_c);
  headless::Input all;
  all.hold(vk::up).hold(vk::down).hold(vk::escape);
  for (int i = 0; i < 5; ++i) headless::script().push_back(all);
  headless::Input up_and_escape;
  up_and_escape.hold(vk::up).hold(vk::escape);
  for (int i = 0; i < 3; ++i) headless::script().push_back(up_and_escape);
  press_alone(vk::escape);
  headless::idle();
  headless::press(vk::escape);

  const road_outcome outcome = run_game();
  ASSERT_TRUE(outcome.ended) << outcome.fatal;
  EXPECT_EQ(notice_frames, 2);
  // The first line shown per frame: 1 twice (C is let go), 2..6 with both
  // keys, down to 3 with up and Esc, then Esc alone leaves.
  ASSERT_EQ(marks.size(), 10u);
  const std::vector<int> tops = {1, 1, 2, 3, 4, 5, 6, 5, 4, 3};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i], 136 + tops[i] * 450 / 168) << "frame " << i;
  }
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 25) << "40 Hz";
}

}  // namespace
