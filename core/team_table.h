#pragma once
// The team table of the interface language (the nations, the area each
// belongs to and the code of its team file) and the display-name tables of
// tactics, player roles, pitch types and months, filled from the dictionary.
#include <array>
#include <string>

#include "core/globals.h"

inline constexpr int pitch_type_names = 10;  // pitch types 0..8 and the random choice
inline constexpr int month_count = 12;

extern std::array<std::u16string, team_table_size> nations;  // slot i names team_tab slot i
extern std::array<std::u16string, tactic_count> tactics_name;
extern std::array<std::u16string, role_count> player_type;
extern std::array<std::u16string, pitch_type_names> pitch_type;
extern std::array<std::u16string, month_count> month_name;

// Reads data/tables/team_tab.<settings language> into team_tab slots 1.. and
// nations, in file order, reusing the records an earlier call made; slots
// after the last entry keep what they held. Stops at the eighth group line, at
// the end of the file or after 255 entries; an entry line too short to hold
// its code, or whose code is not three characters of a-z and 0-9, is skipped,
// and so is a blank line, ended by CR LF or by LF alone.
// Then marks every filled slot present when its team file exists. Stops the
// program with "Invalid file: team_tab", the number and "!" when the file
// cannot be opened. Returns 0.
int load_team_table();
// A team table holds at most 255 entries and eight group lines; one larger
// than this is not read.
inline constexpr int most_team_table_bytes = 1 << 20;
// Sets t_file.present of every filled slot from whether data/team_<code>.zvt
// is a regular file.
void mark_present_team_files();
// The first slot 1..255 whose code equals the given one exactly, 0 when none.
int ext2index(const std::u16string& code);

int set_tactics_names();
int set_player_types();
int set_pitch_types();
int set_months_names();
