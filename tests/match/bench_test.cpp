// The bench at a dead ball: the cursor and the substitution limit, picking a
// substitute and bringing him on, position swaps, the tactic, the waiting
// substitute sent back, the coach's gestures, the ring left alone but for the
// entry at frame, the pan there and back, Esc, and which sides can open it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "bench_fixture.h"
#include "core/flags.h"
#include "core/main_loop.h"
#include "core/tactics_file.h"
#include "core/toolkit/helpers.h"
#include "match/ball_physics.h"
#include "match/match_globals.h"
#include "match/player_movement.h"
#include "match/stopped_play.h"
#include "platform/core/timing.h"
#include "platform/headless/headless.h"

namespace {

class Bench : public BenchFixture {
 protected:
  // Every sub-step's coach state of the human side and the half.
  void log_sub_steps() {
    coach_states.clear();
    halves.clear();
    sub_step_observer = [this] {
      ++sub_steps;
      coach_states.push_back(coach[std::size_t(human)]->state);
      halves.push_back(match_status->half);
    };
  }

  std::shared_ptr<t_player> in_slot(int slot) const { return player[std::size_t(human)][std::size_t(slot)]; }
  std::shared_ptr<t_player> entry(int i) const { return in_slot(starters + i); }
  int row_slot(int row) const { return tactics_list[std::size_t(team[std::size_t(human)]->tactics)][std::size_t(row)]; }
  t_team& side_team() const { return *team[std::size_t(human)]; }

  // Lengths of the runs of one state in the coach log, in order.
  std::vector<int> runs_of(int state) const {
    std::vector<int> runs;
    for (std::size_t i = 0; i < coach_states.size(); ++i) {
      if (coach_states[i] != state) continue;
      if (i == 0 || coach_states[i - 1] != state) runs.push_back(0);
      ++runs.back();
    }
    return runs;
  }
  bool coach_was(int state) const { return !runs_of(state).empty(); }

  std::vector<int> coach_states;
  std::vector<int> halves;
};

struct stepping_case {
  const char* name;
  int limit;      // t_match_settings.substitutions
  int made;       // substitutions made before the visit
  const char* moves;
  int standing;   // the entry whose substitute stands at the end, 0 none
};

TEST_F(Bench, StepsStandTheSubstituteUnderTheCursorUpWithinTheLimit) {
  const stepping_case cases[] = {
      {"one step down", 3, 0, "dl", 1},
      {"down twice, up three times: round past the title row", 3, 0, "dduuul", 5},
      {"no substitutions allowed", 0, 0, "dduuul", 0},
      {"the limit already reached", 2, 2, "dl", 0},
  };
  for (const stepping_case& c : cases) {
    open_match();
    log_sub_steps();
    match_settings->substitutions = c.limit;
    side_team().substitutions_made = c.made;
    EXPECT_TRUE(visit(c.moves)) << c.name;
    for (int i = 1; i <= match_settings->bench_size; ++i) {
      EXPECT_EQ(entry(i)->x, i == c.standing ? -530.0f : -546.0f) << c.name << ", entry " << i;
      EXPECT_EQ(entry(i)->target_x, entry(i)->x) << c.name << ", entry " << i;
      EXPECT_EQ(entry(i)->anim_state, anim_bench) << c.name;
    }
    EXPECT_EQ(coach_was(coach_picked_substitute), c.standing != 0) << c.name;
  }
}

TEST_F(Bench, ASquadShorterThanTheBenchLeavesItsLastEntriesEmpty) {
  match_runner::options o;
  o.draw = true;  // the panels too
  open_match(0, o);
  player[0][15].reset();
  player[0][16].reset();
  // To the fourth entry, where nobody sits, and confirm: nothing to pick;
  // leave.
  EXPECT_TRUE(visit("ddddfl"));
  EXPECT_EQ(side_team().substitutions_made, 0);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(entry(i)->anim_state, anim_bench);
}

TEST_F(Bench, WithNoSubstitutionsAllowedSwapsAndTheTacticStillChange) {
  open_match();
  log_sub_steps();
  match_settings->substitutions = 0;
  // Two up from the second tactic: round past the first to the last.
  const int new_tactic = tactic_count - 1;
  side_team().tactics = new_tactic;
  load_tactics(human);
  const auto expected_table = tactics[std::size_t(human)];
  side_team().tactics = 1;
  load_tactics(human);
  ASSERT_NE(tactics[std::size_t(human)], expected_table);
  const auto row2 = in_slot(row_slot(2));
  const auto row3 = in_slot(row_slot(3));
  const float target2_x = row2->target_x, target3_x = row3->target_x;
  const int slot2 = row_slot(2), slot3 = row_slot(3);

  // A step on the bench panel (the cursor stays on the title row), confirm:
  // the formation; mark row 2, swap it with row 3; up to the title row and
  // confirm: the tactics; two up, confirm; a second's wait; leave.
  ASSERT_TRUE(visit("df" "ddf" "df" "uuuf" "uuf" + std::string(45, '.') + "l"));
  EXPECT_EQ(side_team().substitutions_made, 0);
  for (int i = 1; i <= match_settings->bench_size; ++i) EXPECT_EQ(entry(i)->anim_state, anim_bench) << i;
  EXPECT_EQ(in_slot(slot2), row3) << "the two players changed slots";
  EXPECT_EQ(in_slot(slot3), row2);
  EXPECT_EQ(in_slot(slot2)->target_x, target2_x) << "and each slot kept its target";
  EXPECT_EQ(in_slot(slot3)->target_x, target3_x);
  EXPECT_EQ(side_team().tactics, new_tactic);
  EXPECT_EQ(tactics[std::size_t(human)], expected_table) << "the new tactic's file is loaded";
  // The tactic changed while the swap's gesture still ran: one gesture,
  // renewed.
  const std::vector<int> changed = runs_of(coach_changed_places);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_GT(changed[0], 499);
}

TEST_F(Bench, ConfirmOnTheMarkedRowUnmarksIt) {
  open_match();
  log_sub_steps();
  const int slot2 = row_slot(2), slot3 = row_slot(3), slot4 = row_slot(4);
  const auto row2 = in_slot(slot2), row3 = in_slot(slot3), row4 = in_slot(slot4);
  // Mark row 2 and unmark it; mark row 3 and swap it with row 4; a second's
  // wait; leave.
  ASSERT_TRUE(visit("f" "ddff" "df" "df" + std::string(45, '.') + "l" "l"));
  EXPECT_EQ(in_slot(slot2), row2);
  EXPECT_EQ(in_slot(slot3), row4);
  EXPECT_EQ(in_slot(slot4), row3);
  EXPECT_EQ(runs_of(coach_changed_places), std::vector<int>{499}) << "one gesture: the swap's";
}

class Substitution : public Bench, public ::testing::WithParamInterface<int> {};

TEST_P(Substitution, TheSubstituteTakesTheRowOfHisRoleAndTheOneWhoLeavesCannotReturn) {
  open_match(GetParam());
  log_sub_steps();
  // The third substitute, as an outfield player whose role the formation
  // first holds below row 1 and above row 10, so that the rows after the
  // pick and after the swap below are his own.
  const auto sub = entry(3);
  int row = 0;
  for (int role = 1; role < role_count && row == 0; ++role) {
    sub->role = role;
    const int r = easy_subs(human, role);
    if (r > 1 && r < 11) row = r;
  }
  ASSERT_NE(row, 0);
  const int a = row_slot(row);
  const int b = row_slot(row + 1);
  const auto off = in_slot(a);
  const auto next = in_slot(b);
  const float position_x = off->target_x, position_y = off->target_y;
  const float next_x = next->target_x, next_y = next->target_y;

  // Three steps down, pick him, confirm at once: he comes on at his row.
  // Then confirm twice more (mark, and swap with the row below after one
  // step): the cursor stayed on the changed row. Back on the bench panel the
  // entry of the player who came off is picked in vain; leave.
  ASSERT_TRUE(visit("dddff" + std::string(45, '.') + "fdf" "l" "dddf" "l")) << "the bench did not close";

  EXPECT_EQ(side_team().substitutions_made, 1);
  EXPECT_EQ(entry(3), off) << "the one who came off sits in the substitute's slot";
  EXPECT_EQ(off->anim_state, anim_leaving);
  const bool near = 1 - 2 * human == bench_side;
  EXPECT_EQ(off->target_y, near ? -12.0f : 12.0f) << "walking off from the waiting spot";
  EXPECT_EQ(in_slot(b), sub) << "swapped from the changed row to the row below";
  EXPECT_EQ(sub->anim_state, anim_normal);
  EXPECT_EQ(sub->target_x, next_x);
  EXPECT_EQ(sub->target_y, next_y);
  EXPECT_EQ(in_slot(a), next);
  EXPECT_EQ(next->target_x, position_x);
  EXPECT_EQ(next->target_y, position_y);

  const std::vector<int> substituted = runs_of(coach_substituted);
  ASSERT_EQ(substituted.size(), 1u);
  EXPECT_EQ(substituted[0], 499) << "standing again in the 500th sub-step";
  const auto first = std::find(coach_states.begin(), coach_states.end(), coach_substituted);
  EXPECT_EQ(*(first + substituted[0]), coach_standing);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Substitution, ::testing::Values(0, 1));

TEST_F(Bench, AGoalkeeperComesOnInTheKeepersSlot) {
  open_match();
  const auto keeper = in_slot(1);
  const auto sub = entry(1);
  sub->role = 0;
  keeper->role = 0;
  const float goal_x = keeper->target_x, goal_y = keeper->target_y;
  ASSERT_TRUE(visit("dff" "l" "l"));
  EXPECT_EQ(in_slot(1), sub);
  EXPECT_EQ(sub->target_x, goal_x);
  EXPECT_EQ(sub->target_y, goal_y);
  EXPECT_EQ(entry(1), keeper);
  EXPECT_EQ(keeper->anim_state, anim_leaving);
}

TEST_F(Bench, AWaitingSubstituteGoesBackAndTheCursorWithHim) {
  open_match();
  const auto sub = entry(1);
  std::vector<int> states{sub->anim_state};
  bool changed_places = false;
  sub_step_observer = [&] {
    if (sub->anim_state != states.back()) states.push_back(sub->anim_state);
    if (coach[0]->state == coach_changed_places) changed_places = true;
  };
  const int row = easy_subs(human, sub->role);
  const int tactic = side_team().tactics;
  // Pick him; up to the title row and confirm: he goes back and the tactics
  // open; confirm the tactic in force: back on the bench panel, the cursor
  // on him, so confirm picks him again; leave the formation: he goes back,
  // the cursor on him: pick him once more; leave twice.
  ASSERT_TRUE(visit("df" + std::string(std::size_t(row), 'u') + "f" "f" "f" "l" "f" "l" "l"));
  EXPECT_EQ(states, (std::vector<int>{anim_bench, anim_normal, anim_bench, anim_normal, anim_bench, anim_normal,
                                      anim_bench}));
  EXPECT_EQ(sub->target_x, -530.0f) << "back to stand at his seat";
  EXPECT_EQ(sub->target_y, 1 - 2 * human == bench_side ? -152.0f : 84.0f);
  EXPECT_EQ(side_team().substitutions_made, 0);
  EXPECT_EQ(side_team().tactics, tactic) << "the tactic in force confirmed changes nothing";
  EXPECT_FALSE(changed_places);
}

// Everything the ring keeps of one entry.
struct entry_copy {
  float bx, by, bz;
  int bf, cx, cy;
  std::array<std::array<float, 2>, 34> figures;
  std::array<std::array<int, 2>, 34> cells;
  bool operator==(const entry_copy&) const = default;
};

entry_copy copy_of(int e) {
  const auto f = std::size_t(e);
  entry_copy c{vball_x[f], vball_y[f], vball_z[f], vball_f[f], vcamera_x[f], vcamera_y[f], {}, {}};
  for (int side = 0; side < 2; ++side) {
    for (int slot = 0; slot < replay_slots; ++slot) {
      const auto& z = vplayer[std::size_t(side)][f][std::size_t(slot)];
      if (!z) continue;
      c.figures[std::size_t(side * replay_slots + slot)] = {z->x, z->y};
      c.cells[std::size_t(side * replay_slots + slot)] = {z->sprite_col, z->sprite_row};
    }
  }
  return c;
}

TEST_F(Bench, TheRingKeepsEveryEntryButTheOneAtFrame) {
  open_match();
  // Some history first, so that the entries differ.
  ball->speed = 0.5f;
  stopped_frame play{no_head(), {},
                     [] {
                       update_ball();
                       in_field_keep();
                       update_players(1);
                     },
                     camera_follow_x, camera_follow_y};
  for (int pass = 0; pass < 300; ++pass) record_only_pass(play);
  std::vector<entry_copy> before;
  for (int e = 0; e < replay_frames; ++e) before.push_back(copy_of(e));
  const int at = frame, old = oldframe;
  sub_steps = 0;
  const int flips = headless::flips();

  ASSERT_TRUE(visit("ddff" "l" "l"));
  EXPECT_EQ(frame, at);
  EXPECT_EQ(oldframe, old);
  int changed = 0;
  for (int e = 0; e < replay_frames; ++e) {
    if (e == at) continue;
    if (!(copy_of(e) == before[std::size_t(e)])) ++changed;
  }
  EXPECT_EQ(changed, 0);
  EXPECT_FALSE(copy_of(at) == before[std::size_t(at)]) << "the entry at frame shows the bench";
  EXPECT_EQ(sub_steps, 12 * (headless::flips() - flips)) << "every sub-step reaches the observer";
}

TEST_F(Bench, TheViewPansToTheBenchAndBackAndTheHalfIsRestored) {
  for (int mode : {2, 3, 6, 7}) {  // 800 x 600, 1024 x 768, 1600 x 1200, 1680 x 1050
    match_runner::options o;
    o.display_mode = mode;
    open_match(0, o);
    log_sub_steps();
    const float from_x = camera->x, from_y = camera->y;
    const int view_x = vcamera_x[std::size_t(frame)], view_y = vcamera_y[std::size_t(frame)];
    double at_bench_x = 0;
    sub_step_observer = [&] {
      halves.push_back(match_status->half);
      if (on_the_panels()) at_bench_x = camera->x;
    };
    ASSERT_TRUE(visit("l")) << "mode " << mode;
    const int bench_view = int(-650 + double(0.45f) * screen_w);
    const double wanted = std::clamp(bench_view + 846 - screen_w / 2, 0, 1700 - screen_w);
    EXPECT_LT(std::abs(at_bench_x - wanted), 10.0) << "mode " << mode << ": the view stood at the benches";
    EXPECT_LT(std::abs(camera->x - float(view_x)), 1.0f) << "mode " << mode << " from " << from_x;
    EXPECT_LT(std::abs(camera->y - float(view_y)), 1.0f) << "mode " << mode << " from " << from_y;
    EXPECT_TRUE(std::all_of(halves.begin(), halves.end(), [](int h) { return h == 0; })) << "mode " << mode;
    EXPECT_EQ(match_status->half, 2);
    EXPECT_EQ(match_status->phase, phase_throw_in);
    EXPECT_EQ(coach[0]->state, coach_seated);
    EXPECT_EQ(coach[0]->x, -546);
  }
}

// The bench closes only at the wait after the pass that left it: the ticks
// of that pass after the leave still read the panel. The stick is let go
// between the two ticks of one pass (a pad polled while the pass runs).
TEST_F(Bench, TheTicksOfThePassThatLeavesStillReadThePanel) {
  open_match();
  const t_key_set& k = *key[0];
  int panel_passes = 0;
  std::int64_t leaving_pass_from = -1, leaving_pass = 0;
  headless::on_flip([&](int) {
    if (!on_the_panels() || panel_passes > 2) {
      bench_moves::release(k);
      if (headless::flips() > 2000) headless::set_key(vk::escape, true);
      return;
    }
    ++panel_passes;
    if (panel_passes == 3) leaving_pass = sub_steps - leaving_pass_from;
    if (panel_passes == 1) headless::set_key(k.down, true);  // read by one tick: no step yet
    if (panel_passes == 2) {
      // Two ticks in the next pass: the first reads the new push right (leave)
      // with the stick still down, the second the stick let go (a step).
      headless::set_key(k.right, true);
      platform::advance_clock(2 * 25);
      leaving_pass_from = sub_steps;
      sub_step_observer = [&] {
        if (++sub_steps == leaving_pass_from + 1) headless::set_key(k.down, false);
      };
    }
  });
  bench(human);
  headless::on_flip(nullptr);
  headless::set_key(vk::escape, false);
  EXPECT_EQ(quit_match, 0);
  EXPECT_EQ(leaving_pass, 24) << "two ticks in the pass that left";
  EXPECT_EQ(panel_passes, 3) << "the panels closed after the pass that left them";
  EXPECT_EQ(entry(1)->x, -530.0f) << "the step of the second tick stood the first substitute up";
  EXPECT_EQ(entry(1)->anim_state, anim_bench);
  EXPECT_EQ(match_status->half, 2);
}

TEST_F(Bench, EscLeavesTheBenchAtOnceAsItStands) {
  open_match();
  // The second substitute stands; fire 1 pressed and still held (a confirm
  // waits for its release) when Esc comes, as the script runs out.
  EXPECT_FALSE(visit("ddh"));
  EXPECT_EQ(quit_match, 1);
  EXPECT_EQ(match_status->half, 0) << "not restored";
  EXPECT_EQ(coach[0]->x, -538) << "the coach still stands at the open bench";
  EXPECT_EQ(entry(2)->x, -530.0f);
  EXPECT_EQ(entry(2)->anim_state, anim_bench) << "not picked by the press alone";
}

TEST_F(Bench, OnlyAHumanSidesFireTwoOpensItsBench) {
  open_match();
  team[1]->control = control_computer;
  p[1]->device = device_key_set_2;  // as if it had keys: nobody reads them
  headless::set_key(key[1]->fire2, true);
  const int flips = headless::flips();
  for (int tick = 0; tick < 5; ++tick) {
    ASSERT_TRUE(run_tick_head(waiting_head()));
    ASSERT_TRUE(run_tick_head(taking_head_for(1)));
  }
  EXPECT_EQ(headless::flips(), flips) << "no bench was drawn";
  EXPECT_EQ(p[1]->fire2, 0);
  EXPECT_EQ(match_status->half, 2);

  // Side 0's fire 2, shifted in by one head, opens its bench at the next.
  headless::set_key(key[1]->fire2, false);
  headless::set_key(key[0]->fire2, true);
  ASSERT_TRUE(run_tick_head(waiting_head()));
  ASSERT_TRUE(run_tick_head(waiting_head()));
  EXPECT_EQ(headless::flips(), flips);
  headless::on_flip([this](int) {
    headless::set_key(key[0]->fire2, false);
    headless::set_key(key[0]->left, on_the_panels());
  });
  ASSERT_TRUE(run_tick_head(waiting_head()));
  EXPECT_GT(headless::flips(), flips) << "the bench opened";
  EXPECT_EQ(quit_match, 0);
  EXPECT_EQ(match_status->half, 2);
}

}  // namespace
