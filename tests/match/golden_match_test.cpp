// The golden matches: twenty varied 3-minute matches of two computer sides,
// and a few with a scripted human side that plays what the computer never
// does (throw-ins, corners, the bench, the instant replay), whose digests
// and summaries are kept in golden_matches.txt beside this file. Each is
// played again and must leave exactly what its line says. A change that
// moves one must say in its commit why the match now differs; the file is
// then written anew with
//
//   build/tests/soak --golden > tests/match/golden_matches.txt
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "support/match_runner.h"
#include "support/scripted_match.h"
#include "support/varied_match.h"

namespace {

// The lines by their first field: the seed, or the scripted case's name.
const std::map<std::string, std::string>& golden_lines() {
  static const std::map<std::string, std::string> lines = [] {
    std::map<std::string, std::string> read;
    std::ifstream in(ZS_SOURCE_DIR "/tests/match/golden_matches.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      read[line.substr(0, line.find(" | "))] = line;
    }
    return read;
  }();
  return lines;
}

class Golden : public MatchFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Golden, TheMatchLeavesWhatItsLineSays) {
  const int seed = GetParam();
  static const std::vector<varied_match::team_ref> teams = varied_match::all_teams();
  const auto line = golden_lines().find(std::to_string(seed));
  ASSERT_NE(line, golden_lines().end()) << "no line for golden match " << seed;
  match_runner::options o = varied_match::golden_options(seed, teams);
  varied_match::frame_watch watch;
  watch.attach(o);
  const match_runner::result r = match_runner::play(o);
  for (const std::string& fault : varied_match::faults(o, r, watch)) ADD_FAILURE() << fault;
  EXPECT_EQ(varied_match::golden_line(seed, o, r), line->second);
}

INSTANTIATE_TEST_SUITE_P(Matches, Golden, ::testing::Range(1, varied_match::golden_matches + 1));

class ScriptedGolden : public MatchFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptedGolden, TheMatchLeavesWhatItsLineSays) {
  const std::string& name = GetParam();
  const auto line = golden_lines().find(name);
  ASSERT_NE(line, golden_lines().end()) << "no line for golden match " << name;
  const scripted_match::outcome o = scripted_match::play(name);
  EXPECT_EQ(o.result.error, "");
  EXPECT_FALSE(o.result.capped);
  EXPECT_EQ(o.result.final_phase, phase_full_time);
  EXPECT_EQ(scripted_match::golden_line(name, o), line->second);
}

INSTANTIATE_TEST_SUITE_P(Matches, ScriptedGolden, ::testing::ValuesIn(scripted_match::names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "case" + std::to_string(info.index + 1); });

// The set as its file holds it: every restart, the bench with a
// substitution and a tactic change, and the instant replay, so that a file
// written anew cannot lose one of them unnoticed.
TEST(GoldenSet, HoldsEveryRestartTheBenchAndTheReplay) {
  scripted_match::coverage all;
  int scripted = 0;
  for (const auto& [name, line] : golden_lines()) {
    scripted_match::coverage c;
    if (!scripted_match::coverage_of(line, c)) continue;
    ++scripted;
    all.corners += c.corners;
    all.goal_kicks += c.goal_kicks;
    all.throw_ins += c.throw_ins;
    all.kick_offs_after_goals += c.kick_offs_after_goals;
    all.bench_visits += c.bench_visits;
    all.substitutions += c.substitutions;
    all.tactic_changes += c.tactic_changes;
    all.replays += c.replays;
  }
  EXPECT_EQ(scripted, int(scripted_match::names().size()));
  EXPECT_GT(all.corners, 0);
  EXPECT_GT(all.goal_kicks, 0);
  EXPECT_GT(all.throw_ins, 0);
  EXPECT_GT(all.kick_offs_after_goals, 0);
  EXPECT_GT(all.bench_visits, 0);
  EXPECT_GT(all.substitutions, 0);
  EXPECT_GT(all.tactic_changes, 0);
  EXPECT_GT(all.replays, 0);
}

}  // namespace
