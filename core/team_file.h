#pragma once
// Team files data/team_<code>.zvt: 8-bit text holding several teams as
// fixed-layout blocks, found by team number; and the pre-edit copies
// data/team_<code>.zv0 that a save rebuilds the team file from.
#include <string>

#include "core/team.h"

// A team-file code names a file: three characters of a-z and 0-9.
bool valid_team_code(const std::u16string& code);
// A nation or confederation code as a team file stores it: three letters.
bool valid_country_code(const std::u16string& code);
// The code of the one team file of the custom teams.
inline constexpr char16_t custom_team_file[] = u"cus";
// "data/team_" + code + extension (".zvt" or ".zv0").
std::u16string team_file_path(const std::u16string& code, const std::u16string& extension);

// Reads the block of team.number from data/team_<team.file>.zvt into the
// team: details, kits and squad (a later block of the same number replaces an
// earlier one). The file, number, control, device, kit index, substitutions,
// badges and competition record stay. A team file that is missing, not a
// regular file or larger than its format allows, a code that names no team
// file, and a team whose counts or values lie outside the game's ranges or
// that the save could not write back as it was read (see read_block) stop
// the program with "Invalid team file: " and the file, naming the team. No
// block of that number leaves the record as it was.
void load_team(t_team& team);
// load_team for a team that is chosen to play or to edit (or a competition's
// team): one that its file no longer holds, and one whose country has no
// flag for its team sheet, also stop the program, with "Invalid team file: "
// and the file, naming the team.
void load_listed_team(t_team& team);

// Rebuilds data/team_<code>.zvt (code lower-cased) from its pre-edit copy,
// every byte passing through except the edited team's block, which is
// written anew from the record. Goalkeepers' skills are set to 0 in the
// record. Everything outside the rewritten block stays byte for byte. The
// old team file stays whole unless the new one was written completely; any
// failure stops the program.
void save_team(t_team& team);

// Copies the text file line by line, every line ending in CR LF. The
// destination is replaced only by a complete copy.
void backup_file(const std::u16string& source, const std::u16string& destination);
