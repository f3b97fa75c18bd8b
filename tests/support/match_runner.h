#pragma once
// Whole matches on the headless backend, for tests and benchmarks; not part
// of the game. play() sets up what the top-level loop would before menu 0
// (the run's state as start-up leaves it, both teams with their squads, kits
// and devices, the options and the conditions, the match display), plays
// match() under the virtual clock and reports what the match left: score,
// scorers, statistics, the phases it went through, and a digest of every
// replay-ring entry it recorded. The same options give the same digest.
//
// Run it in a game folder (the tests' working folder, or the build's game
// folder): it reads the team files, tactics and tables there.
//
//   match_runner::options o;
//   o.sides[0].team_file = u"ita";
//   o.sides[1].team_file = u"eng";
//   o.seed = 7;
//   o.max_sub_steps = 20000;
//   o.on_sub_step = [](const match_runner::progress& at) {
//     if (at.sub_step == 100) ball->speed = 0.6f;  // any global, any time
//   };
//   o.input_at_tick[50].hold(vk::escape);          // held from tick 50 on
//   const match_runner::result r = match_runner::play(o);
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/front_records.h"
#include "core/input_records.h"
#include "core/team.h"
#include "platform/headless/headless.h"

namespace match_runner {

struct side_options {
  // The team: block team_number of data/team_<team_file>.zvt, or, when team
  // is set, that record as it stands.
  std::u16string team_file = u"ita";
  int team_number = 1;
  std::shared_ptr<t_team> team;
  int control = control_computer;  // control_player_coach or control_coach for a human side
  int device = device_key_set_1;   // a human side's input device; the computer's side has none
  int kit_index = 0;
};

struct match_conditions {
  int time = 0;        // 0 day, 1 night, 2 random
  int sky = 0;         // 0 sunny, 1 cloudy
  int pitch_type = 4;  // 0..8, 9 random
  int weather = 0;     // 0 wind, 1 rain, 2 snow, 3 fog, 4 random
  int weather_strength = 0;
};

// Where the match stands after a recorded sub-step.
struct progress {
  std::int64_t sub_step = 0;  // sub-steps recorded so far, this one included
  std::int64_t tick = 0;      // sub_step / 12: the ticks completed
  // Sub-steps since open play began (the first one in phase in play after
  // the walk-on, the line-up and the first kick-off is 1); 0 before.
  std::int64_t open_play = 0;
};

struct options {
  std::array<side_options, 2> sides;
  match_conditions conditions;
  int match_length = 0;  // 0..3: 3, 5, 7 or 10 minutes
  int bench_size = 5;
  int substitutions = 3;
  int weather_effects = 2;
  bool competition = false;  // game mode 1, the bench rules from a league record
  int display_mode = 2;      // the match display: graphics_mode 2 is 800 x 600
  bool draw = false;         // the frames' pixels; the match is the same either way
  int seed = 1;
  int audio = 1;
  int sound_volume = 10;
  int chants = 1;
  int commentary = 1;
  int auto_replay = 0;
  // A safety stop: after this many sub-steps Esc is held (and quit_match set)
  // until the match has returned.
  std::int64_t max_sub_steps = 2'000'000;
  // frame, slow and debug as the program starts them; false keeps what an
  // earlier match left.
  bool fresh_program_state = true;
  // false leaves the ring digest out (it stays at its seed): a benchmark
  // timing the match itself has no use for it, and it costs a twelfth of
  // the match.
  bool digest = true;
  // The input held from tick n on (keys and joysticks; the state replaces the
  // one before). Tick 0 is the first tick of the match.
  std::map<std::int64_t, headless::Input> input_at_tick;
  // After every recorded sub-step, once the digest has taken it in.
  std::function<void(const progress&)> on_sub_step;
  // Once everything is set up, just before match() runs.
  std::function<void()> before_match;
};

struct phase_span {
  int phase = 0;
  std::int64_t sub_steps = 0;
};
bool operator==(const phase_span& a, const phase_span& b);

struct goal_record {
  int team = 0;    // side of the player who touched the ball last
  int player = 0;  // his slot
  int minute = 0;
  int kind = 0;    // 0 goal, 1 own goal
};

struct side_stats {
  int goals = 0, possession = 0, shots = 0, extra1 = 0, corners = 0, extra2 = 0, extra3 = 0, extra4 = 0;
};

struct result {
  std::array<int, 2> score{};
  std::vector<goal_record> scorers;
  std::array<side_stats, 2> stats{};
  // The phase at the end of each recorded sub-step, runs of one phase joined.
  std::vector<phase_span> phases;
  std::int64_t sub_steps = 0;
  std::uint64_t digest = 0;
  int frames_presented = 0;  // Flips of the match
  bool capped = false;       // the safety stop ended it
  int final_phase = 0;
  int half = 0;
  int clock = 0;
  std::string error;  // the fatal error that stopped the program, if one did
};

result play(const options& o);

// From a hook: ends the match being played as Esc does, from the next tick
// on (Esc stays held until match() returns). The result is not marked as
// capped.
void stop();

// What play() does before match(): the headless backend started afresh, the
// run's state, the options, both sides, the match display and the seed. Tests
// of single stages of a match start from here.
void set_up(const options& o);

// The digest of one ring entry (ball, camera, the used figures of both
// sides) folded into a running digest; play() folds in the entry at frame
// after every sub-step, starting from digest_seed.
inline constexpr std::uint64_t digest_seed = 0xcbf29ce484222325ull;
std::uint64_t fold_entry(std::uint64_t digest, int entry);
// One value folded into a running digest, as fold_entry folds each of its.
std::uint64_t fold_int(std::uint64_t digest, int value);

// The runs of the phase in the phase log: restarts of one kind, say (one
// taken right after another of its kind joins it).
int spans_of(const result& r, int phase);

}  // namespace match_runner
