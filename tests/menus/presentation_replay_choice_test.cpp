// The replay choice after a friendly: its three buttons, Play again and Back
// on a new press of fire 1 only, and the menu music left as low as the match
// left it.
#include <gtest/gtest.h>

#include "menus/menu_replay_match.h"
#include "platform/gfx/audio.h"
#include "platform/gfx/keycodes.h"
#include "presentation_fixture.h"

namespace presentation_test {
namespace {

class ReplayChoice : public PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    menu->current = 41;
    chn_menu = AllocChannel();
    music_volume = 0;
    settings->music_volume = 6;
  }
};

TEST_F(ReplayChoice, OffersPlayAgainAndTheMainMenu) {
  run({[] {
        ASSERT_EQ(btc, 3);
        EXPECT_EQ(bt[1]->caption_text, dictionary->term_friendly);
        EXPECT_EQ(bt[1]->active, 0);
        EXPECT_EQ(bt[2]->caption_text, dictionary->term_play);
        EXPECT_EQ(bt[2]->x, 382);
        EXPECT_EQ(bt[2]->width, 260);
        EXPECT_EQ(bt[3]->caption_text, dictionary->term_back);
        EXPECT_EQ(bt[3]->y, 700);
        const std::uint32_t c = headless::framebuffer().rgb(bt[2]->x, bt[2]->y);
        EXPECT_TRUE((c >> 16) == (c & 0xFF) && (c & 0xFF) >= 100) << "Play again is selected";
      },
       keys({vk::comma})},
      menu_replay_match);
  EXPECT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 0) << "the same match again";
  EXPECT_EQ(menu->previous, 41);

  menu->current = 41;
  std::vector<std::function<void()>> steps = {hover(3), wait()};
  press(steps, vk::comma);
  run(steps, menu_replay_match);
  EXPECT_EQ(menu->current, 1);
}

TEST_F(ReplayChoice, ActsOnlyOnANewPressOfFire1) {
  // A fire 1 still held from the match acts neither at once nor by repeat,
  // and fire 2 does nothing on either button.
  std::vector<std::function<void()>> steps;
  for (int k = 1; k < 256; ++k) headless::set_key(k, false);
  headless::set_key(vk::comma, true);
  menu_input->fire1 = 1;
  menu_input->prev_fire1 = 1;
  for (int i = 0; i < 40; ++i) steps.push_back(wait());
  steps.push_back(keys({}));
  steps.push_back(wait());
  press(steps, vk::period);
  steps.push_back(hover(3));
  steps.push_back(wait());
  press(steps, vk::period);
  for (int i = 0; i < 30; ++i) steps.push_back(keys({vk::period}));
  steps.push_back([] {
    EXPECT_EQ(menu->current, 41);
    EXPECT_EQ(music_volume, 0.0f) << "not eased here";
  });
  run(steps, menu_replay_match, false);
  EXPECT_FALSE(left_by_itself());
}

}  // namespace
}  // namespace presentation_test
