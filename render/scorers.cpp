/*
 * Records the goals of a match and turns them into one scorer text per side. A new goal is
 * appended to the list, then both texts are rebuilt from the whole list, so they hold nothing that
 * the records do not. In a rebuild a player's first record for a side opens the line and the later
 * ones only add their minutes to it, which works because already_scored and add_other_goals use
 * the same test for a match.
 */
#include "render/scorers.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/team.h"
#include "core/toolkit/glyph_text.h"
#include "platform/core/list.h"
#include "platform/core/text.h"
#include "render/render_globals.h"

namespace {

constexpr int minutes_per_match = 90;
// A club's scorer lines break after 20 characters, a national side's, whose
// board carries a flag, after 17.
constexpr int club_line_limit = 20;
constexpr int national_line_shortening = 3;

const std::u16string line_break = u"\r\n";
const std::u16string own_goal_mark = u"(OG)";

// An own goal counts for the side that did not touch the ball last.
int credited_side(const t_scorer& r) { return r.kind == goal_kind_own_goal ? 1 - r.team : r.team; }

// Compares side and slot, not names, so two players with the same surname keep separate lines.
bool same_player(const t_scorer& a, const t_scorer& b) { return a.team == b.team && a.player == b.player; }

// The player of a record, none for a side or slot outside the squads or an
// empty slot: a goal whose last toucher is unknown gets no line.
const t_player* scorer_player(const t_scorer& r) {
  if (r.team < 0 || r.team >= side_count || r.player < 0 || r.player >= player_slots) return nullptr;
  return player[std::size_t(r.team)][std::size_t(r.player)].get();
}

int match_minute() {
  const t_match_status& status = *match_status;
  // Guards the division before the first length is set. Halfway through the length gives minute
  // 45, and a clock past the length gives more than 90, as nothing caps it.
  if (status.length <= 0) return 0;
  return int(std::int64_t(status.clock - status.carried) * minutes_per_match / status.length);
}

TList<t_scorer>& the_list() {
  if (!scorer_list) scorer_list = CreateList<t_scorer>();
  return *scorer_list;
}

}  // namespace

int add_scorer(int side) {
  auto record = std::make_shared<t_scorer>();
  scorer = record;
  record->team = ball->last_team;
  record->player = ball->last_player;
  record->minute = match_minute();
  if (side == record->team) {
    record->kind = goal_kind_goal;
    // The last toucher may be no valid player; the goal is still recorded, but no tally is raised.
    if (scorer_player(*record)) player[std::size_t(record->team)][std::size_t(record->player)]->goals += 1;
  } else {
    record->kind = goal_kind_own_goal;
  }
  the_list().add_last(record);
  build_scorer_lists();
  return 0;
}

int build_scorer_lists() {
  score[0].clear();
  score[1].clear();
  for (const auto& r : the_list()) {
    // Leaves scorer at the last record in the list, which after add_scorer is the new one.
    scorer = r;
    const int s = credited_side(*r);
    if (already_scored(*r, s) == 1) continue;
    const t_player* who = scorer_player(*r);
    // This has to come before score is indexed: an own goal record with team -1 would have a
    // credited side of 2.
    if (!who) continue;
    std::u16string& text = score[std::size_t(s)];
    if (!text.empty()) text += line_break;
    text += who->surname.empty() ? who->name : who->surname;
    text += u' ';
    text += Str(r->minute);
    if (r->kind == goal_kind_own_goal) text += own_goal_mark;
    // Goals by one player in minutes 10 and 70 become the name followed by 10,70; the second
    // record is then skipped above.
    add_other_goals(*r, s);
  }
  for (int i = 0; i < side_count; ++i) {
    const int national = team[std::size_t(i)] ? team[std::size_t(i)]->national : 0;
    // The flag is used as a factor, so it has to be 0 or 1.
    score[std::size_t(i)] = limit_string(score[std::size_t(i)], club_line_limit - national_line_shortening * national);
  }
  return 0;
}

int already_scored(const t_scorer& record, int side) {
  for (const auto& t : the_list()) {
    // The walk stops at the record itself, so only earlier goals count and the first one always
    // gets its line.
    if (t.get() == &record) return 0;
    if (credited_side(*t) == side && same_player(*t, record)) return 1;
  }
  return 0;
}

int add_other_goals(const t_scorer& record, int side) {
  std::u16string& text = score[std::size_t(side)];
  // Takes all other matching records, earlier or later; called for a player's first one, it
  // therefore adds the rest in list order.
  for (const auto& t : the_list()) {
    if (t.get() == &record) continue;
    if (credited_side(*t) != side || !same_player(*t, record)) continue;
    text += u',';
    text += Str(t->minute);
    if (t->kind == goal_kind_own_goal) text += own_goal_mark;
  }
  return 0;
}
