// The league hub: the table it builds, the end of a competition found on
// entry, which button opens selected for which fixture, the skip flag, Play
// handing the fixture's teams to the match slots, and the fires it ignores.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "competition_fixture.h"
#include "core/globals.h"
#include "core/main_loop.h"
#include "menus/league_fixtures.h"
#include "menus/menu_play_league.h"
#include "menus/standings_table.h"
#include "platform/gfx/keycodes.h"
#include "road/road_frames.h"

namespace competition_test {
namespace {

// These must be the keys the menu input takes as its two fires; the tests press them through the
// headless keyboard.
constexpr int fire1 = vk::comma;
constexpr int fire2 = vk::period;

using Hub = CompetitionFixture;

// The band of the fixture line as the hub drew it, row by row.
std::vector<std::uint32_t> fixture_band() {
  // The frame is taken once, so all 35 rows come from the same picture. Pixels are stored row
  // after row, 1024 to a row, which changed_columns relies on.
  const headless::Frame f = headless::framebuffer();
  std::vector<std::uint32_t> band;
  for (int y = 655; y < 690; ++y)
    for (int x = 0; x < 1024; ++x) band.push_back(f.rgb(x, y));
  return band;
}

// Columns where two bands differ.
std::vector<int> changed_columns(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  // Both bands must have the same size, as b is read by a's row count. Each differing column is
  // listed once, in rising order, because the search leaves a column at its first difference.
  std::vector<int> columns;
  for (int x = 0; x < 1024; ++x) {
    for (std::size_t row = 0; row < a.size() / 1024; ++row) {
      if (a[row * 1024 + std::size_t(x)] != b[row * 1024 + std::size_t(x)]) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

void screenshot(const std::string& name) {
  // The pictures go to a folder beside the game folder, made on first use. They are for looking
  // at; no test reads them back.
  const std::filesystem::path folder = std::filesystem::path(ZS_GAME_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  headless::save_framebuffer((folder / name).string());
}

TEST_F(Hub, TableRowsStandWhereTheLeagueSizePutsThem) {
  struct size_case {
    int n, buttons, first_row, last_row;
  };
  // Eight heading buttons come before nine per team, so four teams give 8 + 36 = 44. Rows are 22
  // apart and the first row rises by 11 for each added team: 362 for two, 340 for four, 120 for
  // 24.
  for (const size_case c : {size_case{4, 44, 340, 406}, size_case{24, 224, 120, 626}, size_case{2, 26, 362, 384}}) {
    SCOPED_TRACE(c.n);
    const TListPtr<t_team> standings = league_standings(make_league(c.n, 1));
    EXPECT_EQ(build_standings_table(*standings), c.buttons);
    EXPECT_EQ(standings_buttons(c.n), c.buttons);
    EXPECT_EQ(bt[2]->y, standings_top(c.n));
    EXPECT_EQ(bt[9]->y, c.first_row);
    EXPECT_EQ(bt[c.buttons]->y, c.last_row);
    EXPECT_EQ(bt[c.buttons]->x, 820);
  }
}

TEST_F(Hub, TableRowHoldsPositionNameAndFigures) {
  t_league& l = make_league(3, 1);
  const auto second = l.teams->value_at(1);
  second->control = control_coach;
  // The only team with points, so it moves from second in the league to the first row. The played
  // column is the sum of the three results, 2 + 1 + 1 = 4.
  second->won = 2;
  second->drawn = 1;
  second->lost = 1;
  second->goals_for = 7;
  second->goals_against = 3;
  second->points = 7;
  l.teams->value_at(2)->control = control_player_coach;
  build_standings_table(*league_standings(l));
  const std::u16string row[] = {u"1", u"Team 2", u"4", u"2", u"1", u"1", u"7", u"3", u"7"};
  for (int i = 0; i < 9; ++i) {
    // The first row begins at button 9, after the headings, and the next rows follow nine further
    // on each time; their name buttons are therefore 10, 19 and 28.
    const t_button& b = *bt[9 + i];
    EXPECT_EQ(b.caption_text, row[i]) << i;
    EXPECT_EQ(b.font, font_small);
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(b.align, i == 1 ? align_left : align_centre) << i;
  }
  EXPECT_EQ(bt[10]->main_color, 0x009BDC) << "a coach's team";
  EXPECT_EQ(bt[10]->light_color, 0x000001);
  EXPECT_EQ(bt[19]->main_color, 0x981E1E) << "the computer's";
  EXPECT_EQ(bt[28]->main_color, 0x0000C8) << "a player-coach's";
  EXPECT_EQ(bt[11]->main_color, 0x808080);
  EXPECT_EQ(bt[9]->main_color, 0);
  EXPECT_EQ(bt[1]->caption_text, dictionary->term_league_title);
  EXPECT_EQ(bt[8]->caption_text, dictionary->term_col_points);
  EXPECT_EQ(bt[8]->height, 21);
}

TEST_F(Hub, StandingsSortACopyAndKeepTiesInLeagueOrder) {
  t_league& l = make_league(4, 1);
  const auto first = l.teams->value_at(0), last = l.teams->value_at(3);
  // The points lift the last team to the top, so a sort of the league's own list would be seen at
  // once.
  last->points = 3;
  l.teams->value_at(1)->name = u"Team 3";  // a tie in every key with the team after it
  const TListPtr<t_team> standings = league_standings(l);
  EXPECT_EQ(standings->value_at(0), last);
  EXPECT_EQ(standings->value_at(1), first);
  EXPECT_EQ(standings->value_at(2), l.teams->value_at(1));
  EXPECT_EQ(standings->value_at(3), l.teams->value_at(2));
  EXPECT_EQ(l.teams->value_at(3), last) << "the league's own order stays";
}

TEST_F(Hub, EnteringAfterTheLastResultFinishesTheCompetition) {
  t_league& l = make_league(4, 1);
  // Four teams play six fixtures in one leg. The counters are set as after the last result but
  // finished is left alone, so it is the hub that must set it.
  l.matches_played = 6;
  l.legs_played = 1;
  run({[] {
    EXPECT_EQ(league->finished, 1);
    // The table takes 44 buttons for four teams; a running competition adds four more, a finished
    // one only two.
    ASSERT_EQ(btc, 46) << "the table, Statistics and Back";
    EXPECT_EQ(bt[45]->caption_text, dictionary->term_statistics);
    EXPECT_EQ(bt[45]->x, 562);
    EXPECT_EQ(bt[46]->caption_text, dictionary->term_back);
    EXPECT_EQ(selected(), 46);
    screenshot("hub_finished.png");
  }}, menu_play_league);
}

TEST_F(Hub, FixtureLineStandsEitherSideOfTheDashUntilTheEnd) {
  t_league& l = make_league(4, 2);
  // Halfway through: one leg of six fixtures is over and one remains, so the hub still has a next
  // fixture to draw.
  l.matches_played = 6;
  l.legs_played = 1;
  std::vector<std::uint32_t> running, finished;
  run({[&] {
    EXPECT_EQ(league->finished, 0) << "one leg of two played";
    ASSERT_EQ(btc, 48);
    running = fixture_band();
  }}, menu_play_league);
  // Only the leg counter moves, which is enough to end the competition. The second picture then
  // lacks the fixture line, and the columns that differ are those its text covered.
  l.legs_played = 2;
  run({[&] { finished = fixture_band(); }}, menu_play_league);
  const std::vector<int> columns = changed_columns(running, finished);
  ASSERT_FALSE(columns.empty());
  // Both ends of the range count, so neighbouring ranges here must not share a column.
  auto any_in = [&](int x0, int x1) {
    for (int x : columns) {
      if (x >= x0 && x <= x1) return true;
    }
    return false;
  };
  EXPECT_TRUE(any_in(400, 487)) << "the home name";
  EXPECT_FALSE(any_in(488, 503)) << "which ends at 487";
  EXPECT_TRUE(any_in(504, 520)) << "the dash round 512";
  EXPECT_FALSE(any_in(521, 536));
  EXPECT_TRUE(any_in(537, 620)) << "the away name from 537";
}

struct opening_case {
  const char* what;
  int home_control;
  int skip;
  bool play_selected;
};

// Play opens selected in one case only, a human fixture with the skip flag clear; the other three
// open on the result button.
TEST_F(Hub, TheFixtureKindChoosesTheFirstSelectionAndCaptions) {
  for (const opening_case c : {opening_case{"computer fixture", control_computer, 0, false},
                               opening_case{"computer fixture, skip set", control_computer, 1, false},
                               opening_case{"human fixture", control_player_coach, 0, true},
                               opening_case{"human fixture, skip set", control_coach, 1, false}}) {
    SCOPED_TRACE(c.what);
    t_league& l = make_league(4, 1);
    l.skip_human = c.skip;
    // Changes the team in the league itself, so the hub finds the same control when it looks up
    // the fixture.
    current_fixture(l).home->control = c.home_control;
    const bool human = c.home_control != control_computer;
    run({[&] {
      ASSERT_EQ(btc, 48);
      EXPECT_EQ(selected(), c.play_selected ? 45 : 46);
      const t_dictionary& d = *dictionary;
      // A human fixture has its two captions set between dashes, whatever the skip flag says.
      EXPECT_EQ(bt[45]->caption_text, human ? u"- " + d.term_play_own_fixture + u" -" : d.term_play_cpu_fixture);
      EXPECT_EQ(bt[46]->caption_text,
                human ? u"- " + d.term_simulate_own_fixture + u" -" : d.term_simulate_cpu_fixture);
      EXPECT_EQ(bt[46]->x, 322);
      EXPECT_EQ(bt[48]->main_color, 0xC84200);
      if (human && c.skip == 0) screenshot("hub_human_fixture.png");
    }}, menu_play_league);
  }
}

TEST_F(Hub, ResultSetsTheSkipFlagOnlyOnAHumanFixture) {
  struct result_case {
    int home_control, skip_before, skip_after;
  };
  // The flag goes from 0 to 1 for a human fixture, while a computer fixture keeps whichever value
  // it had.
  for (const result_case c : {result_case{control_coach, 0, 1}, result_case{control_computer, 0, 0},
                              result_case{control_computer, 1, 1}}) {
    // Puts control and flag into one number, enough to tell the three cases apart in a failure.
    SCOPED_TRACE(c.home_control * 10 + c.skip_before);
    t_league& l = make_league(4, 1);
    l.skip_human = c.skip_before;
    current_fixture(l).home->control = c.home_control;
    std::vector<std::function<void()>> steps;
    select(steps, 46);
    steps.push_back(keys({fire1}));
    run(steps, menu_play_league);
    ASSERT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, 52);
    EXPECT_EQ(league->skip_human, c.skip_after);
    EXPECT_EQ(league->matches_played, 0) << "the result screen applies it";
  }
}

TEST_F(Hub, PlayHandsTheFixtureToTheMatchSlotsAndClearsTheSkipFlag) {
  t_league& l = make_league(4, 1);
  // Set beforehand so that clearing it can be seen.
  l.skip_human = 1;
  const league_fixture f = current_fixture(l);
  f.away->delete_kit();
  f.away->new_kit();  // the same count, a new last kit
  // An earlier team fills the slots of both sides, so anything the hub fails to overwrite or empty
  // would be found below.
  auto stale = make_league_team(u"Earlier", control_computer, 32);
  hand_over_team(0, *stale);
  hand_over_team(1, *stale);
  std::vector<std::function<void()>> steps;
  select(steps, 45);
  steps.push_back(keys({fire1}));
  run(steps, menu_play_league);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 30);
  EXPECT_EQ(league->skip_human, 0);
  EXPECT_EQ(team[0], f.home);
  EXPECT_EQ(team[1], f.away);
  for (int side = 0; side < 2; ++side) {
    const t_team& t = *team[std::size_t(side)];
    // Player slots count from 1 and the squad list from 0, so slot 1 holds the first player. Kits
    // count from 0 on both sides.
    for (int slot = 1; slot < player_slots; ++slot) {
      EXPECT_EQ(player[std::size_t(side)][std::size_t(slot)], t.players->value_at(slot - 1)) << side << slot;
    }
    for (int k = 0; k < kit_slots; ++k) {
      EXPECT_EQ(kit[std::size_t(side)][std::size_t(k)], t.kits->value_at(k)) << side << k;
    }
  }
  EXPECT_FALSE(player[0][17]) << "a slot past the squad holds no earlier player";
  EXPECT_FALSE(kit[1][3]);
}

TEST_F(Hub, FireTwoDoesNothingAnywhere) {
  make_league(4, 1);
  std::vector<std::function<void()>> steps;
  // The four buttons below the table are tried in one visit, so a single press that acted would
  // leave the menu or change its number.
  for (int b : {45, 46, 47, 48}) {
    select(steps, b);
    press(steps, fire2);
  }
  steps.push_back([] { EXPECT_EQ(menu->current, 51); });
  run(steps, menu_play_league);
  EXPECT_FALSE(left_by_itself());
}

TEST_F(Hub, AHeldFireNeverPlaysButPassesOnToTheResult) {
  t_league& l = make_league(4, 1);
  current_fixture(l).home->control = control_player_coach;
  // Fire 1 held since the screen before.
  headless::set_key(fire1, true);
  // Both the current and the previous state say pressed, so the first pass sees a key that was
  // already down and not a new press.
  menu_input->fire1 = 1;
  menu_input->prev_fire1 = 1;
  run(std::vector<std::function<void()>>(30, wait()), menu_play_league, false);
  EXPECT_FALSE(left_by_itself()) << "Play needs a fresh press";

  l.skip_human = 1;  // now the result is selected
  // The flip count runs on from the first visit, so only the difference gives the passes of this
  // one.
  const int before = headless::flips();
  run(std::vector<std::function<void()>>(30, wait()), menu_play_league, false);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 52);
  EXPECT_EQ(headless::flips() - before, 9) << "nine passes shown; the tenth, with the counter run down, acts";
  // Released here because the key state outlives the test.
  headless::set_key(fire1, false);
}

TEST_F(Hub, StatisticsAndBack) {
  // The league is made anew for each button, and the menu number left behind shows where the
  // button leads.
  for (const auto& [button, target] : {std::pair{47, 53}, std::pair{48, 1}}) {
    make_league(4, 1);
    std::vector<std::function<void()>> steps;
    select(steps, button);
    steps.push_back(keys({fire1}));
    run(steps, menu_play_league);
    ASSERT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, target);
  }
}

TEST_F(Hub, TwentyFourTeamsMake228Buttons) {
  make_league(24, 1);
  run({[] {
    // The largest table: 8 headings, 24 * 9 = 216 row buttons and the four below make 228.
    EXPECT_EQ(btc, 228);
    EXPECT_EQ(bt[228]->caption_text, dictionary->term_back);
    screenshot("hub_24_teams.png");
  }}, menu_play_league);
}

}  // namespace
}  // namespace competition_test
