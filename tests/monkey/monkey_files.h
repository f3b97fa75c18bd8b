#pragma once
// What the monkey may leave in the game folder: the settings file, the
// pre-edit copies of team files, and team files rewritten by Save, whose
// teams must all still load. Nothing else may appear, change or go.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace monkey {

struct file_state {
  std::string bytes;
};
using folder_state = std::map<std::string, file_state>;  // by path relative to the folder

folder_state snapshot(const std::filesystem::path& folder);
std::vector<std::string> unexpected_changes(const folder_state& before, const folder_state& after);

}  // namespace monkey
