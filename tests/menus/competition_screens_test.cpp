// The small screens of a competition: the kinds of competition (6), the
// read-only design of the running one (55) and the warning before a new one
// discards it (58).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "competition_fixture.h"
#include "menus/menu_competition_info.h"
#include "menus/menu_competition_warning.h"
#include "menus/menu_diy_competition.h"
#include "platform/gfx/keycodes.h"
#include "road/road_frames.h"

namespace competition_test {
namespace {

// The keys the menus take as fire 1, which chooses, and fire 2.
constexpr int fire1 = vk::comma;
constexpr int fire2 = vk::period;

using CompetitionScreens = CompetitionFixture;

TEST_F(CompetitionScreens, KindsOpenOnTheLeagueAndSkipTheGreyKinds) {
  // The runner plays the steps one per page flip, so checks and key presses have to be queued in
  // the order they should happen.
  std::vector<std::function<void()>> steps;
  steps.push_back([] {
    ASSERT_EQ(btc, 5);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(bt[2]->caption_text, dictionary->term_league);
    EXPECT_EQ(bt[3]->active + bt[4]->active, 0) << "the two other kinds cannot be chosen";
    EXPECT_EQ(bt[3]->main_color, 0x666666);
  });
  press(steps, fire2);
  // Set by a step queued after fire 2. If that key had left the screen, the step would not run and
  // the flag would stay false. It is captured by reference and so must outlive run.
  bool stayed = false;
  steps.push_back([&] { stayed = true; });
  press(steps, vk::down);
  steps.push_back([] { EXPECT_EQ(selected(), 5) << "down from the league lands on Back"; });
  // Returns from Back to the league, so that the fire 1 queued next opens its design, screen 50.
  press(steps, vk::up);
  steps.push_back(keys({fire1}));
  run(steps, menu_diy_competition);
  EXPECT_TRUE(stayed) << "fire 2 does nothing";
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 50);
}

TEST_F(CompetitionScreens, KindsBackReturnsToTheMainMenu) {
  std::vector<std::function<void()>> steps;
  select(steps, 5);
  steps.push_back(keys({fire1}));
  run(steps, menu_diy_competition);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 1);
}

TEST_F(CompetitionScreens, InformationShowsTheDesignOfASeasonalLeague) {
  // Two teams and one leg supply the "2" and the "×1" below; the points, substitutions, bench size
  // and months come from what new_designed_league sets.
  make_league(2, 1);
  run({[] {
    ASSERT_EQ(btc, 18);
    EXPECT_EQ(selected(), 18);
    // Listed in button order, but the array starts at 0 and the buttons at 1, hence the i - 1
    // below.
    const std::u16string shown[] = {
        dictionary->term_league_title, dictionary->term_seasonal_pitch, month_name[7].substr(0, 3), u"-",
        month_name[4].substr(0, 3), dictionary->term_time_of_day, dictionary->term_day,
        dictionary->term_number_of_teams, u"2", dictionary->term_meetings, u"\u00D71",
        dictionary->term_points_for_win, u"3", dictionary->term_substitutions, u"3", dictionary->term_bench_size,
        u"5", dictionary->term_back};
    for (int i = 1; i <= 18; ++i) {
      EXPECT_EQ(bt[i]->caption_text, shown[i - 1]) << i;
      // Back is the one button that can be chosen, which makes the screen read-only.
      EXPECT_EQ(bt[i]->active, i == 18 ? 1 : 0) << i;
    }
    EXPECT_EQ(bt[2]->y, 190);
    EXPECT_EQ(bt[5]->x, 752);
    EXPECT_EQ(bt[17]->y, 490);
    EXPECT_EQ(bt[17]->main_color, 0x666666);
    // The picture is saved beside the game folder for viewing and is not compared with anything.
    const std::filesystem::path folder = std::filesystem::path(ZS_GAME_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    headless::save_framebuffer((folder / "competition_info.png").string());
  }}, menu_competition_info);
}

TEST_F(CompetitionScreens, InformationOfAFixedPitchNightLeague) {
  t_league& l = make_league(3, 2);
  // A fixed pitch takes one button where the season takes three (month, dash, month). The screen
  // therefore has 16 buttons instead of 18 and the later ones move up by two: time of day from 7
  // to 5, meetings from 11 to 9.
  l.season_mode = 0;
  l.time = 1;
  std::vector<std::function<void()>> steps;
  steps.push_back([] {
    ASSERT_EQ(btc, 16);
    EXPECT_EQ(selected(), 16);
    EXPECT_EQ(bt[2]->caption_text, dictionary->term_fixed_pitch);
    EXPECT_EQ(bt[3]->caption_text, pitch_type[9]);
    EXPECT_EQ(bt[3]->width, 240);
    EXPECT_EQ(bt[5]->caption_text, dictionary->term_night);
    EXPECT_EQ(bt[9]->caption_text, u"\u00D72");
  });
  steps.push_back(keys({fire2}));
  run(steps, menu_competition_info);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 53);
}

TEST_F(CompetitionScreens, WarningCancelKeepsTheCompetition) {
  make_league(4, 1);
  // A second handle to the same league, so the last check proves that the object itself was kept
  // and not replaced by an equal one.
  const auto running = league;
  std::vector<std::function<void()>> steps;
  steps.push_back([] {
    ASSERT_EQ(btc, 4);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(bt[2]->width, 580);
    EXPECT_EQ(bt[2]->active, 0);
  });
  steps.push_back(keys({fire2}));
  run(steps, menu_competition_warning);
  ASSERT_TRUE(left_by_itself());
  // The fixture sets menu->previous to 1, which is where cancelling leads.
  EXPECT_EQ(menu->current, 1) << "back where the warning came from";
  EXPECT_EQ(league, running);
}

TEST_F(CompetitionScreens, WarningDiscardDropsTheCompetition) {
  make_league(4, 1);
  // A weak pointer watches the team without owning it. A shared one would keep the team alive and
  // the check for its release could not succeed.
  std::weak_ptr<t_team> first = league->teams->first();
  std::vector<std::function<void()>> steps;
  select(steps, 3);
  steps.push_back(keys({fire1}));
  run(steps, menu_competition_warning);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 6);
  EXPECT_FALSE(league);
  EXPECT_TRUE(first.expired()) << "its teams went with it";
}

// The lines, told apart by drawing the screen once more without them.
TEST_F(CompetitionScreens, WarningLinesAreCentredOnTheRedPanel) {
  make_league(2, 1);
  std::vector<std::uint32_t> with_lines, without;
  // Builds a step that copies the framebuffer into the given vector, because the second run draws
  // over the first picture before the two are compared.
  auto grab = [](std::vector<std::uint32_t>& into) {
    return [&into] {
      const headless::Frame f = headless::framebuffer();
      into.assign(f.pixels, f.pixels + std::size_t(f.width) * std::size_t(f.height));
    };
  };
  run({grab(with_lines)}, menu_competition_warning);
  // Emptying the texts leaves panel, buttons and background as they were, so the pixels that
  // differ between the two runs belong to the lines.
  dictionary->term_warning_line_1.clear();
  dictionary->term_warning_line_2.clear();
  run({grab(without)}, menu_competition_warning);
  lit_box box;
  for (int y = 0; y < 600; ++y)  // above the pulsing selection frame
    for (int x = 0; x < 1024; ++x) {
      const std::size_t i = std::size_t(y) * 1024 + std::size_t(x);
      if (with_lines[i] == without[i]) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  // Fails here if the lines were not drawn at all, before the bounds of an empty box are used.
  ASSERT_FALSE(box.empty());
  EXPECT_GE(box.top, 330);
  EXPECT_LT(box.top, 340) << "the first line from y 330";
  EXPECT_GE(box.bottom, 370) << "the second from y 370";
  EXPECT_LT(box.bottom, 400);
  // The panel is 580 wide, from 222 to 802, so its middle is the screen's, 512. Three pixels of
  // tolerance allow for glyph edges and integer halving.
  EXPECT_GT(box.left, 222);
  EXPECT_LT(box.right, 802) << "inside the panel";
  EXPECT_LE(std::abs((box.left + box.right) / 2 - 512), 3) << "centred";
}

}  // namespace
}  // namespace competition_test
