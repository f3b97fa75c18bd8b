// A human match in which R replays the last seconds and Space stores them as
// a clip; afterwards the clip viewer plays what Space stored. The replay
// leaves the match exactly as it would have gone without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/toolkit/helpers.h"
#include "match/match_globals.h"
#include "platform/core/bank.h"
#include "platform/core/mathdeg.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "render/highlights.h"
#include "render/playback.h"
#include "support/match_runner.h"

namespace {

// Ticks of open play, after the walk-on, the line-up and the kick-off, and
// before the first goal of the match.
constexpr int replay_tick = 60;
constexpr int record_tick = 120;
constexpr int played_ticks = 160;
constexpr int record_bytes = 143;

// Side 0's player in slot 5: figure 4 of a clip record.
constexpr int sampled_slot = 5;
constexpr int sampled_figure_at = 7 + 6 * (sampled_slot - 1);

struct sample {
  int ball_x = 0;
  int ball_y = 0;
  int camera_x = 0;
  int player_y = 0;
};

sample sample_of(int entry) {
  const auto e = std::size_t(entry);
  return {trunc_int(double(vball_x[e])), trunc_int(double(vball_y[e])), vcamera_x[e],
          trunc_int(double(vplayer[0][e][sampled_slot]->y))};
}

match_runner::options human_match() {
  match_runner::options o;
  o.sides[0].control = control_player_coach;
  o.sides[0].device = device_key_set_1;
  o.seed = 11;
  o.max_sub_steps = 40'000 + 12 * played_ticks;  // a safety stop
  return o;
}

// The toss goes to the computer's side, which kicks off by itself; the match
// stops after the ticks of open play. Runs after every sub-step.
void kick_off_by_the_computer_and_stop(const match_runner::progress& at) {
  if (at.sub_step == 1) coin_toss = -1;
  if (at.open_play == 12 * played_ticks) match_runner::stop();
}

// The key held through the ticks of open play from..to-1.
void hold_key_for_ticks(const match_runner::progress& at, int key, int from, int to) {
  if (at.open_play == 12 * from) headless::set_key(key, true);
  if (at.open_play == 12 * to) headless::set_key(key, false);
}

constexpr std::size_t one_replay = 320;  // two fades and 256 frames of playback

// The same match played without a replay: what a replay must leave as it was.
match_runner::result plain_match() {
  match_runner::options o = human_match();
  o.on_sub_step = kick_off_by_the_computer_and_stop;
  return match_runner::play(o);
}

TEST(ReplayRoad, RReplaysAndSpaceStoresAClipInAHumanMatch) {
  const match_runner::result plain = plain_match();
  ASSERT_EQ(plain.error, "");
  ASSERT_FALSE(plain.capped);

  match_runner::options o = human_match();
  int frame_at_replay = -1;
  int frame_at_record = -1;
  std::vector<sample> ring_at_record;
  o.on_sub_step = [&](const match_runner::progress& at) {
    kick_off_by_the_computer_and_stop(at);
    hold_key_for_ticks(at, 'R', replay_tick, replay_tick + 1);
    hold_key_for_ticks(at, vk::space, record_tick, record_tick + 3);  // three ticks: one clip
    if (at.open_play == 12 * replay_tick) {
      frame_at_replay = frame;
      EXPECT_EQ(match_status->phase, phase_in_play) << "R in open play";
    }
    if (at.open_play == 12 * record_tick) {
      EXPECT_EQ(match_status->phase, phase_in_play) << "Space in open play";
      frame_at_record = frame;
      for (int r = 0; r < 512; ++r) ring_at_record.push_back(sample_of((frame + 6 * r) % replay_frames));
    }
  };
  std::vector<int> replayed;
  playback_frame_observer = [&](int, int) { replayed.push_back(frame); };
  const match_runner::result r = match_runner::play(o);
  playback_frame_observer = nullptr;

  ASSERT_EQ(r.error, "");
  ASSERT_FALSE(r.capped);
  EXPECT_EQ(r.digest, plain.digest) << "the replay changed nothing of the match";
  EXPECT_EQ(r.sub_steps, plain.sub_steps);
  EXPECT_EQ(r.clock, plain.clock) << "the clock stood still during the replay";
  ASSERT_EQ(replayed.size(), one_replay) << "two fades and 256 frames of playback";
  EXPECT_EQ(r.frames_presented, plain.frames_presented + one_replay);
  for (int pass = 0; pass < 256; ++pass) {
    EXPECT_EQ(replayed[std::size_t(64 + pass)], (frame_at_replay + 12 * (pass + 1)) % replay_frames) << pass;
  }

  EXPECT_EQ(hl_recorded, 1);
  ASSERT_EQ(ring_at_record.size(), 512u);
  for (int i = 0; i < 512; ++i) {
    const sample& s = ring_at_record[std::size_t(i)];
    const int at = i * record_bytes;
    EXPECT_EQ(short2c2(PeekShort(bnk_highlights, at)), s.ball_x) << i;
    EXPECT_EQ(short2c2(PeekShort(bnk_highlights, at + 2)), s.ball_y) << i;
    EXPECT_EQ(short2c2(PeekShort(bnk_highlights, at + 139)), s.camera_x) << i;
    EXPECT_EQ(short2c2(PeekShort(bnk_highlights, at + sampled_figure_at + 2)), s.player_y) << i;
  }

  // After the match the viewer plays the clip: every second sample, then the
  // moment of recording. (The stop that ended the match held Esc.)
  headless::set_key(vk::escape, false);
  std::vector<sample> viewed;
  playback_frame_observer = [&](int, int) { viewed.push_back(sample_of(frame)); };
  view_highlights();
  playback_frame_observer = nullptr;
  ASSERT_EQ(viewed.size(), 256u);
  for (int pass = 0; pass < 256; ++pass) {
    const sample& want = ring_at_record[std::size_t((2 * (pass + 1)) % 512)];
    EXPECT_EQ(viewed[std::size_t(pass)].ball_x, want.ball_x) << pass;
    EXPECT_EQ(viewed[std::size_t(pass)].camera_x, want.camera_x) << pass;
    EXPECT_EQ(viewed[std::size_t(pass)].player_y, want.player_y) << pass;
  }
  EXPECT_GE(frame_at_record, 0);
  std::vector<int> player_ys;
  for (const sample& s : ring_at_record) player_ys.push_back(s.player_y);
  std::sort(player_ys.begin(), player_ys.end());
  EXPECT_GT(std::unique(player_ys.begin(), player_ys.end()) - player_ys.begin(), 10) << "the clip shows play in motion";
}

TEST(ReplayRoad, RStillHeldWhenAReplayEndsStartsTheNextOneAtTheNextTick) {
  const match_runner::result plain = plain_match();
  ASSERT_EQ(plain.error, "");

  match_runner::options o = human_match();
  std::int64_t open_play = 0;
  o.on_sub_step = [&](const match_runner::progress& at) {
    kick_off_by_the_computer_and_stop(at);
    open_play = at.open_play;
    if (at.open_play == 12 * replay_tick) headless::set_key('R', true);
  };
  std::vector<std::int64_t> started_after;  // open-play sub-steps before each replay
  std::size_t shown = 0;
  playback_frame_observer = [&](int, int) {
    if (shown % one_replay == 0) started_after.push_back(open_play);
    // Held through the whole first replay and let go in the second.
    if (++shown == one_replay + 100) headless::set_key('R', false);
  };
  const match_runner::result r = match_runner::play(o);
  playback_frame_observer = nullptr;

  ASSERT_EQ(r.error, "");
  ASSERT_FALSE(r.capped);
  EXPECT_EQ(shown, 2 * one_replay) << "two whole replays at the normal pace: the held R never switched slow motion";
  ASSERT_EQ(started_after.size(), 2u);
  EXPECT_EQ(started_after[0], 12 * replay_tick);
  EXPECT_EQ(started_after[1], 12 * replay_tick + 12) << "the second one at the next tick";
  EXPECT_EQ(r.digest, plain.digest) << "the replays changed nothing of the match";
  EXPECT_EQ(r.frames_presented, plain.frames_presented + int(2 * one_replay));
}

}  // namespace
