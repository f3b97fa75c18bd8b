// The golden matches: twenty varied 3-minute matches of two computer sides
// whose digests and summaries are kept in golden_matches.txt beside this
// file. Each is played again and must leave exactly what its line says. A
// change that moves one must say in its commit why the match now differs;
// the file is then written anew with
//
//   build/tests/soak --golden > tests/match/golden_matches.txt
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "support/match_runner.h"
#include "support/varied_match.h"

namespace {

std::map<int, std::string> golden_lines() {
  std::map<int, std::string> lines;
  std::ifstream in(ZS_SOURCE_DIR "/tests/match/golden_matches.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    lines[std::stoi(line)] = line;
  }
  return lines;
}

class Golden : public MatchFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Golden, TheMatchLeavesWhatItsLineSays) {
  const int seed = GetParam();
  static const std::map<int, std::string> lines = golden_lines();
  static const std::vector<varied_match::team_ref> teams = varied_match::all_teams();
  const auto line = lines.find(seed);
  ASSERT_NE(line, lines.end()) << "no line for golden match " << seed;
  match_runner::options o = varied_match::golden_options(seed, teams);
  varied_match::frame_watch watch;
  watch.attach(o);
  const match_runner::result r = match_runner::play(o);
  for (const std::string& fault : varied_match::faults(o, r, watch)) ADD_FAILURE() << fault;
  EXPECT_EQ(varied_match::golden_line(seed, o, r), line->second);
}

INSTANTIATE_TEST_SUITE_P(Matches, Golden, ::testing::Range(1, varied_match::golden_matches + 1));

}  // namespace
