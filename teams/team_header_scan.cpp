/*
 * Turns a team code into the list of the teams in its file. The code is checked before any path is
 * built from it, the file is read whole under a size limit, and the list is made from the loaded
 * bytes alone. A bad code and a refused read stop with the same message.
 */
#include "teams/team_header_scan.h"

#include <utility>

#include "core/team_file.h"
#include "core/team_file_format.h"
#include "core/team_file_layout.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

namespace {

constexpr const char* unreadable_message = "Invalid team file!";
constexpr char16_t team_file_extension[] = u".zvt";

}  // namespace

std::vector<team_header> scan_team_headers(const std::u16string& code) {
  if (!valid_team_code(code)) RuntimeError(std::string(unreadable_message));
  platform::whole_file file =
      platform::read_whole_file(team_file_path(code, team_file_extension), team_file::most_team_file_bytes);
  if (file.refusal != platform::read_refusal::none) RuntimeError(std::string(unreadable_message));
  return team_file::list_teams(team_file::layout(std::move(file.bytes)));
}
