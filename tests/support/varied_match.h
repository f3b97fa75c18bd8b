#pragma once
// Whole matches of two computer sides whose every choice comes from one
// seed: the two teams (any team of the generated team files), their kits,
// the pitch, weather and its strength, time of day and sky, the length, the
// bench size and substitutions, friendly or competition, and now and then
// the frames' pixels (one match in twenty, a short one). The soak program plays many of them and checks each
// with faults(); the golden matches replay a few and compare what they left.
//
//   const auto teams = varied_match::all_teams();
//   varied_match::frame_watch watch;
//   match_runner::options o = varied_match::options_for(seed, teams);
//   watch.attach(o);
//   const match_runner::result r = match_runner::play(o);
//   for (const std::string& fault : varied_match::faults(o, r, watch)) ...
#include <cstdint>
#include <string>
#include <vector>

#include "support/match_runner.h"

namespace varied_match {

struct team_ref {
  std::u16string file;
  int number = 0;
};

// Every team block of every team file in the game folder's data/.
std::vector<team_ref> all_teams();

// The options of the seed's match; the runner's own seed is the seed too.
// A safety stop well beyond the match's length is set.
match_runner::options options_for(int seed, const std::vector<team_ref>& teams);

// One line: teams, conditions, length, bench, mode.
std::string describe(const match_runner::options& o);

// What every recorded ring entry must hold: the ball and every figure of
// both squads inside the pitch image, as finite numbers.
class frame_watch {
 public:
  // Chains itself in front of the options' own sub-step hook.
  void attach(match_runner::options& o);
  std::int64_t entries_outside = 0;
  std::string first_outside;  // where and when the first one was
 private:
  void look(const match_runner::progress& at);
};

// Everything wrong with a finished match: not ended at full time (phase 7,
// half 0) or by the safety stop or an error, goals that do not match the
// scorer list, statistics out of their bounds, figures outside the pitch.
std::vector<std::string> faults(const match_runner::options& o, const match_runner::result& r, const frame_watch& watch);

// The summary a golden match keeps: score, scorers, statistics, sub-steps,
// frames and clock, and the ring digest.
std::string summary(const match_runner::result& r);

// The golden matches: seeds 1..golden_matches, each the seed's varied match
// made a 3-minute one without pixels, so that all of them replay in seconds.
inline constexpr int golden_matches = 20;
match_runner::options golden_options(int seed, const std::vector<team_ref>& teams);
// Its line in the golden file: "seed | description | summary".
std::string golden_line(int seed, const match_runner::options& o, const match_runner::result& r);

}  // namespace varied_match
