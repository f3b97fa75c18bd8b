#include "fuzz/fuzz_readers.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/calendars.h"
#include "core/globals.h"
#include "core/lexicon/dictionary.h"
#include "core/lexicon/keycodes.h"
#include "core/settings_file.h"
#include "core/skills.h"
#include "core/tactics_file.h"
#include "core/team_file.h"
#include "core/team_file_checks.h"
#include "core/team_table.h"
#include "platform/core/errors.h"
#include "scratch_folder.h"

namespace {

// One scratch folder for the whole run, the working folder during a call.
class InScratchFolder {
 public:
  InScratchFolder() : in_(folder()) {}

 private:
  // Made at the first call, removed when the program ends.
  struct Folder {
    FreshFolder fresh{"zs_fuzz", memory_or_temporary()};
    Folder() {
      for (const char* sub : {"data/tables", "data/tactics", "data/calendars", "language", "keycodes"}) {
        std::filesystem::create_directories(fresh.path() / sub);
      }
    }
    // Memory-backed when there is such a folder: every save syncs its file.
    static std::filesystem::path memory_or_temporary() {
      const std::filesystem::path memory = "/dev/shm";
      return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    }
  };
  static const std::filesystem::path& folder() {
    static const Folder made;
    return made.fresh.path();
  }
  InFolder in_;
};

void put(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

template <class Call>
void allowing_fatal(Call call) {
  try {
    call();
  } catch (const FatalError&) {
  }
}

bool trimmed(const std::u16string& text) { return text.empty() || (text.front() > u' ' && text.back() > u' '); }

// The number in columns 11..13 of the first header, as the reader takes it.
int first_team_number(const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != '#') continue;
    int number = 0;
    for (std::size_t j = i + 10; j < size && j < i + 13 && data[j] >= '0' && data[j] <= '9'; ++j) {
      number = number * 10 + (data[j] - '0');
    }
    return number;
  }
  return 1;
}

}  // namespace

int fuzz_team_file(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  hair_cut = hair_cut_table;
  put("data/team_fuz.zvt", data, size);
  int broken = 0;
  allowing_fatal([&] {
    auto team = std::make_shared<t_team>();
    team->file = u"fuz";
    team->number = first_team_number(data, size);
    load_team(*team);
    if (!team->players) return;
    if (!team_fault(*team).empty()) broken = 1;
    backup_file(u"data/team_fuz.zvt", u"data/team_fuz.zv0");
    team->name = u"Saved";
    save_team(*team);
    // Later text of the file passes through unread, so it may still hold a
    // block the reader refuses; reading it must only never crash.
    auto again = std::make_shared<t_team>();
    again->file = u"fuz";
    again->number = team->number;
    load_team(*again);
  });
  return broken;
}

int fuzz_settings(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  put("zarvo_soccer.ini", data, size);
  t_settings s;
  t_mouse m;
  t_key_set k1, k2;
  if (load_init(settings_version, s, m, k1, k2) == 0) return 0;
  auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  bool ok = within(s.graphics_mode, 0, 7) && within(s.match_length, 0, 3) && within(s.bench_size, 2, 5) &&
            within(s.substitutions, 2, s.bench_size) && s.language >= 0 && within(s.sound_volume, 0, 10) &&
            within(s.music_volume, 0, 10);
  for (const t_key_set* set : {&k1, &k2}) {
    for (int code : {set->up, set->down, set->left, set->right, set->fire1, set->fire2}) ok = ok && within(code, 1, 255);
  }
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
