// The soak: whole matches of two computer sides, every choice drawn from a
// random seed (teams, kits, pitch, weather, light, length, bench, mode),
// each checked when it is over: ended at full time, goals as the scorer
// list has them, statistics within their bounds, no figure outside the
// pitch; a sample of them is played again and must leave the same ring
// digest.
//
//   soak [matches] [--seed S] [--match S] [--rerun-every K] [--headless]
//   soak --golden > tests/match/golden_matches.txt
//
// --seed fixes the generator of the match seeds (else the clock seeds it),
// --match plays that one match seed alone; every match seed is printed, so
// a failure is replayed with --match. --headless draws no match's pixels
// (the quick form for CI). Exit status 1 when any match failed.
// --golden plays the golden matches (the seeded ones and the scripted ones
// with a human side) and prints the lines of their file.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/match_records.h"
#include "support/build_game_folder.h"
#include "support/match_runner.h"
#include "support/scripted_match.h"
#include "support/varied_match.h"

namespace {

struct arguments {
  int matches = 4;
  std::uint64_t seed = 0;
  bool seeded = false;
  int single_match = -1;
  int rerun_every = 10;
  bool golden = false;
  bool headless = false;
};

bool parse(int argc, char** argv, arguments& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--seed" && has_value) {
      a.seed = std::strtoull(argv[++i], nullptr, 10);
      a.seeded = true;
    } else if (arg == "--match" && has_value) {
      a.single_match = std::atoi(argv[++i]);
    } else if (arg == "--rerun-every" && has_value) {
      a.rerun_every = std::atoi(argv[++i]);
    } else if (arg == "--headless") {
      a.headless = true;
    } else if (arg == "--golden") {
      a.golden = true;
    } else if (!arg.empty() && arg[0] != '-') {
      a.matches = std::atoi(arg.c_str());
    } else {
      return false;
    }
  }
  return a.matches > 0 && a.rerun_every > 0;
}

// Corners, goal kicks and throw-ins, as the phase log shows them (one
// taken right after another of its kind joins it).
using restarts = std::array<int, 3>;
restarts restarts_of(const match_runner::result& r) {
  return {match_runner::spans_of(r, phase_corner), match_runner::spans_of(r, phase_goal_kick),
          match_runner::spans_of(r, phase_throw_in)};
}

double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The golden file on stdout; a match with a fault is reported on stderr and
// makes the status 1, so that a broken engine is not written down as gold.
int write_golden() {
  const std::vector<varied_match::team_ref> teams = varied_match::all_teams();
  int failed = 0;
  std::printf("# Golden matches: seed | options | what the match left. Regenerate with\n"
              "# build/tests/soak --golden > tests/match/golden_matches.txt and say why in the commit.\n");
  for (int seed = 1; seed <= varied_match::golden_matches; ++seed) {
    match_runner::options o = varied_match::golden_options(seed, teams);
    varied_match::frame_watch watch;
    watch.attach(o);
    const match_runner::result r = match_runner::play(o);
    for (const std::string& f : varied_match::faults(o, r, watch)) {
      std::fprintf(stderr, "golden match %d: %s\n", seed, f.c_str());
      failed = 1;
    }
    std::printf("%s\n", varied_match::golden_line(seed, o, r).c_str());
    std::fflush(stdout);
  }
  for (const std::string& name : scripted_match::names()) {
    const scripted_match::outcome o = scripted_match::play(name);
    if (!o.result.error.empty() || o.result.capped || o.result.final_phase != phase_full_time) {
      std::fprintf(stderr, "golden match %s: did not reach full time: %s\n", name.c_str(), o.result.error.c_str());
      failed = 1;
    }
    std::printf("%s\n", scripted_match::golden_line(name, o).c_str());
    std::fflush(stdout);
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  arguments a;
  if (!parse(argc, argv, a)) {
    std::fprintf(stderr, "usage: soak [matches] [--seed S] [--match S] [--rerun-every K] [--headless] | --golden\n");
    return 2;
  }
  if (!enter_build_game_folder()) {
    std::fprintf(stderr, "soak: no game folder beside the program\n");
    return 2;
  }
  if (a.golden) return write_golden();
  if (!a.seeded) a.seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937_64 seeds(a.seed);
  const std::vector<varied_match::team_ref> teams = varied_match::all_teams();
  if (teams.empty()) {
    std::fprintf(stderr, "soak: no team files in data/\n");
    return 2;
  }
  const int count = a.single_match >= 0 ? 1 : a.matches;
  std::printf("soak: %d matches, seeds from %llu, %zu teams\n", count, static_cast<unsigned long long>(a.seed), teams.size());

  const auto start = std::chrono::steady_clock::now();
  int failed = 0, reruns = 0;
  restarts all{};
  std::int64_t sub_steps = 0;
  for (int i = 0; i < count; ++i) {
    const int match_seed = a.single_match >= 0 ? a.single_match : int(seeds() % 2'000'000'000u);
    match_runner::options o = varied_match::options_for(match_seed, teams);
    if (a.headless) o.draw = false;
    varied_match::frame_watch watch;
    watch.attach(o);
    const auto match_start = std::chrono::steady_clock::now();
    const match_runner::result r = match_runner::play(o);
    const double took = seconds_since(match_start);
    std::vector<std::string> faults = varied_match::faults(o, r, watch);
    if (i % a.rerun_every == 0) {
      ++reruns;
      match_runner::options again = varied_match::options_for(match_seed, teams);
      again.draw = o.draw;
      const match_runner::result r2 = match_runner::play(again);
      if (r2.digest != r.digest || r2.sub_steps != r.sub_steps || r2.score != r.score) {
        faults.push_back("played again it left another match: " + varied_match::summary(r2));
      }
    }
    sub_steps += r.sub_steps;
    const restarts played = restarts_of(r);
    for (std::size_t k = 0; k < all.size(); ++k) all[k] += played[k];
    std::printf("match %d seed %d: %s: %d-%d, %d corners, %d goal kicks, %d throw-ins, %lld sub-steps, %.2f s%s\n", i + 1,
                match_seed, varied_match::describe(o).c_str(), r.score[0], r.score[1], played[0], played[1], played[2],
                static_cast<long long>(r.sub_steps), took, faults.empty() ? "" : " FAILED");
    for (const std::string& f : faults) std::printf("  %s\n", f.c_str());
    if (!faults.empty()) ++failed;
    std::fflush(stdout);
  }
  std::printf("soak: %d matches (%d played twice), %d failed, %lld sub-steps in %.1f s; %d corners, %d goal kicks, "
              "%d throw-ins\n",
              count, reruns, failed, static_cast<long long>(sub_steps), seconds_since(start), all[0], all[1], all[2]);
  return failed == 0 ? 0 : 1;
}
