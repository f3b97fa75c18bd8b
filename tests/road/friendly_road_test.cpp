// The whole road of a friendly as a player takes it, on the headless backend
// with the mouse: start-up and the notice, the main menu, the friendly
// set-up, the club areas, a nation, a division, two teams run by players,
// both team sheets, and the presentation with a kit change on each side and
// the time, pitch and weather stepped, then Play. The match itself is not
// part of this road: the run is taken as far as menu 0, where the chosen
// conditions must be waiting in match_settings. Screenshots of every screen
// go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/team_list.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "road_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr int main_friendly = 4;
constexpr int friendly_clubs = 6;
constexpr int europe = 2;
constexpr int sheet_play = 56;
constexpr int time_button = 2;
constexpr int pitch_button = 3;
constexpr int weather_button = 4;
constexpr int next_kit_side0 = 6;
constexpr int previous_kit_side1 = 7;
constexpr int presentation_play = 9;

fs::path screenshot_folder() { return fs::path(ZS_GAME_DIR).parent_path() / "screenshots"; }

// match_settings as the road left it at menu 0.
struct conditions_seen {
  int time, pitch_type, weather, weather_strength, sky;
};

class FriendlyRoad : public RoadTest {
 protected:
  // Menu 0 ends the run: a match, should one be registered, is stopped at
  // its first frame.
  void drive(std::vector<road_step> steps) {
    run_road(std::move(steps), 6000, [this] {
      if (menu->current == 0) {
        reached_match = true;
        headless::stop();
      }
    });
    if (menu->current == 0) {
      seen = conditions_seen{match_settings->time, match_settings->pitch_type, match_settings->weather,
                             match_settings->weather_strength, match_settings->sky};
    }
  }

  static std::function<void()> shot(const std::string& name, std::function<void()> then) {
    return shot_to(screenshot_folder() / ("friendly_road_" + name + ".png"), std::move(then));
  }
  // A team sheet confirmed with Play; the idle frames let it give way to the
  // next screen before the next step looks.
  static std::function<void()> confirm_sheet() {
    return [] {
      click(sheet_play);
      headless::idle(6);
    };
  }

  bool reached_match = false;
  std::optional<conditions_seen> seen;
};

TEST_F(FriendlyRoad, FromStartUpToTheKickOffWithTheChosenConditions) {
  std::u16string home, away;
  int away_kits = 0;
  drive({{1, shot("1_main_menu", on(main_friendly))},
         {5, shot("5_friendly", on(friendly_clubs))},
         {10, shot("10_club_areas", on(europe))},
         {11, shot("11_nations", on_named(u"England"))},
         {12, shot("12_divisions", on_named(u"DIVISION 1"))},
         {20, [&] {
            home = bt[6]->caption_text;
            away = bt[9]->caption_text;
            click(6);
          }},
         {20, on(6)},  // a player-coach
         {20, on(9)},
         {20, on(9)},
         {20, shot("20_two_chosen", [] { click(btc); })},
         {30, shot("30_home_sheet", confirm_sheet())},
         {30, shot("30_away_sheet", confirm_sheet())},
         {40, shot("40_presentation", [&] {
            EXPECT_EQ(bt[11]->caption_text, team[0]->name);
            EXPECT_EQ(bt[17]->caption_text, team[1]->name);
            EXPECT_EQ(team[0]->kit_index, 0);
            away_kits = team[1]->kit_count;
            click(next_kit_side0);
          })},
         {40, on(previous_kit_side1)},
         {40, on(time_button)},     // random -> day
         {40, on(pitch_button)},    // random -> frozen
         {40, on(pitch_button)},    // -> muddy
         {40, on(weather_button)},  // sunny
         {40, on(weather_button)},  // cloudy
         {40, on(weather_button)},  // wind 1
         {40, [] {
            headless::mouse_to(1000, 20);  // the pointer off the icons for the picture
            headless::idle(2);
          }},
         {40, shot("40_presentation_chosen", on(presentation_play))}});

  EXPECT_EQ(visited, (std::vector<int>{1, 5, 10, 11, 12, 20, 30, 40}));
  ASSERT_EQ(menu->current, 0) << outcome.fatal;
  EXPECT_EQ(menu->previous, 40);
  if (!reached_match) {
    EXPECT_EQ(outcome.fatal, "Menu error: invalid menu number!") << "no match is built yet";
  }
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->time, 0) << "day";
  EXPECT_EQ(seen->pitch_type, 1) << "muddy";
  EXPECT_EQ(seen->weather, 0) << "wind";
  EXPECT_EQ(seen->weather_strength, 1);
  EXPECT_EQ(seen->sky, 0) << "sunny";
  EXPECT_EQ(team[0]->name, Trim(home));
  EXPECT_EQ(team[1]->name, Trim(away));
  EXPECT_EQ(team[0]->kit_index, 1) << "the home side's second kit";
  EXPECT_EQ(team[1]->kit_index, away_kits - 1) << "the away side's last kit";
  EXPECT_FALSE(team_list) << "Play dropped the chosen teams";
  EXPECT_EQ(p[0]->device, 1) << "key set 1 for the home side";
  EXPECT_EQ(p[1]->device, 2) << "key set 2 for the away side";
  ASSERT_TRUE(kit[1][std::size_t(away_kits - 1)]);
  EXPECT_EQ(kit[1][std::size_t(away_kits - 1)], team[1]->kits->value_at(away_kits - 1)) << "the worn kit";
}

}  // namespace
