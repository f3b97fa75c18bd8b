// The competition's squad views: the team list of menu 56 (a sorted copy in
// the list layout, Back selected, either fire acting) and the read-only sheet
// of menu 57 (row colours, goals at the end of the rows, the badge lent for
// the visit only).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menus/league.h"
#include "menus/menu_pass.h"
#include "platform/gfx/keycodes.h"
#include "sheet_fixture.h"
#include "teams/roster_rows.h"
#include "teams/squad_views.h"

namespace teams_test {
namespace {

// The sheet's 32 rows are buttons 1 to 32, so Back is the next and last one.
constexpr int view_back = 33;

// Adds a league to the sheet fixture. The two menus take their input from league and menu, so a
// test fills those before it runs one.
class SquadViews : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    league = new_designed_league();
    league->teams = CreateList<t_team>();
  }
  void TearDown() override {
    // Released in the reverse order of SetUp, so no league is left behind for the next test.
    league.reset();
    SheetFixture::TearDown();
  }
  // A league of plain teams of these names, in this order.
  void league_of(const std::vector<std::u16string>& names) {
    // A fresh list on each call, so the cases of one test do not pile up. The count is a separate
    // field and has to be set to match it.
    league->teams = CreateList<t_team>();
    for (const auto& name : names) {
      auto t = std::make_shared<t_team>();
      t->name = name;
      league->teams->add_last(t);
    }
    league->team_count = int(names.size());
  }
  // Stands in for the visit to the team list: the sheet shows selected_team, and its Back leads to
  // menu->previous.
  void view(const std::shared_ptr<t_team>& t) {
    league->selected_team = t;
    menu->current = 57;
    menu->previous = 56;
  }
  // The pixels of a row's goals cell as last shown.
  static std::vector<std::uint32_t> goals_cell(int row) {
    const headless::Frame f = headless::framebuffer();
    std::vector<std::uint32_t> cell;
    // Rows are 19 pixels apart and 17 of them are read; with 14 columns to either side of the
    // centre that makes 29 * 17 = 493 pixels.
    const int top = 126 + 19 * (row - 1);
    for (int y = top; y < top + 17; ++y)
      for (int x = club_flag_columns.goals - 14; x <= club_flag_columns.goals + 14; ++x) cell.push_back(f.rgb(x, y));
    return cell;
  }
};

TEST_F(SquadViews, TheListIsASortedCopyInTheListLayoutWithBackSelected) {
  struct layout_case {
    std::vector<std::u16string> names;
    std::vector<std::pair<int, int>> places;  // of the teams in name order
  };
  // Rows are 36 pixels apart and centred on y 404: two teams stand at 386 and 422, three to a
  // column at 368, 404 and 440. Nine teams fill three columns, 290 pixels apart, each from top to
  // bottom before the next.
  const std::vector<layout_case> cases = {
      {{u"b", u"A"}, {{377, 386}, {377, 422}}},
      {{u"i", u"h", u"g", u"f", u"e", u"d", u"c", u"b", u"a"},
       {{87, 368}, {87, 404}, {87, 440}, {377, 368}, {377, 404}, {377, 440}, {667, 368}, {667, 404}, {667, 440}}},
  };
  for (const layout_case& c : cases) {
    league_of(c.names);
    // Noted before the run. In both cases the first team is not first by name, so sorting the
    // league's own list would put another one here.
    const auto league_first = league->teams->first();
    const int n = int(c.names.size());
    plan({[&] {
            // The title is button 1, the teams are 2 to n + 1 and Back is the last, n + 2.
            ASSERT_EQ(btc, n + 2);
            EXPECT_TRUE(selection_frame_at(422, 700)) << "Back";
            EXPECT_EQ(bt[1]->caption_text, dictionary->term_squads_title);
            EXPECT_EQ(bt[1]->width, 660);
            for (int k = 0; k < n; ++k) {
              const t_button& b = *bt[2 + k];
              EXPECT_EQ(b.x, c.places[std::size_t(k)].first) << k;
              EXPECT_EQ(b.y, c.places[std::size_t(k)].second) << k;
              EXPECT_EQ(b.main_color, 0x98691E);
              if (k > 0) { EXPECT_LT(text_order(bt[1 + k]->caption_text, b.caption_text), 0) << "name order"; }
            }
            if (n == 9) screenshot("squads_nine");
          },
          click_from_end(0)});
    EXPECT_EQ(run(menu_select_squad_to_view), "");
    EXPECT_EQ(menu->current, menu_competition_statistics_number);
    EXPECT_EQ(league->teams->first(), league_first) << "the league's own order stays";
    EXPECT_EQ(league->teams->first()->name, c.names.front());
  }
}

TEST_F(SquadViews, TwentyFourTeamsFillThreeColumnsOfEight) {
  std::vector<std::u16string> names;
  // Added from T124 down to T101, so the list has to turn the order round. The numbers all have
  // three digits, which makes text order and number order the same.
  for (int i = 24; i >= 1; --i) names.push_back(u"T" + Str(100 + i));
  league_of(names);
  plan({[] {
          ASSERT_EQ(btc, 26);
          // Eight rows on the same centre: 404 - 3.5 * 36 = 278 for the first and 278 + 7 * 36 =
          // 530 for the last. Buttons 2 to 9 are the first column, 10 starts the second and 25
          // ends the third.
          EXPECT_EQ(bt[2]->y, 278);
          EXPECT_EQ(bt[9]->y, 530);
          EXPECT_EQ(bt[10]->x, 377);
          EXPECT_EQ(bt[25]->x, 667);
          EXPECT_EQ(bt[25]->y, 530);
          EXPECT_EQ(bt[2]->caption_text, u"T101");
        },
        click_from_end(0)});
  EXPECT_EQ(run(menu_select_squad_to_view), "");
}

TEST_F(SquadViews, EitherFireOnATeamRecordsItAndOpensItsSheet) {
  // Sorted, Other is button 2 and the two teams named Same are 3 and 4, so button 3 must be the
  // one the league lists first.
  league_of({u"Same", u"Other", u"Same"});
  const auto first_same = league->teams->value_at(0);
  for (const int mouse_button : {1, 2}) {
    // Cleared for each button, or the second round could pass on the team recorded in the first.
    league->selected_team.reset();
    plan({[] { EXPECT_EQ(bt[3]->caption_text, u"Same"); }, click(3, mouse_button)});
    EXPECT_EQ(run(menu_select_squad_to_view), "");
    EXPECT_EQ(menu->current, 57);
    EXPECT_EQ(league->selected_team, first_same) << "teams named alike keep the league's order";
  }
}

TEST_F(SquadViews, TheSheetColoursTheRowsAndOnlyBackActs) {
  auto fourteen = make_team(u"FOURTEEN", 14, 0, u"ITA", control_computer, no_device, 0);
  league->teams->add_last(fourteen);
  fourteen->logo_shadow = img_arrow;  // a shadow left from a match
  view(fourteen);
  bool lent = false;
  std::vector<bool> colours;
  plan({[&] {
          ASSERT_EQ(btc, view_back);
          lent = fourteen->logo != nullptr;
          const headless::Frame f = headless::framebuffer();
          // With 14 players, row 16 has nobody on it and still shows the bench colour; the empty
          // colour begins at row 17.
          for (const auto& [r, colour] : std::vector<std::pair<int, int>>{
                   {1, 0x00A7DE}, {11, 0x003FDE}, {12, 0x111188}, {16, 0x111188}, {17, 0x202020}, {32, 0x202020}}) {
            colours.push_back(near_colour(f.rgb(350, 126 + 19 * (r - 1) + 3), colour));
          }
          EXPECT_TRUE(selection_frame_at(809, 688)) << "Back";
          for (int r = 1; r <= 32; ++r) EXPECT_EQ(bt[r]->active, 0);
          screenshot("squad_view");
          // The rows are inactive, so neither key finds another button to go to; the next step
          // sees the frame still on Back.
          headless::press(vk::up);
          headless::press(vk::left);
        },
        [] { EXPECT_TRUE(selection_frame_at(809, 688)) << "nothing else to select"; }, click(view_back)});
  EXPECT_EQ(run(menu_view_team), "");
  EXPECT_TRUE(lent) << "the badge while the sheet shows";
  EXPECT_EQ(colours, std::vector<bool>(6, true)) << "starters and bench whatever the squad's size";
  EXPECT_EQ(menu->current, 56) << "back where it came from";
  EXPECT_FALSE(fourteen->logo);
  EXPECT_FALSE(fourteen->logo_shadow);
}

TEST_F(SquadViews, TheRowsEndInThePlayersGoals) {
  league->teams->add_last(own);
  std::vector<std::vector<std::uint32_t>> without, with;
  // Shows the sheet once and keeps the goals cell of each of the 20 rows, so two visits can be
  // compared pixel by pixel.
  auto look = [&](std::vector<std::vector<std::uint32_t>>& cells) {
    view(own);
    plan({[] {}, [&] {
            for (int r = 1; r <= 20; ++r) cells.push_back(goals_cell(r));
          },
          click(view_back)});
    EXPECT_EQ(run(menu_view_team), "");
  };
  look(without);
  row_player(*own, 4)->goals = 12;
  row_player(*own, 15)->goals = 1;
  look(with);
  // The rows given goals must look different and the other 18 exactly as before, so a goal drawn
  // on the wrong row fails on both.
  for (int r = 1; r <= 20; ++r) {
    if (r == 4 || r == 15) {
      EXPECT_NE(without[std::size_t(r - 1)], with[std::size_t(r - 1)]) << "row " << r;
    } else {
      EXPECT_EQ(without[std::size_t(r - 1)], with[std::size_t(r - 1)]) << "row " << r;
    }
  }
}

TEST_F(SquadViews, EveryVisitBuildsTheFacesAndTheBadgeAgainAndEveryExitReturnsIt) {
  league->teams->add_last(own);
  // With the faces taken away beforehand, those found after the visit must have been built by it.
  for (const auto& p : *own->players) p->face = nullptr;
  view(own);
  plan({[] { headless::hold(vk::left_alt); }, [] { headless::press(vk::f1); }});
  EXPECT_EQ(run(menu_view_team), "");
  EXPECT_EQ(menu->current, menu_quit);
  EXPECT_FALSE(own->logo) << "the quit keys return it too";
  for (const auto& p : *own->players) EXPECT_TRUE(p->face);

  // Cleared a second time: faces built just on the first visit to a team would stay missing here.
  // This visit ends by Back, the first by the quit keys, and the badge has to be gone after both.
  for (const auto& p : *own->players) p->face = nullptr;
  view(own);
  bool lent = false;
  plan({[&] { lent = own->logo != nullptr; }, click(view_back)});
  EXPECT_EQ(run(menu_view_team), "");
  EXPECT_TRUE(lent);
  EXPECT_FALSE(own->logo);
  for (const auto& p : *own->players) EXPECT_TRUE(p->face) << "faces again";
}

}  // namespace
}  // namespace teams_test
