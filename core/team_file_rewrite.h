#pragma once
// Where a save puts a team's new block so that nothing else changes: the
// bytes of the whole new team file.
#include <string>

#include "core/team_file_layout.h"

namespace team_file {

// The pre-edit copy with the team's block replaced by block (lines 2 on of
// a block and the empty line after its squad, as the writer formats them).
// The block replaced is the one the reader reads, the team's last: the lines
// after its header line, its fixed lines and its squad up to the first
// empty line; every other byte passes through, what follows the block too
// (a block that ran to the end of the file gets a second empty line). Where the
// old block overlaps a team that loads (a block cut short that runs into
// another header, a header hidden in its fields, a block that runs into it),
// rewriting it would change that team: the old bytes then all stay, and the
// new block follows them behind enough empty lines to close every block the
// end of the file cut short. A copy without the team is returned unchanged.
std::string rewrite_team_file(const layout& copy, int number, const std::string& block);

}  // namespace team_file
