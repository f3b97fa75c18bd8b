#pragma once
// The header blocks of a team file as the team-choice screens list them,
// read straight from data/team_<code>.zvt without loading any team. Every
// '#' byte opens a block: the rest of its line and the four lines after it.
#include <string>
#include <vector>

struct team_header {
  int number = 0;       // the team's number inside its file
  std::u16string name;  // as the file holds it, trailing blanks kept
  int division = 0;     // 1 premier, 2.. lower, 0 no league
};

// Every block of the file, in file order. A code that is not three
// characters of a-z and 0-9, or a file that cannot be opened, stops the
// program with "Invalid team file!".
std::vector<team_header> scan_team_headers(const std::u16string& code);
