// The league design screen: the record it creates and shows, every value's
// step and wrap, the coupled substitution rules, both fires in one pass, the
// team sources that hand the competition to the team choice, and Back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "competition_fixture.h"
#include "core/team_file.h"
#include "core/team_list.h"
#include "menus/menu_design_diy_league.h"
#include "platform/gfx/keycodes.h"
#include "road/road_frames.h"

namespace competition_test {
namespace {

constexpr int fire1 = vk::comma;
constexpr int fire2 = vk::period;

struct step_case {
  const char* what;
  int button;
  bool fire1, fire2;
  int before, before_other;  // the value, and the substitutions or bench beside it
  int after, after_other;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the one that holds
// step_case. Failures then name the case instead of printing its bytes.
void PrintTo(const step_case& c, std::ostream* out) { *out << c.what; }

// The field a button steps, and the one coupled with it.
int& field(t_league& l, int button) {
  switch (button) {
    case design_start_month_button: return l.start_month;
    case design_end_month_button: return l.end_month;
    case design_pitch_button: return l.pitch_type;
    case design_teams_button: return l.team_count;
    case design_legs_button: return l.legs;
    case design_points_button: return l.points_per_win;
    case design_substitutions_button: return l.substitutions;
    case design_bench_button: return l.bench_size;
    case design_time_button: return l.time;
    // This serves the pitch rule button, and also button 9, the label in the last case, which has
    // no field of its own.
    default: return l.season_mode;
  }
}
// For every button but the bench the partner is the bench size. Steps with no coupling are thus
// also checked to leave the bench at 5.
int& other_field(t_league& l, int button) {
  return button == design_bench_button ? l.substitutions : l.bench_size;
}

class DesignSteps : public ::testing::TestWithParam<step_case> {};

// The step function is called directly on a new record, without a screen. Both values are written
// before the step, so a case can start from any pair, whatever the record's defaults are.
TEST_P(DesignSteps, StepAndWrap) {
  const step_case& c = GetParam();
  const auto l = new_designed_league();
  field(*l, c.button) = c.before;
  other_field(*l, c.button) = c.before_other;
  design_league_step(*l, c.button, c.fire1, c.fire2);
  EXPECT_EQ(field(*l, c.button), c.after) << c.what;
  EXPECT_EQ(other_field(*l, c.button), c.after_other) << c.what;
}

constexpr int s = design_substitutions_button;
constexpr int b = design_bench_button;
// Substitutions run from 2 up to the bench size, and the bench from 2 to 5; a bench that shrinks
// below the substitutions pulls them down, but one that grows never raises them. With both fires
// the step up comes first, then the step down. Bench 5 goes up to 2, cutting 3 substitutions to 2,
// then down to 5, and the substitutions stay at 2. Values with only two choices change once,
// however many fires are pressed.
INSTANTIATE_TEST_SUITE_P(
    Values, DesignSteps,
    ::testing::Values(
        step_case{"January down is December", design_start_month_button, false, true, 0, 5, 11, 5},
        step_case{"December up is January", design_end_month_button, true, false, 11, 5, 0, 5},
        step_case{"random pitch up is frozen", design_pitch_button, true, false, 9, 5, 0, 5},
        step_case{"frozen down is random", design_pitch_button, false, true, 0, 5, 9, 5},
        step_case{"24 teams up is 2", design_teams_button, true, false, 24, 5, 2, 5},
        step_case{"2 teams down is 24", design_teams_button, false, true, 2, 5, 24, 5},
        step_case{"10 meetings up is 1", design_legs_button, true, false, 10, 5, 1, 5},
        step_case{"1 meeting down is 10", design_legs_button, false, true, 1, 5, 10, 5},
        step_case{"3 points become 2", design_points_button, true, false, 3, 5, 2, 5},
        step_case{"2 points become 3 on fire 2", design_points_button, false, true, 2, 5, 3, 5},
        step_case{"points switch once on both fires", design_points_button, true, true, 3, 5, 2, 5},
        step_case{"day becomes night", design_time_button, false, true, 0, 5, 1, 5},
        step_case{"a switch on both fires changes once", design_pitch_rule_button, true, true, 1, 5, 0, 5},
        step_case{"substitutions 3 up", s, true, false, 3, 5, 4, 5},
        step_case{"substitutions 5 up wrap to 2", s, true, false, 5, 5, 2, 5},
        step_case{"substitutions up pass no bench of 3", s, true, false, 3, 3, 2, 3},
        step_case{"substitutions 2 down are the bench", s, false, true, 2, 5, 5, 5},
        step_case{"bench 5 up is 2 with 2 substitutions", b, true, false, 5, 4, 2, 2},
        step_case{"bench 4 with 4 down takes the limit along", b, false, true, 4, 4, 3, 3},
        step_case{"bench 2 down is 5, the limit stays", b, false, true, 2, 2, 5, 2},
        step_case{"both fires on teams change nothing", design_teams_button, true, true, 24, 5, 24, 5},
        step_case{"both fires on a month change nothing", design_start_month_button, true, true, 0, 5, 0, 5},
        step_case{"both fires on substitutions change nothing", s, true, true, 5, 5, 5, 5},
        step_case{"both fires on bench 5: bench 5 and 2 substitutions", b, true, true, 5, 3, 5, 2},
        step_case{"both fires on bench 4 change nothing", b, true, true, 4, 3, 4, 3},
        step_case{"a label changes nothing", 9, true, true, 2, 5, 2, 5}));

using Design = CompetitionFixture;

TEST_F(Design, OpensANewRecordWithTheDesignValuesShown) {
  league = new_designed_league();
  league->team_count = 17;  // an earlier competition's settings never carry over
  // Holding on to the earlier record keeps its address in use, so a different pointer proves that
  // the screen made a new record.
  const auto earlier = league;
  run({[&] {
    ASSERT_TRUE(league);
    EXPECT_NE(league, earlier);
    ASSERT_EQ(btc, 22);
    EXPECT_EQ(selected(), design_time_button);
    // Entry i - 1 belongs to button i. The sixth is empty because a seasonal pitch leaves the
    // fixed pitch button without a caption.
    const std::u16string shown[] = {
        dictionary->term_design_league, dictionary->term_seasonal_pitch, month_name[7].substr(0, 3), u"-",
        month_name[4].substr(0, 3), u"", dictionary->term_time_of_day, dictionary->term_day,
        dictionary->term_number_of_teams, u"2", dictionary->term_meetings, u"\u00D71",
        dictionary->term_points_for_win, u"3", dictionary->term_substitutions, u"3", dictionary->term_bench_size,
        u"5", dictionary->term_clubs, dictionary->term_national_teams, dictionary->term_custom_teams,
        dictionary->term_back};
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(bt[i]->caption_text, shown[i - 1]) << i;
    for (int i : {1, 4, 6, 7, 9, 11, 13, 15, 17}) EXPECT_EQ(bt[i]->active, 0) << i;
  }}, menu_design_diy_league);
}

// The rule button is pressed twice, once with each fire. The months are only hidden, not cleared:
// their captions return unchanged when the rule goes back to seasonal.
TEST_F(Design, FixedPitchHidesTheMonthsAndShowsThePitch) {
  std::vector<std::function<void()>> steps;
  select(steps, design_pitch_rule_button);
  press(steps, fire1);
  steps.push_back([] {
    EXPECT_EQ(league->season_mode, 0);
    EXPECT_EQ(bt[2]->caption_text, dictionary->term_fixed_pitch);
    for (int i : {3, 4, 5}) {
      EXPECT_EQ(bt[i]->caption_text, u"") << i;
      EXPECT_EQ(bt[i]->active, 0) << i;
      EXPECT_EQ(bt[i]->main_color + bt[i]->light_color + bt[i]->dark_color, 0) << i;
    }
    // Index 9 is the random pitch, the value a new record holds until the button is stepped.
    EXPECT_EQ(bt[6]->caption_text, pitch_type[9]);
    EXPECT_EQ(bt[6]->active, 1);
    EXPECT_EQ(bt[6]->main_color, 0x1F1F95);
  });
  press(steps, fire2);
  steps.push_back([] {
    EXPECT_EQ(league->season_mode, 1);
    EXPECT_EQ(bt[3]->caption_text, month_name[7].substr(0, 3)) << "the months as they were";
    EXPECT_EQ(bt[6]->active, 0);
  });
  run(steps, menu_design_diy_league);
}

TEST_F(Design, BothFiresInOnePassStepUpThenDown) {
  std::vector<std::function<void()>> steps;
  select(steps, design_bench_button);
  steps.push_back(keys({fire1, fire2}));
  steps.push_back(keys({}));
  steps.push_back(wait());
  // The bench ends where it began, so the substitutions give the proof: 5 wraps to 2 and pulls
  // them from 3 to 2, then 2 wraps back to 5. Had neither fire counted they would still be 3.
  steps.push_back([] {
    EXPECT_EQ(league->bench_size, 5);
    EXPECT_EQ(league->substitutions, 2);
  });
  select(steps, design_teams_button);
  steps.push_back(keys({fire1, fire2}));
  steps.push_back(keys({}));
  steps.push_back(wait());
  // From 2 the count goes up to 3 and down again to 2.
  steps.push_back([] { EXPECT_EQ(league->team_count, 2); });
  run(steps, menu_design_diy_league);
}

TEST_F(Design, OtherFireDoesNothingWhileARepeatCounterRuns) {
  std::vector<std::function<void()>> steps;
  select(steps, design_teams_button);
  steps.push_back(keys({fire1}));
  // If this press counted, the teams would go from 3 back to 2.
  steps.push_back(keys({fire2}));  // while fire 1's counter still runs
  steps.push_back(keys({}));
  // These passes with no key held let the counter run out, so that the next press steps at once.
  for (int i = 0; i < 3; ++i) steps.push_back(wait());
  steps.push_back([] { EXPECT_EQ(league->team_count, 3); });
  // Held, fire 1 repeats after 10 passes and then every 4.
  steps.push_back(keys({fire1}));
  // The press itself makes 4 teams, the tenth pass after it 5 and the fourteenth 6.
  for (int i = 0; i < 14; ++i) steps.push_back(wait());
  steps.push_back([] { EXPECT_EQ(league->team_count, 6); });
  run(steps, menu_design_diy_league);
}

// The number is the one expected in menu->current once the source has been chosen.
struct source_case {
  int button;
  int menu;
};

TEST_F(Design, ATeamSourceSizesTheCompetitionAndOpensTheTeamChoice) {
  for (const source_case c : {source_case{design_clubs_button, 10}, source_case{design_nationals_button, 15},
                              source_case{design_custom_button, 20}}) {
    SCOPED_TRACE(c.button);
    // These are set anew in each round, because the custom source overwrites all three while the
    // other two must leave them as they are.
    menu->area = 2;
    menu->division = 3;
    menu->team_file = u"eng";
    team_list = CreateList<t_team>();
    // A list with a team in it shows that the source replaces an earlier choice; an empty list
    // would look the same either way.
    team_list->add_last(make_league_team(u"Left over", control_computer));
    std::vector<std::function<void()>> steps;
    select(steps, design_teams_button);
    // The values wrap downwards, from 2 teams to 24 and from 1 meeting to 10, so one press each
    // reaches the largest competition.
    press(steps, fire2);  // 24 teams
    select(steps, design_legs_button);
    press(steps, fire2);  // 10 meetings
    select(steps, c.button);
    steps.push_back(keys({fire2}));
    run(steps, menu_design_diy_league);
    ASSERT_TRUE(left_by_itself());
    EXPECT_EQ(menu->current, c.menu);
    ASSERT_TRUE(league);
    // 24 teams make 24 * 23 / 2 = 276 pairings, and 10 meetings of each give 2760 matches.
    EXPECT_EQ(league->total_matches, 2760);
    EXPECT_EQ(team_list_target, 24);
    ASSERT_TRUE(team_list);
    EXPECT_TRUE(team_list->empty()) << "a new, empty choice";
    // The league has no team list yet at this point; the target and the empty team_list are what
    // the team choice starts from.
    EXPECT_FALSE(league->teams);
    const bool custom = c.button == design_custom_button;
    EXPECT_EQ(menu->area, custom ? 7 : 2);
    EXPECT_EQ(menu->division, custom ? 1 : 3);
    EXPECT_EQ(menu->team_file, custom ? u"cus" : u"eng");
  }
}

// The screen creates a league when it opens, so the null pointer at the end is the work of Back
// and not a record that was never made.
TEST_F(Design, BackDropsTheCompetition) {
  std::vector<std::function<void()>> steps;
  select(steps, design_back_button);
  steps.push_back(keys({fire1}));
  run(steps, menu_design_diy_league);
  ASSERT_TRUE(left_by_itself());
  EXPECT_EQ(menu->current, 1);
  EXPECT_FALSE(league);
}

}  // namespace
}  // namespace competition_test
