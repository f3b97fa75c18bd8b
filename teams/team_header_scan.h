#pragma once
// The teams of a team file as the team-choice screens list them, read
// straight from data/team_<code>.zvt without loading any team. The file is
// walked as the team reader walks it: every team number that a header holds
// is listed once, from the block the reader reads for it.
#include <string>
#include <vector>

#include "core/team_file_layout.h"

// The team's number inside its file, its name as the file holds it (trailing
// blanks kept) and its division (1 premier, 2.. lower, 0 no league).
using team_header = team_file::listed_team;

// Every team of the file, in the file order of their blocks. A code that is
// not three characters of a-z and 0-9, or a file that cannot be read, stops
// the program with "Invalid team file!".
std::vector<team_header> scan_team_headers(const std::u16string& code);
