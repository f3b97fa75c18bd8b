#include "core/team_file_layout.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "core/team_file_format.h"
#include "platform/core/text.h"

namespace team_file {

namespace {

constexpr std::uint8_t line_feed = '\n';
constexpr std::uint8_t line_end_nul = 0;
constexpr std::uint8_t carriage_return = '\r';
constexpr std::uint8_t hash_byte = std::uint8_t(header_mark);

std::u16string text_between(const std::vector<std::uint8_t>& bytes, int from, int to) {
  std::u16string text;
  for (int i = from; i < to; ++i) {
    if (bytes[std::size_t(i)] != carriage_return) text.push_back(char16_t(bytes[std::size_t(i)]));
  }
  return text;
}

bool ends_line(std::uint8_t b) { return b == line_feed || b == line_end_nul; }

std::size_t count_of(const std::vector<std::uint8_t>& bytes, std::uint8_t byte) {
  std::size_t count = 0;
  const std::uint8_t* end = bytes.data() + bytes.size();
  for (const std::uint8_t* at = bytes.data(); at < end; ++count, ++at) {
    at = static_cast<const std::uint8_t*>(std::memchr(at, byte, std::size_t(end - at)));
    if (!at) break;
  }
  return count;
}

}  // namespace

layout::layout(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  const int size = int(bytes_.size());
  // Counted first: a file of nothing but line ends holds a line per byte.
  lines_.reserve(count_of(bytes_, line_feed) + count_of(bytes_, line_end_nul) + 1);
  for (int start = 0; start < size;) {
    file_line line;
    line.start = start;
    int i = start;
    for (; i < size && !ends_line(bytes_[std::size_t(i)]); ++i) {
      const std::uint8_t b = bytes_[std::size_t(i)];
      if (b == hash_byte && line.hash < 0) line.hash = i;
      if (b != carriage_return) line.empty = false;
    }
    line.end = i;
    if (line.hash >= 0) {
      line.number = ToInt(Mid(text_between(bytes_, line.hash + 1, line.end), header_number_start, number_digits));
    }
    lines_.push_back(line);
    start = next_of(line_count() - 1);
  }

  // The first empty line at or after each line, so that every block is
  // found in one pass whatever the file holds.
  const int count = line_count();
  std::vector<int> next_empty(std::size_t(count) + 1, count);
  for (int line = count - 1; line >= 0; --line) {
    next_empty[std::size_t(line)] = lines_[std::size_t(line)].empty ? line : next_empty[std::size_t(line) + 1];
  }
  // Each number's reader, walking the file at once: one that is inside a
  // block of its own passes over the headers there.
  std::map<int, int> scanning_from;
  std::set<int> seen;
  for (int line = 0; line < count; ++line) {
    const file_line& l = lines_[std::size_t(line)];
    if (l.hash < 0) continue;
    if (seen.insert(l.number).second) numbers_.push_back(l.number);
    int& from = scanning_from[l.number];
    if (line < from) continue;
    const int squad_end = next_empty[std::size_t(std::min(count, line + 1 + fixed_lines))];
    const block_span block = squad_end < count ? block_span{line, squad_end + 1, true} : block_span{line, count, false};
    blocks_[l.number].push_back(block);
    from = block.resume;
  }
}

int layout::next_of(int line) const {
  const file_line& l = lines_[std::size_t(line)];
  return l.end < int(bytes_.size()) ? l.end + 1 : l.end;
}

std::u16string layout::text(int line) const {
  if (line < 0 || line >= line_count()) return {};
  const file_line& l = lines_[std::size_t(line)];
  return text_between(bytes_, l.start, l.end);
}

const std::vector<block_span>& layout::blocks_of(int number) const {
  static const std::vector<block_span> none;
  const auto found = blocks_.find(number);
  return found == blocks_.end() ? none : found->second;
}

}  // namespace team_file
