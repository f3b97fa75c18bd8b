// The stages around open play: the walk-on in two rows, its idle count and
// held view, fire 1 and Esc; the line-up and the whistle; the post-match
// wait, the crowd stopped and the match images released.
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/stopped_play.h"
#include "match/walk_on.h"
#include "match_fixture.h"
#include "menus/match_conditions.h"
#include "platform/core/timing.h"
#include "platform/gfx/image.h"
#include "platform/gfx/mixer.h"
#include "platform/gfx/keycodes.h"
#include "platform/gfx/pixmap.h"
#include "platform/headless/headless.h"
#include "render/render_globals.h"

namespace {

// What the ring and the match showed at one recorded sub-step.
struct seen {
  int phase = 0;
  int camera_x = 0, camera_y = 0;
  int row = 0;  // sprite row of side 0's slot 2
  // A running total since the platform started counting, so tests compare it with a value read
  // before the run rather than with zero.
  int flips = 0;
};

class WalkOn : public MatchFixture {
 protected:
  // Starts a match and installs the recording observer. A test that assigns its own
  // sub_step_observer afterwards replaces this one, so log and sub_steps then stay as they were
  // unless the new observer fills them itself.
  void start(const match_runner::options& o = {}) {
    start_match(o);
    sub_step_observer = [this] {
      ++sub_steps;
      // The ring is read at the current frame index, so each record shows the picture just stored
      // for this sub-step. The flip total does not yet include the pass the sub-step belongs to.
      log.push_back({match_status->phase, vcamera_x[std::size_t(frame)], vcamera_y[std::size_t(frame)],
                     vplayer[0][std::size_t(frame)][2]->sprite_row, headless::flips()});
    };
  }

  // Works on the recorded log, so it needs the observer that start installs to have stayed in
  // place for the whole run.
  std::int64_t count(int phase) const {
    std::int64_t n = 0;
    for (const seen& s : log) n += s.phase == phase ? 1 : 0;
    return n;
  }

  // Counts plays on the whistle's channel since the audio log was last cleared. Tests clear it
  // after start so that sounds from the set-up are left out.
  static int whistles() {
    int n = 0;
    for (const auto& e : headless::audio_log()) {
      if (e.kind == headless::AudioEvent::Play && e.channel == channel->whistle->id) ++n;
    }
    return n;
  }

  std::vector<seen> log;
};

// Puts side 0 on the first key set, which is what lets a test press key[0]->fire1. The default
// options are used where two computer sides are wanted.
match_runner::options human_side_0() {
  match_runner::options o;
  o.sides[0].control = control_player_coach;
  o.sides[0].device = device_key_set_1;
  return o;
}

TEST_F(WalkOn, SixInRowZeroKeeperFirstAndFiveInRowOne) {
  for (int seed = 1; seed <= 6; ++seed) {
    match_runner::options o;
    o.seed = seed;
    start(o);
    bool checked = false;
    // Replaces the recorder and checks the places once, at the first sub-step, when the walk-on
    // targets are set but the line-up has not yet overwritten them.
    sub_step_observer = [&] {
      if (checked) return;
      checked = true;
      headless::set_key(vk::escape, true);  // the places are what counts here
      for (int side = 0; side < 2; ++side) {
        // Sign of the half each side stands in: with team_side 1, side 0 gets -1 and side 1 gets
        // +1. The two sides therefore mirror each other in y.
        const int away = (2 * side - 1) * team_side;
        int a = 0, b = 0;
        for (int slot = 1; slot <= 11; ++slot) {
          const t_player& who = *player[side][slot];
          if (who.intro_row == 0) {
            // Places are handed out in slot order, 15 apart. The six of row 0 run from x 330 to
            // 405; with away 1 their y goes from 40 to 50, with away -1 from -80 to -90. The -20
            // is outside the sign, so it shifts both sides the same way.
            EXPECT_EQ(who.target_x, 330.0f + 15 * a) << seed << " " << side << " " << slot;
            EXPECT_EQ(who.target_y, float((60 + 2 * a) * away - 20)) << seed << " " << side << " " << slot;
            ++a;
          } else {
            EXPECT_EQ(who.intro_row, 1);
            // Row 1 is offset by 7 from row 0, so its five places run from x 337 to 397.
            EXPECT_EQ(who.target_x, 337.0f + 15 * b) << seed << " " << side << " " << slot;
            EXPECT_EQ(who.target_y, float((60 + 2 * b) * away)) << seed << " " << side << " " << slot;
            ++b;
          }
        }
        EXPECT_EQ(a, 6) << seed;
        EXPECT_EQ(b, 5) << seed;
        EXPECT_EQ(player[side][1]->intro_row, 0) << "the keeper heads row 0";
        EXPECT_EQ(player[side][1]->target_x, 330.0f);
      }
    };
    walk_on_and_line_up();
    EXPECT_TRUE(checked);
  }
}

TEST_F(WalkOn, WithComputerSidesTheRowsStandFor9600SubStepsUnderAViewHeldForOneSecond) {
  start();
  const int flips = headless::flips();
  const int first_x = vcamera_x[std::size_t(frame)];
  const int first_y = vcamera_y[std::size_t(frame)];
  headless::clear_audio_log();
  walk_on_and_line_up();

  const std::int64_t walk_on = count(phase_walk_on);
  // Finds the first record in which slot 2 shows sprite row 14, the standing pose. From there to
  // the end of the walk-on the pose may not change again, which makes the rest of the phase the
  // idle time.
  std::int64_t walking = 0;
  while (log[std::size_t(walking)].row != 14) ++walking;
  for (std::int64_t i = walking; i < walk_on; ++i) ASSERT_EQ(log[std::size_t(i)].row, 14) << "standing from " << walking;
  // The idle count is tested between passes of one tick each.
  EXPECT_GT(walking, 100) << "the walk into the rows does not count";
  EXPECT_EQ(walk_on % 12, 0);
  // 9600 sub-steps are 20 seconds at 480 a second. Because the count is tested once per pass of 12
  // sub-steps, the phase may overrun by up to 11.
  EXPECT_GE(walk_on - walking, 9600);
  EXPECT_LT(walk_on - walking, 9612);
  // Index walk_on is the first line-up record, taken before that pass is flipped, so its total
  // holds exactly the flips of the walk-on passes.
  EXPECT_EQ(log[std::size_t(walk_on)].flips, flips + walk_on / 12) << "every pass drawn";

  for (std::int64_t i = 0; i < walk_on; ++i) ASSERT_EQ(log[std::size_t(i)].camera_x, first_x) << i;
  for (std::int64_t i = 0; i < 480; ++i) ASSERT_EQ(log[std::size_t(i)].camera_y, first_y) << i;
  // Scans on from the end of the held second. The bound on walk_on ends the loop if the view never
  // moves, and the check below then fails; 119 sub-steps are allowed before the change shows.
  std::int64_t moved = 480;
  while (moved < walk_on && log[std::size_t(moved)].camera_y == first_y) ++moved;
  EXPECT_LT(moved, 600) << "from the 481st sub-step the view follows the ball";

  // The line-up runs until everyone stands at the kick-off layout.
  EXPECT_EQ(log[std::size_t(walk_on)].phase, phase_line_up);
  // The two counts add up to the whole log, so no other phase was recorded in between.
  EXPECT_EQ(std::int64_t(log.size()), walk_on + count(phase_line_up));
  for (int side = 0; side < 2; ++side) {
    for (int slot = 1; slot <= 11; ++slot) {
      EXPECT_NEAR(player[side][slot]->x, player[side][slot]->target_x, 0.5) << side << " " << slot;
      EXPECT_NEAR(player[side][slot]->y, player[side][slot]->target_y, 0.5) << side << " " << slot;
    }
  }
  EXPECT_EQ(match_status->phase, phase_line_up);
  EXPECT_EQ(whistles(), 1);
  EXPECT_EQ(quit_match, 0);
}

TEST_F(WalkOn, TheRowsStandInTheirLineUpPose) {
  start();
  struct cell {
    float x;
    int col, row;
  };
  std::vector<cell> last_standing;
  // Keeps just the latest walk-on sub-step: the list is cleared and refilled each time, and
  // line-up sub-steps return early so they cannot overwrite it.
  sub_step_observer = [&] {
    if (match_status->phase != phase_walk_on) return;
    last_standing.clear();
    for (int slot = 1; slot <= 11; ++slot) {
      const t_ring_figure& z = *vplayer[0][std::size_t(frame)][std::size_t(slot)];
      last_standing.push_back({z.x, z.sprite_col, z.sprite_row});
    }
  };
  walk_on_and_line_up();
  ASSERT_EQ(last_standing.size(), 11u);
  for (int slot = 1; slot <= 11; ++slot) {
    const t_player& who = *player[0][slot];
    const cell& z = last_standing[std::size_t(slot - 1)];
    if (slot == 1) {
      EXPECT_EQ(z.col, 2);
      EXPECT_EQ(z.row, 16);
    } else if (who.intro_row == 1 && z.x > 396.5f && z.x < 397.5f) {
      EXPECT_EQ(z.col, 2) << "the fifth place of row 1";
      EXPECT_EQ(z.row, 14);
    } else {
      // Elsewhere the sprite column equals the row number, 0 or 1.
      EXPECT_EQ(z.col, who.intro_row) << slot;
      EXPECT_EQ(z.row, 14);
    }
  }
}

TEST_F(WalkOn, FireOneHeldFromTheStartSkipsToTheLineUp) {
  start(human_side_0());
  // Held before the first pass, so the walk-on ends at its first test of the keys, after one pass
  // of 12 sub-steps.
  headless::set_key(key[0]->fire1, true);
  const int flips = headless::flips();
  walk_on_and_line_up();
  // Guards the reads of log[12], the first record after the single walk-on pass.
  ASSERT_GT(log.size(), 12u);
  EXPECT_EQ(count(phase_walk_on), 12);
  EXPECT_EQ(log[12].phase, phase_line_up);
  EXPECT_EQ(log[12].flips, flips) << "the walk-on's pass was not drawn";
  EXPECT_EQ(quit_match, 0);
}

TEST_F(WalkOn, EscInTheWalkOnFinishesItsPassAndSkipsTheLineUpWalk) {
  start();
  headless::clear_audio_log();
  headless::set_key(vk::escape, true);
  const int flips = headless::flips();
  walk_on_and_line_up();
  EXPECT_EQ(quit_match, 1);
  // Twelve sub-steps are the walk-on's one pass, so the line-up added none. Its phase, places and
  // whistle are still set, as the checks below show. Unlike a skip with fire 1, this pass is
  // flipped.
  EXPECT_EQ(sub_steps, 12);
  EXPECT_EQ(headless::flips(), flips + 1) << "drawn";
  EXPECT_EQ(match_status->phase, phase_line_up);
  EXPECT_EQ(player[0][11]->target_x, float(10 * team_side * coin_toss)) << "the kick-off places are set";
  EXPECT_EQ(whistles(), 1) << "the whistle still sounds";
}

TEST_F(WalkOn, NoWhistleWithoutSound) {
  match_runner::options o;
  o.audio = 0;
  start(o);
  // Esc keeps the run short. The same route does sound the whistle when audio is on, so the
  // silence here comes from the audio option.
  headless::set_key(vk::escape, true);
  headless::clear_audio_log();
  walk_on_and_line_up();
  EXPECT_EQ(whistles(), 0);
}

// Reuses start and its sub-step count for the wait after the match.
class EndOfMatch : public WalkOn {
 protected:
  // Passes of the post-match wait: every one records 12 sub-steps.
  std::int64_t passes() const { return sub_steps / 12; }

  static int stops(const TChannel& c) {
    int n = 0;
    for (const auto& e : headless::audio_log()) n += e.kind == headless::AudioEvent::Stop && e.channel == c->id ? 1 : 0;
    return n;
  }
};

TEST_F(EndOfMatch, AfterEscTheWaitRunsOnePassAndStopsTheCrowd) {
  start();
  // Set directly, as Esc leaves it during play, so the wait begins with the match already being
  // quit.
  quit_match = 1;
  headless::clear_audio_log();
  const int flips = headless::flips();
  end_of_match();
  EXPECT_EQ(sub_steps, 12);
  EXPECT_EQ(headless::flips(), flips + 1);
  EXPECT_EQ(stops(channel->crowd), 1);
  EXPECT_EQ(stops(channel->homegoal), 1) << "the roar too";
}

TEST_F(EndOfMatch, TheWaitEndsAfterTenSecondsOrOnFire) {
  start();
  const int begin = MilliSecs();
  end_of_match();
  EXPECT_GT(elapsed_ms(begin), 10000);
  // The time is tested once per pass, so the wait may run over by one pass of 25 ms; the other 8
  // ms are leeway.
  EXPECT_LE(elapsed_ms(begin), 10000 + 25 + 8);
  EXPECT_EQ(sub_steps % 12, 0);
  EXPECT_EQ(quit_match, 0);

  // Each start must bring sub_steps back to zero, or the passes of the earlier waits would be
  // counted here too.
  start(human_side_0());
  headless::set_key(key[0]->fire1, true);
  end_of_match();
  EXPECT_EQ(passes(), 1);

  start();
  headless::set_key(vk::escape, true);
  end_of_match();
  EXPECT_EQ(passes(), 1);
}

TEST_F(EndOfMatch, HShowsTheHighlightsAndRestartsTheTenSeconds) {
  start();
  headless::set_key('H', true);
  end_of_match();
  const std::int64_t plain = passes();
  // Ten seconds at 25 ms a pass make 400 passes, give or take one. This run is the measure for the
  // one with highlights.
  EXPECT_GE(plain, 399) << "without highlights H does nothing";
  EXPECT_LE(plain, 401);

  start();
  hl_recorded = 1;
  headless::set_key('H', true);
  const int flips = headless::flips();
  // Replaces the recorder but keeps counting sub_steps, which passes() needs. H is let go at
  // sub-step 60, the last of the fifth pass.
  sub_step_observer = [this] {
    ++sub_steps;
    if (passes() == 5) headless::set_key('H', false);  // held through five passes
  };
  end_of_match();
  // Each pass of the wait accounts for one flip, so whatever exceeds passes() was drawn by the
  // clip.
  EXPECT_GT(headless::flips() - flips, passes() + 5) << "the clip was shown after each of the five passes";
  // With plain at 400 the run should take 404 to 406 passes: about five with H held, then a full
  // wait.
  EXPECT_GE(passes(), plain + 4) << "the ten seconds start again after the last showing";
  EXPECT_LE(passes(), plain + 6);
}

struct release_case {
  int time;
  int weather;
};

TEST_F(EndOfMatch, TheMatchImagesAreReleasedAndTheRestKept) {
  const release_case cases[] = {{time_day, weather_rain}, {time_night, weather_fog}, {time_day, weather_wind},
                                {time_night, weather_snow}};
  for (const release_case& c : cases) {
    start();
    match_settings->time = c.time;
    match_settings->weather = c.weather;
    quit_match = 1;
    player[1][14].reset();  // an absent slot is skipped
    const auto image = [] { return CreateImage(1, 1); };
    // Both lists hold the addresses of the global handles, so the same list fills the images
    // before the call and inspects them after it. Every handle must be filled, or an empty one
    // would pass as released.
    std::vector<TImage*> released = {&img_pitch,  &img_goal_top_a, &img_goal_top_b, &img_goal_btm, &img_ball,
                                     &img_replay, &img_flagpost,   &img_jumper,     &img_time,     &img_score,
                                     &img_number, &img_ucode10g,   &img_ucode14g,   &img_player_shadows[0]};
    std::vector<TImage*> kept = {&img_speed, &img_tactics, &img_crowd[0], &img_keeper_shadows[0], &coach[0]->image};
    std::vector<TImage*> weather = {&img_wind, &img_rain, &img_snow, &img_fog};
    // The order of the weather list must match the values of the weather constants, since the
    // index is compared with them. In the rain case img_rain goes to released and the other three
    // to kept.
    for (int w = 0; w < 4; ++w) (w == c.weather ? released : kept).push_back(weather[std::size_t(w)]);
    // Shadow sheets 1 to 3 are expected to go after a night match and to stay after a day match;
    // sheet 0 is released in both.
    for (std::size_t i = 1; i < 4; ++i) (c.time == time_night ? released : kept).push_back(&img_player_shadows[i]);
    for (int side = 0; side < 2; ++side) {
      for (int s = 0; s < 10; ++s) {
        released.push_back(&img_player[side][s]);
        released.push_back(&img_keeper[side][s]);
      }
      for (int slot = 1; slot <= team[side]->player_count; ++slot) {
        if (!player[side][slot]) continue;
        released.push_back(&player[side][slot]->img_body);
        released.push_back(&player[side][slot]->img_hair);
      }
    }
    for (TImage* i : released) *i = image();
    for (TImage* i : kept) *i = image();
    img_keeper_cd = CreatePixmap(1, 1);

    end_of_match();
    for (std::size_t i = 0; i < released.size(); ++i) EXPECT_FALSE(*released[i]) << "time " << c.time << " image " << i;
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(*kept[i]) << "time " << c.time << " image " << i;
    EXPECT_FALSE(img_keeper_cd);
  }
}

}  // namespace
