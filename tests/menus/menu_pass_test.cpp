// The shared steps of a screen's pass: menu numbers, the quit keys, the
// music's easing and the pointer choosing a button.
#include "menu_fixture.h"
#include "menus/menu_pass.h"

namespace menu_test {
namespace {

using MenuPass = MenuFixture;

// set_menu records the screen being left as previous, so going back swaps the two numbers and a
// second return would lead to 5 again.
TEST_F(MenuPass, BackReturnsToTheScreenEnteredFrom) {
  menu->current = 1;
  set_menu(5);
  EXPECT_EQ(menu->previous, 1);
  EXPECT_EQ(menu->current, 5);
  set_menu(menu->previous);
  EXPECT_EQ(menu->current, 1);
  EXPECT_EQ(menu->previous, 5);
}

// A hit on F1 stays pending until it is read with Alt down. The failed call therefore leaves it
// for the next one, while a successful call uses it up and F1 must be pressed anew.
TEST_F(MenuPass, QuitNeedsAltHeldWhileF1IsHit) {
  menu->current = 1;
  headless::set_key(vk::f1, true);
  EXPECT_FALSE(quit_keys_hit()) << "F1 alone";
  headless::set_key(vk::f1, false);
  EXPECT_EQ(menu->current, 1);

  headless::set_key(vk::left_alt, true);
  EXPECT_TRUE(quit_keys_hit()) << "the hit made while Alt was up still counts";
  EXPECT_EQ(menu->current, menu_quit);
  EXPECT_EQ(menu->previous, 1);

  menu->current = 1;
  EXPECT_FALSE(quit_keys_hit()) << "that hit is used up";
  headless::set_key(vk::f1, true);
  EXPECT_TRUE(quit_keys_hit());
}

TEST_F(MenuPass, MusicEasesByAQuarterPerPass) {
  music_volume = 0;
  settings->music_volume = 6;
  int passes = 0;
  // Steps of 0.25 are exact in floating point, so comparing with 6.0 is sound, and 6 / 0.25 gives
  // the 24 passes. The limit of 100 ends the loop should the level never arrive.
  while (music_volume != 6.0f && passes < 100) {
    ease_menu_music();
    ++passes;
  }
  EXPECT_EQ(passes, 24);
  ease_menu_music();
  EXPECT_EQ(music_volume, 6.0f) << "stops exactly at the setting";
  settings->music_volume = 5;
  ease_menu_music();
  EXPECT_EQ(music_volume, 5.75f) << "and eases down as well";
}

TEST_F(MenuPass, MovingPointerSelectsTheLastActiveButtonUnderIt) {
  layout({{100, 100, 200, 50}, {150, 120, 200, 50}, {400, 100, 100, 50, 0}, {600, 100, 100, 50}});
  mouse->enabled = 1;
  // Gives the pointer a known resting place outside every button, from which the next position
  // counts as a move.
  headless::set_mouse(10, 10);
  EXPECT_EQ(pointer_selection(4), 4);
  headless::set_mouse(200, 130);
  EXPECT_EQ(pointer_selection(4), 2) << "overlapping buttons: the higher number";
  EXPECT_EQ(pointer_selection(4), 4) << "a resting pointer changes nothing";
  headless::set_mouse(450, 120);
  EXPECT_EQ(pointer_selection(1), 1) << "a label is not selected";
  mouse->enabled = 0;
  // This point lies inside active button 4, so only the disabled mouse keeps the selection at 1.
  headless::set_mouse(650, 120);
  EXPECT_EQ(pointer_selection(1), 1) << "mouse not in use";
}

}  // namespace
}  // namespace menu_test
