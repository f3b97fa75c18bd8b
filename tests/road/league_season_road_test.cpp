// The real program on the headless backend, driven by the mouse through a
// whole season: a 4-team, 2-leg league of English clubs designed and chosen,
// every fixture's result taken from the hub (and, once the match is in the
// program, the first fixture played as a match), then the final table, the
// top scorers and a squad view checked against every result and scorer seen
// on the way. Screenshots go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/match_globals.h"
#include "core/team_list.h"
#include "menus/league.h"
#include "menus/league_fixtures.h"
#include "menus/menu_globals.h"
#include "menus/menu_state.h"
#include "platform/core/text.h"
#include "platform/headless/headless.h"
#include "road_driver.h"
#include "road_frames.h"

namespace {

namespace fs = std::filesystem;

constexpr int teams_in_league = 4;
constexpr int fixtures_in_season = 12;  // 4 teams, every pair twice
constexpr int points_per_win = 3;       // as the design starts
constexpr int first_eleven = 11;
constexpr int presentation_play = 9;
constexpr int statistics_top_scorers = 2;
constexpr int statistics_squads = 4;
constexpr int statistics_back = 5;
// The top-scorer screen puts headers and scorer rows in one run of buttons; listed_scorers tells a
// header by this colour alone, so it must match the colour the screen gives its headers.
constexpr int scorer_header_colour = 0x00825F;
constexpr char invalid_menu[] = "Menu error: invalid menu number!";

// The table's last cell is button 9 + 9 * 3 + 8 = 44, so with 4 teams Play is button 45 and the
// result button 46.
int hub_play() { return 8 + 9 * teams_in_league + 1; }
int hub_result() { return hub_play() + 1; }

std::function<void()> shot(const std::string& name, std::function<void()> then) {
  return shot_to(fs::path(ZS_GAME_DIR).parent_path() / "screenshots" / ("season_road_" + name + ".png"),
                 std::move(then));
}

// Design 4 teams and 2 legs, then the first four clubs of England's first
// division, all run by the computer.
std::vector<road_step> design_and_choose() {
  // Button 10 is clicked twice to bring the design to 4 teams and button 12 once for 2 legs. Each
  // choice on menu 20 is a step of its own, and the closing click on btc confirms the four clubs.
  return {{1, on(5)},       {6, on(2)},         {50, on(10)},
          {50, on(10)},     {50, on(12)},       {50, on(19)},
          {10, on(2)},      {11, on_named(u"England")}, {12, on_named(u"DIVISION 1")},
          {20, on(5)},      {20, on(6)},        {20, on(7)},
          {20, on(8)},      {20, [] { click(btc); }}};
}

// The field order matters: record_of fills this struct by position.
struct record {
  int won = 0, drawn = 0, lost = 0, goals_for = 0, goals_against = 0, points = 0;
};
record record_of(const t_team& t) { return {t.won, t.drawn, t.lost, t.goals_for, t.goals_against, t.points}; }

// Books one match from one team's point of view, so a fixture takes two calls with the goals
// swapped. A 2-1 result gives the home side a win, 3 points and goals 2-1, and the away side a
// loss, no points and goals 1-2.
void add_result(record& r, int scored, int conceded) {
  r.goals_for += scored;
  r.goals_against += conceded;
  if (scored > conceded) {
    ++r.won;
    // The test's own constant is used instead of the league's setting, so a changed default in the
    // design shows up as a mismatch.
    r.points += points_per_win;
  } else if (scored == conceded) {
    ++r.drawn;
    r.points += 1;
  } else {
    ++r.lost;
  }
}

bool same(const record& a, const record& b) {
  return a.won == b.won && a.drawn == b.drawn && a.lost == b.lost && a.goals_for == b.goals_for &&
         a.goals_against == b.goals_against && a.points == b.points;
}

std::u16string display_name(const t_player& p) { return p.surname.empty() ? p.name : p.surname; }

// Plays the season from the hub: acts once on every frame that finds no input
// queued, by the screen it is on. Every result seen on the result screen is
// checked against the records before and after it and kept; the expected
// table and goals are then built from these alone.
class season_driver {
 public:
  explicit season_driver(bool play_first) : play_first_(play_first) {}

  void on_frame() {
    // Without buttons there is nothing to click, and queued input means an earlier click is still
    // being played out. Acting in either case could handle the same screen twice.
    if (btc == 0 || !headless::script().empty()) return;
    // Once views are planned they take over from the switch. The hub is still finished when they
    // start, so on_hub would otherwise check the table and plan them again.
    if (!views_.empty()) {
      run_views();
      return;
    }
    switch (menu->current) {
      case 51: on_hub(); break;
      case 40: click(presentation_play); break;
      case 52: on_result(); break;
      default: break;
    }
  }

  bool done = false;
  int results = 0;

 private:
  struct result_seen {
    std::shared_ptr<t_team> home, away;
    int home_goals, away_goals;
  };

  // Must run before the click that produces a result, since on_result works out the score and the
  // scorers as differences from these values. All the league's teams are stored, so that a change
  // to a team that did not play is noticed too.
  void take_snapshot() {
    goals_before_.clear();
    for (const auto& t : *league->teams) {
      records_before_[t.get()] = record_of(*t);
      for (const auto& p : *t->players) goals_before_[p.get()] = p->goals;
    }
  }

  void on_hub() {
    if (league->finished == 1) {
      check_final_table();
      plan_views();
      return;
    }
    // The fixture is kept now because the schedule has moved on by the time the result screen is
    // handled; asking for the current fixture there could name the next one.
    fixture_ = current_fixture(*league);
    matches_before_ = league->matches_played;
    take_snapshot();
    // Only the first result can come from a match. From the second visit on results is above 0,
    // and the hub's result button is used.
    playing_ = play_first_ && results == 0;
    click(playing_ ? hub_play() : hub_result());
  }

  // Goals each player gained with this result, checked to fall only to the
  // two teams of the fixture.
  std::map<const t_player*, int> goals_gained() {
    // Has a side effect: each gain is also added to credited_, so this must be called exactly once
    // per result or the season totals come out too high. Players without a gain are left out of
    // the map, which lets check_played compare it directly with the match's scorers.
    std::map<const t_player*, int> gained;
    for (const auto& t : *league->teams) {
      for (const auto& p : *t->players) {
        const int d = p->goals - goals_before_[p.get()];
        EXPECT_GE(d, 0);
        if (d == 0) continue;
        EXPECT_TRUE(t == fixture_.home || t == fixture_.away) << "a goal to a team that did not play";
        gained[p.get()] = d;
        credited_[p.get()] += d;
      }
    }
    return gained;
  }

  static int squad_gain(const t_team& t, const std::map<const t_player*, int>& gained, bool first_eleven_only) {
    int sum = 0, k = 0;
    for (const auto& p : *t.players) {
      // The count is tested before it is raised, so players 0 to 10 of the squad's order are
      // summed and the twelfth ends the loop.
      if (first_eleven_only && k++ >= first_eleven) break;
      const auto at = gained.find(p.get());
      if (at != gained.end()) sum += at->second;
    }
    return sum;
  }

  // Derives the score from the growth of each side's goals_for: 5 before and 7 now means 2 goals
  // in this fixture. The records are then rebuilt from the snapshot and that score, so wins,
  // points and goals against are checked against a calculation of the test's own.
  void on_result() {
    EXPECT_EQ(league->matches_played, matches_before_ + 1) << "one fixture, once";
    const result_seen r{fixture_.home, fixture_.away,
                        fixture_.home->goals_for - records_before_[fixture_.home.get()].goals_for,
                        fixture_.away->goals_for - records_before_[fixture_.away.get()].goals_for};
    for (const auto& t : *league->teams) {
      // A team outside the fixture matches neither condition below, so its record is expected to
      // equal the snapshot unchanged.
      record expected = records_before_[t.get()];
      if (t == r.home) add_result(expected, r.home_goals, r.away_goals);
      if (t == r.away) add_result(expected, r.away_goals, r.home_goals);
      EXPECT_TRUE(same(record_of(*t), expected)) << "the record of " << platform::to_latin1(t->name) << " after result "
                                                 << results + 1;
    }
    const std::map<const t_player*, int> gained = goals_gained();
    if (playing_) {
      check_played(r, gained);
    } else {
      // A simulated result has no scorer list to compare with, so the goals gained by the first
      // eleven must add up to the score by themselves.
      EXPECT_EQ(squad_gain(*r.home, gained, true), r.home_goals) << "every drawn goal to one of the first eleven";
      EXPECT_EQ(squad_gain(*r.away, gained, true), r.away_goals);
    }
    seen_.push_back(r);
    ++results;
    const std::function<void()> go_on = [] { click(button_named(dictionary->term_continue)); };
    if (results == 1 || results == fixtures_in_season) {
      // shot only builds the action; the second pair of parentheses runs it at once, on this
      // frame.
      shot("52_result_" + std::to_string(results), go_on)();
    } else {
      go_on();
    }
  }

  // The match's score is the result's, home on side 0, and its scorer list
  // holds the goals credited to the players.
  void check_played(const result_seen& r, const std::map<const t_player*, int>& gained) {
    // A failed ASSERT leaves only this function; on_result still records the result and moves on,
    // so the season continues.
    ASSERT_TRUE(stats[0] && stats[1]);
    EXPECT_EQ(team[0], r.home);
    EXPECT_EQ(r.home_goals, stats[0]->goals);
    EXPECT_EQ(r.away_goals, stats[1]->goals);
    std::map<const t_player*, int> listed;
    std::array<int, 2> side_goals = {0, 0};
    if (scorer_list) {
      for (const auto& s : *scorer_list) {
        if (s->kind == goal_kind_own_goal) {
          // An own goal is listed under the side of the player who put it in but counts for the
          // other: team 0 raises side_goals[1]. It is left out of listed because no player is
          // credited with it.
          ++side_goals[std::size_t(1 - s->team)];
          continue;
        }
        ++side_goals[std::size_t(s->team)];
        ++listed[player[std::size_t(s->team)][std::size_t(s->player)].get()];
      }
    }
    EXPECT_EQ(side_goals[0], r.home_goals) << "the scorer list against the score";
    EXPECT_EQ(side_goals[1], r.away_goals);
    EXPECT_EQ(listed, gained) << "the players credited are the match's scorers";
  }

  // The table from the results alone: points, goal difference, goals, name,
  // then the league's own order.
  void check_final_table() {
    ASSERT_EQ(int(seen_.size()), fixtures_in_season);
    std::map<const t_team*, record> table;
    // The key is ordered, home first, so the two legs of a pair are different entries. Four teams
    // give 4 * 3 = 12 keys; a fixture repeated in place of another would leave fewer.
    std::map<std::pair<const t_team*, const t_team*>, int> meetings;
    for (const result_seen& r : seen_) {
      add_result(table[r.home.get()], r.home_goals, r.away_goals);
      add_result(table[r.away.get()], r.away_goals, r.home_goals);
      ++meetings[{r.home.get(), r.away.get()}];
    }
    EXPECT_EQ(meetings.size(), std::size_t(fixtures_in_season)) << "every pair once at each ground";
    // Starting from the league's own order matters: the stable sort keeps it for teams level on
    // everything compared.
    std::vector<std::shared_ptr<t_team>> order(league->teams->begin(), league->teams->end());
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
      const record &x = table[a.get()], &y = table[b.get()];
      if (x.points != y.points) return x.points > y.points;
      const int dx = x.goals_for - x.goals_against, dy = y.goals_for - y.goals_against;
      if (dx != dy) return dx > dy;
      if (x.goals_for != y.goals_for) return x.goals_for > y.goals_for;
      return a->name < b->name;
    });
    for (int i = 0; i < teams_in_league; ++i) {
      const record& r = table[order[std::size_t(i)].get()];
      const std::vector<std::u16string> row = {Str(i + 1),       order[std::size_t(i)]->name,
                                               Str(r.won + r.drawn + r.lost), Str(r.won),
                                               Str(r.drawn),     Str(r.lost),
                                               Str(r.goals_for), Str(r.goals_against),
                                               Str(r.points)};
      for (int c = 0; c < 9; ++c) {
        // Nine cells a row, starting at button 9: the leader's position is button 9 and the points
        // of the fourth team button 44.
        EXPECT_EQ(bt[std::size_t(9 + 9 * i + c)]->caption_text, row[std::size_t(c)]) << "row " << i << " column " << c;
      }
    }
    // Kept for the views that follow: the squad view is opened by this team's name and checked
    // against it.
    leader_ = order.front();
  }

  // The scorers as the top-scorer screen should list them: every goal
  // credited on the way, most first, by name, the league's order on ties.
  struct scorer_line {
    int goals;
    std::u16string name, team;
    // Lets std::equal in check_top_scorers compare goals, name and team in one go.
    bool operator==(const scorer_line&) const = default;
  };
  std::vector<scorer_line> expected_scorers() {
    std::vector<scorer_line> lines;
    std::vector<std::shared_ptr<t_player>> scorers;
    for (const auto& t : *league->teams) {
      for (const auto& p : *t->players) {
        // A player who never scored gets a 0 entry here, so the check also shows that he began the
        // season without goals.
        EXPECT_EQ(p->goals, credited_[p.get()]) << "goals credited only by the results seen";
        if (p->goals > 0) scorers.push_back(p);
      }
    }
    // Scorers were gathered team by team in league order, and the stable sort keeps that order
    // where both goals and name are equal.
    std::stable_sort(scorers.begin(), scorers.end(), [](const auto& a, const auto& b) {
      if (a->goals != b->goals) return a->goals > b->goals;
      return display_name(*a) < display_name(*b);
    });
    for (const auto& p : scorers) lines.push_back({p->goals, display_name(*p), u" (" + p->team.lock()->name + u")"});
    return lines;
  }

  // Reads the screen back into lines. A header is one button holding a goal count, which applies
  // to the rows after it; a row is two buttons, name and team. With a header at 2 and two scorers
  // under it, the rows are 3-4 and 5-6 and the next header is 7. The loop stops before btc, the
  // button that leaves the screen.
  static std::vector<scorer_line> listed_scorers() {
    std::vector<scorer_line> lines;
    // A row met before any header would carry -1 and match no expected line, since those all have
    // at least one goal.
    int goals = -1;
    for (int i = 2; i < btc;) {
      const t_button& b = *bt[std::size_t(i)];
      if (b.main_color == scorer_header_colour) {
        goals = std::stoi(platform::to_latin1(b.caption_text));
        ++i;
        continue;
      }
      lines.push_back({goals, b.caption_text, bt[std::size_t(i + 1)]->caption_text});
      i += 2;
    }
    return lines;
  }

  void check_top_scorers() {
    const std::vector<scorer_line> expected = expected_scorers();
    const std::vector<scorer_line> listed = listed_scorers();
    int total = 0;
    for (const auto& t : *league->teams) total += t->goals_for;
    int credited = 0;
    for (const scorer_line& s : expected) credited += s.goals;
    // Holds only for a fully simulated season: a played match can contain own goals, which count
    // for a team but for no player.
    if (!play_first_) { EXPECT_EQ(credited, total) << "every simulated goal has its scorer"; }
    ASSERT_FALSE(listed.empty());
    // Also needed by std::equal below, which reads as many expected lines as there are listed
    // ones.
    ASSERT_LE(listed.size(), expected.size());
    EXPECT_TRUE(std::equal(listed.begin(), listed.end(), expected.begin())) << "the list's order and groups";
    // A shorter list only when its last row passed line 24: centred, that
    // row stands at 375 + 11 x its line.
    if (listed.size() < expected.size()) { EXPECT_GE(bt[std::size_t(btc - 1)]->y, 375 + 11 * 25); }
  }

  void check_squad_view() {
    EXPECT_EQ(league->selected_team, leader_);
    EXPECT_TRUE(leader_->logo) << "the badge while the sheet shows";
    int goals = 0;
    for (const auto& p : *leader_->players) {
      EXPECT_TRUE(p->face);
      goals += p->goals;
    }
    if (!play_first_) { EXPECT_EQ(goals, leader_->goals_for) << "the squad's goals are the team's"; }
  }

  void plan_views() {
    // The steps lead from the finished hub through statistics, top scorers, squads and one squad,
    // then back the same way to the hub. A menu met twice has two entries, so their order decides
    // which action runs.
    views_ = {
        {51, shot("51_final_table", [] { click(btc - 1); })},
        {53, shot("53_statistics", [] { click(statistics_top_scorers); })},
        {54, shot("54_top_scorers", [this] {
           check_top_scorers();
           click(btc);
         })},
        {53, [] { click(statistics_squads); }},
        {56, shot("56_squads", [this] { click(button_named(leader_->name)); })},
        {57, shot("57_squad_view", [this] {
           check_squad_view();
           click(btc);
         })},
        {56, [this] {
           EXPECT_FALSE(leader_->logo) << "returned on leaving";
           click(btc);
         }},
        {53, [] { click(statistics_back); }},
        {51, [this] {
           done = true;
           headless::stop();
         }},
    };
    // The finished hub is already showing and is the first view, so its step runs on this same
    // frame.
    run_views();
  }

  void run_views() {
    // Until the awaited menu is up, nothing is done and the step stays in the list. Callers must
    // make sure views_ is not empty.
    if (views_.front().menu != menu->current) return;
    // Copied, not referenced, because the erase below would destroy the step before it is run.
    const road_step step = views_.front();
    views_.erase(views_.begin());
    step.act();
  }

  bool play_first_;
  // Set on the hub and read on the result screen, where it picks the check that fits how the
  // result came about.
  bool playing_ = false;
  league_fixture fixture_;
  int matches_before_ = 0;
  std::map<const t_team*, record> records_before_;
  std::map<const t_player*, int> goals_before_;
  // Running totals for the whole season; unlike goals_before_ they are never cleared.
  std::map<const t_player*, int> credited_;
  std::vector<result_seen> seen_;
  std::shared_ptr<t_team> leader_;
  std::vector<road_step> views_;
};

class SeasonRoad : public RoadTest {
 protected:
  void SetUp() override {
    // league and team_list are globals that outlive a test, so they are emptied before the program
    // starts and again after it has been torn down; otherwise one test's competition would be
    // waiting in the next.
    league.reset();
    team_list.reset();
    RoadTest::SetUp();
  }
  void TearDown() override {
    RoadTest::TearDown();
    league.reset();
    team_list.reset();
  }
  void play_season(season_driver& driver, int flip_limit) {
    try {
      run_road(design_and_choose(), flip_limit, [&driver] { driver.on_frame(); });
    } catch (const headless::FrameLimit&) {
      // Catching the limit here turns it into a failure that tells how far the season got, and
      // lets the test go on to its own checks.
      ADD_FAILURE() << "out of frames on menu " << menu->current << " after " << driver.results << " results";
    }
  }
};

TEST_F(SeasonRoad, EveryResultTakenFromTheHub) {
  season_driver driver(false);
  play_season(driver, 20000);
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(driver.done);
  EXPECT_EQ(driver.results, fixtures_in_season);
  EXPECT_EQ(visited.front(), 1);
  // Counts the visits to the result screen independently of the driver's own counter.
  EXPECT_EQ(std::count(visited.begin(), visited.end(), 52), fixtures_in_season);
}

// The first fixture is played as a match between two computer teams: the
// road needs the match of menu 0, which this program may not have yet.
TEST_F(SeasonRoad, TheFirstFixturePlayedTheRestTakenFromTheHub) {
  season_driver driver(true);
  // The limit is far higher than for the simulated season because a match shows its own frames
  // under menu 0.
  play_season(driver, 400000);
  if (!stopped && outcome.fatal == invalid_menu && menu->current == 0) {
    EXPECT_EQ(menu->previous, 40) << "Play on the presentation";
    EXPECT_EQ(driver.results, 0);
    GTEST_SKIP() << "waiting for the match: menu 0 has no match in this program yet, so the played fixture, its "
                    "score from stats and its scorer list cannot be checked";
  }
  EXPECT_TRUE(stopped) << outcome.fatal;
  EXPECT_TRUE(driver.done);
  EXPECT_EQ(driver.results, fixtures_in_season);
  EXPECT_EQ(std::count(visited.begin(), visited.end(), 0), 1) << "one match";
}

}  // namespace
