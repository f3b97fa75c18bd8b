#include <cstdio>
#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match_fixture.h"
#include "support/match_runner.h"

namespace {
using OpenPlay = MatchFixture;
TEST_F(OpenPlay, Explore) {
  for (int seed = 1; seed <= 6; ++seed) {
    match_runner::options o;
    o.sides[0].team_file = u"ita";
    o.sides[1].team_file = u"eng";
    o.sides[1].team_number = 2;
    o.seed = seed;
    o.max_sub_steps = 43200;
    int kicks[2][4] = {};
    int early = 0, gains = 0;
    int last_state[2] = {0, 0};
    int last_poss = 0;
    o.on_sub_step = [&](const match_runner::progress& at) {
      for (int s = 0; s < 2; ++s) {
        const int ks = p[s]->kick_state;
        if (last_state[s] == 1 && ks == -1) {
          const float vz = ball->vz;
          int k = vz < 0.1f ? 0 : vz < 0.5f ? 1 : vz < 0.7f ? 2 : 3;
          kicks[s][k]++;
        }
        if (last_state[s] == 1 && ks == 0) early++;
        last_state[s] = ks;
      }
      if (ball->possession != 0 && ball->possession != last_poss) gains++;
      last_poss = ball->possession;
    };
    const match_runner::result r = match_runner::play(o);
    std::printf("seed %d err '%s' score %d-%d shots %d %d poss %d %d passes %d %d shots %d %d lobs %d %d high %d %d early %d gains %d\n",
                seed, r.error.c_str(), r.score[0], r.score[1], r.stats[0].shots, r.stats[1].shots, r.stats[0].possession,
                r.stats[1].possession, kicks[0][0], kicks[1][0], kicks[0][1], kicks[1][1], kicks[0][2], kicks[1][2],
                kicks[0][3], kicks[1][3], early, gains);
    int counts[10] = {};
    for (auto& ph : r.phases) if (ph.phase >= 0) counts[ph.phase]++;
    std::printf("  phases: goal %d corner %d goalkick %d throw %d\n", counts[2], counts[3], counts[4], counts[5]);
  }
}
}  // namespace
