// Key codes, hits, typed characters, flushing, mouse and joysticks on the
// scripted input of the test backend.
#include <gtest/gtest.h>

#include "platform/core/timing.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/headless/headless.h"
#include "platform/sdl/key_table.h"

namespace {

using platform::sdl::key_for_scancode;
namespace usb = platform::sdl::usb;

// Checks the key table and the input calls of the graphics layer, with a script taking the place
// of a user. The input tests queue states (keys held or released, text, mouse positions) and read
// them back: the first state is in force before any Flip, and a Flip moves on by one. Polling a
// key in a loop, WaitKey and WaitInputSlice move the script on too, and throw Stalled once it has
// run out with no on_wait hook set. Down reads give the current state, while hit reads count
// presses and clear the count.
TEST(KeyTable, PhysicalKeysGiveVirtualKeyCodes) {
  // Letters, and digits 1 to 9, run on in both codes, so a run is checked at its ends: usb::a + 25
  // is Z, 65 + 25 = 90. Digit 0 has its own row because its scancode follows 9 while its key code,
  // 48, comes before 1. Codes 0, count and -1 are no key and give 0.
  const std::pair<int, int> cases[] = {
      {usb::a, 65},         {usb::a + 25, 90},     {usb::digit1, 49},     {usb::digit0, 48},
      {usb::digit1 + 8, 57}, {usb::left, 37},      {usb::up, 38},         {usb::right, 39},
      {usb::down, 40},      {usb::f1, 112},        {usb::f1 + 11, 123},   {usb::space, 32},
      {usb::enter, 13},     {usb::kp_enter, 13},   {usb::backspace, 8},   {usb::tab, 9},
      {usb::escape, 27},    {usb::left_shift, 160}, {usb::right_shift, 161}, {usb::left_ctrl, 162},
      {usb::right_ctrl, 163}, {usb::left_alt, 164}, {usb::right_alt, 165}, {usb::kp_0, 96},
      {usb::kp_1 + 8, 105}, {usb::kp_multiply, 106}, {usb::kp_plus, 107}, {usb::kp_minus, 109},
      {usb::kp_period, 110}, {usb::kp_divide, 111}, {usb::insert, 45},    {usb::del, 46},
      {usb::home, 36},      {usb::end, 35},        {usb::page_up, 33},    {usb::page_down, 34},
      {usb::semicolon, 186}, {usb::equals, 187},   {usb::comma, 188},     {usb::minus, 189},
      {usb::period, 190},   {usb::slash, 191},     {usb::grave, 192},     {usb::left_bracket, 219},
      {usb::backslash, 220}, {usb::right_bracket, 221}, {usb::apostrophe, 222}, {0, 0},
      {usb::count, 0},      {-1, 0},
  };
  for (auto [scancode, key] : cases) EXPECT_EQ(key_for_scancode(scancode), key) << "scancode " << scancode;
}

class Input : public ::testing::Test {
 protected:
  // Runs before each test, so none depends on the script or flip count another left behind.
  void SetUp() override { headless::init(320, 200); }
};

// press(vk::a, 2) holds the key for two states and then lets go, so the script runs down, down,
// up, down, up. Two presses give two hits although three states show the key down.
TEST_F(Input, ScriptedPressesAreHeldAndCounted) {
  headless::press(vk::a, 2);
  headless::press(vk::a);
  EXPECT_EQ(KeyDown(vk::a), 1);  // frame 0: the first state
  Flip();
  EXPECT_EQ(KeyDown(vk::a), 1);
  Flip();
  EXPECT_EQ(KeyDown(vk::a), 0);
  Flip();
  EXPECT_EQ(KeyDown(vk::a), 1);
  EXPECT_EQ(KeyHit(vk::a), 2);
  EXPECT_EQ(KeyHit(vk::a), 0);  // reading clears
  Flip();
  EXPECT_EQ(KeyDown(vk::a), 0);
  EXPECT_EQ(KeyDown(vk::a + 1), 0);
  EXPECT_EQ(KeyDown(-1) + KeyDown(256) + KeyHit(999), 0);
}

// The four states are right, both, left, neither. vk::alt is down while either side is, so it
// stays down across the change of sides and counts one hit, where each side also counts its own.
TEST_F(Input, EitherSideModifiers) {
  headless::hold(vk::right_alt);
  headless::hold(vk::left_alt);
  headless::release(vk::right_alt);
  headless::release(vk::left_alt);
  EXPECT_EQ(KeyDown(vk::alt), 1);
  EXPECT_EQ(KeyDown(vk::right_alt), 1);
  EXPECT_EQ(KeyDown(vk::left_alt), 0);
  Flip();
  Flip();
  EXPECT_EQ(KeyDown(vk::alt), 1);  // the left one still held
  Flip();
  EXPECT_EQ(KeyDown(vk::alt), 0);
  EXPECT_EQ(KeyHit(vk::alt), 1);  // one press of "either", from up to down once
  EXPECT_EQ(KeyHit(vk::left_alt), 1);
  EXPECT_EQ(KeyHit(vk::right_alt), 1);
}

// The five states are down, down with text, down, up, down. The flush comes in the second; in the
// third the key reads as up though the script still holds it, and only the press after a release
// counts again.
TEST_F(Input, FlushForgetsHitsCharactersAndStillHeldKeys) {
  headless::hold(vk::enter);
  headless::type_text("x");  // Return still held
  headless::idle();
  headless::release(vk::enter);
  headless::hold(vk::enter);
  EXPECT_EQ(KeyDown(vk::enter), 1);
  Flip();
  FlushKeys();
  EXPECT_EQ(KeyDown(vk::enter), 0);  // held through the flush
  EXPECT_EQ(KeyHit(vk::enter), 0);
  EXPECT_EQ(GetChar(), 0);
  Flip();
  EXPECT_EQ(KeyDown(vk::enter), 0);
  Flip();  // released
  EXPECT_EQ(KeyDown(vk::enter), 0);
  Flip();  // pressed again
  EXPECT_EQ(KeyDown(vk::enter), 1);
  EXPECT_EQ(KeyHit(vk::enter), 1);
}

TEST_F(Input, TypedCharactersQueue) {
  headless::type_text("Ab\xe9");
  headless::type_text(u"1");
  EXPECT_EQ(GetChar(), 'A');
  Flip();
  EXPECT_EQ(GetChar(), 'b');
  // The bytes left from the first text outlast the Flip and come out before the second text. A
  // signed char widened directly would give a negative number here instead of 0xE9.
  EXPECT_EQ(GetChar(), 0xE9);
  EXPECT_EQ(GetChar(), '1');
  EXPECT_EQ(GetChar(), 0);
  headless::add_chars(u"z");
  EXPECT_EQ(GetChar(), 'z');
}

TEST_F(Input, WaitKeyWaitsForAFreshPress) {
  headless::hold(vk::space);
  headless::idle(3);
  headless::press(vk::escape);
  EXPECT_EQ(KeyDown(vk::space), 1);
  EXPECT_EQ(WaitKey(), vk::escape);  // the held space does not count
  EXPECT_TRUE(headless::script().size() <= 1);
  EXPECT_THROW(WaitKey(), headless::Stalled);  // nothing left to wait for
  int waited = 0;
  // With the script used up, the hook is the only source of input, and its third call supplies the
  // key.
  headless::on_wait([&] {
    if (++waited == 3) headless::set_key(vk::f1, true);
  });
  EXPECT_EQ(WaitKey(), vk::f1);
  EXPECT_EQ(waited, 3);
}

TEST_F(Input, BusyWaitsMoveTheScriptOn) {
  headless::hold(vk::left);
  headless::release(vk::left);
  headless::idle(5);
  EXPECT_EQ(KeyDown(vk::left), 1);
  // Nothing in this loop calls Flip: the repeated reads themselves bring on the release, and the
  // five idle states stay unread.
  while (KeyDown(vk::left)) {
  }
  EXPECT_EQ(headless::script().size(), 5u);
  EXPECT_EQ(headless::flips(), 0);
  headless::set_key(vk::left, true);
  // With no script left the key can never come up, so the poll must throw instead of spinning for
  // ever.
  headless::script().clear();
  EXPECT_THROW(
      while (KeyDown(vk::left)) {}, headless::Stalled);
}

TEST_F(Input, EachLookOfAWaitForInputMovesTheScriptOnByOneState) {
  headless::hold(vk::left);
  headless::hold(vk::right);
  headless::release(vk::left);
  EXPECT_EQ(KeyDown(vk::left), 1);
  EXPECT_EQ(KeyDown(vk::right), 0);
  WaitInputSlice();
  EXPECT_EQ(KeyDown(vk::right), 1);
  EXPECT_EQ(KeyDown(vk::left), 1);
  WaitInputSlice();
  EXPECT_EQ(KeyDown(vk::left), 0);
  EXPECT_EQ(headless::flips(), 0);
  EXPECT_THROW(WaitInputSlice(), headless::Stalled) << "nothing left to wait for";
  int looks = 0;
  headless::on_wait([&] { ++looks; });
  WaitInputSlice();
  EXPECT_EQ(looks, 1);
}

TEST_F(Input, Mouse) {
  // A click is a down state and an up state, and mouse_to adds a third, so the position changes
  // only at the second Flip.
  headless::click(100, 50, 2);
  headless::mouse_to(7, 8);
  EXPECT_EQ(MouseX(), 100);
  EXPECT_EQ(MouseY(), 50);
  EXPECT_EQ(MouseDown(2), 1);
  EXPECT_EQ(MouseDown(1), 0);
  Flip();
  EXPECT_EQ(MouseDown(2), 0);
  Flip();
  EXPECT_EQ(MouseX(), 7);
  EXPECT_EQ(MouseHit(2), 1);
  EXPECT_EQ(MouseHit(2), 0);
  MoveMouse(300, 199);
  EXPECT_EQ(MouseX(), 300);
  EXPECT_EQ(MouseY(), 199);
  HideMouse();
  EXPECT_FALSE(headless::mouse_visible());
}

TEST_F(Input, Joysticks) {
  EXPECT_EQ(JoyCount(), 0);
  EXPECT_EQ(JoyX(0), 0.0f);
  EXPECT_EQ(JoyDown(0, 0), 0);
  // An entry is x, y and a button mask: 0b10 holds button 1 alone. JoyDown takes the button first,
  // then the port.
  headless::set_joysticks({{-1.0f, 0.5f, 0b10}, {0.51f, -2.0f, 0}});
  EXPECT_EQ(JoyCount(), 2);
  EXPECT_EQ(JoyX(0), -1.0f);
  EXPECT_EQ(JoyY(0), 0.5f);
  EXPECT_EQ(JoyY(1), -1.0f);  // clamped
  EXPECT_EQ(JoyDown(1, 0), 1);
  EXPECT_EQ(JoyDown(0, 0), 0);
  EXPECT_EQ(JoyXDir(0), -1);
  EXPECT_EQ(JoyYDir(0), 0);  // exactly half way is not a direction
  EXPECT_EQ(JoyXDir(1), 1);
  // Unlike FlushKeys with a held key, this leaves the held button reading as down.
  FlushJoy(0);
  EXPECT_EQ(JoyDown(1, 0), 1);
  EXPECT_EQ(JoyX(2), 0.0f);  // absent port: centred, nothing held
  EXPECT_EQ(JoyDown(1, 2), 0);
}

TEST_F(Input, FlipHookSeesEachFrameAndCanStop) {
  std::vector<std::uint32_t> seen;
  headless::on_flip([&](int frame) {
    seen.push_back(headless::framebuffer().at(0, 0));
    if (frame == 3) headless::stop();
  });
  // The loop has no end of its own; only an exception thrown out of Flip leaves it.
  auto program = [] {
    for (int i = 1;; ++i) {
      SetClsColor(i, 0, 0);
      Cls();
      Flip();
    }
  };
  EXPECT_THROW(program(), headless::Stop);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{0xFF010000, 0xFF020000, 0xFF030000}));
  EXPECT_EQ(headless::flips(), 3);
  headless::on_flip(nullptr);
  headless::set_flip_limit(4);
  EXPECT_THROW(program(), headless::FrameLimit);
}

}  // namespace

namespace {

// Two runs of one script see the same clock: a new session starts at the same
// time whatever the session before it did.
TEST(HeadlessSession, EverySessionStartsAtTheSameClock) {
  headless::init(320, 200);
  const int start = MilliSecs();
  // Moves the first session's clock off its start, so equal times show that init sets it anew.
  Delay(777);
  headless::init(320, 200);
  EXPECT_EQ(MilliSecs(), start);
}

}  // namespace
