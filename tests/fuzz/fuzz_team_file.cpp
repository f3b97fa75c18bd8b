// The team file: every team is read, one that loads is saved with changes,
// and then, as the save promises, the save is not refused, the file is its
// pre-edit copy byte for byte outside the edited block, that team reads as
// saved and every other team reads as before: one that loaded loads the
// same, one that was absent stays absent (a block that was refused may read
// otherwise). Saved again unchanged, the file stays byte for byte.
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data_file_fixtures.h"
#include "core/skills.h"
#include "core/team_file.h"
#include "fuzz/fuzz_readers.h"
#include "fuzz/fuzz_scratch.h"
#include "platform/core/text.h"

namespace {

using fuzz::InScratchFolder;
using fuzz::put;

constexpr const char* team_file = "data/team_fuz.zvt";
constexpr const char* copy_file = "data/team_fuz.zv0";
constexpr const char* absent = "absent";
constexpr const char* refused = "refused: ";

// The lines of a file as every reader walks them, worked out here apart
// from the game's own walk, so that both can be checked.
struct line_of_file {
  std::size_t start = 0, next = 0;
  bool header = false, empty = true;
  int number = 0;  // characters 10..12 after the first '#', read as the game reads numbers
};

std::vector<line_of_file> lines_of(const std::string& bytes) {
  std::vector<line_of_file> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    line_of_file line;
    line.start = start;
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\0') {
      if (bytes[end] != '\r') line.empty = false;
      ++end;
    }
    const std::size_t hash = bytes.find('#', start);
    if (hash < end) {
      std::u16string rest;
      for (std::size_t i = hash + 1; i < end; ++i) {
        if (bytes[i] != '\r') rest.push_back(char16_t(std::uint8_t(bytes[i])));
      }
      line.header = true;
      line.number = ToInt(Mid(rest, 10, 3));
    }
    line.next = end < bytes.size() ? end + 1 : end;
    lines.push_back(line);
    start = line.next;
  }
  return lines;
}

std::set<int> header_numbers(const std::string& bytes) {
  std::set<int> numbers;
  for (const line_of_file& line : lines_of(bytes)) {
    if (line.header) numbers.insert(line.number);
  }
  return numbers;
}

// The byte range of the block a reader of the team reads last: from the
// end of its header line to the start of the line after its squad's empty
// line (or the end of the file).
struct byte_span {
  std::size_t from = 0, to = 0;
};
byte_span block_read(const std::string& bytes, int number) {
  constexpr std::size_t fixed_lines = 20;
  const std::vector<line_of_file> lines = lines_of(bytes);
  byte_span last;
  for (std::size_t i = 0; i < lines.size();) {
    if (!lines[i].header || lines[i].number != number) {
      ++i;
      continue;
    }
    std::size_t j = i + 1 + fixed_lines;
    while (j < lines.size() && !lines[j].empty) ++j;
    const std::size_t resume = j < lines.size() ? j + 1 : lines.size();
    last = {lines[i].next, resume < lines.size() ? lines[resume].start : bytes.size()};
    i = resume;
  }
  return last;
}

// A file whose every line ends in CR LF: its pre-edit copy is the file.
bool in_crlf_lines(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0' || (bytes[i] == '\r') != (i + 1 < bytes.size() && bytes[i + 1] == '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return bytes.empty() || bytes.back() == '\n';
}

std::string outcome(int number) {
  auto team = std::make_shared<t_team>();
  team->file = u"fuz";
  team->number = number;
  try {
    load_team(*team);
  } catch (const FatalError& e) {
    return refused + std::string(e.what());
  }
  return team->players ? data_test::team_digest(*team) : absent;
}

bool loaded(const std::string& outcome) { return outcome != absent && outcome.rfind(refused, 0) != 0; }

int finding(const char* what, int number) {
  std::fprintf(stderr, "team file: %s (team %d)\n", what, number);
  return 1;
}

// Changes of every kind the editors make: texts, numbers, a kit, the squad.
void edit(t_team& team, const std::uint8_t* data, std::size_t size) {
  const int pick = size > 0 ? data[size / 2] : 0;
  team.name = u"Saved team";
  team.tactics = (team.tactics + 1) % 12;
  team.division = pick % 5;
  team.kits->value_at(0)->first = pick % 23;
  auto& player = *team.players->value_at(team.players->count() - 1);
  player.name = u"Edited";
  player.role = 1 + pick % 7;
  player.passing = pick % 16;
  if (pick % 3 == 0 && team.players->count() > 11) team.delete_player(team.players->value_at(0));
  if (pick % 3 == 1 && team.players->count() < 32) {
    auto added = team.new_player();
    added->name = u"Added";
    added->nationality = u"ITA";
    added->number = 99;
  }
}

}  // namespace

int fuzz_team_file(const std::uint8_t* data, std::size_t size) {
  InScratchFolder here;
  hair_cut = hair_cut_table;
  put(team_file, data, size);
  const std::string original(reinterpret_cast<const char*>(data), size);
  std::set<int> numbers = header_numbers(original);
  std::vector<std::pair<int, std::string>> before;
  int edited = 0;
  bool any = false;
  for (int number : numbers) {
    before.emplace_back(number, outcome(number));
    if (!any && loaded(before.back().second)) {
      edited = number;
      any = true;
    }
  }
  if (!any) return 0;

  auto team = std::make_shared<t_team>();
  team->file = u"fuz";
  team->number = edited;
  load_team(*team);
  backup_file(u"data/team_fuz.zvt", u"data/team_fuz.zv0");
  const std::string copy = data_test::file_bytes(copy_file);
  if (in_crlf_lines(original) && copy != original) return finding("the pre-edit copy differs", edited);
  // The pre-edit copy reads as the team file does.
  put(team_file, reinterpret_cast<const std::uint8_t*>(copy.data()), copy.size());
  for (const auto& [number, was] : before) {
    if (outcome(number) != was) return finding("the pre-edit copy reads otherwise", number);
  }
  edit(*team, data, size);
  // What the game loaded, edited as the editors edit, it can save.
  if (!fuzz::allowing_fatal([&] { save_team(*team); })) {
    return finding("a team that loads is refused by the save", edited);
  }
  // Outside the edited block the file is the copy, byte for byte: the new
  // block is in the old one's place, or (where rewriting it there would
  // change another team) after the whole copy.
  const std::string saved = data_test::file_bytes(team_file);
  const byte_span block = block_read(copy, edited);
  const std::size_t kept_after = copy.size() - block.to;
  const bool in_place = saved.size() >= block.from + kept_after &&
                        saved.compare(0, block.from, copy, 0, block.from) == 0 &&
                        saved.compare(saved.size() - kept_after, kept_after, copy, block.to, kept_after) == 0;
  if (!in_place && saved.compare(0, copy.size(), copy) != 0) {
    return finding("the save changed bytes outside the edited block", edited);
  }
  // The skill order is worked out from the skills at every load.
  for (const auto& player : *team->players) order_skills(*player);
  if (outcome(edited) != data_test::team_digest(*team)) return finding("the saved team reads otherwise", edited);
  for (int number : header_numbers(saved)) numbers.insert(number);
  for (int number : numbers) {
    if (number == edited) continue;
    std::string was = absent;
    for (const auto& [n, outcome_before] : before) {
      if (n == number) was = outcome_before;
    }
    const std::string now = outcome(number);
    if (loaded(was) && now != was) return finding("another team reads otherwise", number);
    if (was == absent && now != absent) return finding("a team appeared", number);
  }
  // An unchanged save of what was just saved gives the same bytes again.
  backup_file(u"data/team_fuz.zvt", u"data/team_fuz.zv0");
  auto again = std::make_shared<t_team>();
  again->file = u"fuz";
  again->number = edited;
  load_team(*again);
  save_team(*again);
  if (data_test::file_bytes(team_file) != saved) return finding("a second save changed the file", edited);
  return 0;
}
