#pragma once
// The presentation screen's surroundings: the menu display, the generated
// game data (the tests run in the game folder), two teams with their kits
// handed to the match slots as the pre-match step does, and a sequencer that
// plays one step of input per page flip while the screen runs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/builtin_tables.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/loaders.h"
#include "core/toolkit/utility_module.h"
#include "menu_fixture.h"
#include "menus/league.h"
#include "menus/menu_presentation.h"
#include "platform/core/list.h"

namespace presentation_test {

struct kit_colours {
  int type, first, second, shorts, socks;
};

inline std::shared_ptr<t_team> make_team(const std::u16string& name, const std::vector<kit_colours>& kits) {
  auto t = std::make_shared<t_team>();
  t->name = name;
  t->kits = CreateList<t_kit>();
  for (const kit_colours& k : kits) {
    auto one = t->new_kit();
    one->type = k.type;
    one->first = k.first;
    one->second = k.second;
    one->shorts = k.shorts;
    one->socks = k.socks;
  }
  t->kit_count = int(kits.size());
  return t;
}

// The kits into kit[side][..] in list order, the rest cleared.
inline void hand_over_kits(int side) {
  int k = 0;
  for (const auto& one : *team[std::size_t(side)]->kits) kit[std::size_t(side)][std::size_t(k++)] = one;
  for (; k < kit_slots; ++k) kit[std::size_t(side)][std::size_t(k)].reset();
}

class PresentationFixture : public menu_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    dictionary = std::make_shared<t_dictionary>();
    load_dictionary(u"language/language.0");
    load_ucode_table(10);
    load_ucode_table(14);
    img_ucode10 = load_image(u"images", u"ucode_10.png", 1, 0x0000FF);
    img_ucode14 = load_image(u"images", u"ucode_14.png", 1, 0x0000FF);
    img_arrow = load_image(u"images", u"arrow.png", 1, 0x0000FF);
    col = kit_color_table;
    weather_table = weather_limit_table;
    pitch_and_sun = seasonal_pitch_table;
    for (auto& row : graphics_mode) row = {1024, 768, 1};
    settings->graphics_mode = 2;
    settings->weather_effects = 2;
    settings->time = time_random;
    settings->pitch_type = pitch_random;
    settings->weather = weather_random;
    match_settings = std::make_shared<t_match_settings>();
    mouse->enabled = 1;
    menu->game_mode = game_mode_friendly;
    menu->current = 40;
    menu->previous = 30;
    team[0] = make_team(u"Harbour Town", {{0, 4, 1, 1, 4}, {2, 12, 1, 2, 12}, {15, 9, 2, 2, 9}});
    team[0]->city = u"Portwell";
    team[0]->stadium = u"Quay Park";
    team[1] = make_team(u"Ridge United", {{3, 8, 1, 1, 8}, {5, 2, 9, 2, 2}, {10, 20, 5, 5, 20},
                                          {16, 10, 19, 10, 10}, {17, 17, 0, 17, 17}});
    hand_over_kits(0);
    hand_over_kits(1);
    team_list = CreateList<t_team>();
    headless::set_flip_limit(2000);
  }
  void TearDown() override {
    league.reset();
    team_list.reset();
  }

  // Runs the screen (the presentation unless told), from released keys
  // unless told otherwise; step i runs at flip i + 1, and the
  // screen is stopped once the steps are used up and it has not left by
  // itself.
  void run(const std::vector<std::function<void()>>& steps, void (*screen)() = menu_match_presentation,
           bool released = true) {
    if (released) {
      for (int k = 1; k < 256; ++k) headless::set_key(k, false);
      menu_input = std::make_shared<t_menu_input>();
    }
    std::size_t next = 0;
    headless::on_flip([&steps, &next](int) {
      if (next >= steps.size()) headless::stop();
      const auto& step = steps[next++];
      if (step) step();
    });
    left_by_itself_ = true;
    try {
      screen();
    } catch (const headless::Stop&) {
      left_by_itself_ = false;
    }
    headless::on_flip(nullptr);
  }
  bool left_by_itself() const { return left_by_itself_; }

 private:
  bool left_by_itself_ = false;
};

// Steps of input: the pointer onto a button (selecting it on the next pass),
// a fire key down, every key up, and nothing.
// The pointer must move to select, so a pointer already resting there moves
// by one pixel.
inline std::function<void()> hover(int n) {
  return [n] {
    const int x = bt[n]->x + bt[n]->width / 2, y = bt[n]->y + bt[n]->height / 2;
    const headless::Input now = headless::current_state();
    headless::set_mouse(now.mouse_x == x && now.mouse_y == y ? x + 1 : x, y);
  };
}
inline std::function<void()> keys(const std::vector<int>& held) {
  return [held] {
    for (int k = 1; k < 256; ++k) headless::set_key(k, false);
    for (int k : held) headless::set_key(k, true);
  };
}
inline std::function<void()> wait() { return nullptr; }
inline std::function<void()> then(std::function<void()> a, std::function<void()> b) {
  return [a, b] {
    if (a) a();
    if (b) b();
  };
}

// A press of a fire key: down for one flip, then up for two, so that the
// next press acts at once.
inline void press(std::vector<std::function<void()>>& steps, int key) {
  steps.push_back(keys({key}));
  steps.push_back(keys({}));
  steps.push_back(wait());
}

}  // namespace presentation_test
