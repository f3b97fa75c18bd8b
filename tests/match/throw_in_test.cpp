// The throw-in: the ball put back on the line at the row where it crossed,
// the thrower's walk and pose, the ball held over his head, the aim folded
// into the pitch on both touchlines, the release at the top of the pass
// after fire, the computer's throw, and a stage in which nobody opens the
// bench.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <set>
#include <vector>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/throw_in.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "restart_fixture.h"

namespace {

using ThrowIn = Restart;

struct placement_case {
  const char* what;
  out_ball out;
  int s;
  int y0;
};

TEST_F(ThrowIn, TheComputerThrowsFromTheRowWhereTheBallCrossed) {
  const placement_case cases[] = {
      {"into the wall", {520, -233.8f, 0, 0.6f, -10, 0, 1}, 1, -233},
      {"in the air", {-516, 100.5f, 5, 0.2f, 170, 0.1f, -1}, -1, 100},
  };
  for (const placement_case& c : cases) {
    const int side = (c.out.last_side + 1) / 2;
    const int sign = 1 - 2 * side;
    ready(c.out);
    float held_x = 0, held_y = 0, held_z = 0, thrower_x = 0, thrower_y = 0, facing = -1, pose = -1;
    float ring_z = 0;
    int thrower = 0, possession = 0, controlled = -1;
    each_sub_step = [&] {
      if (taking_tick() == 1 && first_sub_step_of_a_tick()) {
        thrower = near1[std::size_t(side)];
        const t_player& who = *player[side][std::size_t(thrower)];
        held_x = ball->x;
        held_y = ball->y;
        held_z = ball->z;
        ring_z = vball_z[std::size_t(frame)];
        thrower_x = who.x;
        thrower_y = who.y;
        facing = who.facing;
        pose = who.run_frame;
        possession = ball->possession;
        controlled = contr[0] + contr[1];
      }
    };
    take_throw_in(side);
    EXPECT_EQ(quit_match, 0) << c.what;
    EXPECT_EQ(held_x, float(513 * c.s)) << c.what << ": held over the thrower's head";
    EXPECT_EQ(held_y, float(c.y0)) << c.what << ": the row of the crossing, truncated";
    EXPECT_EQ(held_z, 26.0f) << c.what;
    EXPECT_EQ(ring_z, 26.0f) << c.what << ": as the ring records it";
    EXPECT_NE(thrower, 1) << c.what << ": an outfield player throws";
    EXPECT_EQ(thrower_x, float(516 * c.s)) << c.what << ": just outside the line";
    EXPECT_NEAR(thrower_y, c.y0, 0.5) << c.what << ": he walked to the ball";
    EXPECT_EQ(facing, float(2 * c.s + 2)) << c.what << ": into the pitch";
    EXPECT_EQ(pose, 8.0f) << c.what;
    EXPECT_EQ(possession, sign) << c.what;
    EXPECT_EQ(controlled, 0) << c.what;
    // Its second read aims at the team-mate and raises the flag; the ball
    // leaves at the top of the next pass.
    EXPECT_EQ(taking_tick(), 2) << c.what;
    EXPECT_EQ(ball->speed, 0.66f) << c.what;
    EXPECT_EQ(ball->vz, 0.42f) << c.what;
    const std::set<float> folded = c.s == 1 ? std::set<float>{-95, 95, 180, -135, 135} : std::set<float>{-84, 84, 0, -45, 45};
    EXPECT_TRUE(folded.count(ball->direction)) << c.what << ": " << ball->direction;
    EXPECT_EQ(ball->possession, 0) << c.what << ": loose";
    EXPECT_EQ(ball->last_side, sign) << c.what;
    EXPECT_EQ(ball->x, float(513 * c.s)) << c.what;
    EXPECT_EQ(ball->z, 26.0f) << c.what;
  }
}

struct aim_case {
  int s;
  int x, y;
  int direction;
  int facing;
  bool held_before = false;  // stick and fire held all through the walk
};

TEST_F(ThrowIn, TheAimIsFoldedIntoThePitchOnBothTouchlines) {
  const aim_case cases[] = {
      {1, 0, -1, -95, 6},  {1, 1, -1, -95, 6}, {1, 0, 1, 95, 2},   {1, 1, 1, 95, 2},    {1, 1, 0, 180, 4},
      {1, -1, 0, 180, 4},  {1, -1, -1, -135, 5}, {1, -1, 1, 135, 3}, {-1, 0, -1, -84, 6}, {-1, -1, -1, -84, 6},
      {-1, -1, 1, 84, 2},  {-1, -1, 0, 0, 0},  {-1, 1, 0, 0, 0},   {-1, 1, 1, 45, 1},   {-1, 1, -1, -45, 7},
      {1, 0, 1, 95, 2, true}, {-1, 1, 0, 0, 0, true},
  };
  for (const aim_case& c : cases) {
    // A joystick held through the walk: the flush of the keys would make
    // held keys read as up.
    match_runner::options o = human(0);
    if (c.held_before) o.sides[0].device = device_joystick_0;
    ready({520.0f * c.s, 50, 0, 0.1f, c.s == 1 ? 0.0f : 180.0f, 0, -1}, 1, o);
    if (c.held_before) headless::set_joysticks({{float(c.x), float(c.y), 1u}});
    each_sub_step = [&] {
      if (!c.held_before && taking_tick() == 1 && first_sub_step_of_a_tick()) hold_stick(1, c.x, c.y, true);
    };
    take_throw_in(0);
    EXPECT_EQ(quit_match, 0) << c.s << ": " << c.x << "," << c.y;
    // The reads of the walk are cleared as the thrower takes the ball: the
    // first tick acts on nothing, the second on the stick.
    if (c.held_before) {
      EXPECT_EQ(taking_tick(), 2) << c.direction;
    } else {
      EXPECT_GT(taking_tick(), 2) << c.direction;
    }
    EXPECT_EQ(ball->direction, float(c.direction)) << c.s << ": " << c.x << "," << c.y;
    EXPECT_EQ(player[0][std::size_t(near1[0])]->facing, float(c.facing)) << c.direction;
    EXPECT_EQ(ball->speed, 0.66f);
    EXPECT_EQ(ball->possession, 0);
  }
}

// While the thrower aims, his picture follows the ring index: the throw
// pose (run frame 8) for the first 81 entries of every 160, its second
// picture (9) for the other 79. The ring index each aim reads is set by the
// last sub-step of the tick before.
TEST_F(ThrowIn, WhileAimingThePoseAlternatesEveryEightyRingEntries) {
  struct pose_case {
    int frame;  // the ring index the aim reads
    float run_frame;
  };
  const pose_case table[] = {{0, 8}, {80, 8}, {81, 9}, {159, 9}, {160, 8}, {240, 8},
                             {241, 9}, {1040, 8}, {1050, 9}, {3071, 8}};
  constexpr int n = int(std::size(table));
  // The stick, held from the first tick on, acts from the third.
  constexpr int first_aim = 3;
  ready({520, 50, 0, 0.1f, 0, 0, -1}, 1, human(0));
  std::vector<float> shown;
  each_sub_step = [&] {
    const int tick = taking_tick();
    if (tick == 0) return;
    const bool first = first_sub_step_of_a_tick();
    const bool last = (sub_steps - taking_from) % 12 == 0;
    if (tick == 1 && first) hold_stick(1, -1, 0);  // into the pitch, no fire
    if (first && tick > first_aim) shown.push_back(player[0][std::size_t(near1[0])]->run_frame);
    if (last && tick >= first_aim && tick < first_aim + n) frame = table[tick - first_aim].frame;
    if (tick == first_aim + n + 1) headless::set_key(vk::escape, true);
  };
  take_throw_in(0);
  headless::set_key(vk::escape, false);
  ASSERT_GE(shown.size(), std::size_t(n));
  for (int i = 0; i < n; ++i) EXPECT_EQ(shown[std::size_t(i)], table[i].run_frame) << "ring index " << table[i].frame;
}

TEST_F(ThrowIn, FireAloneNeverThrowsAndNobodyOpensTheBench) {
  // Side 1 is coach-only and holds its fire 2 too: only the thrower's side
  // reads its device in this stage.
  match_runner::options o = human(0);
  o.sides[1].control = control_coach;
  o.sides[1].device = device_key_set_2;
  ready({-520, 300, 0, 0.1f, 180, 0, -1}, 1, o);
  const t_key_set& own = *key[0];
  const t_key_set& other = *key[1];
  int thrown_after = 0, last_frame = -1, skipped = 0, hung = 0, other_fire2 = 0, own_fire2 = 0;
  each_sub_step = [&] {
    if (taking_tick() == 0) return;
    if (taking_tick() == 1 && first_sub_step_of_a_tick()) {
      hold_stick(1, 0, 0, true);
      headless::set_key(own.fire2, true);
      headless::set_key(other.fire2, true);
    }
    if (last_frame >= 0 && frame != (last_frame + 1) % 3072) ++skipped;
    last_frame = frame;
    if (vball_z[std::size_t(frame)] != 26.0f || vball_x[std::size_t(frame)] != -513.0f) ++hung;
    other_fire2 += p[1]->fire2;
    own_fire2 += p[0]->fire2;
    if (taking_tick() == 40 && first_sub_step_of_a_tick()) hold_stick(1, 1, 0, true);
    thrown_after = taking_tick();
  };
  take_throw_in(0);
  EXPECT_EQ(quit_match, 0);
  EXPECT_GE(thrown_after, 41) << "not before the stick was pushed";
  EXPECT_LE(thrown_after, 43) << "and as soon as a read shows the push with fire";
  EXPECT_EQ(ball->direction, 0.0f);
  EXPECT_EQ(hung, 0) << "the ball hangs at 513 s, height 26, in every recorded entry";
  EXPECT_EQ(skipped, 0) << "every sub-step advances the ring: no bench ran";
  EXPECT_GT(own_fire2, 0) << "the thrower's side reads its device";
  EXPECT_EQ(other_fire2, 0) << "the other side's input is left alone";
}

}  // namespace
