// A whole match in which a human side's coach opens his bench at the first
// throw-in (the ball sent out if the play does not soon do it): he brings a substitute on, swaps two positions and changes the
// tactic, and goes back to the match, which runs on to full time with the
// substitute on the pitch and the new tactic giving the targets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/flags.h"
#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/tactics_file.h"
#include "match/bench_places.h"
#include "match/match_globals.h"
#include "match/possession.h"
#include "match/tactics_zones.h"
#include "platform/gfx/keycodes.h"
#include "platform/headless/headless.h"
#include "support/bench_moves.h"
#include "support/match_runner.h"

namespace {

using side_table = std::remove_cvref_t<decltype(tactics[0])>;

constexpr int attack_tactic = 10;
constexpr int defend_tactic = 11;
constexpr int parked_x = -946;  // where a player who came off is put once he stops

// The coach of side 0, at key set 1; the computer plays both sides on the
// pitch, so the match runs to full time by itself.
class coach_at_the_bench {
 public:
  // After every sub-step of the match.
  void after(const match_runner::progress& at) {
    if (at.sub_step % sub_steps_per_tick != 0) return;  // keys are read once a tick
    const t_key_set& k = *key[0];
    const bool on_the_panels = coach[0]->x == open_bench_coach_x;
    if (!opened && match_status->phase == phase_throw_in) {
      if (!on_the_panels) {
        bench_moves::release(k);
        headless::set_key(k.fire2, true);
        return;
      }
      opened = true;
      prepare_moves();
    }
    if (!opened || closed) return;
    bench_moves::release(k);
    if (!on_the_panels) {
      closed = fed > 0;
      return;
    }
    if (fed < script.size()) bench_moves::hold(script[fed++]);
  }

  bool opened = false;
  bool closed = false;
  int tactic_before = 0;
  int new_tactic = 0;
  std::shared_ptr<t_player> sub, off, swapped_a, swapped_b;
  int sub_slot = 0, slot_a = 0, slot_b = 0;

 private:
  // The third substitute comes on at the row of his role; then rows 2 and 3
  // (neither his) change places; then the attacking or the defending tactic.
  void prepare_moves() {
    tactic_before = team[0]->tactics;
    new_tactic = tactic_before == attack_tactic ? defend_tactic : attack_tactic;
    sub = player[0][starters + 3];
    const int row = easy_subs(0, sub->role);
    sub_slot = tactics_list[std::size_t(tactic_before)][std::size_t(row)];
    off = player[0][std::size_t(sub_slot)];
    int r = 2;
    while (r == row || r + 1 == row) ++r;
    const std::string down_to_r(std::size_t(r), 'd');
    slot_a = tactics_list[std::size_t(tactic_before)][std::size_t(r)];
    slot_b = tactics_list[std::size_t(tactic_before)][std::size_t(r + 1)];
    swapped_a = player[0][std::size_t(slot_a)];
    swapped_b = player[0][std::size_t(slot_b)];
    const std::string to_tactic(std::size_t((new_tactic - tactic_before + tactic_count) % tactic_count), 'd');
    // Bench panel: three down, pick, confirm at the row the cursor is put on.
    // Formation panel: back to the bench panel and in again at the title
    // row, mark row r, one down, swap; up to the title row, confirm: the
    // tactics; down to the new one, confirm; leave the bench.
    const std::string moves = "dddff" "l" "f" + down_to_r + "f" "d" "f" + std::string(std::size_t(r + 1), 'u') +
                              "f" + to_tactic + "f" "l";
    script = bench_moves::frames_of(moves, *key[0]);
  }

  std::vector<bench_moves::held> script;
  std::size_t fed = 0;
};

// The targets the tactics give side 0's outfield players for the ball where
// it is, with the tactical table given; nothing else changes.
std::array<std::array<float, 2>, 12> targets_from(const side_table& table) {
  const auto live_table = tactics[0];
  std::array<std::array<float, 2>, 12> kept{}, given{};
  const auto read = [](std::array<std::array<float, 2>, 12>& into) {
    for (int slot = 2; slot <= starters; ++slot) {
      const t_player& who = *player[0][std::size_t(slot)];
      into[std::size_t(slot)] = {who.target_x, who.target_y};
    }
  };
  read(kept);
  tactics[0] = table;
  update_ball_zone();
  update_tactics(0);
  read(given);
  tactics[0] = live_table;
  for (int slot = 2; slot <= starters; ++slot) {
    player[0][std::size_t(slot)]->target_x = kept[std::size_t(slot)][0];
    player[0][std::size_t(slot)]->target_y = kept[std::size_t(slot)][1];
  }
  return given;
}

TEST(BenchRoad, ACoachSubstitutesSwapsAndChangesTacticAtAThrowInAndTheMatchRunsToFullTime) {
  match_runner::options o;
  o.sides[0].control = control_coach;
  o.sides[0].device = device_key_set_1;
  o.seed = 5;
  o.match_length = 0;
  o.max_sub_steps = 400'000;
  coach_at_the_bench coach_0;
  // What open play showed after the bench: the tactic's targets, checked at
  // one sub-step a second; the substitute's last place in open play.
  int checked = 0;
  int tactic_targets = 0;
  int old_tactic_targets = 0;
  side_table old_table{}, new_table{};
  float sub_x = 0, sub_y = 0;
  int sub_slot_at_end = 0;
  o.on_sub_step = [&](const match_runner::progress& at) {
    coach_0.after(at);
    // Two computer sides may play a long while without a throw-in: from ten
    // seconds into open play, once a second, a loose ball goes out of play
    // until one comes.
    if (!coach_0.opened && at.open_play >= 12 * 400 && at.sub_step % 480 == 0 &&
        match_status->phase == phase_in_play) {
      ball->x = 510.0f;
      ball->z = 0.0f;
      ball->vz = 0.0f;
      ball->speed = 0.5f;
      ball->direction = 0.0f;
      ball->spin = 0.0f;
      ball->possession = 0;
    }
    if (!coach_0.closed || match_status->phase != phase_in_play) return;
    sub_x = coach_0.sub->x;
    sub_y = coach_0.sub->y;
    for (int slot = 1; slot <= starters; ++slot) {
      if (player[0][std::size_t(slot)] == coach_0.sub) sub_slot_at_end = slot;
    }
    if (at.sub_step % 480 != 0) return;
    if (checked == 0) {
      // Both tactics' tables as their files hold them.
      const auto live = tactics[0];
      const int now = team[0]->tactics;
      for (auto [tactic, table] : {std::pair{coach_0.tactic_before, &old_table}, {coach_0.new_tactic, &new_table}}) {
        team[0]->tactics = tactic;
        load_tactics(0);
        *table = tactics[0];
      }
      team[0]->tactics = now;
      tactics[0] = live;
    }
    ++checked;
    // Players the interception runs send elsewhere are not the tactic's.
    const int near = near1[0];
    const int facing = facing_player(0);
    const auto now = targets_from(new_table);
    const auto before = targets_from(old_table);
    for (int slot = 2; slot <= starters; ++slot) {
      if (slot == near || slot == facing) continue;
      const std::array<float, 2> live{player[0][std::size_t(slot)]->target_x, player[0][std::size_t(slot)]->target_y};
      if (live == now[std::size_t(slot)]) ++tactic_targets;
      const auto& old = before[std::size_t(slot)];
      if (live == old && old != now[std::size_t(slot)]) ++old_tactic_targets;
    }
  };
  const match_runner::result r = match_runner::play(o);
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.capped);
  ASSERT_TRUE(coach_0.opened) << "no throw-in opened the bench";
  ASSERT_TRUE(coach_0.closed);

  EXPECT_EQ(r.final_phase, phase_full_time);
  EXPECT_EQ(quit_match, 0);
  EXPECT_GT(r.clock, 180'000) << "the match ran its length";

  EXPECT_EQ(team[0]->substitutions_made, 1);
  EXPECT_EQ(sub_slot_at_end, coach_0.sub_slot) << "the substitute played on in the place he took";
  EXPECT_LE(std::abs(sub_x), 560.0f) << "on the pitch";
  EXPECT_LE(std::abs(sub_y), 690.0f);
  EXPECT_EQ(player[0][starters + 3], coach_0.off);
  EXPECT_EQ(coach_0.off->anim_state, anim_leaving);
  EXPECT_EQ(coach_0.off->x, float(parked_x)) << "the one who came off left the field of view";
  EXPECT_EQ(player[0][std::size_t(coach_0.slot_a)], coach_0.swapped_b) << "the swapped pair stayed swapped";
  EXPECT_EQ(player[0][std::size_t(coach_0.slot_b)], coach_0.swapped_a);

  EXPECT_EQ(team[0]->tactics, coach_0.new_tactic);
  EXPECT_GT(checked, 30) << "seconds of open play after the bench";
  EXPECT_GT(tactic_targets, 5 * checked) << "most players run to the new tactic's places";
  EXPECT_EQ(old_tactic_targets, 0) << "and none to the old one's";
}

}  // namespace
