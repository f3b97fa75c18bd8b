// The replay ring: the index and its wrap, what one recording writes, and
// the rows and columns of the recorded figures.
#include <memory>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/replay_ring.h"
#include "match/stopped_play.h"
#include "match_fixture.h"
#include "render/camera.h"

namespace {

using Ring = MatchFixture;

// next_frame only remembers the current index in oldframe and returns the successor. The ring has
// 3072 entries, so 3071 is followed by 0, while 17 is plainly followed by 18.
TEST_F(Ring, TheIndexWrapsAfter3071) {
  frame = 3071;
  oldframe = 5;
  EXPECT_EQ(next_frame(), 0);
  EXPECT_EQ(oldframe, 3071);
  EXPECT_EQ(frame, 3071) << "the caller stores the result";
  frame = 17;
  EXPECT_EQ(next_frame(), 18);
  EXPECT_EQ(oldframe, 17);
}

struct row_case {
  float run_frame;
  int row;
};

TEST_F(Ring, RowsColumnsAndBallFrameOfARecording) {
  set_up_match();
  frame = 42;
  // A negative run_frame gives row 1 however small it is; from zero up the fraction is cut, so
  // 1.99 gives row 1 and 16.5 gives row 16.
  const row_case rows[] = {{-0.5f, 1}, {-1.0f, 1}, {0.2f, 0}, {1.99f, 1}, {2.99f, 2}, {14.0f, 14}, {16.5f, 16}};
  for (const row_case& c : rows) {
    player[1][4]->run_frame = c.run_frame;
    update_team_vectors();
    EXPECT_EQ(vplayer[1][42][4]->sprite_row, c.row) << c.run_frame;
  }
  // Unlike the rows, columns are rounded with halves going up: 2.49 gives 2, 2.5 gives 3 and 0.5
  // gives 1.
  const float facings[] = {2.5f, 2.49f, 7.0f, 0.5f};
  const int columns[] = {3, 2, 7, 1};
  for (int i = 0; i < 4; ++i) {
    player[0][7]->facing = facings[i];
    update_team_vectors();
    EXPECT_EQ(vplayer[0][42][7]->sprite_col, columns[i]) << facings[i];
  }
  player[0][9]->x = -123.25f;
  player[0][9]->y = 456.5f;
  update_team_vectors();
  EXPECT_EQ(vplayer[0][42][9]->x, -123.25f);
  EXPECT_EQ(vplayer[0][42][9]->y, 456.5f);
  EXPECT_EQ(vplayer[0][41][9]->x, 0.0f) << "only the entry at frame";

  ball->x = 10.5f;
  ball->y = -20.25f;
  ball->z = 3.0f;
  // The ball's frame is cut like a row, so 3.9 is shown as 3.
  for (const auto& [roll, shown] : {std::pair{3.9f, 3}, std::pair{0.0f, 0}, std::pair{2.5f, 2}}) {
    ball->roll_frame = roll;
    update_ball_vectors();
    EXPECT_EQ(vball_f[42], shown) << roll;
  }
  EXPECT_EQ(vball_x[42], 10.5f);
  EXPECT_EQ(vball_y[42], -20.25f);
  EXPECT_EQ(vball_z[42], 3.0f);
}

TEST_F(Ring, ASmallBenchLeavesTheUpperSlotsAlone) {
  match_runner::options o;
  o.bench_size = 2;
  set_up_match(o);
  frame = 9;
  for (int side = 0; side < 2; ++side) {
    for (int slot = 12; slot < 33; ++slot) {
      if (player[side][std::size_t(slot)]) player[side][std::size_t(slot)]->x = 77.0f;
    }
  }
  for (int slot = 14; slot <= 16; ++slot) {
    // A bench of two ends at slot 13, so these records are created by hand before the marker -1
    // goes in; a recording that ran past the bench would replace it with 77.
    vplayer[1][9][std::size_t(slot)].emplace();
    vplayer[1][9][std::size_t(slot)]->x = -1.0f;
  }
  update_team_vectors();
  EXPECT_EQ(vplayer[0][9][13]->x, 77.0f);
  for (int slot = 14; slot <= 16; ++slot) EXPECT_EQ(vplayer[1][9][std::size_t(slot)]->x, -1.0f) << slot;
}

TEST_F(Ring, AnAbsentPlayerIsNotRecorded) {
  set_up_match();
  frame = 3;
  player[1][15].reset();
  vplayer[1][3][15]->x = 1.0f;
  update_team_vectors();
  EXPECT_EQ(vplayer[1][3][15]->x, 1.0f);
}

// Starting at the last entry makes the held view cross the wrap, from 3071 to 0. The observer has
// to run before the index moves on, since it reads the ball through frame.
TEST_F(Ring, TheRecordingTailAdvancesAndHoldsTheView) {
  set_up_match();
  frame = 3071;
  vcamera_x[3071] = 300;
  vcamera_y[3071] = 400;
  ball->x = 5.0f;
  int observed = 0;
  sub_step_observer = [&observed] {
    ++observed;
    EXPECT_EQ(vball_x[std::size_t(frame)], 5.0f) << "the observer sees the whole entry";
  };
  record_sub_step({camera_hold, 0, 0, 0}, {camera_hold, 0, 0, 0});
  EXPECT_EQ(frame, 0);
  EXPECT_EQ(oldframe, 3071);
  EXPECT_EQ(vcamera_x[0], 300) << "a held view copies the previous entry";
  EXPECT_EQ(vcamera_y[0], 400);
  EXPECT_EQ(observed, 1);
}

}  // namespace
