// Highlight clips: what a recording samples and how it encodes it, the slot it
// goes to, the viewer putting the samples back into the ring, the order of
// the clips, slow motion and leaving the reel.
#include <gtest/gtest.h>

#include <vector>

#include "core/toolkit/helpers.h"
#include "platform/core/bank.h"
#include "platform/gfx/keycodes.h"
#include "playback_fixture.h"
#include "render/highlights.h"

namespace {

// 7 bytes for the ball (three shorts and a byte), 22 figures of 6 bytes, and two camera shorts at
// 139 and 141: 7 + 132 + 4 = 143. The last figure, figure_at(1, 11), starts at 7 + 6 x 21 = 133.
constexpr int record_bytes = 143;
// 512 records of 143 bytes.
constexpr int clip_bytes = 73216;

// PeekShort gives an unsigned value, which short2c2 turns back into a signed one: 65533 reads as
// -3.
int short_at(int offset) { return short2c2(PeekShort(bnk_highlights, offset)); }
int byte_at(int offset) { return PeekByte(bnk_highlights, offset); }
// Offset of figure k (11 x side + slot - 1) within a record.
int figure_at(int side, int slot) { return 7 + 6 * (11 * side + slot - 1); }

class Highlights : public PlaybackFixture {
 protected:
  void SetUp() override {
    PlaybackFixture::SetUp();
    start_human_match();
  }

  // Slot s of the bank as clip number `mark`: every ball x sample holds it.
  static void mark_slot(int slot, int mark) {
    // All 512 records are marked, so whichever of them the viewer shows gives the mark.
    for (int r = 0; r < 512; ++r) PokeShort(bnk_highlights, slot * clip_bytes + r * record_bytes, mark);
  }

  // The ball x of each frame shown, runs of one value joined.
  std::vector<int> marks_shown() const {
    std::vector<int> marks;
    for (const shown_frame& f : shown) {
      const int mark = int(f.ball_x);
      // Flag 2 comes with the first frame of a clip, so each clip adds one mark even if its
      // neighbour holds the same value.
      if (f.flag == 2 || marks.empty()) marks.push_back(mark);
    }
    return marks;
  }
};

TEST_F(Highlights, AClipTakesEverySixthEntryFromTheNewestOn) {
  // Close to the ring's end of 3072, so the walk wraps: record 12 is entry 3000 + 72 - 3072 = 0,
  // and record 511 is entry 2994.
  constexpr int newest = 3000;
  frame = newest;
  vball_x[newest] = -3.7f;
  vball_z[ring_at(newest, 6)] = 33.9f;
  vcamera_x[ring_at(newest, 12)] = -5;
  vplayer[0][ring_at(newest, 18)][1]->y = -700.9f;
  hl_recorded = 31;  // the 32nd clip goes to slot 1
  record_action();
  EXPECT_EQ(frame, newest) << "512 steps of 6 come back to where they began";
  EXPECT_EQ(hl_recorded, 32);

  const int slot = clip_bytes;
  EXPECT_EQ(short_at(slot), -3) << "truncated toward zero";
  EXPECT_EQ(short_at(slot + record_bytes + 4), 33);
  EXPECT_EQ(short_at(slot + 2 * record_bytes + 139), -5);
  EXPECT_EQ(short_at(slot + 3 * record_bytes + figure_at(0, 1) + 2), -700);
  EXPECT_EQ(PeekShort(bnk_highlights, slot), 65533) << "the low 16 bits, two's complement";
  // Records on both sides of the wrap. The fields compared in them are none of those set by hand
  // above.
  for (int r : {1, 4, 11, 200, 511}) {
    SCOPED_TRACE(r);
    const int e = ring_at(newest, 6 * r);
    const int at = slot + r * record_bytes;
    EXPECT_EQ(short_at(at), e) << "ball x of entry (F + 6r) mod 3072";
    EXPECT_EQ(short_at(at + 2), int(-float(e) / 2.0f));
    EXPECT_EQ(byte_at(at + 6), e % 4);
    for (const auto& [side, player_slot] : {std::pair{0, 1}, std::pair{0, 11}, std::pair{1, 1}, std::pair{1, 11}}) {
      const t_ring_figure& z = *vplayer[std::size_t(side)][std::size_t(e)][std::size_t(player_slot)];
      const int f = at + figure_at(side, player_slot);
      EXPECT_EQ(short_at(f), int(z.x));
      EXPECT_EQ(short_at(f + 2), int(z.y));
      EXPECT_EQ(byte_at(f + 4), z.sprite_col);
      EXPECT_EQ(byte_at(f + 5), z.sprite_row);
    }
    EXPECT_EQ(short_at(at + 139), vcamera_x[std::size_t(e)]);
    EXPECT_EQ(short_at(at + 141), vcamera_y[std::size_t(e)]);
  }
  EXPECT_EQ(byte_at(0), 0) << "slot 0 untouched";
}

// A clip recorded at entry 100 is viewed at entry 2000. Record r came from 100 + 6r and goes to
// 2000 + 6r, both modulo 3072: record 300 moves from entry 1900 to entry 728.
TEST_F(Highlights, TheViewerPutsEachSampleBackAtItsDistanceFromTheNewestEntry) {
  frame = 100;
  vball_x[100] = -3.7f;
  vcamera_y[106] = -250;
  record_action();
  // Overwrites the values set by hand, so if they turn up again in the viewer they must come from
  // the bank.
  fill_ring();  // the match went on
  const float bench_before = vplayer[1][112][12]->x;
  // The viewer writes entries 2000 + 6r modulo 3072, which leave remainder 2 when divided by 6;
  // 113 leaves 5 and is never one of them.
  const float between_before = vball_x[113];

  frame = 2000;
  hl_recorded = 1;
  view_highlights();
  EXPECT_EQ(frame, 2000);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(vball_x[2000], -3.0f) << "stored as -3, shown as -3.0";
  EXPECT_EQ(vcamera_y[2006], -250) << "a negative camera value comes back unchanged";
  for (int r : {1, 2, 300, 511}) {
    const auto to = std::size_t(ring_at(2000, 6 * r));
    const int from = ring_at(100, 6 * r);
    EXPECT_EQ(vball_x[to], float(from)) << r;
    EXPECT_EQ(vball_z[to], float(from % 40));
    EXPECT_EQ(vball_f[to], from % 4);
    EXPECT_EQ(vcamera_x[to], from % 700);
    // The inner cast repeats the truncation of the recording: for record 1, 106 - 1100 - 0.5 =
    // -994.5 becomes -994.
    EXPECT_EQ(vplayer[1][to][11]->x, float(int(float(from - 1100) - 0.5f)));
    EXPECT_EQ(vplayer[0][to][5]->sprite_row, from % 17);
  }
  EXPECT_EQ(vball_x[113], between_before) << "entries between the samples keep what they held";
  EXPECT_EQ(vplayer[1][112][12]->x, bench_before) << "so do the benches";

  ASSERT_EQ(shown.size(), 256u) << "no fades";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].flag, i == 0 ? 2 : 1);
    EXPECT_EQ(shown[i].brightness, 255);
    // Steps of 12 entries start at 2012 and end, after 256 x 12 = 3072, back at entry 2000.
    EXPECT_EQ(shown[i].entry, ring_at(2000, 12 * int(i + 1))) << "every second record";
  }
  EXPECT_EQ(shown.back().entry, 2000) << "the moment of recording last";
}

struct order_case {
  int recorded;
  std::vector<int> slots;
};

// Slot numbers wrap at 30, so slots_from(17, 30) is 17 to 29 followed by 0 to 16.
std::vector<int> slots_from(int first, int count) {
  std::vector<int> slots;
  for (int i = 0; i < count; ++i) slots.push_back((first + i) % 30);
  return slots;
}

// Up to 30 clips the reel starts at slot 0. Beyond that the next slot to be overwritten holds the
// oldest clip, so it starts at recorded modulo 30: 47 clips start at slot 17.
TEST_F(Highlights, TheViewerPlaysTheClipsStillKeptOldestFirst) {
  const order_case cases[] = {{3, {0, 1, 2}}, {31, slots_from(1, 30)}, {60, slots_from(0, 30)}, {47, slots_from(17, 30)}};
  for (int slot = 0; slot < 30; ++slot) mark_slot(slot, slot);
  for (const order_case& c : cases) {
    SCOPED_TRACE(c.recorded);
    shown.clear();
    hl_recorded = c.recorded;
    view_highlights();
    EXPECT_EQ(marks_shown(), c.slots);
    EXPECT_EQ(shown.size(), 256 * c.slots.size());
  }
}

TEST_F(Highlights, EscOrFireOneStopsTheWholeReel) {
  for (int slot = 0; slot < 3; ++slot) mark_slot(slot, slot);
  for (int key : {vk::escape, set2::fire1}) {
    shown.clear();
    actions.clear();
    // The key of the pass before is still down and would end this reel at once.
    headless::set_key(vk::escape, false);
    headless::set_key(set2::fire1, false);
    hl_recorded = 3;
    frame = 500;
    // Frames count from 0, so the key goes down after the tenth frame of the second clip. One more
    // frame is shown before the reel stops, which makes 256 + 11, and the third clip never starts.
    after_frame(256 + 9, [key] { headless::set_key(key, true); });
    view_highlights();
    EXPECT_EQ(marks_shown(), (std::vector<int>{0, 1})) << key;
    EXPECT_EQ(shown.size(), 256u + 11u) << "after the frame in which it was seen";
    EXPECT_EQ(frame, 500);
    EXPECT_EQ(frames, 1);
  }
}

// R is never let go, yet the second clip runs at full speed: slow motion does not carry over.
TEST_F(Highlights, RSwitchesSlowMotionWithinOneClip) {
  for (int slot = 0; slot < 2; ++slot) mark_slot(slot, slot);
  hl_recorded = 2;
  after_frame(0, [] { headless::set_key('R', true); });
  view_highlights();
  EXPECT_EQ(marks_shown(), (std::vector<int>{0, 1}));
  // The first frame covers 12 entries; the 3060 left take 510 frames at 6 entries each. The second
  // clip takes its usual 256.
  EXPECT_EQ(shown.size(), 1u + (3072 - 12) / 6 + 256u) << "slow from the second frame of the first clip only";
  // The distance between two slow frames, taken modulo the ring so that a wrap between them would
  // not matter.
  EXPECT_EQ(ring_at(shown[2].entry, -shown[1].entry), 6);
}

}  // namespace
