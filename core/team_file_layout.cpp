/*
 * Splits the bytes of a team file into lines and finds the blocks of each team number. The
 * constructor does all the scanning: it records where lines start, which are empty and which hold
 * a header, then derives the block spans from these tables. The other methods only look things up
 * by line index or team number. Positions are offsets into the stored bytes, carriage returns
 * included.
 */
#include "core/team_file_layout.h"

#include <algorithm>
#include <cstring>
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
    // Each byte becomes one character of the same value. Dropped carriage returns make the text
    // shorter than its byte range, so offsets into the text are not offsets into the file.
    if (bytes[std::size_t(i)] != carriage_return) text.push_back(char16_t(bytes[std::size_t(i)]));
  }
  return text;
}

bool ends_line(std::uint8_t b) { return b == line_feed || b == line_end_nul; }

std::size_t count_of(const std::vector<std::uint8_t>& bytes, std::uint8_t byte) {
  std::size_t count = 0;
  const std::uint8_t* end = bytes.data() + bytes.size();
  // memchr jumps to the next match, and the loop step then counts it and moves past it. The break
  // skips that step, so a failed search adds nothing.
  for (const std::uint8_t* at = bytes.data(); at < end; ++count, ++at) {
    at = static_cast<const std::uint8_t*>(std::memchr(at, byte, std::size_t(end - at)));
    if (!at) break;
  }
  return count;
}

}  // namespace

layout::layout(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  const int size = int(bytes_.size());
  // Counted first, so that the line table takes no more room than it needs.
  const std::size_t count_at_most = count_of(bytes_, line_feed) + count_of(bytes_, line_end_nul) + 1;
  starts_.reserve(count_at_most);
  empty_.reserve(count_at_most);
  for (int start = 0; start < size;) {
    bool empty = true;
    int hash = -1;
    int i = start;
    for (; i < size && !ends_line(bytes_[std::size_t(i)]); ++i) {
      const std::uint8_t b = bytes_[std::size_t(i)];
      // Only the first hash of a line counts, and it may stand after other characters.
      if (b == hash_byte && hash < 0) hash = i;
      if (b != carriage_return) empty = false;
    }
    if (hash >= 0) {
      const int number = ToInt(Mid(text_between(bytes_, hash + 1, i), header_number_start, number_digits));
      // Stored before starts_ grows, so line_count() is still the index of this line.
      headers_.push_back({line_count(), hash, number});
    }
    starts_.push_back(start);
    empty_.push_back(empty);
    // Steps over the line end. The bytes "A", LF, LF, "B" give starts 0, 2 and 3, the middle line
    // being empty; a line end at the very end of the file opens no further line.
    start = i < size ? i + 1 : size;
  }

  // The first empty line at or after each line, so that every block is
  // found in one pass whatever the file holds.
  const int count = line_count();
  // The additional last entry holds count, which stands for no empty line and lets the backward
  // pass read index + 1 at the last line.
  std::vector<int> next_empty(std::size_t(count) + 1, count);
  for (int index = count - 1; index >= 0; --index) {
    next_empty[std::size_t(index)] = empty_[std::size_t(index)] ? index : next_empty[std::size_t(index) + 1];
  }
  // Each number's reader, walking the file at once: one that is inside a
  // block of its own passes over the headers there.
  std::map<int, int> scanning_from;
  for (const header_line& header : headers_) {
    const auto [from, first] = scanning_from.try_emplace(header.number, 0);
    if (first) numbers_.push_back(header.number);
    if (header.index < from->second) continue;
    // The search begins after the fixed lines, so an empty one among them does not end the block.
    // The min keeps a header near the end of the file inside the table.
    const int squad_end = next_empty[std::size_t(std::min(count, header.index + 1 + fixed_lines))];
    const block_span block =
        squad_end < count ? block_span{header.index, squad_end + 1, true} : block_span{header.index, count, false};
    blocks_[header.number].push_back(block);
    from->second = block.resume;
  }
}

int layout::end_of(int index) const {
  if (index + 1 < line_count()) return starts_[std::size_t(index) + 1] - 1;
  // The last line: up to its line end, or to the end of the file.
  const int size = int(bytes_.size());
  // For the last line, "A" with a line feed has size 2 and end 1, while "A" alone has size 1 and
  // the same end.
  return size > 0 && ends_line(bytes_[std::size_t(size) - 1]) && starts_[std::size_t(index)] < size ? size - 1 : size;
}

file_line layout::line(int index) const {
  file_line l;
  l.start = starts_[std::size_t(index)];
  l.end = end_of(index);
  l.empty = empty_[std::size_t(index)];
  // The constructor adds headers in line order, which this binary search depends on. A line
  // without a header keeps the default hash and number.
  const auto header = std::lower_bound(headers_.begin(), headers_.end(), index,
                                       [](const header_line& h, int i) { return h.index < i; });
  if (header != headers_.end() && header->index == index) {
    l.hash = header->hash;
    l.number = header->number;
  }
  return l;
}

int layout::next_of(int index) const {
  const int end = end_of(index);
  return end < int(bytes_.size()) ? end + 1 : end;
}

std::u16string layout::text(int index) const {
  if (index < 0 || index >= line_count()) return {};
  return text_between(bytes_, starts_[std::size_t(index)], end_of(index));
}

const std::vector<block_span>& layout::blocks_of(int number) const {
  // Static, so the reference returned for an unknown number stays valid after the call.
  static const std::vector<block_span> none;
  const auto found = blocks_.find(number);
  return found == blocks_.end() ? none : found->second;
}

}  // namespace team_file
