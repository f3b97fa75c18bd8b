// The real program from the team choice of a friendly (menu 20) through
// both team sheets: two teams run by humans, their default input devices, a
// device change, a row exchange under a new tactic, Play refused while both
// sides use one device, a fire still held from the first sheet that does not
// confirm the second, and the hand-off of squads, kits and devices to the
// match; Back on the first sheet returns to menu 20 with nothing handed
// over. A screenshot of the first sheet goes to <build>/screenshots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/team_list.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/list.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int first_team_button = 5;
constexpr int sheet_buttons = 57;
constexpr int first_tactic = 33;
constexpr int device_button = 55;
constexpr int play_button = 56;
constexpr int back_button = 57;
constexpr int defend_tactic = 11;
constexpr int team_sheets = 30;
constexpr int presentation = 40;

// A step runs from the Flip hook once the input queued before it is used up
// (unless it need not wait for it) and its condition holds; conditions look
// at the running screen.
struct step {
  std::function<bool()> ready;
  std::function<void()> act;
  bool at_once = false;
};

class Steps {
 public:
  explicit Steps(std::vector<step> steps) : steps_(std::move(steps)) {
    headless::on_flip([this](int) {
      if (next_ >= steps_.size()) return;
      if (!headless::script().empty() && !steps_[next_].at_once) return;
      if (steps_[next_].ready && !steps_[next_].ready()) return;
      steps_[next_++].act();
    });
  }
  ~Steps() { headless::on_flip(nullptr); }
  std::size_t done() const { return next_; }

 private:
  std::vector<step> steps_;
  std::size_t next_ = 0;
};

bool on_team_choice() { return menu->current == menu_select_teams_number && menu->previous == menu_select_teams_number; }
bool on_sheet() {
  return menu->current == team_sheets && btc == sheet_buttons && bt[play_button]->caption_text == dictionary->term_play;
}

fs::path screenshot_folder() {
  const fs::path folder = fs::path(ZS_GAME_DIR).parent_path() / "screenshots";
  fs::create_directories(folder);
  return folder;
}

class TeamSheetRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::init();
    script_start_up();
    headless::press(vk::space);  // leaves the notice
  }

  // On the notice screen, before its key is read: the friendly's team
  // choice, as menu 20 would be reached, on the first division of the
  // Italian team file.
  static step to_team_choice() {
    return {nullptr, [] {
              menu->current = menu_select_teams_number;
              menu->game_mode = game_mode_friendly;
              menu->area = 0;
              menu->team_file = u"ita";
              menu->division = 1;
              team_list = CreateList<t_team>();
              team_list_target = 2;
              mouse->enabled = 1;
            },
            true};
  }
  // Two teams stepped to player-coach, then Play.
  static std::vector<step> choose_two_human_teams() {
    return {{on_team_choice, [] { click(first_team_button); }},
            {nullptr, [] { click(first_team_button); }},
            {nullptr, [] { click(first_team_button + 1); }},
            {nullptr, [] { click(first_team_button + 1); }},
            {nullptr, [] { click(btc); }}};
  }
  // Every match slot filled with a stale record, every device odd, so that
  // the hand-off shows what it wrote and cleared.
  void seed_match_slots() {
    stale_player = std::make_shared<t_player>();
    stale_kit = std::make_shared<t_kit>();
    for (int side = 0; side < side_count; ++side) {
      for (int k = 1; k < player_slots; ++k) player[side][k] = stale_player;
      for (int k = 0; k < kit_slots; ++k) kit[side][k] = stale_kit;
      p[side]->device = -7;
    }
  }
  void run() {
    try {
      const road_outcome outcome = run_game();
      ADD_FAILURE() << "the program ended: " << outcome.fatal;
    } catch (const headless::Stop&) {
    }
  }

  std::shared_ptr<t_player> stale_player;
  std::shared_ptr<t_kit> stale_kit;
  RoadGameFolder folder;
};

TEST_F(TeamSheetRoad, BothSheetsThenTheHandOff) {
  std::vector<std::shared_ptr<t_player>> before;
  std::vector<int> devices;
  const t_button* first_play = nullptr;
  bool second_sheet_held = false;
  bool blocked = false;
  int fire = 0;
  std::vector<step> steps = {to_team_choice()};
  for (const step& s : choose_two_human_teams()) steps.push_back(s);
  const std::vector<step> sheets = {
      {on_sheet,
       [&] {
         seed_match_slots();
         first_play = bt[play_button].get();
         devices = {team[0]->device, team[1]->device};
         EXPECT_EQ(bt[device_button]->caption_text, u"  " + dictionary->term_keyboard + u" 1");
         headless::save_framebuffer((screenshot_folder() / "team_sheet.png").string());
         for (const auto& one : *team[0]->players) before.push_back(one);
         click(device_button);
       }},
      // Row 3 picked, the defensive tactic, then row 7: list places 2 and 9.
      {nullptr, [] { click(3); }},
      {nullptr, [] { click(first_tactic + defend_tactic); }},
      {nullptr, [] { click(7); }},
      // Play by key set 1's fire, which then stays down.
      {nullptr,
       [&] {
         fire = key[0]->fire1;
         const t_button& b = *bt[play_button];
         headless::mouse_to(b.x + b.width / 2, b.y + b.height / 2);
         headless::hold(fire);
         headless::idle(30);
       }},
      {nullptr,
       [&] {
         second_sheet_held = on_sheet() && bt[play_button].get() != first_play;
         devices.push_back(team[1]->device);
         headless::release(fire, 2);
       }},
      // The first team's device chosen on the second sheet: Play refused.
      {nullptr, [] { click(device_button); }},
      {nullptr, [] { click(play_button); }},
      {nullptr,
       [&] {
         blocked = on_sheet() && team[1]->device == team[0]->device;
         click(device_button);
       }},
      {nullptr, [] { click(play_button); }},
      {[] { return menu->current == presentation; }, [] { headless::stop(); }},
  };
  for (const step& s : sheets) steps.push_back(s);
  Steps plan(steps);
  run();
  ASSERT_EQ(plan.done(), steps.size());

  EXPECT_EQ(devices, (std::vector<int>{device_key_set_1, no_device, device_key_set_1}))
      << "key set 1 for the first team; the second gets set 1 as the first moved to set 2";
  EXPECT_TRUE(second_sheet_held) << "the held fire did not confirm the second sheet";
  EXPECT_TRUE(blocked);
  EXPECT_EQ(team[0]->device, device_key_set_2);
  EXPECT_EQ(team[1]->device, device_key_set_1);
  EXPECT_EQ(p[0]->device, device_key_set_2);
  EXPECT_EQ(p[1]->device, device_key_set_1);
  EXPECT_EQ(team[0]->tactics, defend_tactic);
  std::swap(before[1], before[8]);
  for (int side = 0; side < side_count; ++side) {
    const t_team& t = *team[side];
    int k = 1;
    for (const auto& one : *t.players) {
      EXPECT_EQ(player[side][k], one) << "side " << side << " slot " << k;
      if (side == 0) { EXPECT_EQ(one, before[std::size_t(k - 1)]) << "list place " << k; }
      ++k;
    }
    for (; k < player_slots; ++k) EXPECT_FALSE(player[side][k]) << "side " << side << " slot " << k << " cleared";
    int n = 0;
    for (const auto& one : *t.kits) EXPECT_EQ(kit[side][n++], one);
    for (; n < kit_slots; ++n) EXPECT_FALSE(kit[side][n]) << "side " << side << " kit " << n << " cleared";
  }
}

TEST_F(TeamSheetRoad, BackOnTheFirstSheetHandsNothingOver) {
  bool left_sheet = false;
  std::vector<step> steps = {to_team_choice()};
  for (const step& s : choose_two_human_teams()) steps.push_back(s);
  steps.push_back({on_sheet, [&] {
                     seed_match_slots();
                     click(back_button);
                   }});
  steps.push_back({[] { return menu->current == menu_select_teams_number && menu->previous == team_sheets; }, [&] {
                     left_sheet = true;
                     headless::stop();
                   }});
  Steps plan(steps);
  run();
  ASSERT_TRUE(left_sheet) << "menu 20 again";
  for (int side = 0; side < side_count; ++side) {
    for (int k = 1; k < player_slots; ++k) EXPECT_EQ(player[side][k], stale_player);
    for (int k = 0; k < kit_slots; ++k) EXPECT_EQ(kit[side][k], stale_kit);
    EXPECT_EQ(p[side]->device, -7);
  }
  EXPECT_EQ(team[0]->device, device_key_set_1) << "the sheet keeps what it set";
  EXPECT_FALSE(team[0]->logo) << "the sheet gives the badges back";
  EXPECT_FALSE(team[1]->logo);
}

}  // namespace
