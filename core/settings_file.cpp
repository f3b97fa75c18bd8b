#include "core/settings_file.h"

#include <array>
#include <cstdio>
#include <limits>

#include "core/globals.h"
#include "core/safe_save.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/core/text.h"

namespace {

constexpr int saved_values = 25;
constexpr int value_bytes = 4;
constexpr int unbounded = std::numeric_limits<int>::max();
constexpr int lowest_key_code = 1;  // code 0 is no key: the control screen names codes from 1
constexpr int highest_key_code = 255;

struct value_rule {
  int default_value;
  int lowest;
  int highest;
};

// In file order, after the version.
constexpr std::array<value_rule, saved_values> rules = {{
    {2, 0, 7},      // graphics_mode
    {0, 0, 1},      // full_screen
    {0, 0, 3},      // match_length
    {1, 0, 2},      // weather_effects
    {2, 2, 5},      // substitutions, further bounded by the bench size
    {5, 2, 5},      // bench_size
    {1, 0, 1},      // show_flags
    {4, 0, 10},     // sound_volume
    {1, 0, 1},      // commentary
    {4, 0, 10},     // music_volume
    {1, 0, 1},      // auto_replay
    {1, 0, 1},      // mouse enabled
    {0, 0, unbounded},  // language; start-up checks that its file exists
    {38, lowest_key_code, highest_key_code},   // key set 1: up arrow
    {40, lowest_key_code, highest_key_code},   // down arrow
    {37, lowest_key_code, highest_key_code},   // left arrow
    {39, lowest_key_code, highest_key_code},   // right arrow
    {188, lowest_key_code, highest_key_code},  // comma
    {190, lowest_key_code, highest_key_code},  // full stop
    {87, lowest_key_code, highest_key_code},   // key set 2: W
    {90, lowest_key_code, highest_key_code},   // Z
    {65, lowest_key_code, highest_key_code},   // A
    {83, lowest_key_code, highest_key_code},   // S
    {67, lowest_key_code, highest_key_code},   // C
    {86, lowest_key_code, highest_key_code},   // V
}};
constexpr int substitutions_index = 4;
constexpr int bench_size_index = 5;

template <class Settings, class Mouse, class KeySet>
auto file_order(Settings& s, Mouse& m, KeySet& k1, KeySet& k2) {
  return std::array{&s.graphics_mode, &s.full_screen, &s.match_length, &s.weather_effects, &s.substitutions,
                    &s.bench_size,    &s.show_flags,  &s.sound_volume, &s.commentary,      &s.music_volume,
                    &s.auto_replay,   &m.enabled,     &s.language,     &k1.up,             &k1.down,
                    &k1.left,         &k1.right,      &k1.fire1,       &k1.fire2,          &k2.up,
                    &k2.down,         &k2.left,       &k2.right,       &k2.fire1,          &k2.fire2};
}

bool within(int value, const value_rule& rule) { return value >= rule.lowest && value <= rule.highest; }

}  // namespace

int load_init(int version, t_settings& settings, t_mouse& mouse, t_key_set& key_set_1, t_key_set& key_set_2) {
  TStream in = ReadFile(settings_file_name);
  if (!in) return 0;
  const int size = StreamSize(in);
  if (ReadInt(in) != version) {
    CloseFile(in);
    return 0;
  }
  auto fields = file_order(settings, mouse, key_set_1, key_set_2);
  for (int i = 0; i < saved_values; ++i) {
    const int value = ReadInt(in);
    const bool whole = (i + 2) * value_bytes <= size;
    const value_rule& rule = rules[std::size_t(i)];
    *fields[std::size_t(i)] = whole && within(value, rule) ? value : rule.default_value;
  }
  if (settings.substitutions > settings.bench_size) {
    settings.substitutions = rules[substitutions_index].default_value;
  }
  static_assert(rules[substitutions_index].default_value <= rules[bench_size_index].lowest);
  CloseFile(in);
  return 1;
}

int save_init(int version, const t_settings& settings, const t_mouse& mouse, const t_key_set& key_set_1,
              const t_key_set& key_set_2) {
  const auto fields = file_order(settings, mouse, key_set_1, key_set_2);
  const bool saved = save_through_temporary(settings_file_name, [&](const TStream& out) {
    bool ok = WriteInt(out, version);
    for (const int* value : fields) ok = WriteInt(out, *value) && ok;
    return ok;
  });
  // Nothing on the screen: the game goes on with the settings it has, and
  // whoever looks at its output learns that they were not kept.
  if (!saved) {
    std::fprintf(stderr, "%s: the settings could not be saved\n", platform::to_path(settings_file_name).c_str());
  }
  return saved ? 1 : 0;
}

void default_init(t_settings& settings, t_mouse& mouse, t_key_set& key_set_1, t_key_set& key_set_2) {
  auto fields = file_order(settings, mouse, key_set_1, key_set_2);
  for (int i = 0; i < saved_values; ++i) *fields[std::size_t(i)] = rules[std::size_t(i)].default_value;
}

int save_settings() { return save_init(settings_version, *settings, *mouse, *key[0], *key[1]); }
