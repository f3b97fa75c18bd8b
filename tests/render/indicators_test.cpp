// The frame's indicators: wind icon, replay sign and speed, the captions and
// the clock's conditions; the score board; the message line and its expiry.
#include "render/indicators.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/toolkit/glyph_text.h"
#include "overlay_fixture.h"
#include "platform/core/timing.h"

namespace {

using namespace overlay_test;

class Indicators : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    // Each pixel of a coded sheet carries its tag and its place on the sheet, so one screen pixel
    // tells which cell was drawn, and counting a tag tells how much of the sheet was.
    img_wind = coded_sheet(icon_tag, 240, 60);
    img_replay = coded_sheet(replay_tag, 640, 92);
    match_status->length = 180'000;
    match_status->clock = 10'000;
  }
};

// Halves 1 to 4 can show the icon; 0 and 5 cannot, nor can strength 0 or the walk-on, even in half
// 1.
TEST_F(Indicators, WindIconOnlyWithWindInTheHalvesOutsideTheWalkOn) {
  struct wind_case {
    int strength, half, phase;
    bool shown;
  };
  const wind_case cases[] = {
      {2, 1, phase_in_play, true},  {1, 2, phase_corner, true},     {1, 4, phase_goal, true},
      {0, 1, phase_in_play, false}, {2, 0, phase_half_time, false}, {2, 5, phase_in_play, false},
      {2, 1, phase_walk_on, false},
  };
  // The direction picks the column, 3 x 30 = 90, and the strength the row: 0 for strength 1, 30
  // for strength 2.
  wind->direction = 3;
  for (const wind_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "strength " << c.strength << " half " << c.half << " phase " << c.phase);
    Cls();
    wind->strength = c.strength;
    match_status->half = c.half;
    match_status->phase = c.phase;
    draw_indicators(0);
    if (!c.shown) {
      EXPECT_EQ(count_tagged(icon_tag), 0);
      continue;
    }
    EXPECT_EQ(pixel(750, 20), code(icon_tag, 90, 30 * (c.strength - 1)));
    // Exactly one cell of 30 x 30, so the icon is neither clipped nor drawn twice.
    EXPECT_EQ(count_tagged(icon_tag), 30 * 30);
  }
}

// The sheet holds 32 signs of 40 x 46 in two rows of 16, and the sign shown is frame / 12 modulo
// 32. Frame 209 gives 17, the second column of the lower row; frame 3071 gives 255, so sign 31,
// the last. The ring's 3072 entries make eight full rounds, so the sequence runs on smoothly where
// the ring wraps.
TEST_F(Indicators, ReplaySignAdvancesEveryTwelveRingEntries) {
  struct sign_case {
    int frame, sx, sy;
  };
  const sign_case cases[] = {{0, 0, 0},        {11, 0, 0},     {12, 40, 0}, {12 * 17 + 5, 40, 46},
                             {12 * 33, 40, 0}, {3071, 600, 46}};
  match_status->phase = phase_in_play;
  for (const sign_case& c : cases) {
    SCOPED_TRACE(c.frame);
    Cls();
    frame = c.frame;
    draw_indicators(1);
    EXPECT_EQ(pixel(34, 28), code(replay_tag, c.sx, c.sy));
    EXPECT_EQ(count_tagged(replay_tag), 40 * 46);
  }
  Cls();
  draw_indicators(0);
  EXPECT_EQ(count_tagged(replay_tag), 0) << "no sign in live play";
}

TEST_F(Indicators, SpeedIconOnlyWhileASideSteersTheReplay) {
  // Nine cells of 29 x 29, the column from replay_speedx and the row from replay_speedy: 2 and 1
  // give (58, 29). The tag is the wind sheet's too, so the zero counts also rule out a wind icon.
  img_speed = coded_sheet(icon_tag, 87, 87);
  replay_speedx = 2;
  replay_speedy = 1;
  draw_indicators(1);
  EXPECT_EQ(count_tagged(icon_tag), 0);
  // The speeds alone draw nothing; this flag is what brings the icon up.
  replay_advanced = 1;
  draw_indicators(1);
  EXPECT_EQ(pixel(750, 550), code(icon_tag, 58, 29));
  EXPECT_EQ(count_tagged(icon_tag), 29 * 29);
  Cls();
  draw_indicators(0);
  EXPECT_EQ(count_tagged(icon_tag), 0) << "nor in live play";
}

// Possession 1 means side 0 and -1 means side 1; with 0 there is no caption. The number comes from
// the player in the slot that contr gives for that side, and contr 0 means nobody is controlled.
TEST_F(Indicators, PossessionCaptionNamesTheControlledPlayerOfTheSideInPossession) {
  struct caption_case {
    int phase, replay, possession, contr0, contr1;
    char16_t first, third;  // the caption's first and third character; 0 for none
  };
  const caption_case cases[] = {
      {phase_in_play, 0, 1, 5, 6, u'9', u'O'}, {phase_in_play, 0, -1, 5, 6, u'4', u'L'},
      {phase_in_play, 0, 0, 5, 6, 0, 0},       {phase_in_play, 0, 1, 0, 6, 0, 0},
      {phase_in_play, 0, -1, 5, 0, 0, 0},      {phase_in_play, 1, 1, 5, 6, 0, 0},
      {phase_corner, 0, 1, 5, 6, 0, 0},
  };
  put_player(0, 5, 9, u"Orr");
  // An empty surname, so the caption must fall back on the name.
  put_player(1, 6, 4, u"")->name = u"Lu";
  // Real players in slot 0 make a caption wrongly drawn for contr 0 visible.
  put_player(0, 0, 3, u"Zed");  // slot 0 is never a controlled player
  put_player(1, 0, 3, u"Zed");
  for (const caption_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " replay " << c.replay << " possession " << c.possession
                                    << " contr " << c.contr0 << "," << c.contr1);
    Cls();
    match_status->phase = c.phase;
    ball->possession = c.possession;
    contr[0] = c.contr0;
    contr[1] = c.contr1;
    draw_indicators(c.replay);
    if (c.first == 0) {
      EXPECT_EQ(count_tagged(small_tag), 0);
      continue;
    }
    // Small glyphs are 10 px wide and the caption starts at x = 10, so its first three characters
    // stand at 10, 20 and 30: a one-digit number, a space and the first letter.
    EXPECT_EQ(pixel(10, 1), small_glyph(c.first));
    EXPECT_EQ(pixel(20, 1), small_glyph(u' '));
    EXPECT_EQ(pixel(30, 1), small_glyph(c.third)) << "the surname, or the name without one";
  }
}

// The caption blinks with a period of 160 frames: off at 80, on from 81 to 159, off at 160 and on
// again at 241 = 160 + 81. It also needs the ball away from y = 0 and a player in the last slot to
// touch it; this test puts nobody in slot 7.
TEST_F(Indicators, ScorerCaptionBlinksUntilTheBallIsBackOnTheSpot) {
  struct scorer_case {
    int frame;
    float ball_y;
    int last_player;
    bool shown;
  };
  const scorer_case cases[] = {
      {81, 700.0f, 3, true},  {159, 700.0f, 3, true}, {160, 700.0f, 3, false}, {80, 700.0f, 3, false},
      {241, 700.0f, 3, true}, {81, 0.0f, 3, false},   {81, 700.0f, 7, false},
  };
  put_player(1, 3, 8, u"Kade");
  match_status->phase = phase_goal;
  ball->last_team = 1;
  for (const scorer_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " ball y " << c.ball_y << " slot " << c.last_player);
    Cls();
    frame = c.frame;
    ball->y = c.ball_y;
    ball->last_player = c.last_player;
    draw_indicators(0);
    if (c.shown) {
      EXPECT_EQ(pixel(10, 1), small_glyph(u'8'));
      EXPECT_EQ(pixel(30, 1), small_glyph(u'K'));
    } else {
      EXPECT_EQ(count_tagged(small_tag), 0);
    }
  }
  Cls();
  frame = 81;
  ball->y = 700.0f;
  ball->last_player = 3;
  draw_indicators(1);
  EXPECT_EQ(count_tagged(small_tag), 0) << "not in a replay";
}

// Goals and half time keep the clock; the walk-on hides it, and so does a replay of open play.
TEST_F(Indicators, ClockOutsideTheWalkOnInLivePlayOnly) {
  match_status->half = 1;
  const struct {
    int phase, replay;
    bool shown;
  } cases[] = {{phase_in_play, 0, true},
               {phase_goal, 0, true},
               {phase_half_time, 0, true},
               {phase_walk_on, 0, false},
               {phase_in_play, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " replay " << c.replay);
    Cls();
    match_status->phase = c.phase;
    draw_indicators(c.replay);
    EXPECT_EQ(count_tagged(time_tag) > 0, c.shown);
  }
}

// Names of two letters keep the sums short: large glyphs are 14 px wide, so a name takes 28 px and
// one ending at 792 starts at 764.
class ScoreBoard : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    team[0]->name = u"AB";
    team[1]->name = u"CD";
  }
};

TEST_F(ScoreBoard, AtEightHundredBySixHundredWithoutBadgesOrScorers) {
  const int b = 200;
  draw_score_board(b);
  const std::uint32_t rule = 0xC8C8C8;    // (b, b, b)
  const std::uint32_t shadow = 0x001400;  // (0, 0.1 b, 0)
  for (int y : {570, 571}) {
    EXPECT_TRUE(row_lit(y, 10, 387, rule)) << y;
    EXPECT_TRUE(row_lit(y, 412, 789, rule)) << y;
  }
  // The shadow is the same two-row rule moved 2 px right and 2 px down, so 10 to 387 becomes 12 to
  // 389.
  for (int y : {572, 573}) {
    EXPECT_TRUE(row_lit(y, 12, 389, shadow)) << y;
    EXPECT_TRUE(row_lit(y, 414, 791, shadow)) << y;
  }
  EXPECT_EQ(pixel(400, 574), 0u) << "nothing below the shadow";
  // The digits are tinted too; with brightness 255 they show their own
  // codes. The names take the frame's colour.
  Cls();
  SetColor(255, 255, 255);
  draw_score_board(255);
  EXPECT_EQ(pixel(361, 530), code(score_tag, 0, 0)) << "side 0's units";
  EXPECT_EQ(pixel(391, 530), code(score_tag, 240, 0)) << "the separator";
  EXPECT_EQ(pixel(417, 530), code(score_tag, 0, 0)) << "side 1's units";
  // Three cells of 24 x 38: a zero, the separator, which is the eleventh cell at 240, and another
  // zero.
  EXPECT_EQ(count_tagged(score_tag), 3 * 24 * 38);
  EXPECT_EQ(pixel(10, 548), large_glyph(u'A'));
  EXPECT_EQ(pixel(24, 548), large_glyph(u'B'));
  EXPECT_EQ(pixel(764, 548), large_glyph(u'C')) << "right-aligned on 792";
  EXPECT_EQ(pixel(778, 548), large_glyph(u'D'));
}

// The goals are taken modulo 100 and a tens digit of 0 is left out, so 100 shows a single 0. Side
// 0 keeps its units at 361 and puts the tens to their left at 337; side 1 starts at 417, so its
// units move to 441 when there are tens.
TEST_F(ScoreBoard, ShowsOnlyTheLastTwoDigitsAndNoTensZero) {
  struct digits_case {
    int goals;
    std::vector<std::pair<int, int>> side0, side1;  // (digit, x)
  };
  const digits_case cases[] = {
      {7, {{7, 361}}, {{7, 417}}},   {12, {{1, 337}, {2, 361}}, {{1, 417}, {2, 441}}},
      {100, {{0, 361}}, {{0, 417}}}, {10, {{1, 337}, {0, 361}}, {{1, 417}, {0, 441}}},
      {0, {{0, 361}}, {{0, 417}}},
  };
  for (const digits_case& c : cases) {
    SCOPED_TRACE(c.goals);
    Cls();
    stats[0]->goals = c.goals;
    stats[1]->goals = c.goals;
    draw_score_board(255);
    for (const auto& [digit, x] : c.side0) EXPECT_EQ(pixel(x, 530), code(score_tag, 24 * digit, 0)) << x;
    for (const auto& [digit, x] : c.side1) EXPECT_EQ(pixel(x, 530), code(score_tag, 24 * digit, 0)) << x;
    // The extra cell is the separator.
    EXPECT_EQ(count_tagged(score_tag), int(c.side0.size() + c.side1.size() + 1) * 24 * 38);
  }
}

// The longer list sets the height: three lines of 14 px make 42 and put the rule at row 542
// instead of 570. Digits and names keep their distance to it, 40 and 22 px, as on the plain board
// (530 and 548).
TEST_F(ScoreBoard, ScorerLinesHangUnderTheRuleAndRaiseIt) {
  score[0] = u"Kade 12" + CRLF + u"Orr 3" + CRLF + u"Lu 9";
  score[1] = u"Ba 1";
  draw_score_board(255);
  const int y = 600 - 16 - 42;
  EXPECT_TRUE(row_lit(y, 10, 387, 0xFFFFFF)) << "the rule at " << y;
  EXPECT_EQ(pixel(361, y - 40), code(score_tag, 0, 0)) << "the digits hang from the rule";
  EXPECT_EQ(pixel(10, y - 22), large_glyph(u'A')) << "so do the names";
  // Right-aligned lines end on 388, one below the other 14 px apart.
  EXPECT_EQ(pixel(318, y + 4), small_glyph(u'K'));
  EXPECT_EQ(pixel(338, y + 18), small_glyph(u'O'));
  EXPECT_EQ(pixel(348, y + 32), small_glyph(u'L'));
  EXPECT_EQ(pixel(414, y + 4), small_glyph(u'B'));
}

TEST_F(ScoreBoard, BadgesAtBothEndsClubsWithAShadowFlagsWithout) {
  // Team 0's badge is 30 x 40 red, team 1's 20 x 50 blue; shadows grey.
  for (int national_side : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "national side " << national_side);
    Cls();
    SetColor(255, 255, 255);
    team[0]->logo = solid_image(30, 40, 0xFF0000);
    team[0]->logo_shadow = solid_image(30, 40, 0x404040);
    team[1]->logo = solid_image(20, 50, 0x0000FF);
    team[1]->logo_shadow = solid_image(20, 50, 0x404040);
    team[0]->national = national_side == 0 ? 1 : 0;
    team[1]->national = national_side == 1 ? 1 : 0;
    draw_score_board(255);
    // 50 px from team 1's badge against 40 from team 0's gives row 534 for both halves of the
    // rule.
    const int y = 600 - 16 - 50;  // the taller badge sets the rule's row
    EXPECT_TRUE(row_lit(y, 10, 387, 0xFFFFFF));
    EXPECT_EQ(pixel(10, y + 8), 0xFF0000u) << "team 0's badge";
    // The badge's last pixel: it covers x 10 to 39 and rows y + 8 to y + 47.
    EXPECT_EQ(pixel(39, y + 47), 0xFF0000u);
    EXPECT_EQ(pixel(41, y + 49), national_side == 0 ? 0u : 0x404040u) << "a club's shadow 2 px right and down";
    // One row below the badge but left of its shadow, which only begins at x = 12.
    EXPECT_EQ(pixel(10, y + 48), 0u) << "nothing else under the badge";
    EXPECT_EQ(pixel(770, y + 8), 0x0000FFu) << "team 1's badge";
    EXPECT_EQ(pixel(789, y + 57), 0x0000FFu);
    EXPECT_EQ(pixel(791, y + 59), national_side == 1 ? 0u : 0x404040u);
    // Just right of the badge, which ends at 789, and still inside the shadow, which reaches 791.
    EXPECT_EQ(pixel(790, y + 20), national_side == 1 ? 0u : 0x404040u);
  }
}

// White scaled by 100 / 255 gives 100 in each channel, 0x64, so the pixel shows the brightness
// directly.
TEST_F(ScoreBoard, BadgesAreTintedByTheBrightness) {
  team[0]->logo = solid_image(30, 40, 0xFFFFFF);
  team[0]->logo_shadow = solid_image(30, 40, 0xFFFFFF);
  team[1]->logo = solid_image(30, 40, 0xFFFFFF);
  team[1]->logo_shadow = solid_image(30, 40, 0xFFFFFF);
  draw_score_board(100);
  const int y = 600 - 16 - 40;
  EXPECT_EQ(pixel(10, y + 8), 0x646464u);
  EXPECT_EQ(pixel(800 - 30 - 10, y + 8), 0x646464u);
}

TEST_F(Indicators, MessageCentredAtTheTop) {
  message = u"Hi";
  draw_message();
  // Two characters of 10 px centred on x = 400 start at 390.
  EXPECT_EQ(pixel(390, 1), small_glyph(u'H'));
  EXPECT_EQ(pixel(400, 1), small_glyph(u'i'));
  Cls();
  message.clear();
  draw_message();
  EXPECT_EQ(count_tagged(small_tag), 0);
}

// The limit is strict: 1200 ms after the message it is kept, 1201 ms after it is gone. In the last
// row the difference does not fit in an int; wrapped to 32 bits it would be -21 and the message
// would stay, so the sum needs a wider type.
TEST_F(Indicators, MessageExpiresOnceTheLastFrameEndedMoreThan1200msAfterIt) {
  struct expiry_case {
    int timer, now;
    bool kept;
  };
  const expiry_case cases[] = {
      {5000, 5000, true},
      {5000, 6200, true},
      {5000, 6201, false},
      {INT_MIN + 10, INT_MAX - 10, false},
  };
  for (const expiry_case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set at " << c.timer << ", last frame ended at " << c.now);
    message = u"Chants: on";
    message_timer = c.timer;
    now = c.now;
    // Judges the message by the now handed in and only then takes a new reading; the other way
    // round the rows' own times would never be used.
    expire_message();
    EXPECT_EQ(message.empty(), !c.kept);
    EXPECT_EQ(now, MilliSecs()) << "the clock for the next frame";
  }
}

TEST_F(Indicators, MessageLivesAbout1200msOfFrames) {
  // The in-match keys set the message at the end-of-frame clock.
  now = MilliSecs();
  message = u"Sound: 5";
  message_timer = now;
  int frames_shown = 0;
  // The bound ends the loop even if the message never expires.
  while (!message.empty() && frames_shown < 1000) {
    ++frames_shown;
    Delay(25);
    expire_message();
  }
  // Frame n judges a clock of 25 x (n - 1) ms: frame 49 sees 1200, which is kept, and frame 50
  // sees 1225, which is not.
  EXPECT_EQ(frames_shown, 50) << "each frame judges the clock at the end of the frame before";
}

}  // namespace
