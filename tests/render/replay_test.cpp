// The instant replay: its fades, the pace of a playback unsteered and in
// slow motion, leaving it, the pause, the steering sides and their step
// table, and the ring and frame as the replay leaves them.
#include <gtest/gtest.h>

#include "core/input/input.h"
#include "platform/core/timing.h"
#include "platform/gfx/keycodes.h"
#include "playback_fixture.h"
#include "render/replay.h"

namespace {

constexpr int start_entry = 3000;  // near the wrap, so that the playback crosses it
// The live picture fading out and the oldest entry fading in. Playback pass n is therefore at
// index opening + n of the recorded frames.
constexpr int opening = 2 * fade_frames;

class Replay : public PlaybackFixture {
 protected:
  void SetUp() override {
    PlaybackFixture::SetUp();
    start_human_match();
    // Set after start_human_match has filled the ring, with oldframe one entry behind as in a
    // running match.
    frame = start_entry;
    oldframe = start_entry - 1;
    // Taken once, so every run of a test is compared with the ring as first filled.
    ring_before = ring_digest();
  }

  // The replay, and what every replay must leave behind.
  void run() {
    // The flips are compared with the size of shown, so a test that runs the replay again must
    // clear shown first.
    const int flips = headless::flips();
    headless::clear_audio_log();
    // Neither this backlog nor the slow drawing may make the playback skip entries; the position
    // checks would show it.
    platform::advance_clock(500);  // ticks pending when the replay begins
    replay();
    EXPECT_EQ(frame, start_entry);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(replay_advanced, 0);
    EXPECT_EQ(ring_digest(), ring_before) << "no ring entry was written";
    EXPECT_EQ(headless::flips() - flips, int(shown.size())) << "every frame drawn was presented";
    for (const auto& event : headless::audio_log()) {
      EXPECT_EQ(event.kind, headless::AudioEvent::Load) << "no sound was started, stopped or changed";
    }
    // One tick means that nothing has piled up. Left-over ticks would make the match rush to catch
    // up after the replay.
    EXPECT_EQ(WaitTimer(timer), 1) << "the time spent in the replay was consumed";
  }

  // The entries shown by the playback passes, as distances from the start.
  std::vector<int> positions(std::size_t from, std::size_t count) const {
    std::vector<int> n;
    // Subtracting the start turns an entry into a distance from 0 to 3071 across the wrap. The
    // live entry itself gives 0, also when it is reached at the end as the newest. The check
    // against the size yields a shorter list when too few frames were drawn.
    for (std::size_t i = from; i < from + count && i < shown.size(); ++i) n.push_back(ring_at(shown[i].entry, -start_entry));
    return n;
  }

  std::uint64_t ring_before = 0;
};

TEST_F(Replay, AnUnsteeredPlaybackFadesRunsTheRingOnceAndEndsOnTheLivePicture) {
  run();
  // 256 passes of 12 sub-steps make 3072, once round the ring.
  ASSERT_EQ(shown.size(), std::size_t(opening + 256)) << "no closing fades after the newest entry";
  for (int i = 0; i < fade_frames; ++i) {
    EXPECT_EQ(shown[std::size_t(i)].flag, 0);
    EXPECT_EQ(shown[std::size_t(i)].brightness, 248 - 8 * i) << "the live picture dims";
    EXPECT_EQ(shown[std::size_t(i)].entry, start_entry);
    EXPECT_EQ(shown[std::size_t(fade_frames + i)].flag, 1);
    EXPECT_EQ(shown[std::size_t(fade_frames + i)].brightness, 8 * i) << "the oldest entry brightens";
    // The entry after the live one is the next to be overwritten and so the oldest.
    EXPECT_EQ(shown[std::size_t(fade_frames + i)].entry, ring_at(start_entry, 1));
  }
  for (int pass = 0; pass < 256; ++pass) {
    const shown_frame& f = shown[std::size_t(opening + pass)];
    EXPECT_EQ(f.flag, pass == 0 ? 2 : 1) << pass;
    EXPECT_EQ(f.brightness, 255);
    // The first pass already stands 12 sub-steps on. Pass 5 crosses the wrap, 3000 + 72 = 3072,
    // which is entry 0, and pass 255 is back at the start.
    EXPECT_EQ(f.entry, ring_at(start_entry, 12 * (pass + 1))) << pass;
  }
  EXPECT_EQ(shown.back().entry, start_entry);
}

TEST_F(Replay, SlowMotionTakesTwiceAsLongAndTheRThatStartedTheReplayDoesNotSwitchIt) {
  headless::set_key('R', true);  // held from the call on
  run();
  EXPECT_EQ(shown.size(), std::size_t(opening + 256));

  shown.clear();
  headless::set_key('R', false);
  // The key goes down after the last fade frame, so the first playback pass sees a new press and
  // already steps by 6.
  before_replay_pass(0, [] { headless::set_key('R', true); });
  run();
  ASSERT_EQ(shown.size(), std::size_t(opening + 512));
  EXPECT_EQ(positions(opening, 3), (std::vector<int>{6, 12, 18}));

  // A second press in the playback switches it off again.
  shown.clear();
  headless::set_key('R', false);
  before_replay_pass(0, [] { headless::set_key('R', true); });
  // The key has to come up in between, because the switch answers to a press and not to a key held
  // down.
  before_replay_pass(10, [] { headless::set_key('R', false); });
  before_replay_pass(20, [] { headless::set_key('R', true); });
  run();
  // Twenty slow passes, 0 to 19, reach 20 * 6 = 120; pass 20 reads the second press and steps by
  // 12 to 132. The other 2952 sub-steps take 246 passes.
  EXPECT_EQ(positions(opening + 18, 4), (std::vector<int>{114, 120, 132, 144}));
  EXPECT_EQ(shown.size(), std::size_t(opening + 20 + (3072 - 120) / 12));
}

struct leave_case {
  const char* what;
  int key;
};

TEST_F(Replay, EscOrFireOneOfEitherSideLeavesWithTheClosingFades) {
  const leave_case cases[] = {{"Esc", vk::escape}, {"side 0 fire 1", set1::fire1}, {"side 1 fire 1", set2::fire1}};
  for (const leave_case& c : cases) {
    shown.clear();
    // The key of the case before is still down and would otherwise be held into this one.
    for (const leave_case& any : cases) headless::set_key(any.key, false);
    before_replay_pass(5, [&c] { headless::set_key(c.key, true); });
    run();
    // The pass that reads the key still draws its picture, so passes 0 to 5 make six frames, the
    // last at 6 * 12 = 72 sub-steps, before the two closing fades.
    ASSERT_EQ(shown.size(), std::size_t(opening + 6 + opening)) << c.what;
    const int last = ring_at(start_entry, 72);
    for (int i = 0; i < fade_frames; ++i) {
      const shown_frame& out = shown[std::size_t(opening + 6 + i)];
      EXPECT_EQ(out.flag, 1) << c.what;
      EXPECT_EQ(out.brightness, 248 - 8 * i);
      EXPECT_EQ(out.entry, last) << "the replay picture dims where it was left";
      const shown_frame& in = shown[std::size_t(opening + 6 + fade_frames + i)];
      EXPECT_EQ(in.flag, 0);
      EXPECT_EQ(in.brightness, 8 * i);
      EXPECT_EQ(in.entry, start_entry) << "then the live picture brightens";
    }
  }
}

TEST_F(Replay, AFireKeyHeldFromTheCallIsFlushedAJoystickButtonLeavesAfterOneFrame) {
  headless::set_key(set1::fire1, true);
  headless::set_key(vk::escape, true);
  run();
  EXPECT_EQ(shown.size(), std::size_t(opening + 256)) << "keys held at the call read as up until pressed anew";

  shown.clear();
  p[0]->device = device_joystick_0;
  // The button is read as a state and not as a key press, so it is still down at the first pass.
  // That pass is drawn and the closing fades follow.
  headless::set_joysticks({{0.0f, 0.0f, 1u}});  // button 0: no flush forgets it
  run();
  EXPECT_EQ(shown.size(), std::size_t(opening + 1 + opening));
}

TEST_F(Replay, PauseHoldsThePictureUntilPIsPressedAgain) {
  int looks = 0;
  int flips_in_pause = -1;
  before_replay_pass(10, [] { headless::set_key('P', true); });
  // Each look of the waiting pause calls this once. The first lets go of P, the fourth presses it
  // again, and the limit stops a pause that misses the press.
  headless::on_wait([&] {
    ++looks;
    if (looks > 4) {
      ADD_FAILURE() << "the pause does not end";
      headless::stop();
    }
    if (looks == 1) {
      flips_in_pause = headless::flips();
      headless::set_key('P', false);
    }
    if (looks == 4) {
      EXPECT_EQ(headless::flips(), flips_in_pause) << "nothing is drawn while paused";
      headless::set_key('P', true);  // ends the pause and is held on
    }
  });
  // P stays down from the fourth look until here, so about twenty passes run with the key held and
  // none of them may pause again.
  before_replay_pass(30, [] { headless::set_key('P', false); });
  run();
  EXPECT_EQ(looks, 4) << "the press that ended the pause did not start another";
  EXPECT_EQ(shown.size(), std::size_t(opening + 256)) << "the playback went on where it stood";
  // Passes 9, 10 and 11 are one step apart, so the pause at pass 10 neither skipped an entry nor
  // showed one twice.
  EXPECT_EQ(positions(opening + 9, 3), (std::vector<int>{120, 132, 144}));
}

struct steer_case {
  int x;
  int y;
  int step;
  int direction;  // of the stick, in whole degrees
};

TEST_F(Replay, ASteeringSideSetsTheStepWithItsStick) {
  // With the stick to a side the step is 12 * x + 6 * y, so left and up gives -12 - 6 = -18. With
  // it upright the step is -2 * y: up creeps forward by 2 and down back by 2. The directions are
  // the angle of (x, y) with y pointing down.
  const steer_case table[] = {{-1, -1, -18, -135}, {-1, 0, -12, 180}, {-1, 1, -6, 135},
                              {0, -1, 2, -90},     {0, 0, 0, 0},       {0, 1, -2, 90},
                              {1, -1, 6, -45},     {1, 0, 12, 0},      {1, 1, 18, 45}};
  for (const steer_case& c : table) {
    SCOPED_TRACE(::testing::Message() << "stick " << c.x << ", " << c.y);
    shown.clear();
    seen_advanced.clear();
    seen_speed.clear();
    // The actions stay registered after a run, and the stick keys stay down, so both are cleared
    // before the next row of the table.
    actions.clear();
    for (int key : {set1::left, set1::right, set1::up, set1::down}) headless::set_key(key, false);
    reset_input_buffer(0);
    // Fire 2 at pass 100 (entry 1200), the stick with it.
    before_replay_pass(100, [c] {
      headless::set_key(set1::fire2, true);
      if (c.x != 0) headless::set_key(c.x < 0 ? set1::left : set1::right, true);
      if (c.y != 0) headless::set_key(c.y < 0 ? set1::up : set1::down, true);
    });
    // Taking over the steering waits until fire 2 is let go, and this answers that wait.
    release_on_wait({set1::fire2});
    before_replay_pass(110, [] { headless::set_key(vk::escape, true); });
    run();
    // Without the release the next row would press a key that is already down.
    headless::set_key(vk::escape, false);
    // Esc is read in pass 110. By then the steps have led at most 180 sub-steps from 1200, far
    // from the newest entry, so the closing fades are drawn.
    ASSERT_EQ(shown.size(), std::size_t(opening + 111 + opening));
    const std::vector<int> n = positions(opening + 99, 4);
    EXPECT_EQ(n[0], 1200);
    EXPECT_EQ(n[1], 1200) << "the stick read with the switch acts one pass later, as in a tick";
    EXPECT_EQ(n[2], 1200 + c.step);
    EXPECT_EQ(n[3], 1200 + 2 * c.step);
    EXPECT_EQ(seen_advanced[std::size_t(opening + 99)], 0);
    EXPECT_EQ(seen_advanced[std::size_t(opening + 101)], 1);
    // The stick's -1, 0 and 1 become the columns and rows 0, 1 and 2 of the icon.
    EXPECT_EQ(seen_speed[std::size_t(opening + 101)], (std::pair{c.x + 1, c.y + 1})) << "the speed icon's cell";
    EXPECT_EQ(p[0]->direction, c.direction) << "the side's input record as a tick leaves it";
  }
}

TEST_F(Replay, AStickHeldLeftPinsTheOldestEntryAndFireTwoHandsThePlaybackBack) {
  before_replay_pass(0, [] {
    headless::set_key(set1::fire2, true);
    headless::set_key(set1::left, true);
  });
  release_on_wait({set1::fire2});
  // The second press of fire 2 gives up the steering. The first list of releases is used up, so
  // this wait needs a list of its own.
  before_replay_pass(20, [this] {
    headless::set_key(set1::fire2, true);
    release_on_wait({set1::fire2});
  });
  run();
  EXPECT_EQ(positions(opening, 5), (std::vector<int>{1, 1, 1, 1, 1})) << "entry start + 1, the oldest";
  EXPECT_EQ(positions(opening + 19, 3), (std::vector<int>{1, 13, 25})) << "unsteered again at the normal pace";
  // From position 1 there are 3071 sub-steps left, and adding 11 rounds the division up to 256
  // passes. The last step is a short one and stops on the newest entry.
  EXPECT_EQ(shown.size(), std::size_t(opening + 20 + (3072 - 1 + 11) / 12));
  EXPECT_EQ(shown.back().entry, start_entry);
}

TEST_F(Replay, SteeredAtTheNewestEntryThePlaybackWaitsAndLeavesWithoutFades) {
  // Pass 250 keeps the 3000 sub-steps reached before it, and the passes after it add 12 each, so
  // 3060 comes at pass 255 and the newest entry at 256. Unsteered, the playback would end there;
  // steered, it holds until Esc in pass 270.
  before_replay_pass(250, [] {
    headless::set_key(set1::fire2, true);
    headless::set_key(set1::right, true);
  });
  release_on_wait({set1::fire2});
  before_replay_pass(270, [] { headless::set_key(vk::escape, true); });
  run();
  ASSERT_EQ(shown.size(), std::size_t(opening + 271)) << "left at the newest entry: no fades";
  EXPECT_EQ(positions(opening + 255, 4), (std::vector<int>{3060, 0, 0, 0})) << "held on the newest entry";
}

TEST_F(Replay, FireTwoOfBothSidesInOnePassGivesTheStickToSideOne) {
  before_replay_pass(50, [] {
    headless::set_key(set1::fire2, true);
    headless::set_key(set2::fire2, true);
    headless::set_key(set1::left, true);   // side 0 asks to go back
    headless::set_key(set2::right, true);  // side 1 to go on
  });
  release_on_wait({set1::fire2, set2::fire2});
  before_replay_pass(60, [] { headless::set_key(vk::escape, true); });
  run();
  // Pass 49 had reached 600 and the switching pass keeps it. Side 0's stick would have led to 588
  // next.
  EXPECT_EQ(positions(opening + 50, 4), (std::vector<int>{600, 612, 624, 636})) << "side 1's stick steers";
}

TEST_F(Replay, ASideWithoutADeviceCannotSteer) {
  p[0]->device = 0;
  p[1]->device = 0;
  // No release is prepared, because a side without a device must not take the steering, and so no
  // wait for fire 2 begins.
  before_replay_pass(5, [] {
    headless::set_key(set1::fire2, true);
    headless::set_key(set2::fire2, true);
  });
  run();
  EXPECT_EQ(shown.size(), std::size_t(opening + 256));
  for (int a : seen_advanced) EXPECT_EQ(a, 0);
}

}  // namespace
