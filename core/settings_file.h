#pragma once
// The settings file zarvo_soccer.ini in the working folder: the format
// version and 25 saved values (options, the mouse switch, both key sets) as
// big-endian 32-bit integers, 104 bytes.
#include "core/front_records.h"
#include "core/input_records.h"

inline constexpr int settings_version = 73;
inline constexpr char16_t settings_file_name[] = u"zarvo_soccer.ini";

// Reads the file into the records when its first integer equals version and
// returns 1; returns 0 and changes nothing when the file is missing or of
// another version. A value that the file does not hold whole (a short file)
// or that lies outside its range gets its default instead.
int load_init(int version, t_settings& settings, t_mouse& mouse, t_key_set& key_set_1, t_key_set& key_set_2);

// Writes the file anew (through a temporary file, so that a failed write
// leaves the old one whole). Returns 1 when it was written; on a failure
// says so on standard error and returns 0, and the game goes on.
int save_init(int version, const t_settings& settings, const t_mouse& mouse, const t_key_set& key_set_1,
              const t_key_set& key_set_2);

// Sets the 25 saved values to their defaults: what start-up applies when
// load_init returns 0.
void default_init(t_settings& settings, t_mouse& mouse, t_key_set& key_set_1, t_key_set& key_set_2);

// save_init of the run's own records: settings, mouse and both key sets,
// with this game's version. What the option screens write when they are left.
int save_settings();
