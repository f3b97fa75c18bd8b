#pragma once
// Golden matches with a human side: a scripted player on a joystick or a key
// set who does, in order, what two computer sides never do: he replays the
// last seconds with R (steering the playback, slowing it or leaving it
// early), carries the ball over a touchline, works his bench at the
// throw-in that follows, carries the ball over both goal lines wide of the
// goals and then over the other touchline. He takes every set piece of his
// side and the kick-offs after the goals he concedes; the rest of the match
// the computer plays on. The player reacts to the match as it stands after
// each tick, so his script holds in any match, and the same case always
// plays the same match.
//
//   const scripted_match::outcome o = scripted_match::play(scripted_match::names()[0]);
//   o.result.digest, o.seen.throw_ins, ...
#include <cstdint>
#include <string>
#include <vector>

#include "support/match_runner.h"

namespace scripted_match {

// What a golden match shows of the restarts, the bench and the replay.
struct coverage {
  int corners = 0;  // restarts, counted as the phase log's runs
  int goal_kicks = 0;
  int throw_ins = 0;
  int kick_offs_after_goals = 0;
  int bench_visits = 0;  // panels opened, both sides
  int substitutions = 0;
  int tactic_changes = 0;
  int replays = 0;  // instant replays played back
  int playback_frames = 0;
  std::uint64_t playback_digest = 0;  // flag, brightness and entry of every playback frame
};

struct outcome {
  match_runner::options options;
  match_runner::result result;
  coverage seen;
};

// The cases, in the order of the golden file.
std::vector<std::string> names();

outcome play(const std::string& name);

// Its line in the golden file: "name | description | summary | coverage".
std::string golden_line(const std::string& name, const outcome& o);

// The coverage of a line as golden_line writes it; false when the line has
// none.
bool coverage_of(const std::string& line, coverage& c);

}  // namespace scripted_match
