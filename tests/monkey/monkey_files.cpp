/*
 * Compares two in-memory pictures of a folder and returns one line of text for each difference
 * that is not allowed; an empty vector means all is in order. snapshot fills a map from relative
 * path to bytes, and unexpected_changes walks the older map for deletions, then the newer one for
 * new or altered paths. A rewritten team file is judged by loading: the old bytes give the team
 * numbers, and the loader is handed only a file code and a number, not the bytes of either
 * snapshot.
 */
#include "monkey_files.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "core/data_file_fixtures.h"
#include "core/team_file.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace monkey {

namespace {

namespace fs = std::filesystem;

constexpr const char* settings_file = "zarvo_soccer.ini";

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
// The search for '/' starts at 5, just past "data/", so a path in a deeper folder such as
// data/team_x/a.zvt is refused.
bool team_file(const std::string& path, const char* extension) {
  return starts_with(path, "data/team_") && ends_with(path, extension) && path.find('/', 5) == std::string::npos;
}

// The numbers of the header lines of a team file (its '#' at a line start:
// the blocks the game itself writes).
std::vector<int> team_numbers(const std::string& bytes) {
  std::vector<int> numbers;
  bool line_start = true;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (line_start && bytes[at] == '#') {
      const std::u16string rest = platform::from_latin1(std::string_view(bytes).substr(at + 1, 12));
      numbers.push_back(ToInt(Mid(rest, 10, 3)));
    }
    // Set after the byte is examined, so it describes the next one; it starts true so that a '#'
    // as the very first byte counts.
    line_start = bytes[at] == '\n';
  }
  return numbers;
}

// A team file rewritten by Save: every team it held must still load from it.
std::string lost_team(const std::string& path, const std::string& old_bytes) {
  // "data/team_" is ten characters long, so data/team_abc.zvt gives "abc". The caller has already
  // checked that prefix.
  const std::string code = path.substr(10, 3);
  for (int number : team_numbers(old_bytes)) {
    auto team = std::make_shared<t_team>();
    team->file = platform::from_latin1(code);
    team->number = number;
    try {
      load_listed_team(*team);
    } catch (const FatalError& e) {
      return e.what();
    }
  }
  return {};
}

}  // namespace

folder_state snapshot(const fs::path& folder) {
  folder_state state;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // is_regular_file follows links, so the second test also lets in links whose target is no
    // regular file.
    if (!entry.is_regular_file() && !entry.is_symlink()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    state[fs::relative(entry.path(), folder).string()].bytes.assign(std::istreambuf_iterator<char>(in),
                                                                    std::istreambuf_iterator<char>());
  }
  return state;
}

std::vector<std::string> unexpected_changes(const folder_state& before, const folder_state& after) {
  std::vector<std::string> faults;
  for (const auto& [path, was] : before) {
    if (!after.count(path)) faults.push_back(path + " was deleted");
  }
  for (const auto& [path, now] : after) {
    const auto old = before.find(path);
    const bool created = old == before.end();
    if (!created && old->second.bytes == now.bytes) continue;
    if (path == settings_file || team_file(path, ".zv0")) continue;
    // Only a file that existed before is excused here; a newly created .zvt falls through to "was
    // written".
    if (!created && team_file(path, ".zvt")) {
      if (const std::string lost = lost_team(path, old->second.bytes); !lost.empty()) {
        faults.push_back(path + " was saved, but a team of it no longer loads: " + lost);
      }
      continue;
    }
    faults.push_back(path + (created ? " was written" : " was changed"));
  }
  return faults;
}

}  // namespace monkey
