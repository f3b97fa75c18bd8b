#include "core/team_file_rewrite.h"

#include <algorithm>
#include <memory>
#include <set>

#include "core/team.h"
#include "core/team_file_checks.h"
#include "core/team_file_format.h"

namespace team_file {

namespace {

constexpr char line_end[] = "\r\n";

std::string bytes_between(const layout& file, int from, int to) {
  return std::string(file.bytes().begin() + from, file.bytes().begin() + to);
}

bool loads(const layout& file, int number) {
  const std::vector<block_span>& blocks = file.blocks_of(number);
  return !blocks.empty() && block_loads(file, blocks.back());
}

// Whether replacing the block leaves every other team that loads as it is.
// Readers of other teams scan over the block's header and its lines; one
// that is inside a block of its own there, or that meets a header of its own
// among those lines, would read something else.
bool others_stay(const layout& file, const block_span& old, int number) {
  std::set<int> touched;
  for (int line = old.header + 1; line < old.resume; ++line) {
    const file_line l = file.line(line);
    if (l.hash >= 0 && l.number != number) touched.insert(l.number);
  }
  for (int other : file.header_numbers()) {
    if (other == number || touched.count(other)) continue;
    for (const block_span& block : file.blocks_of(other)) {
      if (block.header < old.header && block.resume > old.header) touched.insert(other);
    }
  }
  return std::none_of(touched.begin(), touched.end(), [&](int other) { return loads(file, other); });
}

std::string in_place(const layout& file, const block_span& old, const std::string& block) {
  const file_line header = file.line(old.header);
  const int after_header = file.next_of(old.header);
  std::string out = bytes_between(file, 0, after_header);
  if (header.end == after_header) out += line_end;  // a header line that ends the file
  out += block;
  // What follows the block stays as it was; a block that ran to the end of
  // the file gets the second empty line every block of the game ends with.
  const int size = int(file.bytes().size());
  const int after = old.resume < file.line_count() ? file.line(old.resume).start : size;
  if (!old.closed) out += line_end;
  out.append(file.bytes().begin() + after, file.bytes().end());
  return out;
}

// Empty lines that close every block the end of the file cuts short, so
// that the lines after them are scanned by every reader.
int closing_lines(const layout& file) {
  int needed = 0;
  for (int number : file.header_numbers()) {
    const std::vector<block_span>& blocks = file.blocks_of(number);
    if (blocks.empty() || blocks.back().closed) continue;
    const int fixed_present = std::min(fixed_lines, file.line_count() - blocks.back().header - 1);
    needed = std::max(needed, fixed_lines - fixed_present + 1);
  }
  return needed;
}

std::string appended(const layout& file, const block_span& old, const std::string& block) {
  std::string out(file.bytes().begin(), file.bytes().end());
  if (file.line(file.line_count() - 1).end == int(file.bytes().size())) out += line_end;
  for (int i = closing_lines(file); i > 0; --i) out += line_end;
  const file_line header = file.line(old.header);
  for (char b : bytes_between(file, header.hash, header.end)) {
    if (b != '\r') out.push_back(b);
  }
  return out + line_end + block + line_end;
}

}  // namespace

std::string rewrite_team_file(const layout& copy, int number, const std::string& block) {
  const std::vector<block_span>& blocks = copy.blocks_of(number);
  if (blocks.empty()) return std::string(copy.bytes().begin(), copy.bytes().end());
  const block_span& old = blocks.back();
  return others_stay(copy, old, number) ? in_place(copy, old, block) : appended(copy, old, block);
}

}  // namespace team_file
