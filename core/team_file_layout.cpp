#include "core/team_file_layout.h"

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

}  // namespace

layout::layout(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  const int size = int(bytes_.size());
  for (int start = 0; start < size;) {
    file_line line;
    line.start = start;
    int i = start;
    for (; i < size && bytes_[std::size_t(i)] != line_feed && bytes_[std::size_t(i)] != line_end_nul; ++i) {
      const std::uint8_t b = bytes_[std::size_t(i)];
      if (b == hash_byte && line.hash < 0) line.hash = i;
      if (b != carriage_return) line.empty = false;
    }
    line.end = i;
    line.next = i < size ? i + 1 : size;
    if (line.hash >= 0) {
      line.number = ToInt(Mid(text_between(bytes_, line.hash + 1, line.end), header_number_start, number_digits));
    }
    lines_.push_back(line);
    start = line.next;
  }
}

std::u16string layout::text(int line) const {
  if (line < 0 || line >= line_count()) return {};
  const file_line& l = lines_[std::size_t(line)];
  return text_between(bytes_, l.start, l.end);
}

block_span layout::block_at(int header) const {
  int line = header + 1 + fixed_lines;
  while (line < line_count() && !lines_[std::size_t(line)].empty) ++line;
  if (line < line_count()) return {header, line + 1, true};
  return {header, line_count(), false};
}

std::vector<block_span> layout::blocks_of(int number) const {
  std::vector<block_span> blocks;
  for (int line = 0; line < line_count();) {
    const file_line& l = lines_[std::size_t(line)];
    if (l.hash >= 0 && l.number == number) {
      blocks.push_back(block_at(line));
      line = blocks.back().resume;
    } else {
      ++line;
    }
  }
  return blocks;
}

std::vector<int> layout::header_numbers() const {
  std::vector<int> numbers;
  std::set<int> seen;
  for (const file_line& l : lines_) {
    if (l.hash >= 0 && seen.insert(l.number).second) numbers.push_back(l.number);
  }
  return numbers;
}

}  // namespace team_file
