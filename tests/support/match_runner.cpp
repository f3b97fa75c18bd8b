/*
 * Plays a match through the game's global state and measures it from a callback run after each
 * sub-step. play() has set_up() prepare settings, sides, display, clock and seed, then installs an
 * observer that folds the ring entry, logs phases, feeds in scripted input and ends the match on
 * request or at the cap. When match() returns, collect() copies the totals out of the globals. The
 * game state, the hook and the stop flag are process-wide, so matches must run one after another.
 */
#include "support/match_runner.h"

#include <bit>
#include <cstring>

#include "core/globals.h"
#include "core/main_loop.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/settings_file.h"
#include "core/startup.h"
#include "core/team_file.h"
#include "match/match.h"
#include "match/match_globals.h"
#include "match/stopped_play.h"
#include "menus/league.h"
#include "menus/menu_globals.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/timing.h"
#include "platform/gfx/display.h"
#include "platform/gfx/keycodes.h"
#include "render/render_globals.h"

namespace match_runner {

bool operator==(const phase_span& a, const phase_span& b) { return a.phase == b.phase && a.sub_steps == b.sub_steps; }

namespace {

constexpr std::uint64_t fnv_prime = 0x100000001b3ull;
// The chant window repeats every 16 s of the millisecond clock; each run
// starts at the same point of it, so even its sounds repeat.
constexpr int clock_alignment_ms = 16000;

// A whole 32-bit word per step: the digest runs after every sub-step of
// every match the tests and benchmarks play, so it must stay cheap.
std::uint64_t fold(std::uint64_t digest, std::uint32_t value) { return (digest ^ value) * fnv_prime; }
std::uint64_t fold(std::uint64_t digest, int value) { return fold(digest, static_cast<std::uint32_t>(value)); }
std::uint64_t fold(std::uint64_t digest, float value) { return fold(digest, std::bit_cast<std::uint32_t>(value)); }

std::shared_ptr<t_team> team_for(const side_options& side) {
  std::shared_ptr<t_team> t = side.team;
  if (!t) {
    t = std::make_shared<t_team>();
    t->file = side.team_file;
    t->number = side.team_number;
    load_team(*t);
  }
  // Written into the caller's own record when side.team is set, so that record leaves here with
  // this side's control, kit and device.
  t->control = side.control;
  t->kit_index = side.kit_index;
  t->device = side.control == control_computer ? 0 : side.device;
  return t;
}

void set_options(const options& o) {
  // The defaults, whatever settings file the game folder holds.
  default_init(*settings, *mouse, *key[0], *key[1]);
  settings->match_length = o.match_length;
  settings->bench_size = o.bench_size;
  settings->substitutions = o.substitutions;
  settings->weather_effects = o.weather_effects;
  settings->audio = o.audio;
  settings->sound_volume = o.sound_volume;
  settings->chants = o.chants;
  settings->commentary = o.commentary;
  settings->auto_replay = o.auto_replay;
  settings->graphics_mode = o.display_mode;
  menu->game_mode = o.competition ? game_mode_competition : game_mode_friendly;
  menu->current = 0;
  league.reset();
  if (o.competition) {
    league = new_designed_league();
    league->bench_size = o.bench_size;
    league->substitutions = o.substitutions;
  }
  match_settings->time = o.conditions.time;
  match_settings->sky = o.conditions.sky;
  match_settings->pitch_type = o.conditions.pitch_type;
  match_settings->weather = o.conditions.weather;
  match_settings->weather_strength = o.conditions.weather_strength;
}

void set_sides(const options& o) {
  for (int side = 0; side < side_count; ++side) {
    team[side] = team_for(o.sides[std::size_t(side)]);
    hand_over_team(side, *team[side]);
    p[side]->device = team[side]->device;
  }
}

void open_match_display() {
  screen_w = graphics_mode[settings->graphics_mode][graphics_mode_width];
  screen_h = graphics_mode[settings->graphics_mode][graphics_mode_height];
  Graphics(screen_w, screen_h);
}

// Moves the virtual clock forward to the next multiple of 16000 ms: at 37000 the remainder is
// 5000, so it advances 11000 to 48000. The unsigned cast keeps the remainder from going negative.
void align_clock() {
  const int into = static_cast<int>(static_cast<std::uint32_t>(MilliSecs()) % clock_alignment_ms);
  if (into != 0) platform::advance_clock(clock_alignment_ms - into);
}

// The whole present input replaced by the state given.
void hold_input(const headless::Input& state) {
  for (int key = 1; key < vk::count; ++key) headless::set_key(key, state.holds(key));
  headless::set_joysticks(state.joysticks);
}

// Esc pressed anew, so that it reads as held even after a flush of the keys.
void hold_escape() {
  headless::set_key(vk::escape, false);
  headless::set_key(vk::escape, true);
}

// Set by stop(); play() clears it.
bool stop_requested = false;

class observer {
 public:
  observer(const options& o, result& r) : o_(o), r_(r) {}

  // No sub-step comes before tick 0, so its input is put in place here, ahead of match().
  void before_first_tick() {
    if (const auto at = o_.input_at_tick.find(0); at != o_.input_at_tick.end()) hold_input(at->second);
  }

  // The digest and the phase log are brought up to date before on_sub_step runs, so the hook may
  // change globals without altering what was recorded for this entry.
  void after_sub_step() {
    ++r_.sub_steps;
    if (o_.digest) r_.digest = fold_entry(r_.digest, frame);
    const int phase = match_status->phase;
    // A new span opens at zero and the increment below counts this sub-step: phases 3, 3, 5 give
    // {3, 2} and {5, 1}.
    if (r_.phases.empty() || r_.phases.back().phase != phase) r_.phases.push_back({phase, 0});
    ++r_.phases.back().sub_steps;
    if (open_play_ > 0 || phase == phase_in_play) ++open_play_;
    const progress at{r_.sub_steps, r_.sub_steps / sub_steps_per_tick, open_play_};
    if (o_.on_sub_step) o_.on_sub_step(at);
    if (r_.capped || r_.sub_steps >= o_.max_sub_steps) r_.capped = true;
    // Repeated after each further sub-step until match() returns. Returning here also skips the
    // scripted input, which replaces the whole key state and could let Esc go.
    if (r_.capped || stop_requested) {
      quit_match = 1;
      hold_escape();
      return;
    }
    // Input changes only on whole ticks: with 12 sub-steps a tick, sub-step 600 completes 50 ticks
    // and brings in input_at_tick[50].
    if (at.sub_step % sub_steps_per_tick != 0) return;
    if (const auto next = o_.input_at_tick.find(at.tick); next != o_.input_at_tick.end()) hold_input(next->second);
  }

 private:
  const options& o_;
  result& r_;
  std::int64_t open_play_ = 0;
};

void collect(result& r) {
  for (int side = 0; side < side_count; ++side) {
    const t_stats& s = *stats[side];
    // Filled by position, so this order has to match the members of side_stats.
    r.stats[std::size_t(side)] = {s.goals, s.possession, s.shots, s.extra1, s.corners, s.extra2, s.extra3, s.extra4};
    r.score[std::size_t(side)] = s.goals;
  }
  if (scorer_list) {
    for (const auto& g : *scorer_list) r.scorers.push_back({g->team, g->player, g->minute, g->kind});
  }
  r.final_phase = match_status->phase;
  r.half = match_status->half;
  r.clock = match_status->clock;
}

}  // namespace

std::uint64_t fold_entry(std::uint64_t digest, int entry) {
  const auto e = std::size_t(entry);
  digest = fold(digest, entry);
  digest = fold(digest, vball_x[e]);
  digest = fold(digest, vball_y[e]);
  digest = fold(digest, vball_z[e]);
  digest = fold(digest, vball_f[e]);
  digest = fold(digest, vcamera_x[e]);
  digest = fold(digest, vcamera_y[e]);
  const int last = 11 + match_settings->bench_size;
  for (int side = 0; side < side_count; ++side) {
    for (int slot = 1; slot <= last && slot < replay_slots; ++slot) {
      const auto& figure = vplayer[std::size_t(side)][e][std::size_t(slot)];
      // Slots with no figure or no player are left out; folding the slot number below keeps equal
      // figures in different slots apart.
      if (!figure || !player[side][std::size_t(slot)]) continue;
      digest = fold(digest, slot);
      digest = fold(digest, figure->x);
      digest = fold(digest, figure->y);
      digest = fold(digest, figure->sprite_col);
      digest = fold(digest, figure->sprite_row);
    }
  }
  return digest;
}

std::uint64_t fold_int(std::uint64_t digest, int value) { return fold(digest, value); }

int spans_of(const result& r, int phase) {
  int n = 0;
  for (const phase_span& span : r.phases) n += span.phase == phase ? 1 : 0;
  return n;
}

void set_up(const options& o) {
  // Saved before the start-up state is prepared, so that a run without fresh_program_state can put
  // them back.
  const int kept_frame = frame;
  const int kept_slow = slow;
  const int kept_debug = debug;
  headless::init();
  prepare_game_state();
  if (!o.fresh_program_state) {
    frame = kept_frame;
    oldframe = kept_frame;
    slow = kept_slow;
    debug = kept_debug;
  }
  set_options(o);
  set_sides(o);
  open_match_display();
  render_pixels = o.draw ? 1 : 0;
  align_clock();
  // Seeded last, so that random numbers drawn earlier in the set-up do not shift the match's
  // sequence.
  SeedRnd(o.seed);
}

void stop() { stop_requested = true; }

result play(const options& o) {
  // A stop() made before this call is forgotten; one made from before_match still counts and takes
  // effect after the first sub-step.
  stop_requested = false;
  result r;
  r.digest = digest_seed;
  observer watch(o, r);
  try {
    set_up(o);
    sub_step_observer = [&watch] { watch.after_sub_step(); };
    watch.before_first_tick();
    if (o.before_match) o.before_match();
    const int flips_before = headless::flips();
    match();
    r.frames_presented = headless::flips() - flips_before;
    // Reached only when match() returns normally. After an exception score, scorers and statistics
    // keep their defaults, while digest, phases and sub-steps hold what was recorded up to then.
    collect(r);
  } catch (const FatalError& error) {
    r.error = error.what();
  } catch (const ProgramEnd& end) {
    r.error = "the program ended with status " + std::to_string(end.status);
  } catch (const std::exception& error) {
    r.error = error.what();
  }
  // The hook holds a reference to the local watch, so it must be gone before play() returns, after
  // an error too.
  sub_step_observer = nullptr;
  stop_requested = false;
  render_pixels = 1;
  return r;
}

}  // namespace match_runner
