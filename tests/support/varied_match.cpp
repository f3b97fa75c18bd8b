/*
 * Turns a seed and the list of teams into the options of a match, then judges and prints what came
 * of playing it. The options go to the match runner outside this code; a frame_watch attached to
 * them beforehand looks at the replay ring after the sub-steps the runner reports. Afterwards the
 * result, the options and the watch are held against one another for contradictions, and options
 * and result become one line of text. Apart from the team files, the watch reads the live match
 * globals, so it has to run while the match stands.
 */
#include "support/varied_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "core/globals.h"
#include "core/match_arrays.h"
#include "core/match_globals.h"
#include "core/match_records.h"
#include "core/team.h"
#include "match/match_globals.h"
#include "render/camera.h"

namespace varied_match {

namespace {

constexpr int pitch_types = 9;
constexpr int weather_kinds = 4;
constexpr int ms_per_minute = 60'000;
constexpr int sub_steps_per_second = physics_steps_per_second;
// Indexed by the options' match_length, 0 to 3; the length picked in options_for has to stay
// within this table.
constexpr int match_minutes[] = {3, 5, 7, 10};
// The safety stop, far beyond a match's length and all its stopped play
// (the walk-on, the kick-offs, each restart and goal, half time, the
// post-match wait): a 10-minute match with fifty goals stays well inside.
constexpr int stopped_play_per_minute_s = 180;
constexpr int stopped_play_allowance_s = 600;
// One match in this many is drawn, so that the pixels' code runs too; a
// drawn match is a 3-minute one, since drawing takes most of its time.
constexpr int drawn_one_in = 20;

// The pitch image around the centre spot, in world units.
constexpr double image_left = -double(centre_spot_x);
constexpr double image_right = double(pitch_image_width - centre_spot_x);
constexpr double image_top = -double(centre_spot_y);
constexpr double image_bottom = double(pitch_image_height - centre_spot_y);

// Cuts each UTF-16 unit down to a char, so a team code comes out unchanged only while it is plain
// ASCII.
std::string narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// The edges count as inside. NaN and infinity are outside, so a broken position is reported like
// one that has strayed.
bool inside(double x, double y) {
  return std::isfinite(x) && std::isfinite(y) && x >= image_left && x <= image_right && y >= image_top &&
         y <= image_bottom;
}

// Takes an index into match_minutes, not minutes. Index 0 gives 3 * (60 + 180) + 600 = 1320
// seconds and index 3 gives 3000, each then turned into sub-steps.
std::int64_t safety_stop(int length) {
  const int minutes = match_minutes[length];
  return std::int64_t(minutes * (60 + stopped_play_per_minute_s) + stopped_play_allowance_s) * sub_steps_per_second;
}

// Both bounds can be drawn, and lo must not exceed hi. Each call advances the generator, so the
// order of calls decides what a seed means.
int pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

}  // namespace

std::vector<team_ref> all_teams() {
  std::vector<team_ref> teams;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator("data")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("team_", 0) == 0 && entry.path().extension() == ".zvt") files.push_back(entry.path());
  }
  // Directory order is unspecified. Seeds choose teams by their index in this list, so without the
  // sort the same seed could name other teams on another machine.
  std::sort(files.begin(), files.end());
  const std::string mark = "#Team    :";
  for (const auto& path : files) {
    const std::string stem = path.stem().string();
    // Skips the five characters of "team_", which the filter above has made sure of: team_ita.zvt
    // gives the code ita.
    const std::u16string code(stem.begin() + 5, stem.end());
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      // One file may hold several teams; each marked line adds an entry with the same code and its
      // own number. atoi skips leading blanks and stops at the first non-digit, such as a carriage
      // return.
      if (line.rfind(mark, 0) == 0) teams.push_back({code, std::atoi(line.c_str() + mark.size())});
    }
  }
  return teams;
}

// The list must not be empty, as an index is drawn from it. Adding, removing or moving a pick
// changes all the later ones for every seed, and with them the golden lines. Nothing keeps both
// sides from drawing the same team.
match_runner::options options_for(int seed, const std::vector<team_ref>& teams) {
  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  match_runner::options o;
  for (auto& side : o.sides) {
    const team_ref& t = teams[std::size_t(pick(rng, 0, int(teams.size()) - 1))];
    side.team_file = t.file;
    side.team_number = t.number;
    side.kit_index = pick(rng, 0, 1);
  }
  o.conditions.time = pick(rng, 0, 2);
  o.conditions.sky = pick(rng, 0, 1);
  o.conditions.pitch_type = pick(rng, 0, pitch_types);  // 9: random
  o.conditions.weather = pick(rng, 0, weather_kinds);    // 4: random
  o.conditions.weather_strength = pick(rng, 0, 2);
  o.weather_effects = pick(rng, 0, 2);
  o.match_length = pick(rng, 0, 3);
  o.bench_size = pick(rng, smallest_bench, largest_bench);
  o.substitutions = pick(rng, 0, 5);
  o.competition = pick(rng, 0, 1) == 1;
  o.draw = pick(rng, 1, drawn_one_in) == 1;
  // Overrides the length after it was picked, and must come before safety_stop, which depends on
  // it.
  if (o.draw) o.match_length = 0;
  o.seed = seed;
  o.max_sub_steps = safety_stop(o.match_length);
  return o;
}

// Weather, time and match_length index tables here, so they must lie in the ranges options_for
// draws from. The scripted golden lines use this text as well, so a change of wording alters both
// kinds.
std::string describe(const match_runner::options& o) {
  static const char* const times[] = {"day", "night", "random time"};
  static const char* const weathers[] = {"wind", "rain", "snow", "fog", "random weather"};
  std::ostringstream s;
  s << narrow(o.sides[0].team_file) << '#' << o.sides[0].team_number << " v " << narrow(o.sides[1].team_file) << '#'
    << o.sides[1].team_number << ", pitch " << o.conditions.pitch_type << ", " << weathers[o.conditions.weather] << ' '
    << o.conditions.weather_strength << " (cap " << o.weather_effects << "), " << times[o.conditions.time]
    << (o.conditions.sky != 0 ? " cloudy" : " sunny") << ", " << match_minutes[o.match_length] << " min, bench "
    << o.bench_size << ", " << o.substitutions << " subs, " << (o.competition ? "competition" : "friendly")
    << (o.draw ? ", drawn" : "");
  return s.str();
}

// Call it after the options' own on_sub_step is set: a later assignment would drop the watch. The
// earlier callback is kept and runs after the look. The lambda holds this, so the watch must stay
// in place until the match is over.
void frame_watch::attach(match_runner::options& o) {
  auto own = o.on_sub_step;
  o.on_sub_step = [this, own](const match_runner::progress& at) {
    look(at);
    if (own) own(at);
  };
}

void frame_watch::look(const match_runner::progress& at) {
  const auto e = std::size_t(frame);
  std::string where;
  // The ball's height has no limits here; it only has to be finite.
  if (!inside(vball_x[e], vball_y[e]) || !std::isfinite(vball_z[e])) where = "the ball";
  const int last = starters + match_settings->bench_size;
  for (int side = 0; side < side_count && where.empty(); ++side) {
    for (int slot = 1; slot <= last && slot < replay_slots; ++slot) {
      const auto& figure = vplayer[std::size_t(side)][e][std::size_t(slot)];
      if (!figure || !player[std::size_t(side)][std::size_t(slot)]) continue;
      if (!inside(figure->x, figure->y)) {
        where = "side " + std::to_string(side) + " slot " + std::to_string(slot) + " at (" +
                std::to_string(figure->x) + ", " + std::to_string(figure->y) + ")";
        break;
      }
    }
  }
  if (where.empty()) return;
  // The search ends at the first stray thing, so an entry counts once however many figures are
  // outside, and only the first one found is described.
  if (entries_outside++ == 0) {
    first_outside = where + " in sub-step " + std::to_string(at.sub_step) + ", phase " +
                    std::to_string(match_status->phase);
  }
}

std::vector<std::string> faults(const match_runner::options& o, const match_runner::result& r, const frame_watch& watch) {
  std::vector<std::string> found;
  const auto fault = [&found](const std::string& what) { found.push_back(what); };
  if (!r.error.empty()) fault("stopped by an error: " + r.error);
  if (r.capped) fault("the safety stop ended it after " + std::to_string(r.sub_steps) + " sub-steps");
  if (r.final_phase != phase_full_time || r.half != 0) {
    fault("ended in phase " + std::to_string(r.final_phase) + ", half " + std::to_string(r.half));
  }
  // The clock may run past the full length but not end short of it: 3 minutes need at least 180000
  // ms.
  const int length_ms = match_minutes[o.match_length] * ms_per_minute;
  if (r.clock < length_ms) fault("the clock stopped at " + std::to_string(r.clock) + " ms");

  // Each goal is one scorer entry: a goal by a player of the side, or an
  // own goal by one of the other side.
  std::array<int, 2> credited{};
  for (const match_runner::goal_record& g : r.scorers) {
    // Such an entry is skipped after being reported, because its team could index credited out of
    // range.
    if (g.team < 0 || g.team > 1 || (g.kind != 0 && g.kind != 1)) {
      fault("a scorer entry of side " + std::to_string(g.team) + ", kind " + std::to_string(g.kind));
      continue;
    }
    // Kind 1 is an own goal: an entry of team 0 with kind 1 is credited to side 1.
    credited[std::size_t(g.kind == 0 ? g.team : 1 - g.team)] += 1;
    if (g.player < 1 || g.player > starters + o.bench_size) fault("a scorer in slot " + std::to_string(g.player));
    // Goal minutes are on a 90-minute scale, whatever the real length. With a 180000 ms match and
    // the clock at 180000, minute 90 passes and 91 does not. The products are 64-bit so that a
    // wild minute cannot overflow.
    if (g.minute < 0 || std::int64_t(g.minute) * length_ms > std::int64_t(r.clock) * 90) {
      fault("a goal in minute " + std::to_string(g.minute));
    }
  }
  const int corner_spans = match_runner::spans_of(r, phase_corner);
  for (int side = 0; side < side_count; ++side) {
    const match_runner::side_stats& s = r.stats[std::size_t(side)];
    const std::string who = "side " + std::to_string(side) + ": ";
    if (s.goals != r.score[std::size_t(side)] || s.goals != credited[std::size_t(side)]) {
      fault(who + std::to_string(s.goals) + " goals, " + std::to_string(credited[std::size_t(side)]) + " in the scorer list");
    }
    if (s.shots < s.goals) fault(who + std::to_string(s.shots) + " shots for " + std::to_string(s.goals) + " goals");
    if (s.corners < 0) fault(who + std::to_string(s.corners) + " corners");
    if (s.possession < 1 || s.possession > r.frames_presented + 1) {
      fault(who + "possession " + std::to_string(s.possession) + " of " + std::to_string(r.frames_presented) + " frames");
    }
    if (s.extra1 != 0 || s.extra2 != 0 || s.extra3 != 0 || s.extra4 != 0) fault(who + "a statistic the match never counts");
  }
  // Joined spans can hide a corner taken right after another one, never
  // add one.
  if (r.stats[0].corners + r.stats[1].corners < corner_spans) {
    fault(std::to_string(corner_spans) + " corners played, " + std::to_string(r.stats[0].corners + r.stats[1].corners) + " counted");
  }
  if (watch.entries_outside > 0) {
    fault(std::to_string(watch.entries_outside) + " ring entries outside the pitch, first " + watch.first_outside);
  }
  return found;
}

std::string summary(const match_runner::result& r) {
  std::ostringstream s;
  s << r.score[0] << '-' << r.score[1] << " scorers";
  for (const match_runner::goal_record& g : r.scorers) s << ' ' << g.team << '/' << g.player << '/' << g.minute << '/' << g.kind;
  for (const match_runner::side_stats& st : r.stats) {
    s << " stats " << st.goals << '/' << st.possession << '/' << st.shots << '/' << st.corners;
  }
  // The digest comes last because std::hex stays in force on the stream and would turn later
  // integers hexadecimal.
  s << " sub-steps " << r.sub_steps << " frames " << r.frames_presented << " clock " << r.clock << " phase "
    << r.final_phase << " half " << r.half << " digest " << std::hex << r.digest;
  return s.str();
}

match_runner::options golden_options(int seed, const std::vector<team_ref>& teams) {
  match_runner::options o = options_for(seed, teams);
  o.match_length = 0;
  o.draw = false;
  // options_for set the stop for the length it drew, so it is worked out again for the shortest
  // one. The overrides use no picks, so the other options equal those of options_for with the same
  // seed.
  o.max_sub_steps = safety_stop(o.match_length);
  return o;
}

std::string golden_line(int seed, const match_runner::options& o, const match_runner::result& r) {
  return std::to_string(seed) + " | " + describe(o) + " | " + summary(r);
}

}  // namespace varied_match
