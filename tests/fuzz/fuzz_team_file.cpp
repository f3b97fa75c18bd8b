// The team file: every team is read, one that loads is saved with changes,
// and then, as the save promises, that team reads as saved and every other
// team reads as before: one that loaded loads the same, one that was absent
// stays absent (a block that was refused may read otherwise).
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

// The numbers of every line with a '#': characters 10..12 after the first
// '#' of the line, read as the game reads numbers. Worked out here apart
// from the game's own walk through the file, so that both can be checked.
std::set<int> header_numbers(const std::string& bytes) {
  std::set<int> numbers;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\0') ++end;
    const std::size_t hash = bytes.find('#', start);
    if (hash < end) {
      std::u16string rest;
      for (std::size_t i = hash + 1; i < end; ++i) {
        if (bytes[i] != '\r') rest.push_back(char16_t(std::uint8_t(bytes[i])));
      }
      numbers.insert(ToInt(Mid(rest, 10, 3)));
    }
    start = end + 1;
  }
  return numbers;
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
  // The pre-edit copy reads as the team file does.
  put(team_file, reinterpret_cast<const std::uint8_t*>(data_test::file_bytes(copy_file).data()),
      data_test::file_bytes(copy_file).size());
  for (const auto& [number, was] : before) {
    if (outcome(number) != was) return finding("the pre-edit copy reads otherwise", number);
  }
  edit(*team, data, size);
  if (!fuzz::allowing_fatal([&] { save_team(*team); })) {
    // Refused (a text the file cannot hold): nothing written.
    return data_test::file_bytes(team_file) == data_test::file_bytes(copy_file) ? 0 : finding("refused save wrote", edited);
  }
  // The skill order is worked out from the skills at every load.
  for (const auto& player : *team->players) order_skills(*player);
  if (outcome(edited) != data_test::team_digest(*team)) return finding("the saved team reads otherwise", edited);
  for (int number : header_numbers(data_test::file_bytes(team_file))) numbers.insert(number);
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
  return 0;
}
