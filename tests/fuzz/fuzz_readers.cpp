/*
 * Holds the harnesses for the game's settings, text and table files, and lists them together with
 * the team, picture, sound and match harnesses. Each one here writes its input under the name its
 * loader opens, calls the loader and checks the ranges of what it stored. Most of what the loaders
 * fill is global and outlives a call, so some harnesses first create or empty it. fuzz_targets
 * hands the callers the name, function and length limit of each harness.
 */
#include "fuzz/fuzz_readers.h"

#include <memory>
#include <string>
#include <vector>

#include "core/calendars.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/settings_file.h"
#include "core/tactics_file.h"
#include "core/team_file.h"
#include "core/team_table.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/utility_module.h"
#include "fuzz/fuzz_scratch.h"

namespace {

using fuzz::allowing_fatal;
using fuzz::InScratchFolder;
using fuzz::put;

// Control characters and the null count as blank too, so u"Up\r" fails, while an empty text and
// spaces within a text pass.
bool trimmed(const std::u16string& text) { return text.empty() || (text.front() > u' ' && text.back() > u' '); }

}  // namespace

int fuzz_settings(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("zarvo_soccer.ini", data, size);
  t_settings s;
  t_mouse m;
  t_key_set k1, k2;
  if (load_init(settings_version, s, m, k1, k2) == 0) return 0;
  // Both ends count. The bench size also caps the substitutions: with a bench of 3, 4
  // substitutions fail, although a bench of 5 would allow them.
  auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  bool ok = within(s.graphics_mode, 0, 7) && within(s.match_length, 0, 3) && within(s.bench_size, 2, 5) &&
            within(s.substitutions, 2, s.bench_size) && s.language >= 0 && within(s.sound_volume, 0, 10) &&
            within(s.music_volume, 0, 10);
  for (const t_key_set* set : {&k1, &k2}) {
    for (int code : {set->up, set->down, set->left, set->right, set->fire1, set->fire2}) ok = ok && within(code, 1, 255);
  }
  // The saver runs on the values just loaded even when a check failed; only the checks decide the
  // result.
  save_init(settings_version, s, m, k1, k2);
  return ok ? 0 : 1;
}

int fuzz_language(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("language/language.0", data, size);
  if (!dictionary) dictionary = std::make_shared<t_dictionary>();
  load_dictionary(u"language/language.0");
  for (int i = 0; i < term_count; ++i) {
    const std::u16string& t = dictionary_term(*dictionary, i);
    if (t.size() > 40 || !trimmed(t)) return 1;
  }
  return 0;
}

int fuzz_keycodes(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("keycodes/keycodes.0", data, size);
  for (auto& slot : keycode) {
    if (!slot) slot = std::make_shared<t_keycode>();
  }
  load_keycodes(0);
  for (const auto& slot : keycode) {
    if (slot->name.size() > 15 || !trimmed(slot->name) || (slot->assignable != 0 && slot->assignable != 1)) return 1;
  }
  return 0;
}

int fuzz_team_table(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("data/tables/team_tab.0", data, size);
  if (!settings) settings = std::make_shared<t_settings>();
  settings->language = 0;
  // The table keeps its entries between calls; emptied here, it holds no team of an earlier input
  // when the checks run.
  team_tab = {};
  load_team_table();
  if (team_tab[0]) return 1;
  for (int i = 1; i < team_table_size; ++i) {
    const auto& entry = team_tab[std::size_t(i)];
    if (!entry) continue;
    if (!valid_team_code(entry->code) || entry->group < -1 || entry->group > 6) return 1;
    if (nations[std::size_t(i)].size() > 18) return 1;
  }
  return 0;
}

int fuzz_tactics(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("data/tactics/442.tac", data, size);
  // Slot 0 is given the name of the file written above and team 0 is set to slot 0, so that this
  // input is the one loaded.
  tactics_file[0] = u"442";
  if (!team[0]) team[0] = std::make_shared<t_team>();
  team[0]->tactics = 0;
  load_tactics(0);
  for (const auto& place : tactics[0]) {
    for (const auto& target : place) {
      if (target[0] < -476 || target[0] > 544 || target[1] < -600 || target[1] > 600) return 1;
    }
  }
  return 0;
}

int fuzz_fixtures(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("data/calendars/calendars.bin", data, size);
  load_calendars();
  for (int entry : calendar) {
    if (entry < 0 || entry > 255) return 1;
  }
  return 0;
}

int fuzz_glyph_widths(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("images/ucode_10.txt", data, size);
  load_ucode_table(10);
  for (int width : ucode_10) {
    if (width < 0 || width > 30) return 1;
  }
  return 0;
}

int fuzz_flags_table(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("images/flags_t.txt", data, size);
  // The check below runs after a fatal stop too, on whatever the table then holds.
  allowing_fatal([] { load_flags_table(); });
  for (const std::u16string& code : flags_table) {
    if (code.size() > 3) return 1;
  }
  return 0;
}

// The name also picks the seeds in fuzz_seeds and becomes part of the test's name, so a new entry
// needs seeds under the same name, made of letters, digits and underscores. The test cuts
// mutations to the length limit but runs the seeds whole.
const std::vector<fuzz_target>& fuzz_targets() {
  static const std::vector<fuzz_target> targets = {
      {"team_file", fuzz_team_file, 8192},     {"settings", fuzz_settings, 256},
      {"language", fuzz_language, 16384},     {"key_names", fuzz_keycodes, 16384},
      {"team_table", fuzz_team_table, 16384}, {"tactics", fuzz_tactics, 2048},
      {"fixtures", fuzz_fixtures, 8192},      {"glyph_widths", fuzz_glyph_widths, 4096},
      {"flags_table", fuzz_flags_table, 4096}, {"png", fuzz_png, 16384},
      {"jpeg", fuzz_jpeg, 16384},             {"palette", fuzz_palette, 16384},
      {"ogg", fuzz_ogg, 16384},               {"crowd", fuzz_crowd, 32768},
      {"pitch_palette", fuzz_pitch_palette, 16384}, {"figure_sheet", fuzz_figure_sheet, 16384},
      {"collision_sheet", fuzz_collision_sheet, 16384},
  };
  return targets;
}
