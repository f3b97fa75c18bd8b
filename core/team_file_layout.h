#pragma once
// How the team-file reader walks a file, held in memory so that the writer
// and the team lists follow the very same path. A line ends at LF, at a NUL
// byte or at the end; its text drops every CR. A reader looking for a team
// scans line by line: a line that holds '#' is a header, its number in
// characters 10..12 of the rest after the first '#'. At a header of its own
// team it reads a block: the fixed lines after the header, then player lines
// up to the first empty line, taken by position whatever they hold; then it
// scans on. Readers for different teams therefore agree on everything
// outside their own blocks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct t_team;

namespace team_file {

// Lines 2..21 of a block: details, kits, goalkeeper kits and the two
// separators, the players header last.
inline constexpr int fixed_lines = 20;

// A line as the readers see it.
struct file_line {
  int start = 0;     // offset of its first byte
  int end = 0;       // offset of its LF or NUL, or the file's size
  int hash = -1;     // offset of its first '#', -1 for none
  int number = 0;    // the header number, where hash >= 0
  bool empty = true; // no byte but CRs
};

// A block as a reader reads it: its header line, and the line the scan
// resumes at (the one after the empty line that ends the squad; the line
// count when the block runs to the end of the file).
struct block_span {
  int header = 0;
  int resume = 0;
  bool closed = false;  // ended by its empty line, not by the end of the file
};

class layout {
 public:
  explicit layout(std::vector<std::uint8_t> bytes);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  int line_count() const { return int(starts_.size()); }
  file_line line(int index) const;
  // Offset of the line after this one (the file's size after the last).
  int next_of(int index) const;
  // The text of a line as ReadLine gives it; "" past the last line.
  std::u16string text(int index) const;
  // The blocks a reader looking for this team number reads, in file order.
  const std::vector<block_span>& blocks_of(int number) const;
  // The team numbers of all header lines, each once, in file order.
  const std::vector<int>& header_numbers() const { return numbers_; }

 private:
  struct header_line {
    int index;
    int hash;
    int number;
  };
  int end_of(int index) const;

  // A file of nothing but line ends holds a line per byte: a few bytes for
  // each line, and the headers apart.
  std::vector<std::uint8_t> bytes_;
  std::vector<int> starts_;
  std::vector<bool> empty_;
  std::vector<header_line> headers_;  // in line order
  std::vector<int> numbers_;
  std::map<int, std::vector<block_span>> blocks_;
};

// Reads the lines of the block after its header into the team: details, a
// new kit list and a new squad, as load_team does. Gives what its text holds
// that no team of the game may hold, empty when nothing: a '#' in a line
// after the header (every other reader and the team lists would take it for
// a header), a skill level above 7, a hair code the game does not know, a
// goalkeeper with skills. The writer could write none of these back as it
// was read.
std::u16string read_block(const layout& file, const block_span& block, t_team& team);
// Reads the team's last block (the one whose values stand after the reader
// has read every block of the number); false when there is none. fault is
// what read_block gave.
bool read_team(const layout& file, t_team& team, std::u16string& fault);

// What the team lists show of a team: its number, its name as the file holds
// it (trailing blanks kept) and its division, from the block the reader reads
// for that number.
struct listed_team {
  int number = 0;
  std::u16string name;
  int division = 0;
};
// Every team number of the file once, in the file order of those blocks,
// but for a header inside another team's block whose own block the reader
// refuses: that is a '#' in the other team's text (which the reader refuses
// too), not a team.
std::vector<listed_team> list_teams(const layout& file);
// Whether the reader takes the team of this block: its text and its values.
bool block_loads(const layout& file, const block_span& block);

}  // namespace team_file
