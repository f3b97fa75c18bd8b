// The team screen frame on a small screen of its own: when fire acts, the
// music, the pointer and hover, the sheet's opponent view, an editor's text
// entry, the quit keys and which passes are presented.
#include <gtest/gtest.h>

#include <vector>

#include "menus/button.h"
#include "menus/menu_pass.h"
#include "platform/gfx/display.h"
#include "teams/team_frame.h"
#include "teams_fixture.h"

namespace teams_test {
namespace {

// Three buttons side by side and an inactive title above them.
void three_buttons() {
  // Slot 1 is added with 0 as its second argument where the three below pass 1, which makes it the
  // title that hover must skip.
  bt[1] = add_button(font_large, 0, 0x404040, 0x606060, 0x202020, 400, 40, 312, 40);
  // The slots run 2, 3, 4 from left to right at x 100, 400 and 700, each 200 wide and 40 high from
  // y 300. Button 3 therefore covers 400..599 with its centre at (500, 320), the point the
  // opponent test expects.
  for (int i = 0; i < 3; ++i) bt[2 + i] = add_button(font_large, 1, 0x568200, 0x77B400, 0x243E00, 200, 40, 100 + 300 * i, 300);
  btc = 4;
}

// Each test scripts its input first and then calls run_until, which blocks until act leaves or the
// flip limit is hit. The three vectors record what the callbacks saw and are not emptied between
// runs, so a test that runs twice has to clear the one it compares again.
class Frame : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    three_buttons();
    frame.background = CreateImage(1024, 768);
    // The draw hook only clears the screen and paints no button, so a pixel that is not black must
    // come from the frame itself. The pointer and selection frame checks depend on this.
    frame.draw = [] { Cls(); };
    frame.selection = 2;
    frame.update = [this] { seen.push_back(frame.selection); };
  }
  // Runs the frame, leaving on the first act at or after pass `last`.
  void run_until(int last, int limit = -1) {
    // The pass being run has not been presented yet, so flips() equals its number counted from 0.
    // The selection is noted before the decision to stay, which keeps acts from passes earlier
    // than `last` in the record too.
    frame.act = [this, last](int& selection) {
      acted.push_back(headless::flips());
      acted_on.push_back(selection);
      if (headless::flips() < last) return frame_action::stay;
      set_menu(99);
      return frame_action::leave;
    };
    // The limit ends a run in which act never leaves: run_until(18) stops at 48 flips. The
    // exception is swallowed here so that the test can still check what was recorded up to then.
    headless::set_flip_limit(limit >= 0 ? limit : last + 30);
    try {
      run_team_frame(frame);
    } catch (const headless::FrameLimit&) {
    }
  }
  team_frame frame;
  std::vector<int> seen;      // the selection at the start of each pass
  std::vector<int> acted;     // passes (0 first) on which act ran
  std::vector<int> acted_on;  // and the selection it had
};

TEST_F(Frame, HeldFireActsOnThePressThenAfterTenAndEveryFourPasses) {
  headless::idle(2);
  headless::hold(key_fire1, 30);
  run_until(18);
  // Two idle passes put the press on pass 2. The first repeat comes ten passes later on 12, then
  // every four on 16 and 20. Passes 2, 12 and 16 are below 18 and stay; 20 is the first at or past
  // it and leaves.
  EXPECT_EQ(acted, (std::vector<int>{2, 12, 16, 20}));
}

TEST_F(Frame, FireTwoActsOnlyWhereTheScreenTakesBoth) {
  headless::idle(2);
  headless::hold(key_fire2, 30);
  run_until(0);
  EXPECT_TRUE(acted.empty()) << "fire 1 only";

  // Starts the display again so that passes count from 0; the run above went on to its limit of 30
  // flips. The buttons are added again after it, and `acted` then holds this run's passes only.
  headless::init(1024, 768);
  three_buttons();
  acted.clear();
  frame.fire = frame_fire::both;
  headless::idle(2);
  headless::hold(key_fire2, 30);
  run_until(0);
  EXPECT_EQ(acted, (std::vector<int>{2}));
}

TEST_F(Frame, FireHeldFromTheScreenBeforeWaitsForItsCounter) {
  // Setting the current and the previous state together makes fire look held already, so pass 0
  // sees no fresh press and must not act.
  menu_input->fire1 = 1;
  menu_input->prev_fire1 = 1;
  headless::hold(key_fire1, 30);
  run_until(0);
  ASSERT_FALSE(acted.empty());
  EXPECT_EQ(acted.front(), 9) << "the tenth read, when the re-armed counter reaches 0";
}

TEST_F(Frame, TheLeavingPassIsNotPresentedAndExitHooksRun) {
  int exits = 0;
  frame.on_exit = [&] { ++exits; };
  headless::idle(3);
  headless::press(key_fire1);
  run_until(0);
  EXPECT_EQ(acted, (std::vector<int>{3}));
  EXPECT_EQ(headless::flips(), 3) << "passes 0..2 shown, the leaving pass 3 not";
  EXPECT_EQ(menu->current, 99);
  EXPECT_EQ(exits, 1);
}

TEST_F(Frame, LeftAltWithF1Quits) {
  int exits = 0;
  frame.on_exit = [&] { ++exits; };
  // The press with its release takes passes 0 and 1 and the idle ones 2 and 3, so the two keys
  // together arrive on pass 4. That is why four flips are expected below.
  headless::press(vk::f1);
  headless::idle(2);
  headless::Input alt_f1 = headless::last_state();
  alt_f1.hold(vk::left_alt).hold(vk::f1);
  headless::script().push_back(alt_f1);
  run_until(1000, 50);
  EXPECT_EQ(menu->current, menu_quit);
  EXPECT_EQ(headless::flips(), 4) << "F1 alone did nothing; the quitting pass is not shown";
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(acted.empty());
}

// Keeps only the volume changes from the audio log, in the order they were made, so their number
// tells on how many passes the level was set.
std::vector<float> channel_volumes() {
  std::vector<float> v;
  for (const headless::AudioEvent& e : headless::audio_log()) {
    if (e.kind == headless::AudioEvent::Volume) v.push_back(e.volume);
  }
  return v;
}

TEST_F(Frame, FadeInRaisesTheLevelToTheSettingAndThenLeavesTheChannel) {
  frame.music = frame_music::fade_in;
  settings->music_volume = 4;
  music_volume = 0;
  headless::clear_audio_log();
  // The level climbs by 0.25 a pass and the channel gets a tenth of it: 0.25 gives 0.025 and 4
  // gives 0.4 after 16 passes. The 25 idle passes outlast the climb, so any volume still set after
  // reaching the level would raise the count above 16.
  headless::idle(25);
  headless::press(key_fire1);
  run_until(0);
  const std::vector<float> v = channel_volumes();
  ASSERT_EQ(v.size(), 16u);
  EXPECT_FLOAT_EQ(v.front(), 0.025f);
  EXPECT_FLOAT_EQ(v.back(), 0.4f);
  EXPECT_EQ(music_volume, 4.0f);

  music_volume = 6;  // above the setting: never lowered
  headless::clear_audio_log();
  headless::idle(3);
  headless::press(key_fire1);
  run_until(0);
  EXPECT_TRUE(channel_volumes().empty());
  EXPECT_EQ(music_volume, 6.0f);
}

TEST_F(Frame, ChannelMusicFollowsTheLevelEveryPass) {
  music_volume = 3;
  // The setting differs from the level on purpose: a tenth of 3 is the 0.3 expected, while
  // following the setting would give 0.8. Passes 0 to 3 and the leaving pass 4 make the five
  // events.
  settings->music_volume = 8;
  headless::clear_audio_log();
  headless::idle(4);
  headless::press(key_fire1);
  run_until(0);
  const std::vector<float> v = channel_volumes();
  ASSERT_EQ(v.size(), 5u) << "the leaving pass sets it too";
  for (float f : v) EXPECT_FLOAT_EQ(f, 0.3f);
  EXPECT_EQ(music_volume, 3.0f);
}

TEST_F(Frame, WithoutTheMouseNoPointerAndNoHover) {
  mouse->enabled = 0;
  // Both positions lie on button 4, so a working hover would have moved the selection from 2 to 4.
  headless::mouse_to(700, 310, 3);
  headless::mouse_to(710, 320, 3);
  run_until(1000, 8);
  EXPECT_EQ(seen.back(), 2);
  const headless::Frame f = headless::framebuffer();
  EXPECT_EQ(f.rgb(712, 322), 0u) << "no pointer image";
}

TEST_F(Frame, StillPointerDoesNotTakeTheSelectionBack) {
  mouse->enabled = 1;
  headless::mouse_to(420, 310, 3);  // onto button 3
  headless::Input right = headless::last_state();
  right.hold(vk::right);
  headless::script().push_back(right);
  headless::idle(3);
  headless::Input nudge = headless::last_state();
  // The key is let go in the same state that moves the pointer from 420 to 421, so the movement is
  // what brings button 3 back. The key went down on pass 3 and this state is read on pass 7;
  // `seen` shows each result one entry later, at 4 and 8.
  nudge.release(vk::right);
  nudge.mouse_x += 1;
  headless::script().push_back(nudge);
  headless::idle(3);
  headless::mouse_to(421, 20, 3);  // onto the inactive title
  run_until(1000, 14);
  // Pass 0 reads the first position (a move from 0, 0): hover takes button 3.
  EXPECT_EQ(seen[1], 3);
  EXPECT_EQ(seen[4], 4) << "the key moved on";
  EXPECT_EQ(seen[6], 4) << "the resting pointer changes nothing";
  EXPECT_EQ(seen[8], 3) << "one pixel of movement does";
  EXPECT_EQ(seen.back(), 3) << "the title is never selected";
}

TEST_F(Frame, OpponentViewHoldsThePointerOnTheSelectionAndKeepsIt) {
  mouse->enabled = 1;
  frame.view = [] { return frame_view::opponent; };
  frame.selection = 3;
  headless::mouse_to(10, 10, 2);
  headless::press(vk::right);
  headless::idle(2);
  headless::press(key_fire1);
  run_until(0);
  EXPECT_EQ(acted_on, (std::vector<int>{3})) << "navigation moved nothing, fire still acts";
  EXPECT_EQ(headless::current_state().mouse_x, 500);
  EXPECT_EQ(headless::current_state().mouse_y, 320);
  const headless::Frame f = headless::framebuffer();
  // Samples the top edge of button 3, where the selection frame would run.
  for (int x = 400; x < 600; x += 20) EXPECT_EQ(f.rgb(x, 300), 0u) << "no selection frame";
}

TEST_F(Frame, TextEntryReadsTypedKeysInPlaceOfNavigation) {
  mouse->enabled = 1;
  int typed = 0;
  frame.view = [] { return frame_view::text_entry; };
  frame.typed_keys = [&] { ++typed; };
  headless::mouse_to(700, 310, 2);
  headless::hold(key_fire1, 20);
  run_until(1000, 30);
  EXPECT_TRUE(acted.empty()) << "no fire acts while typing";
  // Passes 0 to 30 each call it once: the limit of 30 flips ends the run only after the
  // thirty-first call.
  EXPECT_EQ(typed, 31);
  EXPECT_EQ(seen.back(), 2) << "no hover";
  const headless::Frame f = headless::framebuffer();
  EXPECT_EQ(f.rgb(300, 300), 0u) << "no selection frame";
  EXPECT_FALSE(f.rgb(702, 312) == 0u) << "the pointer is drawn";
}

}  // namespace
}  // namespace teams_test
