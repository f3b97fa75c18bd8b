// The goal records of a match and the two scorer texts under the score
// board: the minute, goals and own goals, one line per player with all his
// minutes, the name when there is no surname, the line limits, and a goal
// whose last toucher has no player.
#include "render/scorers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "overlay_fixture.h"
#include "platform/core/list.h"

namespace {

using namespace overlay_test;

const std::u16string CRLF = u"\r\n";

class Scorers : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    scorer_list = CreateList<t_scorer>();
    scorer.reset();
    match_status->length = 600'000;  // 10 minutes: a match minute is 6,667 ms
    put_player(0, 9, 9, u"Kade");
    put_player(0, 4, 4, u"Orr");
    put_player(1, 7, 7, u"Lu");
    put_player(1, 2, 2, u"")->name = u"Ba";
  }

  // A goal at the clock ms, the ball last touched by side's slot, counted
  // for credited as the match loop does.
  void goal_at(int ms, int side, int slot, int credited) {
    match_status->clock = ms;
    ball->last_team = side;
    ball->last_player = slot;
    add_scorer(credited);
  }

  static constexpr int minute = 6'667;
};

TEST_F(Scorers, EachGoalIsARecordInGoalOrderWithTheMinuteTheClockShows) {
  EXPECT_EQ(score[0], u"");
  EXPECT_EQ(score[1], u"");
  goal_at(0, 0, 9, 0);
  ASSERT_EQ(scorer_list->count(), 1);
  EXPECT_EQ(scorer, scorer_list->last());
  EXPECT_EQ(scorer->minute, 0) << "a goal in the first minute";
  EXPECT_EQ(scorer->kind, goal_kind_goal);
  EXPECT_EQ(player[0][9]->goals, 1);

  // The second half counts from 45 again: 20 s of first-half stoppage time
  // are carried.
  match_status->carried = 20'000;
  goal_at(300'000 + 20'000 + 6'666, 1, 7, 1);
  EXPECT_EQ(scorer->team, 1);
  EXPECT_EQ(scorer->player, 7);
  EXPECT_EQ(scorer->minute, 45) << "not rounded up";
  match_status->carried = 0;
  goal_at(306'667, 0, 9, 0);
  EXPECT_EQ(scorer->minute, 46) << "first-half stoppage time counts on past 45";
  EXPECT_EQ(scorer_list->count(), 3);
  EXPECT_EQ(score[0], u"Kade 0,46");
  EXPECT_EQ(score[1], u"Lu 45");
}

TEST_F(Scorers, OneLinePerPlayerWithAllHisMinutesInTheOrderOfFirstGoals) {
  goal_at(12 * minute, 0, 9, 0);
  goal_at(20 * minute, 0, 4, 0);
  goal_at(57 * minute, 0, 9, 0);
  goal_at(88 * minute, 0, 9, 0);
  EXPECT_EQ(score[0], u"Kade 12,57,88" + CRLF + u"Orr 20");
  EXPECT_EQ(score[1], u"");
  EXPECT_EQ(player[0][9]->goals, 3);
  EXPECT_EQ(player[0][4]->goals, 1);
}

TEST_F(Scorers, AnOwnGoalIsListedForTheOtherSideAndCountsForNobody) {
  goal_at(34 * minute, 1, 7, 0);  // side 1's Lu puts it into his own net
  EXPECT_EQ(scorer->kind, goal_kind_own_goal);
  EXPECT_EQ(score[0], u"Lu 34(OG)");
  EXPECT_EQ(score[1], u"");
  EXPECT_EQ(player[1][7]->goals, 0);

  // He scores for his side as well: a line in both texts.
  goal_at(40 * minute, 1, 7, 1);
  EXPECT_EQ(score[0], u"Lu 34(OG)");
  EXPECT_EQ(score[1], u"Lu 40");
  EXPECT_EQ(player[1][7]->goals, 1);

  // Two own goals of one player for the same side share his line.
  goal_at(50 * minute, 1, 2, 0);
  goal_at(61 * minute, 1, 7, 0);
  goal_at(70 * minute, 1, 2, 0);
  EXPECT_EQ(score[0], u"Lu 34(OG),61(OG)" + CRLF + u"Ba 50(OG),70(OG)") << "Ba has no surname";
}

TEST_F(Scorers, LinesBreakAfterACommaBeyondTwentyOrSeventeenForANationalSide) {
  put_player(0, 10, 10, u"Vandenberghe");
  put_player(1, 10, 10, u"Vandenberghe");
  team[1]->national = 1;
  for (const int m : {12, 34, 56}) {
    goal_at(m * minute, 0, 10, 0);
    goal_at(m * minute, 1, 10, 1);
  }
  // "Vandenberghe 12,34,56" is 21 characters: too long for a club's line,
  // and a national side's breaks one minute earlier.
  EXPECT_EQ(score[0], u"Vandenberghe 12,34," + CRLF + u"56");
  EXPECT_EQ(score[1], u"Vandenberghe 12," + CRLF + u"34,56");
}

TEST_F(Scorers, AGoalWhoseLastToucherHasNoPlayerGetsNoLine) {
  goal_at(5 * minute, 0, 0, 0);    // nobody has touched the ball yet
  goal_at(8 * minute, 0, 20, 0);   // an empty bench slot
  goal_at(9 * minute, 0, 9, 0);
  EXPECT_EQ(scorer_list->count(), 3) << "the goals still count";
  EXPECT_EQ(score[0], u"Kade 9");
  EXPECT_EQ(player[0][9]->goals, 1);
}

TEST_F(Scorers, AlreadyScoredLooksOnlyAtEarlierRecordsOfTheSameCreditedSide) {
  goal_at(10 * minute, 0, 9, 0);
  goal_at(20 * minute, 0, 9, 1);  // an own goal by the same player
  goal_at(30 * minute, 0, 9, 0);
  const std::vector<std::shared_ptr<t_scorer>> r(scorer_list->begin(), scorer_list->end());
  EXPECT_EQ(already_scored(*r[0], 0), 0);
  EXPECT_EQ(already_scored(*r[1], 1), 0) << "the earlier goal was credited to the other side";
  EXPECT_EQ(already_scored(*r[2], 0), 1);
  EXPECT_EQ(already_scored(*r[2], 1), 1);
  score[0] = u"x";
  add_other_goals(*r[0], 0);
  EXPECT_EQ(score[0], u"x,30") << "the own goal is not side 0's";
  EXPECT_EQ(scorer, r[2]) << "the rebuild leaves scorer on the last record";
}

}  // namespace
